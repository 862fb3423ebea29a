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
/// "screen-1920x1080-250303-140509.png", on the 24-hour clock.
std::string ScreenshotName();
/// Where the next screenshot goes: the name of now, with "-2", "-3"... before ".png" while a file already has it.
std::string FreeScreenshotPath();

}  // namespace Veltrane::GameplayUtils
