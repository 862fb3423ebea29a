/*
 * Keeps one record per finger up to date, with its status, position, movement and press time.
 * `GameTouchProcessorCore::ScanInput` updates each record from the finger with the same id. It
 * belongs once in a frame, because press times grow by the frame's length at each call.
 */
#include "game/camerakit/input/touches.h"

namespace Veltrane::inline Hero::inline Input20::Mobile {

using enum GameTouchStatusCore;

std::optional<Finger> GameSimTouchCore::GetTouchByID(int id) {
    const auto found = std::ranges::find(Input::Touches(), id, &Finger::id);
    return found == Input::Touches().end() ? std::nullopt : std::optional(*found);
}

void GameSimTouchCore::Begin() {
    Status = Start;
    StartPosition = lastPosition = Position;
    DeltaPosition = {};
}

// `lastPosition` moves on only with a recognised move, so slow drags add up. At a threshold of
// 0.5, steps of 0.3 pixels give Stationary at 0.3, then Moving at 0.6.
void GameSimTouchCore::Continue() {
    Status = DeltaPosition.LengthSquared() > Square(MoveThreshold) ? Moving : Stationary;
    if (Status == Moving) lastPosition = Position;
}

// A finger that vanishes still shows one frame of `End` before it turns `Invalid`.
void GameSimTouchCore::Lapse() { Status = Status == Invalid || Status == End ? Invalid : End; }

void GameSimTouchCore::UpdateTouchInput() {
    const std::optional<Finger> finger = GetTouchByID(FingerId);
    if (!finger) return Lapse();
    Position = finger->position;
    DeltaPosition = Position - lastPosition;
    DeltaTime = finger->deltaSeconds;
    TapCount = finger->tapCount;
    if (finger->state == Finger::State::Landed) {
        Begin();
        PressTime = 0;
    } else if (finger->IsLeaving()) {
        // `PressTime` is left as it is, so it can still be read in the `End` frame.
        Status = finger->state == Finger::State::Lifted ? End : Invalid;
    } else {
        Continue();
        PressTime += Clock::Delta();
    }
}

void GameSimTouchCore::UpdateTouchSim() {
    DeltaTime = Clock::Delta();
    Position = Input::MousePosition();
    DeltaPosition = Position - lastPosition;
    // `GetMouseStatus` needs the previous status, which this assignment then replaces, and may
    // undo the position and delta set above.
    switch (lastMouseStatus = GetMouseStatus()) {
        case MouseStatus::StartDown:
            Begin();
            tapTimeout = TapTimeWindow;
            break;
        case MouseStatus::Down: Continue(); break;
        case MouseStatus::Up:
            Status = End;
            if (tapTimeout > 0) ++TapCount;
            break;
        case MouseStatus::None: Lapse(); break;
    }
    tapTimeout -= Clock::Delta();
    if (tapTimeout < 0) TapCount = 1;
}

MouseStatus GameSimTouchCore::GetMouseStatus() {
    if (FingerId > 0 && !Input::Held(SimulationKey)) return MouseStatus::None;
    // Once down, the second finger stays where it is until the key is let go, while the mouse
    // moves the first.
    const bool pinned = FingerId > 0 && (lastMouseStatus == MouseStatus::Down || lastMouseStatus == MouseStatus::Up);
    if (pinned) {
        DeltaPosition = {};
        Position = lastPosition;
        return lastMouseStatus;
    }
    if (Input::Pressed(Key::MouseLeft)) return MouseStatus::StartDown;
    if (Input::Held(Key::MouseLeft)) return MouseStatus::Down;
    return FingerId == 0 && Input::Released(Key::MouseLeft) ? MouseStatus::Up : MouseStatus::None;
}

// A record's index equals its finger's id.
GameTouchProcessorCore::GameTouchProcessorCore(int numberOfTouches) {
    for (int id = 0; id < numberOfTouches; ++id) touches.emplace_back(id);
}

int GameTouchProcessorCore::GetActiveTouchCount() const {
    // A touch in its `End` frame still counts.
    return static_cast<int>(std::ranges::count_if(touches, &GameSimTouchCore::IsActive));
}

void GameTouchProcessorCore::ScanInput() {
    for (GameSimTouchCore& touch : touches) touch.ScanInput();
}

}  // namespace Veltrane::inline Hero::inline Input20::Mobile
