#pragma once

#include "game/core/audio/audio_control.h"
#include "game/core/wiring/singleton.h"

namespace Veltrane {

/// How a speaker follows the player's volumes: through its `gain`, leaving its `volume` to the game.
class SoundVolumeFollower : public Component {
public:
    float VolumeEffect = 1;      ///< The speaker's own loudness.
    bool IsInGameSound = false;  ///< Silent while the game is paused.
    bool IsMusicPlayer = false;  ///< Scaled by the music volume too.

protected:
    Event<float>& Channel() const;
    float VolumeFor(float soundValue) const;
};

/// Sets the gain of the speaker on its object.
class BaseSoundController : public SoundVolumeFollower {
private:
    void OnCreate() override;
    void Apply(float value);

    Ref<Speaker> source;
};

/// Sets the gain of several speakers while it is enabled.
class BaseDinamicSoundController : public SoundVolumeFollower {
public:
    std::vector<Ref<Speaker>> sources;

    void SoundChanged(float value);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Beside a toggle: shows whether a volume is above zero, and switches it off and on.
class SoundButtonToggle : public Component {
public:
    Ref<UiSlider> ValueSlider;  ///< Optional.
    GameAudioControl::SoundType Type = GameAudioControl::SoundType::Sound;

    void ValueChanged(float value);
    /// Bind this to the toggle.
    void ToggleAction(bool isChecked);

private:
    void OnCreate() override;
    void OnStart() override;

    bool showingValue = false;
};

/// Beside a slider: starts it at the stored volume.
class SoundSliderController : public Component {
public:
    GameAudioControl::SoundType SoundType = GameAudioControl::SoundType::Sound;

private:
    void OnCreate() override;
};

/// What a scene's volume sliders are bound to. At its start it sends both volumes out again.
class LocalSoundManager : public Component {
public:
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

private:
    void OnStart() override;
};

/// Plays the click of the buttons.
class AudioManager : public SingletonDontDestroy<AudioManager> {
public:
    Ref<Speaker> sound;
    SoundPtr buttonClip;

    void PlayAudio_Button();
};

}  // namespace Veltrane
