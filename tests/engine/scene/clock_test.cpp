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

}  // namespace
}  // namespace Engine
