/*
 * Shrinks pressed buttons, sends the back key to one button, closes a panel and repeats clicks on
 * a held button. The two shrinking buttons note their scales when created and then tween between
 * them on press and release. The back key components share a list of enabled buttons and the
 * number of the last answered frame, so that they agree on which one clicks.
 */
#include "game/ui/popups/buttons.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/ui/query.h"
#include "game/core/audio/sound_controllers.h"
#include "game/ui/popups/base_popup.h"

namespace Quenfel::Framework {

// Both scales derive from the scale at this moment, so this has to run before the first press. A
// default of (2, 2, 1) with a share of 0.97 gives a pressed scale of (1.94, 1.94, 1).
void ShrinkingButton::NoteLook(float pressedShare, Color pressedColor) {
    vec3Default = Object().LocalScale();
    vec3Scale = (vec3Default * pressedShare).WithZ(1);
    colors.pressed = pressedColor;
}

void ShrinkingButton::ScaleTo(Vec3 scale) {
    if (isScale && interactable) TweenScale(Object(), scale, duration).InRealTime();
}

void UIButton::OnCreate() { NoteLook(0.97f, {0.57f, 0.57f, 0.57f, 1}); }

void UIButton::OnPointerDown(const PointerEvent& event) {
    UiButton::OnPointerDown(event);
    Shrink();
    if (isAudio) Veltrane::AudioManager::Instance()->PlayAudio_Button();
    onButtonDown();
}

void UIButton::OnPointerUp(const PointerEvent& event) {
    UiButton::OnPointerUp(event);
    Restore();
}

void UIButtonGameControl::OnCreate() { NoteLook(0.95f, {0.76f, 0.89f, 0.94f, 1}); }

void UIButtonGameControl::OnPointerDown(const PointerEvent& event) {
    UiButton::OnPointerDown(event);
    Shrink();
    onButtonDown();
}

void UIButtonGameControl::OnPointerUp(const PointerEvent& event) {
    UiButton::OnPointerUp(event);
    Restore();
    onButtonUp();
}

}  // namespace Quenfel::Framework

namespace Veltrane {

Ref<UiButton> GameBackBtn::GetButton() {
    if (!_button) _button = Get<UiButton>();
    return _button;
}

void GameBackBtn::OnEnable() {
    // The check keeps a button from being listed twice, and adding at the back keeps the list in
    // order of enabling, which `Newest` relies on.
    if (GetButton() && !Has(*s_Buttons, _button)) s_Buttons->push_back(_button);
}

void GameBackBtn::OnDisable() { RemoveFirst(*s_Buttons, _button); }

void GameBackBtn::OnFrame() {
    // The frame number is shared by all instances. Without it, a click that closes the top popup
    // would let the button below answer the same key press later in that frame.
    if (!Input::Pressed(Key::Escape) || *answeredFrame == Clock::FrameNumber()) return;
    if (!GetButton() || Newest() != _button) return;
    *answeredFrame = Clock::FrameNumber();
    _button->clicked();
}

Ref<UiButton> GameBackBtn::Newest() {
    for (const Ref<UiButton>& button : *s_Buttons | std::views::reverse) {
        // A skipped button passes the turn to the one enabled before it, rather than blocking the
        // key.
        if (!button) continue;
        const Ref<BasePopup> popup = button->Object().GetAbove<BasePopup>();
        const bool covered = UiQuery::IsShown(button->Object()) && !UiQuery::PointHitting(button->Object());
        if (!covered && !(popup && popup->IsClosing())) return button;
    }
    return nullptr;
}

void ObjBack::ButtonBack() {
    Object().SetActive(false);
    if (titles) titles->SetActive(true);
}

void GameButtonRepeat::OnPointerDown(const PointerEvent& event) {
    // The stored event doubles as the mark that the button is held; the first repeat comes a full
    // `m_repeatDelay` after this moment.
    m_pointerData = event;
    m_lastTrigger = Clock::RealNow();
    repeatActivetime = 0;
}

void GameButtonRepeat::OnPointerUp(const PointerEvent&) {
    m_pointerData.reset();
    m_lastTrigger = repeatActivetime = 0;
}

void GameButtonRepeat::OnFrame() {
    if (!m_pointerData || Clock::RealNow() - m_lastTrigger < m_repeatDelay) return;
    m_button->Click();
    // The time is set back so that the check above passes after the curve's interval instead of
    // the full delay. With a delay of 1 and an interval of 0.2 it becomes now minus 0.8, and the
    // next click is due in 0.2 seconds.
    m_lastTrigger = Clock::RealNow() - (m_repeatDelay - m_RepeatRetriggerIntervalCurve.At(repeatActivetime));
    repeatActivetime += Clock::RealDelta();
}

}  // namespace Veltrane
