#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keys.h"
#include "engine/math/vector.h"

namespace Engine {

/// A finger on the screen, as it is in this frame. Positions are pixels from the bottom left.
struct Finger {
    enum class State { Landed, Moved, Resting, Lifted, Cancelled };
    static constexpr int kMouseId = -1;

    int id = 0;  ///< The lowest that was free when it landed.
    State state = State::Landed;
    Vec2 position, delta;
    float deltaSeconds = 0;  ///< Real time that `delta` took.
    int tapCount = 1;

    bool IsLeaving() const { return state == State::Lifted || state == State::Cancelled; }
};

/// Locked hides the cursor and turns the mouse into a source of motion only: it is then no finger.
enum class CursorMode { Free, Locked, Confined };

/// The devices, as they stand for the whole of a frame. However short a press or a touch, some frame sees it down.
namespace Input {

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
/// Whether a key of the keyboard has been pressed in this run.
bool KeyboardUsed();
/// UTF-8.
const std::string& TypedText();

Vec2 MousePosition();
Vec2 MouseMotion();   ///< Pixels since the last frame, y up; also while the cursor is locked.
float WheelMotion();  ///< Notches, positive away from the user.

/// Real fingers, in the order of landing.
const std::vector<Finger>& Touches();
/// Those, and the mouse as a finger while its left button is down and the cursor is not locked.
const std::vector<Finger>& Fingers();

/// The left stick of the first gamepad, y up.
Vec2 GamepadStick();

CursorMode Cursor();
void SetCursor(CursorMode mode);
bool CursorVisible();
void SetCursorVisible(bool visible);

}  // namespace Input

/// Where the window, the playtest driver and tests put what the devices do. It shows from the next frame on.
namespace InputFeed {

void SetKey(Key key, bool down);
void Type(std::string_view text);
void MoveMouse(Vec2 position, Vec2 motion);
void TurnWheel(float notches);
/// `source` is any number that tells this finger from the others while it is down.
void PutFinger(int64_t source, Vec2 position);
void LiftFinger(int64_t source);
void SetGamepadStick(Vec2 stick);
/// Lets go of every key and cancels every touch, as when the window loses the focus.
void ReleaseAll();

}  // namespace InputFeed
}  // namespace Engine
