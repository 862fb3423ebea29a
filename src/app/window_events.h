#pragma once

#include "engine/input/input.h"
#include "engine/render/window.h"

union SDL_Event;

namespace App {

/// Carries the window's events to the engine, and the game's wishes about the cursor back.
class WindowEvents {
public:
    explicit WindowEvents(Engine::Window& window);

    /// Call it before each frame.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void SetFocus(bool nowFocused);
    void ApplyWishes();
    Engine::Vec2 ToScreen(int windowX, int windowY) const;

    Engine::Window& window;
    Engine::CursorMode cursor = Engine::CursorMode::Free;
    bool focused = true, keepingAwake = true;
};

}  // namespace App
