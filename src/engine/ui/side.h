#pragma once

#include "engine/math/vector.h"

/// A place in a box, as shares of its width and height from the bottom-left corner: for anchors, pivots and alignment.
namespace Engine::Side {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace Engine::Side
