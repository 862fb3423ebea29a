/*
 * Plays generated tones through a Speaker and checks its timing without a device and its sound
 * through a loopback. Audio::Record returns what would have been heard, as left and right samples
 * in turn, and Listen reduces that to a peak for each side. Tests that listen must open the
 * loopback first.
 */
#include "engine/audio/audio.h"

#include <set>

#include "engine/audio/speaker.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

// Peaks at about 0.49 of full scale. The counter goes up when samples are made, not when the sound
// is created, and it must outlive the sound, which keeps the pointer.
SoundPtr Tone(float seconds, int* timesMade = nullptr, float hz = 382) {
    constexpr int kRate = 32000;
    return std::make_shared<Sound>("Tone", seconds, kRate, [=] {
        if (timesMade) ++*timesMade;
        std::vector<int16_t> samples(RoundInt(seconds * kRate));
        for (int i = 0; i < Count(samples); ++i)
            samples[i] = static_cast<int16_t>(16000 * std::sin(i * 2 * kPi * hz / kRate));
        return samples;
    });
}

class AudioTest : public EngineTest {
protected:
    /// The loudest left and right sample once the voices have settled.
    static Vec2 Listen() {
        RunFrames();
        // Recorded and dropped, so that a change of place or volume has settled before the part
        // that is measured.
        Audio::Record(0.1f);
        const std::vector<float> samples = Audio::Record(0.05f);
        Vec2 peak;
        for (size_t i = 0; i < samples.size(); i += 2)
            peak = {std::max(peak.x, std::abs(samples[i])), std::max(peak.y, std::abs(samples[i + 1]))};
        return peak;
    }

    Speaker& speaker = Spawn<Speaker>();
};

TEST_F(AudioTest, WithoutADevicePlaybackFollowsTheRealClockAndMakesNoSamples) {
    int timesMade = 0;
    speaker.sound = Tone(2, &timesMade);
    Clock::SetTimeScale(0);
    speaker.SetTime(0.5f);
    speaker.Play();
    RunSeconds(1);
    EXPECT_NEAR(speaker.Time(), 1.5f, 0.02f);
    RunSeconds(0.6f);
    EXPECT_FALSE(speaker.IsPlaying());

    speaker.loop = true;
    speaker.pitch = 2;
    speaker.PlayAt(Audio::Now() + 1);
    RunSeconds(2.25f);
    // The start lies 1 s ahead, leaving 1.25 s of play. At twice the pitch that is 2.5 s of sound,
    // or 0.5 s into the second round of the 2 s loop.
    EXPECT_NEAR(speaker.Time(), 0.5f, 0.04f);
    EXPECT_EQ(timesMade, 0);
}

TEST_F(AudioTest, SwappingTheClipOrDeactivatingStopsPlayback) {
    speaker.sound = Tone(2);
    speaker.Play();
    // An equal tone but another object, which is enough to stop playback.
    speaker.sound = Tone(2);
    EXPECT_FALSE(speaker.IsPlaying());
    speaker.Play();
    EXPECT_TRUE(speaker.IsPlaying());
    speaker.Object().SetActive(false);
    speaker.Play();
    EXPECT_FALSE(speaker.IsPlaying());
}

TEST_F(AudioTest, SoundComesFromItsSideAndFadesWithDistanceAndVolume) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // Turned about, the listener has negative x on its right, so the right channel must be the
    // louder.
    Spawn<AudioListener>().Object().SetRotation(Quat::FromYaw(180));
    speaker.sound = Tone(1);
    speaker.loop = true;
    speaker.Object().SetPosition({-4, 0, 0});
    speaker.Play();
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 0.15f);
    EXPECT_LT(near.x, near.y / 2);

    speaker.Object().SetPosition({-8, 0, 0});
    speaker.volume = 0.5f;
    // Twice the distance halves the level and half the volume halves it again.
    EXPECT_NEAR(Listen().y, near.y / 4, 0.02f);
    speaker.Object().SetPosition({-100, 0, 0});
    // Falling off with distance alone would leave a fiftieth of the first level, at least 0.003,
    // so this asks for real silence far away.
    EXPECT_LT(Listen().y, 1e-3f);
    speaker.positional = false;
    const Vec2 centred = Listen();
    EXPECT_GT(centred.x, 0.05f);
    EXPECT_NEAR(centred.x, centred.y, 0.01f);
}

