/*
 * Renders the game's effects and songs to 16-bit samples and checks them by measurement instead of
 * by ear. Measure gives peak, loudness and the steepest jump between neighbouring samples, and
 * SubBassShare filters a copy to find how much of the energy is rumble.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "content/sound/recipes.h"
#include "content/sound/sounds.h"

namespace Content {
namespace {

// All three are shares of full scale, where 1 stands for a sample of 32768.
struct Levels {
    float peak = 0, rms = 0, largestStep = 0;
};

Levels Measure(const std::vector<int16_t>& samples) {
    Levels levels;
    // Summed in double, as a song adds up so many small squares that a float would lose them.
    double energy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float value = samples[i] / 32768.f;
        levels.peak = std::max(levels.peak, std::abs(value));
        energy += value * value;
        if (i > 0) levels.largestStep = std::max(levels.largestStep, std::abs(value - samples[i - 1] / 32768.f));
    }
    levels.rms = static_cast<float>(std::sqrt(energy / samples.size()));
    return levels;
}

/// The share of the energy that lies below about 60 Hz: rumble that small speakers turn into mud.
float SubBassShare(const std::vector<int16_t>& samples, int sampleRate) {
    // A second-order low-pass run twice, which makes the slope steeper. Each pass leaves 0.7071 of
    // the amplitude at 60 Hz, so a tone right there counts with 0.5 of its amplitude and a quarter
    // of its energy.
    constexpr float kCutOffHz = 60, kButterworth = 0.7071f, kPasses = 2;
    const float w = 2 * std::numbers::pi_v<float> * kCutOffHz / sampleRate, alpha = std::sin(w) / (2 * kButterworth);
    const float a0 = 1 + alpha, b0 = (1 - std::cos(w)) / 2 / a0, b1 = 2 * b0, a1 = -2 * std::cos(w) / a0,
                a2 = (1 - alpha) / a0;
    std::vector<float> low(samples.begin(), samples.end());
    for (int pass = 0; pass < kPasses; ++pass) {
        // The history starts empty for each pass, and the second pass reads what the first wrote
        // in place.
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& value : low) {
            const float y = b0 * value + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            // The input has to be put away before value is overwritten with the output below.
            x2 = std::exchange(x1, value);
            y2 = std::exchange(y1, y);
            value = y;
        }
    }
    double all = 0, below = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        all += static_cast<double>(samples[i]) * samples[i];
        below += static_cast<double>(low[i]) * low[i];
    }
    return static_cast<float>(below / all);
}

TEST(Sounds, EveryEffectIsAudibleUnclippedAndEndsWithoutAClick) {
    for (int id = 0; id < static_cast<int>(Sfx::Count); ++id) {
        for (const Engine::SoundPtr& sound : VariantsOf(static_cast<Sfx>(id))) {
            SCOPED_TRACE(sound->Name());
            const std::vector<int16_t> samples = sound->MakeSamples();
            const Levels levels = Measure(samples);
            EXPECT_NEAR(samples.size(), sound->Length() * sound->SampleRate(), 1);
            EXPECT_LT(levels.peak, 0.95f);
            EXPECT_GT(levels.rms, 0.008f);
            // A loop is heard across its seam, so the jump from last sample to first may not
            // exceed the largest one inside the sound. A sound played once must come to rest at 0.
            if (RecipeOf(static_cast<Sfx>(id)).loop)
                EXPECT_LE(std::abs(samples.front() - samples.back()) / 32768.f, levels.largestStep);
            else
                EXPECT_EQ(samples.back(), 0);
        }
    }
}

TEST(Sounds, AllSongsAreAboutEquallyLoudAndLightOnRumble) {
    std::vector<Engine::SoundPtr> songs = MenuMusic();
    songs.push_back(TimedQuestMusic());
    for (const RadioProgramme& programme : RadioProgrammes()) {
        EXPECT_GE(programme.songs.size(), 3u);
        // One song stands for its whole programme.
        songs.push_back(programme.songs.front());
    }
    for (const Engine::SoundPtr& song : songs) {
        SCOPED_TRACE(song->Name());
        const std::vector<int16_t> samples = song->MakeSamples();
        const Levels levels = Measure(samples);
        EXPECT_GT(song->Length(), 20);
        EXPECT_LT(levels.peak, 0.7f);
        EXPECT_NEAR(levels.rms, 0.13f, 0.03f);
        EXPECT_LT(SubBassShare(samples, song->SampleRate()), 0.05f);
    }
}

}  // namespace
}  // namespace Content
