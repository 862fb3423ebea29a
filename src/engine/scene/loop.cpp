#include "engine/scene/loop.h"

#include <malloc.h>

#include "engine/scene/background.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace Engine {

using Detail::timeKeeper;
using Detail::world;

namespace {

constexpr int kLargeBlockBytes = 2 << 20;

/// Blocks this large (pictures, meshes, the graphics driver's copies of them) are mapped on their own, and go back to
/// the system as soon as they are freed. Left to itself, glibc raises that bound to the largest block freed so far,
/// and such blocks are then carved from the arena of the thread that made them, where freeing them keeps their pages:
/// a picture painted on a worker thread and let go once the driver holds it would stay resident.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    static const bool done = mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) != 0;
    (void)done;
#endif
}

struct LoopState {
    RunSettings settings;
    std::array<Event<>, static_cast<size_t>(Phase::FrameEnd) + 1> phases;
    Event<bool> focusChanged;
    Event<> quitting;
    bool quitRequested = false, ending = false;
};
RunStatic<LoopState> state;

template <class... Args>
void RaiseGuarded(const Event<Args...>& event, Args... args) {
    for (const auto& listener : std::vector(event.Listeners())) Guarded(nullptr, [&] { listener(args...); });
}

void RunPhase(Phase phase) { RaiseGuarded(Loop::At(phase)); }

void RunPhysicsSteps() {
    RunPhase(Phase::BeforeSteps);
    while (timeKeeper->BeginStep()) {
        Loop::ForEach(Hook::PhysicsStep, [](Component& component) { component.OnPhysicsStep(); });
        RunPhase(Phase::Simulate);
        world->routines.ResumeDue(RoutineScheduler::Moment::PhysicsStep);
    }
    RunPhase(Phase::AfterSteps);
}

void RunGamePhases() {
    RunPhysicsSteps();

    Loop::ForEach(Hook::Frame, [](Component& component) { component.OnFrame(); });
    world->delayedCalls.RunDue();
    world->routines.ResumeDue(RoutineScheduler::Moment::Frame);
    for (const Phase phase : {Phase::Tweens, Phase::Navigation, Phase::Animation}) RunPhase(phase);

    Loop::ForEach(Hook::LateFrame, [](Component& component) { component.OnLateFrame(); });
    for (const Phase phase : {Phase::Cameras, Phase::Layout, Phase::Effects, Phase::Audio, Phase::Gui, Phase::Draw})
        RunPhase(phase);

    world->routines.ResumeDue(RoutineScheduler::Moment::EndOfFrame);
}

void RunSuspendedPhases() {
    for (const Phase phase : {Phase::Layout, Phase::Audio, Phase::Draw}) RunPhase(phase);
}

}  // namespace

Run::Run(RunSettings settings) {
    ReturnLargeBlocksWhenFreed();
    Detail::ResetRunStatics();
    state->settings = std::move(settings);
    (void)*timeKeeper;  // These two are made first so that they go last.
    (void)*world;
    Random::Seed(Settings().seed);
    if (Settings().date) Calendar::Set(*Settings().date);
    if (!Settings().dataFolder.empty()) Preferences::Open(Settings().dataFolder, Settings().lockstep);
}

Run::~Run() {
    state->ending = true;
    world->RemoveEverything();
    Detail::UnloadAssets();
    Preferences::Close();
    Detail::ResetRunStatics();
}

const RunSettings& Run::Settings() { return state->settings; }
bool Run::IsEnding() { return state->ending; }

namespace Loop {

Event<>& At(Phase phase) { return state->phases[static_cast<size_t>(phase)]; }

void RunFrame(float realSeconds) {
    timeKeeper->BeginFrame(realSeconds);
    Calendar::Advance(Duration::OfSeconds(realSeconds));
    world->StartPending();
    Run::Settings().lockstep ? Background::Finish() : Background::Collect();
    Preferences::BeginFrame();

    // A frame is suspended or not from its start, as its time is: a tap that suspends the game, as by opening an ad,
    // still has the rest of its frame, so that what it set off (a body turned, a camera to place) is played out before
    // the game stops, rather than shown half done for as long as the game stands.
    const bool suspended = Suspended();
    RunPhase(Phase::Input);
    RunPhase(Phase::Pointer);
    suspended ? RunSuspendedPhases() : RunGamePhases();
    world->DestroyDoomed();
    if (!suspended) Detail::ProceedWithSceneLoads();
    world->FreeBuried();
    RunPhase(Phase::FrameEnd);
    Preferences::EndFrame();
}

void SetSuspended(bool suspended) { timeKeeper->suspended = suspended; }
bool Suspended() { return timeKeeper->suspended; }

void ForEach(Hook hook, void (*call)(Component&)) {
    world->StartPending();
    world->ForEach(hook, call);
}

bool AnyWith(Hook hook) { return world->AnyWith(hook); }

void NotifyFocus(bool focused) {
    world->Broadcast([focused](Component& component) { component.OnFocus(focused); });
    world->Broadcast([focused](Component& component) { component.OnPause(!focused); });
    RaiseGuarded(state->focusChanged, focused);
    Preferences::FlushAndWait();
}

Event<bool>& FocusChanged() { return state->focusChanged; }

void NotifyQuit() {
    if (state->ending) return;
    world->Broadcast([](Component& component) { component.OnQuit(); });
    RaiseGuarded(state->quitting);
    state->ending = true;
    Preferences::FlushAndWait();
}

Event<>& Quitting() { return state->quitting; }

void RequestQuit() { state->quitRequested = true; }
bool QuitRequested() { return state->quitRequested; }

int FailureCount() { return world->failureCount; }
const std::string& LastFailure() { return world->lastFailure; }
int ObjectCount() { return world->objectCount; }

}  // namespace Loop
}  // namespace Engine
