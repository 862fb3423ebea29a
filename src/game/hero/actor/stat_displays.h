#pragma once

#include "engine/ui/fwd.h"
#include "game/hero/fwd.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane {

/// Shows what a GameHeroStat pushes to it.
class GameHeroStatShow : public Component {
public:
    float current = 0;
    float max = 100;
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;

    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    /// Ignores 0 and less.
    void SetMax(float value);

    virtual void UpdateDisplayValue() = 0;
    virtual void OnChanged(float amount) = 0;

protected:
    void OnCreate() override;
};

/// A stat as a whole number.
class GameStatText : public GameHeroStatShow {
public:
    Ref<UiText> text;

    void UpdateDisplayValue() override;
    void OnChanged(float) override {}

private:
    void OnCreate() override;
};

/// A stat as a bar, with a highlight that pulses while it changes or runs low, and a blink.
class GameStatBarCore : public GameHeroStatShow {
public:
    bool enableHighlightEffect = false;
    Ref<UiImage> highlight;
    Ref<UiImage> imgSlider;
    bool DoSetColor = false;
    Color BarColor;
    float fillAmountPercent = 1;  ///< The fill of a full stat.
    Ref<UiSlider> slider;
    bool DoBlink = true;
    Ref<AnimPlayer> BlinkingAnimator;

    /// Found on its own object when not set.
    Ref<UiSlider> Slider();

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

    /// A hidden bar blinks when it is shown again.
    void Blink(Color color);
    void BlinkRed() { Blink(Colors::kRed); }
    void BlinkGreen() { Blink(Colors::kGreen); }

    void FadeHighlight_Decrease();
    void FadeHighlight_Increase();
    void StopHighlight();

private:
    void OnCreate() override;
    void OnEnable() override;

    void ColorFill();
    void UpdateHighlight();
    void PulseHighlight();
    void FadeHighlightOut();

    Tween _tween;
    float statsValue = 0;  ///< The fraction shown at the refresh before.
    Ref<UiImage> fillImage;
    Ref<UiImage> blinkingImage;
    bool delayedBlink = false;
    float dx = 0;
};

}  // namespace Veltrane
