#include "game/hero/input/input_filters.h"

#include <gtest/gtest.h>

namespace Veltrane {
namespace {

/// A filter like the officers' steering turned a quarter turn at `framesPerSecond`: its value at each tenth of a
/// second of the turn.
std::vector<Vec2> TurnSampledAt(float framesPerSecond) {
    constexpr int kTenths = 4, kFrameRateOfTenths = 10;
    GameInputFilterCore filter{10, 1};
    filter.Reset({1, 0});
    filter.AddSampleOver({1, 0}, 1 / Clock::kTunedFramesPerSecond);
    const int framesPerTenth = static_cast<int>(framesPerSecond) / kFrameRateOfTenths;
    std::vector<Vec2> values;
    for (int tenth = 0; tenth < kTenths; ++tenth) {
        for (int frame = 0; frame < framesPerTenth; ++frame) filter.AddSampleOver({0, 1}, 1 / framesPerSecond);
        values.push_back(filter.GetValue());
    }
    return values;
}

TEST(InputFilterTest, ATurnSmoothsOverTheSameTimeAtAnyFrameRate) {
    const std::vector<Vec2> tuned = TurnSampledAt(Clock::kTunedFramesPerSecond);
    // The turn is under way at the first tenth and done by the last.
    EXPECT_GT(tuned.front().y, 0.3f);
    EXPECT_LT(tuned.front().y, 0.9f);
    EXPECT_NEAR(tuned.back().y, 1, 1e-5f);
    // Within one sample of the nine that the filter weighs, that is one frame of the tuned rate.
    constexpr float kOneSample = 1.0f / 9;
    for (const float framesPerSecond : {30.0f, 120.0f, 240.0f}) {
        const std::vector<Vec2> values = TurnSampledAt(framesPerSecond);
        for (size_t tenth = 0; tenth < tuned.size(); ++tenth) {
            EXPECT_NEAR(values[tenth].x, tuned[tenth].x, kOneSample) << framesPerSecond << " fps, tenth " << tenth;
            EXPECT_NEAR(values[tenth].y, tuned[tenth].y, kOneSample) << framesPerSecond << " fps, tenth " << tenth;
        }
    }
}

TEST(InputFilterTest, AFrameOfTheTunedRateTakesOneSampleAndALongFrameAFullHistory) {
    GameInputFilterCore filter{10, 1};
    filter.Reset({0, 0});
    filter.AddSampleOver({9, 0}, 1 / Clock::kTunedFramesPerSecond);
    EXPECT_FLOAT_EQ(filter.GetValue().x, 1);  // one of nine weighed samples
    filter.AddSampleOver({9, 0}, 1);          // sixty samples owed: the whole history is the new value
    EXPECT_FLOAT_EQ(filter.GetValue().x, 9);
}

}  // namespace
}  // namespace Veltrane
