#pragma once

#include "content/art/kit/shape.h"

#include <span>
#include <string_view>

// The shapes of a speaking mouth, for the faces in the city and in the dialogues' portraits alike.
namespace Content {

/// How a mouth is shaped for a sound: how far the jaw drops (1 is a scream) and how far the lips are drawn wide (above
/// 0) or rounded (below 0).
struct Viseme {
    float open = 0, wide = 0;
};

namespace Visemes {
inline constexpr Viseme kShut{}, kAh{0.5f, 0.2f}, kEe{0.2f, 1}, kOh{0.4f, -0.7f}, kOo{0.14f, -1}, kEff{0.08f, 0.4f};
}  // namespace Visemes

/// The degrees that the jaw drops for a scream, and the share by which the lips widen or narrow at most.
constexpr float kGapeDegrees = 14, kLipsWidening = 0.14f;

/// The mouths that a talking portrait is drawn with, shut first.
std::span<const Viseme> PortraitMouths();
/// Which of those says a character of a text: shut between words and on m, b and p.
int PortraitMouthOf(char said);

/// A bound face with its jaw dropped and its lips shaped, as the skeleton would pose it.
Shape Saying(Shape face, Viseme viseme);

}  // namespace Content
