#pragma once

#include "engine/render/fwd.h"
#include "game/quests/fwd.h"
#include "game/ui/fwd.h"

namespace Veltrane {

/// The look of a map mark.
class GameMarkMiniMapSetup : public Asset {
public:
    SpritePtr icon, arrowIcon;
    bool rotateArrow = true, fullMapArrow = true;
    float notFullMapVisibleRange = 0;
    Color iconColor;
    float iconScale = 20, arrowScale = 90;
    float sortLayer = 0;
    bool highLight = false;
    float highLightScale = 1;
    int scaleCounterReduction = 8;

    const SpritePtr& Icon() const { return icon; }
    const SpritePtr& ArrowIcon() const { return arrowIcon; }
    bool RotateArrow() const { return rotateArrow; }
    bool FullMapArrow() const { return fullMapArrow; }
    float NotFullMapVisibleRange() const { return notFullMapVisibleRange; }
    Color IconColor() const { return iconColor; }
    float IconScale() const { return iconScale; }
    float ArrowScale() const { return arrowScale; }
    float SortLayer() const { return sortLayer; }
    bool HighLight() const { return highLight; }
    float HighLightScale() const { return highLightScale; }
    int ScaleCounterReduction() const { return scaleCounterReduction; }
};

/// Shows its object on the map: as an icon, or, beyond the mini-map's circle, as an arrow on that circle. The icon is
/// made once, when the mark is created, so set the look before that.
class GameMarkMiniMap : public Component {
public:
    static constexpr int MMLayer = 21;

    SpritePtr IconImage;
    SpritePtr ArrowImage;  ///< Optional. It points up.
    bool RotateArrow = true;
    bool FullMapArrow = true;          ///< The arrow shows at any distance.
    float NotFullMapVisibleRange = 0;  ///< If not, within this one.
    Engine::Color Color;
    float IconScale = 20, ArrowScale = 90;
    float SortLayer = 0;  ///< Higher icons lie over lower ones.
    bool highLight = false;
    float highLightScale = 1;
    int ScaleCounterReduction = 8;  ///< On the full map the icon grows by the camera's size over this.

    Ref<SceneObject> drawedIcon, drawedArrow;
    Ref<SpriteView> drawedIconSprite, drawedArrowSprite;

    void Setup(const GameMarkMiniMapSetup& config);
    void Init();
    virtual void DrawIcon();
    /// What a tap on a pressable mark does.
    virtual void MarckOnClick() {}

    /// Shows the arrow at `position` in place of the icon, or the icon again.
    void DrawArrow(Vec3 position, bool draw);
    void ShowIcon();
    void HideIcon();
    void RotateIcon(Vec3 eulerRotation);

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Gives the drawn icon a collider, that many times its size, and a `GameMarkBtn`.
    void MakeIconPressable(float colliderScaleRate);

private:
    Routine CheckVisibility();
    SpriteView& CreateSprite(std::string name, const SpritePtr& sprite, Vec3 position, float pitch, float scale) const;
    void SetDrawing(bool value);
    Vec3 IconPlace() const { return Object().Position().WithY(iconY); }

    bool drawing = false;
    float iconY = 0;
    float visibleRange = 0;
    Ref<SceneObject> parent;
    Ref<GameCoreMiniMap> miniMap;
};

/// On the icon of a pressable mark.
class GameMarkBtn : public Component {
public:
    Ref<GameMarkMiniMap> mark;

    void Init(Ref<GameMarkMiniMap> m) { mark = m; }
    void OnMarkClick() { mark->MarckOnClick(); }
};

/// A metro station. From inside the metro, one press chooses it and a second travels there.
class GameMetroMarkMiniMap : public GameMarkMiniMap {
public:
    static constexpr float ColliderScaleRate = 2;

    Ref<GameMetro> MainMetro;

    void DrawIcon() override;
    void MarckOnClick() override;

    void Select();
    void SetCurrent();
    void DisableSelected();
    /// Goes back to `IconImage`, whatever it is given.
    void SetNormalSprite(const SpritePtr& sprite);
    void SetMetroSprite(SpritePtr sprite);
};

/// Marks the panel that explains the icons.
class GameMapLegendControl : public Component {};

}  // namespace Veltrane
