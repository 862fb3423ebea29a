#pragma once

#include "engine/render/fwd.h"
#include "game/ui/popups/base_popup.h"

namespace Engine {
class NavAgent;
}

namespace Veltrane {

/// While `active`, draws the walking route from the hero to a target on the map. It ends itself on arrival.
class LineMinimap : public Component {
public:
    Ref<LineView> _lineRenderer;
    Ref<SceneObject> target, player;
    Ref<NavAgent> _navMeshAgent;
    Vec3 offset;  ///< Added to every point of the line.
    bool active = false;

private:
    void OnLateFrame() override;
};

/// The picture of the whole city, on which the player picks a destination.
class PopupMiniMap : public SinglePopup<PopupMiniMap> {
public:
    using MapTap = Callback<void(Vec2)>;

    Ref<UiRect> content;  ///< The picture.
    Ref<UiRect> pin;
    Ref<SceneObject> bg;
    /// Optional: moves a tap to the place that it was meant for. Roads are thinner than a finger.
    Callback<Vec2(Vec2)> aimTap;

    /// `onClickToMinimap` gets positions on the picture, from its lower-left corner.
    static void Show(Ref<LineMinimap> _lineMinimap, Action onClose, MapTap onClickToMinimap);
    void Init() override;
    void ButtonClose();
    /// Starts the route line.
    void OnSelectPoint(Vec2 pos);
    void Update_Pin();
    /// A press on the picture, in screen pixels.
    void OnPointerDown(Vec2 position);

private:
    Action onClose;
    MapTap onClickToMinimap;
    Ref<LineMinimap> _lineMinimap;
};

}  // namespace Veltrane
