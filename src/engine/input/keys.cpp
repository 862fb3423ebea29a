/*
 * Translates keys to names and back. Keyboard names come from SDL, which requires the values of
 * those keys to be its scancodes; the mouse buttons are named here.
 */
#include "engine/input/keys.h"

#include <SDL.h>

namespace Engine {

std::string KeyName(Key key) {
    switch (key) {
        case Key::MouseLeft: return "Mouse Left";
        case Key::MouseRight: return "Mouse Right";
        case Key::MouseMiddle: return "Mouse Middle";
        default: return SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
    }
}

std::optional<Key> ParseKey(std::string_view name) {
    // Tries each code from 1 and returns the first match, ignoring ASCII case. SDL gives codes
    // without a name an empty string, which an empty `name` would match.
    for (int code = 1; code < kKeyCount && !name.empty(); ++code)
        if (ToLower(KeyName(static_cast<Key>(code))) == ToLower(name)) return static_cast<Key>(code);
    return std::nullopt;
}

}  // namespace Engine
