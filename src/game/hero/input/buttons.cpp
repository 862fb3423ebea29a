/*
 * Turns presses of on-screen buttons into named virtual input, and plays the flash that answers a
 * press. ButtonHandler and ControlBtnController write to VirtualInput, while GameInputBtn2 polls
 * it through GameControls2 and clicks its UI button. ButtonEffectGameControl starts its rings one
 * after another, and each ring runs a chain of tweens that ends with hiding itself.
 */
#include "game/hero/input/buttons.h"

#include "engine/input/named_input.h"
#include "engine/ui/ui.h"
#include "game/ui/popups/buttons.h"

namespace Veltrane {
namespace {

constexpr float kFirstFadeSeconds = 0.01f;

}  // namespace

void ButtonHandler::SetDownState(std::string name) {
    downedStateName = name;
    VirtualInput::Press(name);
    if (!notUseButtonDown) onButtonDown();
}

// The name has to be a copy: OnDisable passes downedStateName itself, which the first line clears
// before the name is used for the release.
void ButtonHandler::SetUpState(std::string name) {
    downedStateName.clear();
    VirtualInput::Release(name);
    if (!notUseButtonUp) onButtonUp();
}

void ButtonHandler::SetAxisPositiveState(std::string_view name) { VirtualInput::SetAxis(name, 1); }

void ButtonHandler::SetAxisNeutralState(std::string_view name) { VirtualInput::SetAxis(name, 0); }

void ButtonHandler::SetAxisNegativeState(std::string_view name) { VirtualInput::SetAxis(name, -1); }

void ButtonHandler::OnDisable() {
    // Going through SetUpState also raises onButtonUp, unless notUseButtonUp is set, so listeners
    // see the press end.
    if (!downedStateName.empty()) SetUpState(downedStateName);
}

void ControlBtnController::SetAxis(float value) const {
    // The axis is registered only between OnEnable and OnDisable, so values from outside that time
    // are dropped.
    if (active) VirtualInput::SetAxis(AxisName, value);
}

void ControlBtnController::OnEnable() {
    VirtualInput::AddAxis(AxisName);
    active = true;
}

void ControlBtnController::OnDisable() {
    VirtualInput::RemoveAxis(AxisName);
    active = false;
}

void GameInputBtn2::OnFrame() {
    if (GameControls2::GetButtonDown(InputButtonName)) Get<UiButton>()->clicked();
}

void ButtonInteractingEvent::OnPointerDown(const PointerEvent&) { InputManager::Instance()->SetMouseDown(); }

void ButtonInteractingEvent::OnPointerUp(const PointerEvent&) { InputManager::Instance()->SetMouseUp(); }

void ButtonFadeEffect::OnCreate() { group = Get<UiGroup>(); }

void ButtonFadeEffect::Reset() {
    Object().SetLocalScale(kOne);
    group->alpha = 0;
}

// The growth spans both fades: by default 0.1 + 0.15 = 0.25 seconds, while alpha rises to 0.45 and
// falls back to 0. Old tweens are killed first, so that an earlier run cannot go on to FadeOut.
void ButtonFadeEffect::Excute(float delay, Action onComplete) {
    growth.Kill();
    fade.Kill();
    growth = TweenScale(Object(), kOne * scaleValue, durationFade_1 + durationFade_2).With(Ease::Linear).Delayed(delay);
    whenDone = std::move(onComplete);
    fade = TweenAlpha(group, maxFadeValue, durationFade_1).Delayed(delay).OnDone({this, &ButtonFadeEffect::FadeOut});
}

void ButtonFadeEffect::FadeOut() {
    // Kept in the same handle as the first fade, since IsPlaying looks at that one alone.
    fade = TweenAlpha(group, 0, durationFade_2).OnDone({this, &ButtonFadeEffect::Finish});
}

void ButtonFadeEffect::Finish() {
    // The callback runs before the ring is hidden, so it still finds the object active.
    whenDone();
    Object().SetActive(false);
}

void ButtonEffectGameControl::OnStart() {
    if (!button) button = Get<UIButtonGameControl>();
    button->onButtonDown.Add(this, &ButtonEffectGameControl::OnButtonDown);
    TweenAlpha(imgBgHighlight, 0, kFirstFadeSeconds);
}

void ButtonEffectGameControl::OnButtonDown() {
    float wait = 0;
    for (const Ref<ButtonFadeEffect>& ring : buttonFadeEfects) {
        if (ring->IsPlaying()) continue;
        ring->Object().SetActive(true);
        if (!ring->IsLive()) continue;  // The press has hidden the button.
        ring->Reset();
        // The wait grows only for rings that start: with a delay of 0.1 they begin after 0.1, 0.2
        // and 0.3 seconds, and a ring that is still playing takes up no turn.
        ring->Excute(wait += delay);
    }
    highlight.Kill();
    highlight =
        TweenAlpha(imgBgHighlight, 1, durationHighlight_1).OnDone({this, &ButtonEffectGameControl::FadeHighlightOut});
}

void ButtonEffectGameControl::FadeHighlightOut() { highlight = TweenAlpha(imgBgHighlight, 0, durationHighlight_2); }

}  // namespace Veltrane
