#pragma once

#include "game/core/fwd.h"

namespace Veltrane::GameplayUtils {

inline bool OnPause() { return Clock::TimeScale() == 0; }
/// Stops game time and silences the world's sounds. Pauses are not counted: one resume ends them all.
void PauseGame();
/// Back to the time scale from before the pause.
void ResumeGame();

/// Saves a PNG of the screen, `superSize` times its size, in the data folder.
void PerformScreenshot(int superSize = 0);
/// "screen-1920x1080-250303-020509.png": the hour is that of the 12-hour clock.
std::string ScreenshotName();

}  // namespace Veltrane::GameplayUtils
