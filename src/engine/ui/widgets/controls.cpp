/*
 * Turns pointer events into presses, clicks and values, and shows the result. `UiControl` counts
 * the fingers on it and derives its tint from that count and the time of the last release. The
 * toggle and slider store a new state and update their looks before they raise `changed`, so
 * listeners see the control already up to date.
 */
#include "engine/ui/widgets/controls.h"

#include "engine/ui/canvas.h"

namespace Engine {

bool UiControl::IsInteractable() const {
    // The walk starts at the control's own object, so a group there counts too; disabled groups
    // are passed over.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent())
        for (const Ref<UiGroup>& group : object->GetAll<UiGroup>())
            if (group->Enabled() && !group->interactable) return false;
    return interactable;
}

void UiControl::OnPointerDown(const PointerEvent&) { ++fingers; }

void UiControl::OnPointerUp(const PointerEvent&) {
    // A release without a matching press must not take the count below zero.
    fingers = std::max(0, fingers - 1);
    releaseTime = Clock::RealNow();
}

void UiControl::Shape(UiScope& scope) const {
    const float sinceRelease = IsPressed() ? 0 : Clock::RealNow() - releaseTime;
    // Halfway through the fade this gives 0.5. A control never released has an infinite time since
    // release, which the first test turns into full recovery.
    const float recovered = sinceRelease > colors.fadeSeconds ? 1 : Fraction(0, colors.fadeSeconds, sinceRelease);
    const Color tint = interactable ? Lerp(colors.pressed, colors.normal, recovered) : colors.disabled;
    scope.tint = scope.tint * tint.Shaded(colors.multiplier);
    if (!interactable && colors.disabled != colors.normal) scope.greyMix = 1;
}

void UiButton::Click() {
    if (IsLive() && IsInteractable()) clicked();
}

void UiToggle::SetOn(bool value) {
    // Setting the same state again stops here, so a listener that does so causes no further event.
    if (std::exchange(on, value) == value) return;
    ShowState();
    changed(value);
}

void UiToggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!on);
}

void UiToggle::ShowState() const {
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void UiSlider::SetValue(float newValue) {
    // NaN would pass through the clamp, so it becomes the minimum.
    float limited = std::isnan(newValue) ? min : Clamp(newValue, min, max);
    if (wholeNumbers) limited = std::nearbyint(limited);
    const bool differs = std::exchange(value, limited) != limited;
    // Runs even when the value is unchanged, because `SetMin` and `SetMax` can move its share of
    // the range.
    ShowValue();
    if (differs) changed(limited);
}

void UiSlider::SetMin(float newMin) {
    min = newMin;
    SetValue(value);
}

void UiSlider::SetMax(float newMax) {
    max = newMax;
    SetValue(value);
}

void UiSlider::OnPointerDown(const PointerEvent& event) {
    UiControl::OnPointerDown(event);
    // A press counts as a drag, so the value jumps to the finger at once.
    OnDrag(event);
}

void UiSlider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const UiRect& track = handle ? handle->Object().Parent()->Require<UiRect>() : Box();
    // On a track from 0 to 200, a finger at 50 gives a share of 0.25, which is 2.5 in a range of 0
    // to 10.
    SetValue(Mix(min, max, Fraction(track.Local().x, track.Local().Max().x, track.FromScreen(event.position).x)));
}

void UiSlider::ShowValue() const {
    if (fill) fill->SetAnchors(Side::kBottomLeft, {Share(), 1});
    // Only the horizontal anchors move; the vertical ones stay as they were set.
    if (handle) handle->SetAnchors({Share(), handle->AnchorMin().y}, {Share(), handle->AnchorMax().y});
}

}  // namespace Engine
