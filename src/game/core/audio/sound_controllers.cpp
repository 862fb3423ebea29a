/*
 * Connects speakers and menu widgets to the volumes in GameAudioControl. Speakers take the current
 * volume when created or enabled, then follow the event chosen by Channel(), writing the result of
 * VolumeFor() to their gain. Toggles and sliders work the other way too: their input goes to the
 * setters, which raise the events that bring the other listeners up to date.
 */
#include "game/core/audio/sound_controllers.h"

#include "engine/audio/speaker.h"
#include "engine/ui/widgets/controls.h"

namespace Veltrane {
namespace {

constexpr float kVolumeWhenSwitchedOn = 0.5f;

GameAudioControl& Volumes() { return GameAudioControl::instance(); }

}  // namespace

Event<float>& SoundVolumeFollower::Channel() const {
    return IsInGameSound ? Volumes().GameSoundChanged : Volumes().SoundChanged;
}

// A VolumeEffect of 0.8 at sound volume 0.5 gives 0.4; for a music player with music at 0.5 it
// gives 0.2.
float SoundVolumeFollower::VolumeFor(float soundValue) const {
    return VolumeEffect * soundValue * (IsMusicPlayer ? Volumes().GetMusicValue() : 1);
}

void BaseSoundController::OnCreate() {
    source = Get<Speaker>();
    if (!source) return;
    Apply(Volumes().GetSoundValue());
    Channel().Add(this, &BaseSoundController::Apply);
}

void BaseSoundController::Apply(float value) {
    if (source) source->gain = VolumeFor(value);
}

// Reads the volume afresh each time, since changes made while this was disabled were not received.
void BaseDinamicSoundController::OnEnable() {
    SoundChanged(Volumes().GetSoundValue());
    Channel().Add(this, &BaseDinamicSoundController::SoundChanged);
}

void BaseDinamicSoundController::OnDisable() { Channel().Remove(this, &BaseDinamicSoundController::SoundChanged); }

void BaseDinamicSoundController::SoundChanged(float value) {
    for (const Ref<Speaker>& source : sources)
        if (source) source->gain = VolumeFor(value);
}

void SoundButtonToggle::OnCreate() { Volumes().AddValueChangeByType(Type, {this, &SoundButtonToggle::ValueChanged}); }

void SoundButtonToggle::OnStart() { ValueChanged(Volumes().GetValueByType(Type)); }

void SoundButtonToggle::ValueChanged(float value) {
    const Ref<UiToggle> toggle = Get<UiToggle>();
    if (!toggle) return;
    showingValue = true;  // Following the volume is no click: it would move the slider under the player's finger.
    toggle->SetOn(value > 0);
    showingValue = false;
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    if (showingValue) return;
    const float current = Volumes().GetValueByType(Type);
    // Switching off gives 0. Switching on keeps a volume of 0.3 as it is, but turns 0 into 0.5, as
    // the toggle would otherwise have nothing to show.
    const float value = !isChecked ? 0 : current > 0 ? current : kVolumeWhenSwitchedOn;
    Volumes().SetValueByType(value, Type);
    // The slider is moved only when it and the toggle disagree about being above zero.
    if (ValueSlider && (ValueSlider->Value() > 0) != isChecked) ValueSlider->SetValue(value);
}

void SoundSliderController::OnCreate() {
    if (const auto slider = Get<UiSlider>()) slider->SetValue(Volumes().GetValueByType(SoundType));
}

void LocalSoundManager::OnStart() {
    SetSoundVolume(Volumes().GetSoundValue());
    SetMusicVolume(Volumes().GetMusicValue());
}

void LocalSoundManager::SetSoundVolume(float value) { Volumes().SetSoundValue(value); }

void LocalSoundManager::SetMusicVolume(float value) { Volumes().SetMusicValue(value); }

void AudioManager::PlayAudio_Button() {
    // Buttons stay silent without a clip; once one is set, the speaker must be set too.
    if (buttonClip) sound->PlayOnce(buttonClip);
}

}  // namespace Veltrane
