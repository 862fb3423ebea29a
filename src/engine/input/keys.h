#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A key by its place on the keyboard (the USB usage code), so W A S D lie alike in every layout; or a mouse button.
// clang-format off
enum class Key : int {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Apostrophe, Grave, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadMinus = 86, KeypadPlus, KeypadEnter,
    Keypad0 = 98, KeypadPeriod,
    LeftCtrl = 224, LeftShift, LeftAlt, RightCtrl = 228, RightShift, RightAlt,
    MouseLeft = 240, MouseRight, MouseMiddle,
};
// clang-format on
constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

/// SDL's names ("W", "Space", "Left Shift"), and "Mouse Left", "Mouse Right" and "Mouse Middle".
std::string KeyName(Key key);
/// Ignores case.
std::optional<Key> ParseKey(std::string_view name);

}  // namespace Engine
