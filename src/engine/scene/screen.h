#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// The surface that the game is shown on. Positions on it are pixels from its bottom left corner.
namespace Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();
/// Set by whoever owns the window.
void SetSize(int width, int height);

float Dpi();
void SetDpi(float dpi);

/// What the game asks of whoever owns the window.
struct Wishes {
    int frameCap = 60;
    bool keepAwake = false;
};
Wishes& Wanted();

}  // namespace Screen

namespace Device {
int ProcessorCount();
int MemoryMiB();
}  // namespace Device

}  // namespace Engine
