#include "game/core/app/gameplay_utils.h"

#include "engine/render/capture.h"
#include "engine/storage/files.h"
#include "game/core/audio/audio_control.h"

namespace Veltrane::GameplayUtils {
namespace {
RunStatic<float> _currentTimeScale{1};
}

void PauseGame() {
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
    const int clockHour = (time.Hours() + 11) % 12 + 1;
    return Format("screen-{}x{}-{:02}{:02}{:02}-{:02}{:02}{:02}.png", Screen::Width(), Screen::Height(),
                  now.Year() % 100, now.Month(), now.Day(), clockHour, time.Minutes(), time.Seconds());
}

void PerformScreenshot(int superSize) {
    const std::string path = Files::DataPath(ScreenshotName());
    if (Capture::SaveScreen(path, superSize)) Log::Info("Screenshot saved to location: " + path);
}

}  // namespace Veltrane::GameplayUtils
