#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sound/recipes.h"
#include "content/sound/sounds.h"

namespace Content {
namespace {

struct Levels {
    float peak = 0, rms = 0, largestStep = 0;
};

Levels Measure(const std::vector<int16_t>& samples) {
    Levels levels;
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

TEST(Sounds, EveryEffectIsAudibleUnclippedAndEndsWithoutAClick) {
    for (int id = 0; id < static_cast<int>(Sfx::Count); ++id) {
        for (const Engine::SoundPtr& sound : VariantsOf(static_cast<Sfx>(id))) {
            SCOPED_TRACE(sound->Name());
            const std::vector<int16_t> samples = sound->MakeSamples();
            const Levels levels = Measure(samples);
            EXPECT_NEAR(samples.size(), sound->Length() * sound->SampleRate(), 1);
            EXPECT_LT(levels.peak, 0.95f);
            EXPECT_GT(levels.rms, 0.008f);
            if (RecipeOf(static_cast<Sfx>(id)).loop)
                EXPECT_LE(std::abs(samples.front() - samples.back()) / 32768.f, levels.largestStep);
            else
                EXPECT_EQ(samples.back(), 0);
        }
    }
}

TEST(Sounds, AllSongsAreAboutEquallyLoud) {
    std::vector<Engine::SoundPtr> songs = MenuMusic();
    songs.push_back(TimedQuestMusic());
    for (const RadioProgramme& programme : RadioProgrammes()) {
        EXPECT_GE(programme.songs.size(), 3u);
        songs.push_back(programme.songs.front());
    }
    for (const Engine::SoundPtr& song : songs) {
        SCOPED_TRACE(song->Name());
        const Levels levels = Measure(song->MakeSamples());
        EXPECT_GT(song->Length(), 20);
        EXPECT_LT(levels.peak, 0.7f);
        EXPECT_NEAR(levels.rms, 0.13f, 0.03f);
    }
}

}  // namespace
}  // namespace Content
