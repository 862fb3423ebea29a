#pragma once

#include "engine/input/keys.h"
#include "game/camerakit/fwd.h"
#include "game/hero/camera/game_debug.h"

namespace Veltrane::inline Hero::inline GameHelpers {

/// A released cursor, here and below, is confined to the window.
namespace GameCompatibilityCore {

using GameDebug::Destroy, GameDebug::EnableCollider, GameDebug::IsActive, GameDebug::SetActive,
    GameDebug::SetActiveRecursively, GameDebug::SetVisible;

void SetCursorVisible(bool status);
void LockCursor(bool status);
bool IsCursorLocked();

}  // namespace GameCompatibilityCore

/// Keeps the cursor locked or released, with a key for each.
class GameCursorLockingCore : public Component {
public:
    bool LockCursor = false;
    Key LockKey = Key::None, UnlockKey = Key::None;

    /// As of the last frame step; false in a scene without this component.
    static bool IsLocked();
    static void Lock();
    static void Unlock();

private:
    void OnCreate() override;
    void OnFrame() override;

    bool isLocked = false;
};

/// Named stopwatches.
namespace GameProfilerCheck {

/// Starts from zero.
void Start(const std::string& key);
/// Fails for a key that was never started.
void Stop(const std::string& key);
/// A line for each key, in the order first started.
std::vector<std::string> GetResults();

}  // namespace GameProfilerCheck
}  // namespace Veltrane::inline Hero::inline GameHelpers
