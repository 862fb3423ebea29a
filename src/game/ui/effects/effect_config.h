/*
 * Holds plain settings for tweened UI effects: a shared base carries the durations, delays and
 * eases of the steps, and the derived structs add the target to animate, apart from the transform
 * variant, which adds no reference of its own.
 */
#pragma once

#include "game/ui/fwd.h"

namespace Veltrane {

/// The settings of up to five tween steps, in seconds.
struct UIEffectBaseConfig {
    float duration_1 = 0.25f, duration_2 = 0.25f, duration_3 = 0.25f, duration_4 = 0.25f, duration_5 = 0.25f;
    float delay_1 = 0.25f, delay_2 = 0.25f, delay_3 = 0.25f, delay_4 = 0.25f, delay_5 = 0.25f;
    Ease ease_1 = Ease::Linear, ease_2 = Ease::Linear, ease_3 = Ease::Linear, ease_4 = Ease::Linear,
         ease_5 = Ease::Linear;
};

struct TextLabelConfig : UIEffectBaseConfig {
    Ref<UiText> txt;
};

struct CanvasGroupConfig : UIEffectBaseConfig {
    Ref<UiGroup> canvasGroup;
};

struct SceneObjectConfig : UIEffectBaseConfig {
    Ref<SceneObject> obj;
};

struct ImageConfig : UIEffectBaseConfig {
    Ref<UiImage> img;
};

struct TransformConfig : UIEffectBaseConfig {};

}  // namespace Veltrane
