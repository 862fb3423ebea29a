#include "app/windowed_game.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "app/window_events.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "game/core/save/data_manager.h"

namespace App {

using namespace Engine;

namespace {

/// Holds the frames to the cap and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last.
    float Next() {
        constexpr int kHighestRate = 60;  // Much of the game counts frames.
        const int cap = Screen::Wanted().frameCap;
        const auto period =
            std::chrono::nanoseconds(std::chrono::seconds(1)) / (cap > 0 ? std::min(cap, kHighestRate) : kHighestRate);
        due = std::max(due + period, Time::now() - period);
        std::this_thread::sleep_until(due);
        const Time::time_point now = Time::now();
        return std::chrono::duration<float>(now - std::exchange(last, now)).count();
    }

private:
    using Time = std::chrono::steady_clock;
    Time::time_point last = Time::now(), due = last;
};

}  // namespace

void PlayInWindow(const SessionOptions& options, bool fullscreen) {
    Window window({.title = "Brasslune", .width = options.width, .height = options.height, .fullscreen = fullscreen});
    Renderer renderer(window);
    const Session session(options);
    WindowEvents events(window);
    Audio::OpenDevice();
    Loop::At(Phase::Draw).Add(&renderer, &Renderer::DrawFrame);

    for (FramePacer pacer; !Loop::QuitRequested();) {
        const float seconds = pacer.Next();
        events.Pump();
        Loop::RunFrame(seconds);
    }
    // The last save, made while the window is still there to say that it failed.
    Loop::NotifyQuit();
    if (const auto warning = Veltrane::DataManager::ClosingWarning())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Brasslune", warning->c_str(), window.Handle());
}

}  // namespace App
