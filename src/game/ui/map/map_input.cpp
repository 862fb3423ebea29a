/*
 * Turns pointer events on the full map into marks, a zoom axis and two pan axes. Drag and wheel
 * events add up between frames; OnFrame takes the sum, clears it and writes it to its axis, so an
 * idle frame writes zero.
 */
#include "game/ui/map/map_input.h"

#include "engine/input/input.h"
#include "engine/input/named_input.h"
#include "engine/render/camera.h"
#include "game/ui/map/mini_map.h"

namespace Veltrane {

void GameTouchPadUserMark::OnStart() { miniMap = GameCoreMiniMap::Instance(); }

void GameTouchPadUserMark::OnPointerUp(const PointerEvent& event) {
    const Vec2 pixels = event.position - MainRect->Object().Position().XY();
    const float span = 2 * miniMap->MiniMapCamera->orthographicSize;
    // Pixels become world units. With a span of 200, a picture 1000 layout units wide and a screen
    // of half the ideal width, a pixel is 200 / 1000 / 0.5 = 0.4 units, and 250 pixels, the
    // picture's edge, give 100.
    const Vec3 offset{pixels.x * (span / MainRect->Size().x / (Screen::Size().x / resolutionIdeal.x)), 0,
                      pixels.y * (span / MainRect->Size().y / (Screen::Size().y / resolutionIdeal.y))};
    if (!std::exchange(isDrag, false)) miniMap->LocateUserMark(offset);
    miniMap->MarkOnClick(offset);
}

void GameZoomPinchOk::OnEnable() { VirtualInput::AddAxis(AxisName); }
void GameZoomPinchOk::OnDisable() { VirtualInput::RemoveAxis(AxisName); }

void GameZoomPinchOk::OnFrame() {
    constexpr float kPixelsPerNotch = 5;
    deltaMagnitudeDiff = -std::exchange(wheelNotches, 0) * kPixelsPerNotch;
    if (const std::vector<Finger>& touches = Input::Touches(); touching && touches.size() == 2) {
        const Finger &a = touches[0], &b = touches[1];
        // Fingers that were 100 pixels apart and are now 80 give +20. A pinch replaces the wheel's
        // value.
        deltaMagnitudeDiff = Distance(a.position - a.delta, b.position - b.delta) - Distance(a.position, b.position);
    }
    VirtualInput::SetAxis(AxisName, deltaMagnitudeDiff);
}

void MapDragPad::OnEnable() {
    VirtualInput::AddAxis(GameCoreMiniMap::HorizontalScrollAxis);
    VirtualInput::AddAxis(GameCoreMiniMap::VerticalScrollAxis);
}

void MapDragPad::OnDisable() {
    VirtualInput::RemoveAxis(GameCoreMiniMap::HorizontalScrollAxis);
    VirtualInput::RemoveAxis(GameCoreMiniMap::VerticalScrollAxis);
}

void MapDragPad::OnFrame() {
    // Two fingers that each move 50 pixels over a width of 500 give 100 / (500 * 2) = 0.1, the
    // same as one finger's 50 / 500.
    const float fingers = static_cast<float>(std::max(1, Count(Input::Fingers())));
    const Vec2 share = std::exchange(dragged, {}) / std::max(1.f, Get<UiRect>()->ScreenRect().width * fingers);
    VirtualInput::SetAxis(GameCoreMiniMap::HorizontalScrollAxis, share.x);
    VirtualInput::SetAxis(GameCoreMiniMap::VerticalScrollAxis, share.y);
}

}  // namespace Veltrane
