/*
 * Keeps the run's shared environment and turns a wanted picture size into its render scale.
 */
#include "engine/render/environment.h"

#include "engine/base/run_static.h"
#include "engine/scene/screen.h"

namespace Engine {

Environment& Environment::Current() {
    static RunStatic<Environment> current;
    return *current;
}

void Environment::SetRenderSize(int width, int height) {
    constexpr float kSmallestScale = 0.25f;
    const Vec2 screen = Screen::Size();
    const float areaShare = static_cast<float>(width) * static_cast<float>(height) / (screen.x * screen.y);
    // The root makes a share of each side from a share of the area: 960 by 540 on 1920 by 1080
    // gives 0.25, hence 0.5.
    renderScale = Clamp(std::sqrt(areaShare), kSmallestScale, 1.f);
}

}  // namespace Engine
