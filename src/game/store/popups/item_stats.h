#pragma once

#include "engine/ui/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// A figure with a bar that unfolds and fills, in real time.
class ItemStats : public Component {
public:
    Ref<SceneObject> bg;
    Ref<UiText> txtValue;
    Ref<UiSlider> sldValue;  ///< 0..1.
    float durationScale = 0.35f, durationUpdateValue = 0.35f;
    Ease _easeScale = Ease::OutQuad, _easeUpdateValue = Ease::OutQuad;

    /// Empties the bar.
    void Init(int newValue, int newMaxValue);
    void ScaleEffect(float delay) const;
    void UpdateValue(float delay) const;
    /// All three.
    void Reveal(int newValue, int newMaxValue, float delay);

private:
    int value = 0, maxValue = 0;
};

}  // namespace Veltrane
