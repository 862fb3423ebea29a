/*
 * Holds the sound and music volumes, sends each change to the listeners and writes it to the
 * profile. The mute setters change only their flag and then pass the stored volume through
 * SetSoundValue or SetMusicValue again, so one path serves both kinds of change.
 */
#include "game/core/audio/audio_control.h"

#include "engine/audio/audio.h"
#include "game/core/save/base_profile.h"

namespace Veltrane {

GameAudioControl& GameAudioControl::instance() {
    static RunStatic<GameAudioControl> only;
    return *only;
}

GameAudioControl::GameAudioControl()
    : _soundValue(Saturate(BaseProfile::SoundVolume())), _musicValue(Saturate(BaseProfile::MusicVolume())) {}

// Both events go out on every call because their mute switches are independent: at 0.8 with only
// the game sound muted, SoundChanged gets 0.8 and GameSoundChanged gets 0. The unmuted value is
// what is stored, so lifting a mute brings 0.8 back.
void GameAudioControl::SetSoundValue(float value) {
    SoundChanged(_soundMuted ? 0 : value);
    GameSoundChanged(_gameSoundMuted ? 0 : value);
    _soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void GameAudioControl::SetMusicValue(float value) {
    MusicChanged(_musicMuted ? 0 : value);
    _musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void GameAudioControl::SetValueByType(float value, SoundType type) {
    type == SoundType::Music ? SetMusicValue(value) : SetSoundValue(value);
}

void GameAudioControl::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    SetSoundValue(_soundValue);
}

void GameAudioControl::SetGameSoundMuted(bool muted) {
    _gameSoundMuted = muted;
    SetSoundValue(_soundValue);
}

void GameAudioControl::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    SetMusicValue(_musicValue);
}

void GameAudioControl::AddValueChangeByType(SoundType type, ValueChanged handler) {
    if (type == SoundType::Sound) SoundChanged.Add(handler);
    if (type == SoundType::Music) MusicChanged.Add(handler);
    if (type == SoundType::GameSound) GameSoundChanged.Add(handler);
}

void GameAudioControl::PlaySoundAtPosition(SoundPtr clip, Vec3 position, SoundType soundType) {
    Audio::PlayAtPoint(std::move(clip), position, instance().GetValueByType(soundType));
}

}  // namespace Veltrane
