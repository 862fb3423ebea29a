#pragma once

#include <cstdint>

namespace Engine {

/// Game time follows the time scale and stands still in a pause; real time does not. Both are seconds since the run
/// began and move only from frame to frame.
namespace Clock {

constexpr float kStep = 0.02f;  ///< The length of a physics step.

/// The step length inside a physics step, else the frame's game time.
float Delta();
float RealDelta();
/// The frame's game time, averaged over the last few frames.
float SmoothDelta();

/// Game time; inside a physics step, that of the step.
float Now();
/// Game time of the latest physics step.
float StepNow();
/// Game time since the current scene was loaded.
float SceneNow();
float RealNow();
int64_t FrameNumber();

bool InStep();
/// Whether the frame has a physics step still to take.
bool StepDue();
/// How far the frame lies beyond the latest physics step, in steps (0..1): what drawing interpolates by.
float StepFraction();

float TimeScale();
/// Setting 0 cancels the frame's remaining steps, as suspending the loop does, but not the time that has passed.
void SetTimeScale(float scale);

}  // namespace Clock

/// Wall time, for measuring. Never let it steer play.
class Stopwatch {
public:
    Stopwatch() { Restart(); }
    void Restart();
    double Seconds() const;

private:
    int64_t startNanoseconds = 0;
};

}  // namespace Engine
