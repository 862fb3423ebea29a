/*
 * Turns drags, wheel notches and the passing of time into positions, for a freely scrolling view
 * and for a row of snapping panels. In the scroll view the content's own place holds the scroll
 * offset: the handlers read it through Offset() and write it through SetOffset(), and the late
 * frame adds coasting and spring-back. The snap list keeps a fractional `position`, counted in
 * panels, which PlacePanels() turns into places. In both, `dragged` keeps the frame step from
 * pulling against the finger.
 */
#include "engine/ui/widgets/lists.h"

namespace Engine {
namespace {

constexpr Vec2 kDownward{1, -1};      // Between y up and y down.
constexpr float kOverpull = 0.35f;    // The share of a drag that a list follows beyond its ends.
constexpr float kCoastDecay = 2.5f;   // Per second.
constexpr float kSpringRate = 14;     // Per second.
constexpr float kSpeedSampling = 20;  // Per second.
constexpr float kWheelStep = 110;
constexpr float kFlickPanels = 0.2f;  // A drag this long goes on to the next panel.
constexpr float kAtRestPanels = 0.02f;

// The share of a gap to close in this frame. The exponential makes the motion independent of the
// frame rate: at rate 14 a frame of 0.05 s closes 0.50, and two of 0.025 s leave 0.705 * 0.705,
// which is 0.50 again.
float Closing(float rate) { return 1 - std::exp(-rate * Clock::RealDelta()); }

}  // namespace

Vec2 UiScrollView::Progress() const { return {Fraction(0, Range().x, Offset().x), Fraction(0, Range().y, Offset().y)}; }

void UiScrollView::SetProgress(Vec2 progress) {
    velocity = {};
    SetOffset(Range() * progress);
}

void UiScrollView::OnDragBegin(const PointerEvent& event) {
    dragged = true;
    velocity = {};
    grabPoint = Viewport().FromScreen(event.pressPosition);
    grabOffset = lastOffset = Offset();
}

void UiScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 wanted = grabOffset - (Viewport().FromScreen(event.position) - grabPoint) * kDownward;
    // Within the range both ends of the mix are equal, so the content follows the pointer exactly.
    // A pull of 100 past an end shows as 35.
    SetOffset(Mix(WithinRange(wanted), wanted, kOverpull));
}

void UiScrollView::OnDragEnd(const PointerEvent&) { dragged = false; }

void UiScrollView::OnWheel(float notches) {
    velocity = {};
    SetOffset(WithinRange(Offset() - (vertical ? Vec2{0, notches} : Vec2{notches, 0}) * kWheelStep));
}

void UiScrollView::OnLateFrame() {
    if (!content || Clock::RealDelta() <= 0) return;
    if (dragged) {
        // The speed is taken once per frame, however many drag events came, and smoothed. It stays
        // in `velocity` on release, and the content coasts with it.
        velocity = Mix(velocity, (Offset() - lastOffset) / Clock::RealDelta(), Closing(kSpeedSampling));
        lastOffset = Offset();
    } else {
        const Vec2 coasted = Offset() + velocity * Clock::RealDelta(), allowed = WithinRange(coasted);
        // Past an end the speed dies at 28 per second instead of 2.5, so that the spring below
        // soon outweighs the coasting.
        velocity *= 1 - Closing(coasted == allowed ? kCoastDecay : 2 * kSpringRate);
        SetOffset(Mix(coasted, allowed, Closing(kSpringRate)));
    }
    if (thumb) ShowThumb();
}

const UiRect& UiScrollView::Viewport() const { return content->Object().Parent()->Require<UiRect>(); }

Vec2 UiScrollView::Offset() const {
    const Rect view = Viewport().Local(), own = content->Local();
    // Both top-left corners are compared in the parent's space. Content whose top edge lies 50
    // above the view's gives y = 50.
    return (Vec2{view.x - own.x, view.Max().y - own.Max().y} - content->Object().LocalPosition().XY()) * kDownward;
}

Vec2 UiScrollView::Range() const {
    const Vec2 excess = content->Size() - Viewport().Size();
    return {std::max(0.f, excess.x), std::max(0.f, excess.y)};
}

Vec2 UiScrollView::WithinRange(Vec2 offset) const {
    // A locked axis passes unclamped, so it can't make a coasting view count as out of range.
    // SetOffset() drops its shift in any case.
    return {horizontal ? Clamp(offset.x, 0.f, Range().x) : offset.x,
            vertical ? Clamp(offset.y, 0.f, Range().y) : offset.y};
}

