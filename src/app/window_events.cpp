/*
 * Drains SDL's event queue and turns the events into calls on the engine's input, screen and loop.
 * Pump handles the events first, then passes on the window's pixel size, and last applies what the
 * game wants of the cursor and the screen saver. Positions are converted from SDL's top-down
 * coordinates to the engine's, which run up from the bottom. Focus ties both directions together:
 * losing it releases held input and frees the cursor.
 */
#include "app/window_events.h"

#include <SDL.h>

namespace App {

using namespace Engine;

namespace {

Key MouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

Key KeyboardKey(SDL_Scancode code) {
    if (code == SDL_SCANCODE_AC_BACK) return Key::Escape;
    // The cast needs Key to share SDL's scancode numbers up to SDL_SCANCODE_RGUI; higher codes are
    // dropped.
    return code <= SDL_SCANCODE_RGUI ? static_cast<Key>(code) : Key::None;
}

void FeedGamepad(SDL_JoystickID which) {
    constexpr float kDeadZone = 0.15f;
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(which);
    const auto axis = [pad](SDL_GameControllerAxis id) {
        return static_cast<float>(SDL_GameControllerGetAxis(pad, id)) / SDL_JOYSTICK_AXIS_MAX;
    };
    const Vec2 stick{axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)};
    // A stick at (0.1, 0.1) has length 0.14 and counts as centred; a full diagonal is cut back to
    // length 1.
    InputFeed::SetGamepadStick(stick.Length() < kDeadZone ? Vec2{} : LimitLength(stick, 1));
}

}  // namespace

WindowEvents::WindowEvents(Window& window) : window(window) {
    // Without this SDL also reports touches as mouse events, and a finger would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // The game needs none, so a failure does not matter.
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.Handle()), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
}

void WindowEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Screen::SetSize(window.PixelWidth(), window.PixelHeight());
    ApplyWishes();
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Loop::RequestQuit();  // SDL sends it for SIGINT and SIGTERM too.
        case SDL_KEYDOWN:
        case SDL_KEYUP: return InputFeed::SetKey(KeyboardKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            return InputFeed::PutFinger(event.tfinger.fingerId,
                                        Vec2{event.tfinger.x, 1 - event.tfinger.y} * Screen::Size());
        case SDL_FINGERUP: return InputFeed::LiftFinger(event.tfinger.fingerId);
        // SDL sends axis events only for controllers that have been opened.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        // No axis event will come to centre the stick of a pad that is gone.
        case SDL_CONTROLLERDEVICEREMOVED: return InputFeed::SetGamepadStick({});
        case SDL_CONTROLLERAXISMOTION: return FeedGamepad(event.caxis.which);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
            return;
        default: return HandleMouse(event);
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        InputFeed::MoveMouse(ToScreen(event.motion.x, event.motion.y),
                             {static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)});
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        // Moving first puts the click where it happened; the empty delta adds no motion of its
        // own.
        InputFeed::MoveMouse(ToScreen(event.button.x, event.button.y), {});
        InputFeed::SetKey(MouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    } else if (event.type == SDL_MOUSEWHEEL) {
        InputFeed::TurnWheel(event.wheel.preciseY);
    }
}

void WindowEvents::SetFocus(bool nowFocused) {
    if (std::exchange(focused, nowFocused) == nowFocused) return;
    // Keys let go while another window has the focus send no event here, so they would stay down.
    if (!focused) InputFeed::ReleaseAll();
    Loop::NotifyFocus(focused);
}

void WindowEvents::ApplyWishes() {
    const CursorMode wanted = focused ? Input::Cursor() : CursorMode::Free;
    if (std::exchange(cursor, wanted) != wanted) {
        SDL_SetRelativeMouseMode(cursor == CursorMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowMouseGrab(window.Handle(), cursor == CursorMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
    SDL_ShowCursor(Input::CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    // The flag starts true because SDL itself turns the screen saver off at start.
    if (std::exchange(keepingAwake, Screen::Wanted().keepAwake) != Screen::Wanted().keepAwake)
        keepingAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Vec2 WindowEvents::ToScreen(int windowX, int windowY) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.Handle(), &width, &height);
    // The + 1 maps the bottom row to 0: in a window 720 high, row 719 gives 0 and row 0 gives
    // 719/720.
    const Vec2 fraction{static_cast<float>(windowX) / static_cast<float>(width),
                        1 - static_cast<float>(windowY + 1) / static_cast<float>(height)};
    return fraction * Screen::Size();
}

}  // namespace App
