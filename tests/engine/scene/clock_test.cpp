#include "support/engine_test.h"

namespace Engine {
namespace {

using ClockTest = EngineTest;

// Four frames a second: each adds only a tenth of a second to play, but all of its quarter to what runs on real time.
TEST_F(ClockTest, ALongFrameSlowsPlayButNotRealTime) {
    constexpr float kFrameSeconds = 0.25f;
    SceneObject &played = SceneObject::Create("played"), &real = SceneObject::Create("real");
    TweenPosition(played, {1, 0, 0}, 1).With(Ease::Linear);
    TweenPosition(real, {1, 0, 0}, 1).InRealTime(true);
    const float gameStart = Clock::Now(), realStart = Clock::RealNow();

    Loop::RunFrame(kFrameSeconds);
    EXPECT_FLOAT_EQ(Clock::RealDelta(), kFrameSeconds);
    EXPECT_FLOAT_EQ(Clock::Delta(), 0.1f);
    for (int frame = 1; frame < 4; ++frame) Loop::RunFrame(kFrameSeconds);
    EXPECT_FLOAT_EQ(Clock::RealNow() - realStart, 1);
    EXPECT_NEAR(Clock::Now() - gameStart, 0.4f, 1e-5f);
    EXPECT_EQ(real.Position(), (Vec3{1, 0, 0}));
    EXPECT_NEAR(played.Position().x, 0.4f, 1e-5f);
}

// The tap on the pause button, and one that opens an ad, come in a frame's input, before its steps. Those steps are
// called off, but not the time: neither clock goes back behind what the frame before read, wherever that frame lay
// between two steps (six frames at 60 a second cover every place), and the time skipped is not stepped after.
TEST_F(ClockTest, StoppingInAFramesInputCallsOffItsStepsButSetsNoClockBack) {
    using Stop = void (*)(bool);
    const std::pair<const char*, Stop> stops[] = {
        {"paused", [](bool stopped) { Clock::SetTimeScale(stopped ? 0.f : 1.f); }},
        {"suspended", [](bool stopped) { Loop::SetSuspended(stopped); }},
    };
    std::optional<bool> stopNext;
    Stop stop = nullptr;
    Loop::At(Phase::Input).Add([&] {
        if (stopNext) stop(*std::exchange(stopNext, std::nullopt));
    });
    int steps = 0;
    Loop::At(Phase::Simulate).Add([&] { ++steps; });
    float lastNow = 0, lastSceneNow = 0;
    const auto runFrames = [&](int count) {
        for (; count > 0; --count) {
            RunFrames();
            EXPECT_GE(Clock::Now(), lastNow);
            EXPECT_GE(Clock::SceneNow(), lastSceneNow);
            lastNow = Clock::Now();
            lastSceneNow = Clock::SceneNow();
        }
    };

    for (const auto& [name, how] : stops) {
        for (int frame = 0; frame < 6; ++frame) {
            SCOPED_TRACE(Format("{}, {} frames in", name, frame));
            stop = how;
            runFrames(frame + 1);
            stopNext = true;
            runFrames(1);
            const int stepsWhenStopped = steps;
            runFrames(5);
            EXPECT_EQ(steps, stepsWhenStopped);
            stopNext = false;
            runFrames(7);
            // Six frames of play after the one that resumes (a suspended one runs no hooks): a tenth of a second.
            EXPECT_LE(steps - stepsWhenStopped, 5);
        }
    }
}

}  // namespace
}  // namespace Engine
