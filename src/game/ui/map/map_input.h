#pragma once

#include "engine/ui/pointer.h"
#include "game/ui/fwd.h"

// The three components on the full map's picture.

namespace Veltrane {

/// Turns a tap into a place on the map.
class GameTouchPadUserMark : public Component, public PressHandler, public DragHandler {
public:
    Ref<UiRect> MainRect;              ///< With its pivot in its middle.
    Vec2 resolutionIdeal{1920, 1080};  ///< The screen, in layout units.

    void OnPointerDown(const PointerEvent&) override { isDrag = false; }
    void OnDrag(const PointerEvent&) override { isDrag = true; }
    /// The end of a drag places no mark, but does press one that is under the finger.
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnStart() override;

    Ref<GameCoreMiniMap> miniMap;
    bool isDrag = false;
};

/// Feeds the zoom axis from a pinch or the mouse wheel. Fingers that close zoom out, which is positive.
class GameZoomPinchOk : public Component, public PressHandler, public WheelHandler {
public:
    std::string AxisName = "MapZoom";

    void OnPointerDown(const PointerEvent&) override { touching = true; }
    void OnPointerUp(const PointerEvent&) override { touching = false; }
    void OnWheel(float notches) override { wheelNotches += notches; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool touching = false;
    float deltaMagnitudeDiff = 0;
    float wheelNotches = 0;
};

/// Feeds the pan axes with each frame's drag, as a share of its own width, so that the map follows the finger.
class MapDragPad : public Component, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override { dragged += event.delta; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Vec2 dragged;
};

}  // namespace Veltrane
