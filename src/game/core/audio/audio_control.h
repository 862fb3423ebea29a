#pragma once

#include "engine/audio/sound.h"
#include "game/core/fwd.h"

namespace Veltrane {

/// The player's two volumes, kept in the profile, and the mute switches, kept for the run.
class GameAudioControl {
public:
    /// `GameSound` shares the sound volume, but falls silent while the game is paused.
    enum class SoundType : int { Sound, Music, GameSound };
    using ValueChanged = Callback<void(float)>;

    /// Each carries the new volume, or 0 while muted, and is raised before the volume is stored.
    Event<float> SoundChanged, GameSoundChanged, MusicChanged;

    static GameAudioControl& instance();

    GameAudioControl();

    float GetSoundValue() const { return _soundValue; }
    float GetMusicValue() const { return _musicValue; }
    float GetValueByType(SoundType type) const { return type == SoundType::Music ? _musicValue : _soundValue; }
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetValueByType(float value, SoundType type);

    /// Setting a switch sends the volume out again.
    bool SoundMuted() const { return _soundMuted; }
    bool GameSoundMuted() const { return _gameSoundMuted; }
    bool MusicMuted() const { return _musicMuted; }
    void SetSoundMuted(bool muted);
    void SetGameSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

    /// The handler is not called at once.
    void AddValueChangeByType(SoundType type, ValueChanged handler);

    /// Ignores the mute switches.
    static void PlaySoundAtPosition(SoundPtr clip, Vec3 position, SoundType soundType);

private:
    bool _soundMuted = false, _gameSoundMuted = false, _musicMuted = false;
    float _soundValue, _musicValue;
};

}  // namespace Veltrane
