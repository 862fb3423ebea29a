/*
 * Freezes and resumes game time through the global clock scale, and writes screenshots under a
 * name that no file has yet. The pausing call stores the running scale in one variable, and the
 * resuming call puts it back.
 */
#include "game/core/app/gameplay_utils.h"

#include "engine/render/capture.h"
#include "engine/storage/files.h"
#include "game/core/audio/audio_control.h"

namespace Veltrane::GameplayUtils {
namespace {
RunStatic<float> _currentTimeScale{1};
}

void PauseGame() {
    // A second pause finds the scale at 0 and keeps the stored one, so pausing twice at 0.5 still
    // resumes at 0.5.
    if (Clock::TimeScale() > 0) *_currentTimeScale = Clock::TimeScale();
    Clock::SetTimeScale(0);
    GameAudioControl::instance().SetGameSoundMuted(true);
}

void ResumeGame() {
    GameAudioControl::instance().SetGameSoundMuted(false);
    Clock::SetTimeScale(*_currentTimeScale);
}

std::string ScreenshotName() {
    const Moment now = Calendar::Local();
    const Duration time = now.TimeOfDay();
    return Format("screen-{}x{}-{:02}{:02}{:02}-{:02}{:02}{:02}.png", Screen::Width(), Screen::Height(),
                  now.Year() % 100, now.Month(), now.Day(), time.Hours(), time.Minutes(), time.Seconds());
}

std::string FreeScreenshotPath() {
    const std::string name = ScreenshotName();
    std::string path = Files::DataPath(name);
    // A view into `name`, which therefore has to outlive the loop below.
    const std::string_view stem = std::string_view(name).substr(0, name.size() - std::string_view(".png").size());
    for (int copy = 2; Files::Exists(path); ++copy) path = Files::DataPath(Format("{}-{}.png", stem, copy));
    return path;
}

void PerformScreenshot(int superSize) {
    const std::string path = FreeScreenshotPath();
    if (Capture::SaveScreen(path, superSize)) Log::Info("Screenshot saved to location: " + path);
}

}  // namespace Veltrane::GameplayUtils
