/*
 * Keeps the time of everything that plays and tells the output each frame which sounds to voice.
 * Starting a sound adds a playback; the update in the audio phase presents the list, moves the
 * clock and drops what has ended. Speakers are read live, so a change to their settings reaches
 * sounds already playing. Time advances with or without an output, so sounds end at the same
 * moments in a silent run.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/base/run_static.h"
#include "engine/scene/clock.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kPointMinDistance = 6, kPointMaxDistance = 120;
// Above zero, so that a speaker's sound still moves on and ends.
constexpr float kLowestPitch = 0.05f;
constexpr float kInaudibleGain = 0.002f;

RunStatic<Mixer> mixer;

float PitchOf(const Mixer::Playback& playback) {
    return (playback.speaker ? std::max(playback.speaker->pitch, kLowestPitch) : 1) * playback.pitch;
}

bool Loops(const Mixer::Playback& playback) { return playback.isMain && playback.speaker->loop; }

/// Halves with each doubling of the distance, and fades out over the last half of the range.
float Attenuation(float distance, float minDistance, float maxDistance) {
    // With a range of 6 to 120, distance 90 gives a fade of 0.5 times 6 / 90, about 0.033.
    return Fraction(maxDistance, maxDistance / 2, distance) * (distance > minDistance ? minDistance / distance : 1);
}

/// Far sounds lose their highs before their body, so that a distant shot thuds instead of clicking.
float HighsAt(float distance) {
    constexpr float kClearDistance = 15, kMuffledHighs = 0.1f;
    return distance > kClearDistance ? std::max(kClearDistance / distance, kMuffledHighs) : 1;
}

}  // namespace

Mixer::Mixer() { Loop::At(Phase::Audio).Add(this, &Mixer::Update); }

Mixer& Mixer::Get() { return *mixer; }

void Mixer::Start(Playback playback) {
    if (!playback.sound) return;
    playback.id = ++lastId;
    // A start in the past is moved to now; one in the future waits in the list.
    playback.startsAt = std::max(playback.startsAt, now);
    playbacks.push_back(std::move(playback));
}

Mixer::Playback* Mixer::MainOf(const Speaker& speaker) {
    const auto found = std::ranges::find_if(playbacks, [&](const Playback& playback) {
        return playback.isMain && playback.speaker == &speaker && playback.sound == speaker.sound;
    });
    return found == playbacks.end() ? nullptr : &*found;
}

void Mixer::Stop(const Speaker& speaker, bool mainOnly) {
    std::erase_if(playbacks, [&](const Playback& playback) {
        return playback.speaker == &speaker && (playback.isMain || !mainOnly);
    });
}

float Mixer::Detune(float spread) { return spread > 0 ? 1 + std::uniform_real_distribution(0.f, spread)(dice) : 1; }

void Mixer::Update() {
    const float realSeconds = Clock::RealDelta();
    if (output) Present();  // First, so that a new sound is heard from its very start.
    now += realSeconds;
    // An ended playback is marked by an empty sound and erased after the loop, which must not
    // change the list it walks.
    for (Playback& playback : playbacks) {
        if (!Advance(playback, realSeconds)) playback.sound = nullptr;
    }
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.sound; });
}

bool Mixer::Advance(Playback& playback, float seconds) const {
    // A main playback ends with its speaker or when the speaker's `sound` changes; one-shots play
    // on.
    if (playback.isMain && (!playback.speaker || playback.speaker->sound != playback.sound)) return false;
    // Only time since the start counts, at most one step: for a sound due at 10.00, a step of 0.03
    // that ends at 10.02 adds 0.02 seconds times the pitch.
    playback.time += Clamp(static_cast<float>(now - playback.startsAt), 0.f, seconds) * PitchOf(playback);
    if (Loops(playback)) playback.time = Wrap(playback.time, playback.sound->Length());
    return Loops(playback) || playback.time < playback.sound->Length();
}

AudioOutput::Wanted Mixer::AsHeard(const Playback& playback) const {
    const Speaker* speaker = playback.speaker.Ptr();
    float gain = playback.volume * (speaker ? speaker->Loudness() : 1);
    Vec3 direction;
    float highs = 1;
    if (!speaker || speaker->positional) {
        // The position in the listener's own frame, so its length is the distance. Sounds that are
        // not positional keep a zero direction and all their highs.
        direction = ears.Inverse() * (speaker ? speaker->Object().Position() : playback.position);
        const float distance = direction.Length();
        gain *= speaker ? Attenuation(distance, speaker->minDistance, speaker->maxDistance)
                        : Attenuation(distance, kPointMinDistance, kPointMaxDistance);
        highs = HighsAt(distance);
    }
    return {.id = playback.id,
            .sound = playback.sound,
            .time = playback.time,
            .gain = gain,
            .pitch = PitchOf(playback),
            .loop = speaker && Loops(playback),
            .direction = direction,
            .highs = highs};
}

void Mixer::Present() {
    if (Loop::Suspended()) return output->Present({});
    // The last listener in the list hears; with none, the ears stay where they were.
    if (!listeners.empty() && listeners.back()) {
        const SceneObject& head = listeners.back()->Object();
        ears = {head.Position(), head.Rotation()};
    }
    std::vector<AudioOutput::Wanted> heard;
    for (const Playback& playback : playbacks) {
        if (playback.startsAt > now) continue;
        if (auto wanted = AsHeard(playback); wanted.gain > kInaudibleGain) heard.push_back(std::move(wanted));
    }
    // Only the loudest get a voice. The others keep their time in `playbacks`, so they come back
    // at the right place when there is room.
    if (heard.size() > AudioOutput::kVoices) {
        std::ranges::stable_sort(heard, std::greater(), &AudioOutput::Wanted::gain);
        heard.resize(AudioOutput::kVoices);
    }
    output->Present(heard);
}

bool Audio::OpenDevice() {
    // Closes the old output before the new one opens; the assignment alone would open first.
    mixer->output.reset();
    mixer->output = AudioOutput::OpenDevice();
    if (!mixer->output) Log::Info("No sound device: the game runs silently");
    return mixer->output != nullptr;
}

bool Audio::OpenLoopback() {
    mixer->output.reset();
    mixer->output = AudioOutput::OpenLoopback();
    return mixer->output != nullptr;
}

std::vector<float> Audio::Record(float seconds) {
    return mixer->output ? mixer->output->Record(seconds) : std::vector<float>{};
}

double Audio::Now() { return mixer->now; }

void Audio::PlayAtPoint(SoundPtr sound, Vec3 position, float volume) {
    mixer->Start({.sound = std::move(sound), .position = position, .volume = volume});
}

}  // namespace Engine
