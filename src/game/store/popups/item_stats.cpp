/*
 * Animates one figure and its bar from zero while the background unfolds; Init must come first, as
 * UpdateValue reads the value and maximum it stores.
 */
#include "game/store/popups/item_stats.h"

#include "engine/ui/ui.h"

namespace Veltrane {

void ItemStats::Init(int newValue, int newMaxValue) {
    value = newValue;
    maxValue = newMaxValue;
    sldValue->SetValue(0);
    txtValue->text = "0";
}

void ItemStats::ScaleEffect(float delay) const {
    // Flattened to zero height at once, so the background stays folded through the delay.
    bg->SetLocalScale({1, 0, 1});
    TweenScale(bg, kOne, durationScale).With(_easeScale).Delayed(delay).InRealTime();
}

void ItemStats::UpdateValue(float delay) const {
    // A zero maximum gives an empty bar instead of a division by zero; 15 of 50 fills it to 0.3.
    const float share = maxValue == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maxValue);
    const Tween bar = TweenValue(sldValue, share, durationUpdateValue);
    const Tween count = TweenInt(txtValue, 0, value, durationUpdateValue,
                                 [label = txtValue](int shown) { label->text = std::to_string(shown); });
    for (const Tween& tween : {bar, count}) tween.With(_easeUpdateValue).Delayed(delay).InRealTime();
}

void ItemStats::Reveal(int newValue, int newMaxValue, float delay) {
    Init(newValue, newMaxValue);
    ScaleEffect(delay);
    UpdateValue(delay);
}

}  // namespace Veltrane
