/*
 * Controls the cursor and times named stretches of code. Lock and Unlock apply a state at once and
 * store it in the scene's GameCursorLockingCore, if there is one, whose OnFrame applies it again
 * in each step. The profiler keeps its stopwatches by key, apart from the cursor state.
 */
#include "game/camerakit/helpers/platform.h"

#include "engine/input/input.h"

namespace Veltrane::inline Hero::inline GameHelpers {
namespace {

RunStatic<Ref<GameCursorLockingCore>> cursorLocking;

void SetLocked(bool locked) {
    GameCompatibilityCore::LockCursor(locked);
    GameCompatibilityCore::SetCursorVisible(!locked);
    // Without this, the next OnFrame would put back the old state.
    if (*cursorLocking) (*cursorLocking)->LockCursor = locked;
}

struct TimeSegment {
    Stopwatch watch;
    std::optional<double> stoppedAt;

    double Seconds() const { return stoppedAt ? *stoppedAt : watch.Seconds(); }
};
RunStatic<OrderedMap<std::string, TimeSegment>> timeSegments;

}  // namespace

void GameCompatibilityCore::SetCursorVisible(bool status) { Input::SetCursorVisible(status); }
void GameCompatibilityCore::LockCursor(bool status) {
    Input::SetCursor(status ? CursorMode::Locked : CursorMode::Confined);
}
bool GameCompatibilityCore::IsCursorLocked() { return Input::Cursor() == CursorMode::Locked; }

bool GameCursorLockingCore::IsLocked() { return *cursorLocking && (*cursorLocking)->isLocked; }
void GameCursorLockingCore::Lock() { SetLocked(true); }
void GameCursorLockingCore::Unlock() { SetLocked(false); }
void GameCursorLockingCore::OnCreate() { *cursorLocking = this; }

void GameCursorLockingCore::OnFrame() {
    SetLocked(LockCursor);
    // Read before the keys are handled, so IsLocked shows a key press one step later. If both keys
    // are pressed in one step, the release wins.
    isLocked = GameCompatibilityCore::IsCursorLocked();
    if (Input::Pressed(LockKey)) Lock();
    if (Input::Pressed(UnlockKey)) Unlock();
    if (!GameCompatibilityCore::IsCursorLocked()) GameCompatibilityCore::SetCursorVisible(true);
}

void GameProfilerCheck::Start(const std::string& key) { (*timeSegments)[key] = {}; }

void GameProfilerCheck::Stop(const std::string& key) {
    TimeSegment& segment = timeSegments->at(key);
    // A second stop keeps the first time, since Seconds then returns the stored value.
    segment.stoppedAt = segment.Seconds();
}

std::vector<std::string> GameProfilerCheck::GetResults() {
    std::vector<std::string> lines;
    for (const auto& [key, segment] : *timeSegments) {
        // A segment still running reports its time so far. Fractions are dropped: 0.0123456 s
        // gives 12 ms and 12345 us.
        const auto microseconds = static_cast<int64_t>(segment.Seconds() * 1e6);
        lines.push_back(Format("{} {} [ms] | {} [us]", key, microseconds / 1000, microseconds));
    }
    return lines;
}

}  // namespace Veltrane::inline Hero::inline GameHelpers
