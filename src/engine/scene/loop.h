#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/calendar.h"
#include "engine/scene/component.h"

namespace Engine {

/// What the outside hands to a run. The same settings and input replay the same game.
struct RunSettings {
    uint64_t seed = 0;
    std::optional<Moment> date;  ///< Local time at the start; with none, the device's clock is used.
    std::string dataFolder;      ///< Where saves go; with none, nothing is written.
    bool development = false;    ///< Shows the developer's tools.
    bool lockstep = false;       ///< No window and no waiting: frames are simulated and background work takes one.
};

/// One life of the engine. Only one exists at a time; all scenes, assets and run statics end with it.
class Run {
public:
    explicit Run(RunSettings settings = {});
    Run(const Run&) = delete;
    ~Run();

    static const RunSettings& Settings();
    /// True once the quit notice has gone out or the run is being taken down: make no singleton any more.
    static bool IsEnding();
};

/// Where the engine's systems join a frame, in order.
enum class Phase {
    Input,        ///< Devices are read.
    Pointer,      ///< The UI gets its pointer events.
    BeforeSteps,  ///< Once a frame, even if no step follows.
    // For each physics step: OnPhysicsStep, then
    Simulate,  ///< Bodies move and contacts are reported; then routines that wait for a step resume.
    AfterSteps,
    // OnFrame, delayed calls, routines, then
    Tweens,
    Navigation,
    Animation,
    // OnLateFrame, then
    Cameras,
    Layout,
    Effects,
    Audio,
    Gui,
    Draw,
    // End-of-frame routines, destruction, scene changes, then
    FrameEnd,
};

namespace Loop {

/// A system adds itself here when it is first used, usually from the constructor of its run static. Each listener is
/// guarded on its own.
Event<>& At(Phase phase);

/// Runs one frame that took `realSeconds`.
void RunFrame(float realSeconds);

/// For something that covers the whole game. While it is set the time scale is left alone, but game time stands still
/// and a frame is only its Input, Pointer, Layout, Audio, Draw and FrameEnd phases, and destruction.
void SetSuspended(bool suspended);
bool Suspended();

/// Makes `call`, guarded, for every live and started component that overrides a listed hook such as `Hook::Gui`.
void ForEach(Hook hook, void (*call)(Component&));
bool AnyWith(Hook hook);

/// The app lost or regained the foreground: sends `OnFocus` and `OnPause`, raises `FocusChanged`, and saves.
void NotifyFocus(bool focused);
Event<bool>& FocusChanged();
/// Sends `OnQuit`, once, raises `Quitting`, and saves.
void NotifyQuit();
Event<>& Quitting();

/// Asks whoever runs the frames to stop after this one.
void RequestQuit();
bool QuitRequested();

/// How many callbacks have thrown in this run, and the latest message. Each is a bug.
int FailureCount();
const std::string& LastFailure();
/// Scene objects that exist, templates included.
int ObjectCount();

}  // namespace Loop
}  // namespace Engine