void UiScrollView::SetOffset(Vec2 offset) {
    const Vec2 shift = (Offset() - offset) * kDownward * Vec2{horizontal ? 1.f : 0, vertical ? 1.f : 0};
    if (shift.Length() > kNoLength) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void UiScrollView::ShowThumb() const {
    const auto along = [this](Vec2 v) { return vertical ? v.y : v.x; };
    // Content of 400 in a view of 100 has 0.75 hidden, so the thumb is 0.25 long. At progress 1 it
    // spans 0.75 to 1, which the vertical case flips to anchors 0 to 0.25, since y runs up.
    const float hidden = Fraction(0, along(content->Size()), along(Range()));
    const float start = hidden * along(Progress()), end = start + 1 - hidden;
    thumb->Object().SetActive(hidden > 0);
    thumb->SetAnchors(vertical ? Vec2{0, 1 - end} : Vec2{start, 0}, vertical ? Vec2{1, 1 - start} : Vec2{end, 1});
}

SceneObject& UiSnapList::AddPanel(const SceneObject& panel, int index) {
    SceneObject& added = panel.Clone(content->Object());
    added.SetIndexInParent(index);
    PlacePanels();
    return added;
}

void UiSnapList::RemovePanel(int index) {
    SceneObject& panel = Panel(index);
    panel.SetActive(false);
    // Leaving the parent takes the panel out of PanelCount() at once, as PlacePanels() below
    // needs.
    panel.SetParent(nullptr);
    panel.Destroy();
    // With 3 selected, removing 1 makes it 2, still the same panel. `position` jumps along, so the
    // row doesn't slide.
    if (index <= selected) position = static_cast<float>(selected = index < selected ? selected - 1 : 0);
    PlacePanels();
}

void UiSnapList::GoTo(int index) {
    if (index < 0 || index >= PanelCount()) return;
    // Set before the event, so that its handlers already see the new Selected(). Aiming at the
    // panel already selected raises the events too.
    previous = std::exchange(selected, index);
    travelling = true;
    centring(selected, previous);
}

void UiSnapList::OnPointerDown(const PointerEvent& event) { pressed(event.position); }

void UiSnapList::OnPointerUp(const PointerEvent& event) {
    // Ending the drag here puts `centring` before `released`. An OnDragEnd() that follows finds
    // `dragged` false and does nothing.
    if (dragged)
        OnDragEnd(event);
    else if (tapAdvances && PanelCount() > 0)
        GoTo((selected + 1) % PanelCount());
    released();
}

void UiSnapList::OnDragBegin(const PointerEvent&) {
    dragged = true;
    grabPosition = position;
    grabbed = selected;
}

void UiSnapList::OnDrag(const PointerEvent& event) {
    const float wanted =
        grabPosition - (content->FromScreen(event.position) - content->FromScreen(event.pressPosition)).x / pitch;
    position = Mix(Clamp(wanted, 0.f, static_cast<float>(PanelCount() - 1)), wanted, kOverpull);
    if (Nearest(position) != selected) GoTo(Nearest(position));
}

void UiSnapList::OnDragEnd(const PointerEvent&) {
    if (!std::exchange(dragged, false)) return;
    const float moved = position - grabPosition;
    // Grabbed at 2 and let go at 2.3, the nearest panel is still 2, but the flick goes on to 3. At
    // 2.6, OnDrag() has already selected 3.
    const bool flicked = selected == grabbed && std::abs(moved) > kFlickPanels;
    GoTo(flicked ? Nearest(static_cast<float>(grabbed) + Sign(moved)) : selected);
}

void UiSnapList::OnWheel(float notches) { GoTo(selected - RoundInt(Sign(notches))); }

void UiSnapList::OnFrame() {
    if (!content) return;
    const auto goal = static_cast<float>(selected);
    // The mix alone only creeps towards the goal. The jump over the last 0.02 makes them equal,
    // which the test for `centred` needs.
    if (!dragged) position = std::abs(goal - position) < kAtRestPanels ? goal : Mix(position, goal, Closing(snapRate));
    PlacePanels();
    if (!dragged && position == goal && std::exchange(travelling, false)) centred(selected, previous);
}

void UiSnapList::PlacePanels() const {
    for (int i = 0; i < PanelCount(); ++i) {
        const Vec2 place = content->Local().Center() + Vec2{(static_cast<float>(i) - position) * pitch, 0};
        // Centres the panel's rect whatever its pivot. At position 1.5 and pitch 200, panels 1 and
        // 2 sit 100 left and right of the middle.
        const Vec2 pivot = place - Panel(i).Require<UiRect>().Local().Center();
        Panel(i).SetLocalPosition({pivot.x, pivot.y, 0});
    }
}

}  // namespace Engine
