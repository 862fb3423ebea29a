/*
 * Turns a component's calls into requests to the shared mixer, which holds the playbacks; the
 * speaker itself remembers only a start time for the next `Play`.
 */
#include "engine/audio/speaker.h"

#include <utility>

#include "engine/audio/mixer.h"

namespace Engine {

void Speaker::Play() { PlayAt(0); }

void Speaker::PlayAt(double audioTime) {
    if (!IsLive()) return;
    Mixer& mixer = Mixer::Get();
    mixer.Stop(*this, true);
    // The start time is used up here: after `SetTime(2)` on a stopped speaker, the first `Play`
    // begins at 2 and the next at 0.
    mixer.Start({.sound = sound,
                 .speaker = this,
                 .isMain = true,
                 .pitch = mixer.Detune(pitchJitter),
                 .time = std::exchange(startTime, 0),
                 .startsAt = audioTime});
}

void Speaker::PlayOnce(SoundPtr clip, float volumeScale) {
    if (!IsLive()) return;
    Mixer& mixer = Mixer::Get();
    mixer.Start({.sound = std::move(clip), .speaker = this, .volume = volumeScale, .pitch = mixer.Detune(pitchJitter)});
}

void Speaker::Stop() { Mixer::Get().Stop(*this, false); }

// Each factor is limited before they multiply, so a volume of 2 with a gain of 0.5 gives 0.5, not
// 1.
float Speaker::Loudness() const { return Saturate(volume) * Saturate(gain); }

bool Speaker::IsPlaying() const { return Mixer::Get().MainOf(*this) != nullptr; }

float Speaker::Time() const {
    const Mixer::Playback* playback = Mixer::Get().MainOf(*this);
    return playback ? playback->time : startTime;
}

void Speaker::SetTime(float seconds) {
    startTime = Clamp(seconds, 0.f, sound ? sound->Length() : 0);
    if (IsPlaying()) Play();
}

void Speaker::OnEnable() {
    if (playOnEnable) Play();
}

void Speaker::OnDisable() { Stop(); }

void AudioListener::OnEnable() { Mixer::Get().listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(Mixer::Get().listeners, Ref(this)); }

}  // namespace Engine