TEST_F(AudioTest, AFarSoundLosesItsHighsBeforeItsBody) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Spawn<AudioListener>();
    speaker.loop = true;
    speaker.maxDistance = 400;
    const auto farShare = [&](float hz) {
        speaker.sound = Tone(1, nullptr, hz);
        speaker.Play();
        // The level at minDistance is the reference. By distance alone the share at 60 is
        // minDistance / 60, which the low tone keeps and the high one must fall well below.
        speaker.Object().SetPosition({0, 0, -speaker.minDistance});
        const float near = Listen().x;
        speaker.Object().SetPosition({0, 0, -60});
        return Listen().x / near;
    };
    const float body = farShare(300), highs = farShare(9000);
    EXPECT_NEAR(body, speaker.minDistance / 60, 0.02f);
    EXPECT_LT(highs, body / 2);
}

TEST_F(AudioTest, MoreSoundsThanVoicesNeitherClipNorLoseTime) {
    ASSERT_TRUE(Audio::OpenLoopback());
    speaker.sound = Tone(2);
    speaker.volume = 0.1f;
    speaker.Play();
    const SoundPtr loud = Tone(1);
    for (int i = 0; i < 100; ++i) Audio::PlayAtPoint(loud, {});
    const Vec2 peak = Listen();
    EXPECT_GT(peak.x, 0.5f);
    // A hundred of these tones added up would peak near 49, so the mix must be held back to full
    // scale.
    EXPECT_LE(peak.x, 1.01f);
    // Outlasts the loud tones of 1 s but not the speaker's 2 s, so the quiet tone must still be
    // running and be heard again.
    RunSeconds(1.2f);
    EXPECT_TRUE(speaker.IsPlaying());
    EXPECT_NEAR(Listen().x, 0.02f, 0.015f);
}

TEST_F(AudioTest, AJitteringSpeakerGivesEachClipThatItStartsAPitchOfItsOwnWithinTheSpread) {
    ASSERT_TRUE(Audio::OpenLoopback());
    speaker.positional = false;
    speaker.sound = Tone(0.3f);
    int shots = 0;
    const auto crossings = [&] {
        // Takes turns between PlayOnce and Play, so both ways of starting are tested.
        ++shots % 2 ? speaker.PlayOnce(speaker.sound) : speaker.Play();
        RunFrames();
        const std::vector<float> samples = Audio::Record(0.2f);
        // Lets the 0.3 s tone run out, so the next shot is counted alone.
        RunSeconds(0.4f);
        int count = 0;
        for (size_t i = 2; i < samples.size(); i += 2) count += (samples[i] > 0) != (samples[i - 2] > 0);
        return count;
    };
    const int plain = crossings();
    // The same as 2 * 0.2 * 382, about 153: a tone crosses zero twice in a cycle.
    EXPECT_NEAR(plain, 2 * 0.2f * 0.3f * 8000 / (2 * kPi), 2);

    speaker.pitchJitter = 0.1f;
    std::set<int> detuned;
    for (int shot = 0; shot < 6; ++shot) {
        const int count = crossings();
        EXPECT_GE(count, plain - 2);
        // The jitter of 0.1 raises the pitch by up to a tenth and does not lower it, which allows
        // counts from about 153 to 168, give or take 2.
        EXPECT_LE(count, plain * 1.1f + 2);
        detuned.insert(count);
    }
    EXPECT_GE(detuned.size(), 4u);
}

}  // namespace
}  // namespace Engine
