#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays sounds at its object's position. Playback follows the audio clock (real time, also while the game is paused)
/// whether or not a device or a free voice makes it heard. Disabling it stops everything that it plays.
class Speaker : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    /// The clip that `Play` starts. Changing it during playback stops the old clip and does not start the new one.
    SoundPtr sound;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;  ///< Live, like `pitch`; also applies to one-shots. The game's own: nothing else writes it.
    /// The player's volume as it applies here, set by whatever follows the volume settings. The mixer multiplies it
    /// into `volume`, so the game can change its own level without knowing about the player's.
    float gain = 1;
    float pitch = 1;  ///< Also the speed of playback.
    /// Each clip that it starts, with `Play` or `PlayOnce`, plays up to this fraction higher, at random, so that a clip
    /// fired again and again never sounds quite the same. Never lower: a clip is over within its `Length()`, which
    /// pooled speakers count on. The game's dice are left alone.
    float pitchJitter = 0;

    bool positional = true;  ///< Clear for music and screens: heard the same everywhere.
    float minDistance = 4;   ///< Full volume this near to the listener...
    float maxDistance = 80;  ///< ...and silence this far from it.

    /// Restarts `sound` from the beginning, or from the time set while it was stopped. Does nothing while inactive.
    void Play();
    /// As `Play`, but silent until `Audio::Now()` reaches `audioTime`. It counts as playing meanwhile.
    void PlayAt(double audioTime);
    /// Overlays a clip, leaving `sound` and earlier one-shots playing.
    void PlayOnce(SoundPtr clip, float volumeScale = 1);
    /// Ends `sound` and all one-shots.
    void Stop();

    /// What it plays at before distance: `volume` times `gain`.
    float Loudness() const;
    /// Whether `sound` is playing; one-shots do not count.
    bool IsPlaying() const;
    /// Seconds into `sound`.
    float Time() const;
    void SetTime(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    float startTime = 0;
};

/// The ears: the one enabled last is used. With none active, sounds are heard from where the last one was.
class AudioListener : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
