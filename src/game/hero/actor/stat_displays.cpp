/*
 * Shows a stat on screen, as rounded text or as a bar. The setters store a number and end in the
 * virtual UpdateDisplayValue, which a timer may call as well. The bar turns the number into a
 * fraction, tweens its fill there and compares it with the fraction of the refresh before, which
 * decides whether the highlight pulses. Blinks take a separate way through OnChanged.
 */
#include "game/hero/actor/stat_displays.h"

#include "engine/anim/anim_player.h"
#include "engine/ui/ui.h"

namespace Veltrane {
namespace {

constexpr float kFillSeconds = 0.15f;
constexpr float kLowShare = 0.25f;
constexpr float kHighlightFillSeconds = 0.4f, kPulseSeconds = 0.2f, kStopSeconds = 0.1f;
constexpr float kPulseAlpha = 0.8f;

}  // namespace

void GameHeroStatShow::OnCreate() {
    if (DoSlowUpdate) CallEvery(SlowUpdateRate, SlowUpdateRate, {this, &GameHeroStatShow::UpdateDisplayValue});
}

void GameHeroStatShow::Setup(float newMax, float newCurrent) {
    // The maximum goes first because SetCurrent clamps against it: with an old maximum of 100,
    // Setup(200, 150) would otherwise show 100.
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void GameHeroStatShow::SetCurrent(float value) {
    current = max > 0 ? Clamp(value, 0.f, max) : value;
    UpdateDisplayValue();
}

void GameHeroStatShow::SetMax(float value) {
    if (value > 0) max = value;
}

void GameStatText::OnCreate() {
    if (!text) text = Get<UiText>();
    if (!text) {
        Log::Error("Can't find Text");
        SetEnabled(false);
    }
    GameHeroStatShow::OnCreate();
}

void GameStatText::UpdateDisplayValue() {
    // Looked up here too, so that a value arriving before OnCreate still finds its text.
    if (!text) text = Get<UiText>();
    if (text) text->text = std::to_string(std::lround(current));
}

Ref<UiSlider> GameStatBarCore::Slider() {
    if (!slider) slider = Get<UiSlider>();
    if (!slider) {
        Log::Error("Can't find Slider");
        SetEnabled(false);
    }
    return slider;
}

void GameStatBarCore::OnCreate() {
    if (DoSetColor) ColorFill();
    if (!BlinkingAnimator) BlinkingAnimator = Object().GetBelow<AnimPlayer>();
    if (BlinkingAnimator) blinkingImage = BlinkingAnimator->Get<UiImage>();
    if (!BlinkingAnimator)
        Log::Error("Can't find blinkingAnimator");
    else if (!blinkingImage)
        Log::Error("Can't find blinkingImage");
    GameHeroStatShow::OnCreate();
}

void GameStatBarCore::ColorFill() {
    if (!Slider() || !slider->fill) return Log::Error("Can't set the color because fillRect is null");
    fillImage = slider->fill->Get<UiImage>();
    if (!fillImage) return Log::Error("Can't set the color because can't find Image");
    fillImage->color = BarColor;
}

void GameStatBarCore::OnEnable() {
    // The flag is cleared before the call, since Blink sets it again if the bar still cannot play.
    if (std::exchange(delayedBlink, false)) Blink(blinkingImage->color);
}

void GameStatBarCore::OnChanged(float) {
    if (DoBlink) Blink(BarColor);
}

void GameStatBarCore::Blink(Color color) {
    if (!BlinkingAnimator || !blinkingImage) return;
    if (DoSetColor) blinkingImage->color = color.WithAlpha(0);
    if (Object().Active() && Enabled())
        BlinkingAnimator->Fire("Blink");
    else
        delayedBlink = true;
}

void GameStatBarCore::UpdateDisplayValue() {
    dx = Saturate(current / max);
    if (imgSlider) {
        // Read before the new tween starts, so the highlight takes the fill that the bar is
        // leaving.
        if (highlight) highlight->SetFillAmount(imgSlider->FillAmount());
        TweenFill(imgSlider, dx * fillAmountPercent, kFillSeconds).InRealTime();
    }
    if (enableHighlightEffect) UpdateHighlight();
    // Stored last: UpdateHighlight still needs the former fraction to tell a rise from a fall.
    statsValue = dx;
}

void GameStatBarCore::UpdateHighlight() {
    // Both sides carry the same factor, so with a full fill of 0.5 a stat at 0.2 gives 0.1 < 0.125
    // and is low.
    const bool low = dx * fillAmountPercent < kLowShare * fillAmountPercent;
    if (dx == statsValue && !low) return StopHighlight();
    // A tween still under way is left to run, so frequent refreshes don't restart the pulse.
    if (_tween) return;
    if (dx > statsValue)
        FadeHighlight_Increase();
    else
        FadeHighlight_Decrease();
}

void GameStatBarCore::FadeHighlight_Decrease() { PulseHighlight(); }

void GameStatBarCore::FadeHighlight_Increase() {
    highlight->SetFillAmount(0);
    PulseHighlight();
}

void GameStatBarCore::PulseHighlight() {
    TweenFill(highlight, dx * fillAmountPercent, kHighlightFillSeconds).InRealTime();
    _tween = TweenAlpha(highlight, kPulseAlpha, kPulseSeconds).InRealTime();
    _tween.OnDone({this, &GameStatBarCore::FadeHighlightOut});
}

void GameStatBarCore::FadeHighlightOut() {
    _tween = TweenAlpha(highlight, 0, kPulseSeconds).InRealTime();
    // Closes the loop: fade in, fade out and in again, until StopHighlight puts a tween without a
    // follower in its place.
    _tween.OnDone({this, &GameStatBarCore::FadeHighlight_Decrease});
}

void GameStatBarCore::StopHighlight() {
    _tween.Kill();
    _tween = TweenAlpha(highlight, 0, kStopSeconds);
}

}  // namespace Veltrane
