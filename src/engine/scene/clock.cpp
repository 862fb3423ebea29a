#include "engine/scene/clock.h"

#include <chrono>

#include "engine/scene/world.h"

namespace Engine {
namespace {

int64_t SteadyNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Detail::TimeKeeper::BeginFrame(float realSeconds) {
    // After a longer hitch play slows down and does not catch up; what runs on real time does.
    constexpr float kLongestGameFrameSeconds = 0.1f;
    constexpr float kSmoothing = 0.2f;
    ++frame;
    real += realSeconds;
    realDelta = realSeconds;
    delta = Stopped() ? 0 : std::min(realSeconds, kLongestGameFrameSeconds) * scale;
    smoothDelta = Mix(smoothDelta, delta, frame == 1 ? 1 : kSmoothing);
    game += delta;
}

bool Detail::TimeKeeper::BeginStep() {
    inStep = step + Clock::kStep <= game + kSlack;
    if (inStep && Stopped()) {
        // The steps due are called off, not the time that passed: the step's clock is brought up to the game's, which
        // hooks may already have read and so never goes back.
        inStep = false;
        step = game;
    }
    if (inStep) step += Clock::kStep;
    return inStep;
}

namespace Clock {

using Detail::timeKeeper;

float Delta() { return timeKeeper->inStep ? kStep : timeKeeper->delta; }
float RealDelta() { return timeKeeper->realDelta; }
float SmoothDelta() { return timeKeeper->smoothDelta; }
float Now() { return static_cast<float>(timeKeeper->Now()); }
float StepNow() { return static_cast<float>(timeKeeper->step); }
float SceneNow() { return static_cast<float>(timeKeeper->Now() - timeKeeper->sceneStart); }
float RealNow() { return static_cast<float>(timeKeeper->real); }
int64_t FrameNumber() { return timeKeeper->frame; }
bool InStep() { return timeKeeper->inStep; }
bool StepDue() { return timeKeeper->StepDue(); }
float StepFraction() { return Saturate(static_cast<float>(timeKeeper->game - timeKeeper->step) / kStep); }
float TimeScale() { return timeKeeper->scale; }
void SetTimeScale(float scale) { timeKeeper->scale = std::max(scale, 0.f); }

}  // namespace Clock

void Stopwatch::Restart() { startNanoseconds = SteadyNanoseconds(); }
double Stopwatch::Seconds() const { return static_cast<double>(SteadyNanoseconds() - startNanoseconds) * 1e-9; }

}  // namespace Engine
