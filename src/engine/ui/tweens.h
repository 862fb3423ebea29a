#pragma once

#include "engine/kernel.h"
#include "engine/ui/fwd.h"

// Tweens of the toolkit's values. Scale and position are the scene object's: see engine/scene/tween.h.

namespace Engine {

Tween TweenAlpha(const Ref<UiGraphic>& graphic, float to, float seconds);
Tween TweenAlpha(const Ref<UiGroup>& group, float to, float seconds);
Tween TweenColor(const Ref<UiGraphic>& graphic, Color to, float seconds);
Tween TweenFill(const Ref<UiImage>& image, float to, float seconds);
Tween TweenValue(const Ref<UiSlider>& slider, float to, float seconds);
Tween TweenAnchoredPosition(const Ref<UiRect>& rect, Vec2 to, float seconds);
/// Types `to` out from nothing, character by character.
Tween TweenTyping(const Ref<UiText>& label, std::string to, float seconds);

}  // namespace Engine
