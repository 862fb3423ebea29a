#pragma once

#include "engine/render/fwd.h"
#include "game/core/fwd.h"
#include "game/devtools/mapsnapshot/map_snapshot.h"
#include "game/ui/fwd.h"

namespace Veltrane {

/// The rig of the map camera, which looks straight down on a picture of the city that lies on a layer of its own. It
/// follows a target as the mini-map, or is panned and zoomed as the full map. It moves by frames, also in a pause.
class GameCoreMiniMap : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;
    static constexpr const char* MiniMapLayerName = "MiniMap";
    static constexpr float AdditionalBorderSize = 1000;
    static constexpr const char *ShaderSpecularColorPropertyName = "_SpecColor",
                                *ShaderEmissionPropertyName = "_Emission";
    static constexpr const char *HorizontalScrollAxis = "Horizontal_Map", *VerticalScrollAxis = "Vertical_Map";
    static constexpr const char* ZoomAxis = "MapZoom";

    Ref<SceneObject> Target;
    Ref<SceneObject> GameCamera;
    Ref<Camera> MiniMapCamera;
    Ref<UiRect> WorldSpace;             ///< The map's rectangle: flat, with its z down. Marks go below it.
    Ref<SceneObject> VisibleAreaImage;  ///< Its x axis is turned the way the game camera looks.
    MaterialPtr MapPlaneShader;         ///< The pattern of the plane's material.
    float MiniMapOrthographicSize = 120, FullMapOrthographicSize = 550;
    Ref<CircleHighlight> m_HighLightPrefab;
    float ScrollSpeed = 2, ZoomSpeed = 10;
    float MinOrthographicSize = 250;
    Ref<SceneObject> UserMark;
    Ref<SceneObject> PlayerMark;  ///< With a `GameMarkMiniMap`; shown on the full map only.
    TexturePtr MapTexture;
    gameSnapShotMiniMap::AdvancedSnapshotData AdvancedSnapshotData;
    bool IsFullScreen = false;
    Color tintColor{1, 1, 1, 0.9f}, specularColor{1, 1, 1, 0.9f}, emessiveColor{0, 0, 0, 0.9f};

    /// Empty when the scene has no map.
    static Ref<GameCoreMiniMap> Instance();

    /// The hero.
    Ref<SceneObject> firstTarget() const;
    void SetTarget(Ref<SceneObject> target) { Target = target; }
    void ResetTarget() { Target = firstTarget(); }
    void ChangeMapSize(bool fullScreen);

    // What a tap does. `pointerPosition` is its offset from the map camera, in metres.

    /// Puts the user's mark on the nearest road or walkway; a second tap near the mark removes it.
    void LocateUserMark(Vec3 pointerPosition);
    void MarkOnClick(Vec3 pointerPosition);
    /// `location` itself until the traffic is ready.
    Vec3 FindClosestTrafficPoint(Vec3 location) const;

    void Init();
    void CreateMapPlane();
    MaterialPtr CreateMaterial() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void ControlFullMap();

    static inline RunStatic<Ref<GameCoreMiniMap>> instance;
    static inline RunStatic<int> miniMapLayerNumber{-1};
};

/// Marks the map's rectangle, and draws it in the developer view.
class GameWorldSpaceMiniMap : public Component {
public:
    Color GizmoColor{1, 1, 1, 0.75f};

private:
    void OnGizmos(bool selected) override;
};

/// Between world points and positions on a picture of a map camera's square view, from its lower-left corner.
/// `multiply` is picture units to the metre.
namespace MiniMapHelper {

/// That of the map popup's picture.
inline constexpr float kPopupMapScale = 2.92f;

Vec2 ConvertWorldPointPosToUIPos(Vec3 worldPointPos, const Ref<Camera>& camera, float multiply);
/// At height 0.
Vec3 ConvertUIPosToWorldPointPos(Vec2 uiPos, const Ref<Camera>& camera, float multiply);

}  // namespace MiniMapHelper
}  // namespace Veltrane
