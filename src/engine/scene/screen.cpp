/*
 * Holds the surface's size and density and the game's wishes for its window, and asks the system
 * about processors and memory.
 */
#include "engine/scene/screen.h"

#include <unistd.h>

#include "engine/base/run_static.h"

namespace Engine {
namespace Screen {
namespace {

struct State {
    int width = 1280, height = 720;
    float dpi = 96;
    Wishes wishes;
};
RunStatic<State> state;

}  // namespace

int Width() { return state->width; }
int Height() { return state->height; }
Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
float Aspect() { return Size().x / Size().y; }

void SetSize(int width, int height) {
    // At least 1 each way, so Aspect does not divide by zero.
    state->width = std::max(width, 1);
    state->height = std::max(height, 1);
}

float Dpi() { return state->dpi; }
void SetDpi(float dpi) { state->dpi = dpi; }
Wishes& Wanted() { return state->wishes; }

}  // namespace Screen

int Device::ProcessorCount() { return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)); }
// Bytes shifted by 20 give MiB: 2097152 pages of 4096 bytes make 8192.
int Device::MemoryMiB() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

}  // namespace Engine
