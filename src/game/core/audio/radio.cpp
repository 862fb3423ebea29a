/*
 * Runs two users of one speaker: BackgroundMusic owns it and plays menu music or a quest loop on
 * it, and GameRadioControl borrows it for the stations. Both poll the speaker in the physics step
 * and start another clip once it falls silent. Quest music first turns the radio off and blocks
 * it, and lifts the block when it ends.
 */
#include "game/core/audio/radio.h"

#include "engine/audio/speaker.h"
#include "engine/input/named_input.h"
#include "engine/ui/graphics.h"
#include "game/core/audio/audio_control.h"
#include "game/core/keys.h"
#include "game/core/save/base_profile.h"
#include "game/ui/hud/message_feed.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

RunStatic<Ref<GameRadioControl>> radio;
RunStatic<Ref<BackgroundMusic>> musicPlayer;

// The vehicle and its specific part may each be missing, which counts as having no radio.
bool IsHeroInVehicleWithRadio() {
    const auto interaction = CharacterInteractionController::Instance();
    if (!interaction || !interaction->inVehicle || !interaction->LastDrivableVehicle) return false;
    const auto specific = interaction->LastDrivableVehicle->VehicleSpecificPrefab;
    return specific && specific->HasRadio;
}

}  // namespace

Ref<GameRadioControl> GameRadioControl::Instance() { return *radio; }

void GameRadioControl::OnCreate() { *radio = this; }

void GameRadioControl::EnableRadio() {
    if (BlockRadio) return;
    if (RadioPanel) RadioPanel->SetActive(true);
    isPlay = true;
    audioSource = BackgroundMusic::Instance()->GetAudioSource();
    currentRadioIndex = Random::Int(0, m_Stations->Count());
    EnableStation();
}

// A radio that is already off must not touch the speaker: it may be carrying other music by now,
// and audioSource is empty until the first EnableRadio.
void GameRadioControl::DisableRadio() {
    if (!std::exchange(isPlay, false)) return;
    if (RadioPanel) RadioPanel->SetActive(false);
    audioSource->Stop();
}

void GameRadioControl::OnFrame() {
    if (!isPlay) return;
    const float input = VirtualInput::Axis("Radio");
    // The station changes when the axis returns to 0, so holding the control down moves by one
    // station only.
    if (input == 0 && prevRadioInput > 0) NextStation();
    if (input == 0 && prevRadioInput < 0) PrevStation();
    prevRadioInput = input;
}

void GameRadioControl::OnPhysicsStep() {
    if (isPlay) NextClip();
}

// The old station has to be saved before the index moves, since Station() reads that index. Adding
// the count keeps the remainder from going negative: with 4 stations, stepping back from 0 gives
// (0 - 1 + 4) % 4 = 3.
void GameRadioControl::Retune(int step) {
    DisableStation();
    currentRadioIndex = (currentRadioIndex + step + m_Stations->Count()) % m_Stations->Count();
    EnableStation();
}

void GameRadioControl::DisableStation() {
    Station().LastTime = Clock::StepNow();
    Station().LastClipTime = audioSource->Time();
}

void GameRadioControl::EnableStation() {
    GameRadioStationCore& station = Station();
    if (RadioLogoImage) RadioLogoImage->sprite = station.LogoSprite;
    if (RadioNameText) RadioNameText->text = station.Name;
    if (const auto feed = Scenes::FindFirst<GameInGameLogControl>())
        feed->RegisterNewMessage(GameMessageType::RadioName, station.Name);
    if (station.AudioClips.empty()) return TurnClipFromPlace(0, true);

    // A 200 s clip left at 50 s has 150 s remaining. Coming back 100 s later resumes it at 150 s;
    // after 149 s, 149 + 1.5 is past the remainder, so another clip is drawn.
    const float elapsed = Clock::StepNow() - station.LastTime;
    const float remaining = station.AudioClips.at(station.CurrentClipIndex)->Length() - station.LastClipTime;
    const bool stillOn = elapsed + ClipOffset < remaining;
    // A station's first visit draws a clip even if the current one would still be on, so that it
    // does not open with the first in the list.
    if (!stillOn || !station.StationEnabled)
        station.CurrentClipIndex = GetRandomIndex(0, Count(station.AudioClips), station.CurrentClipIndex);
    TurnClipFromPlace(stillOn ? elapsed + station.LastClipTime : 0, false);
    station.StationEnabled = true;
}

void GameRadioControl::TurnClipFromPlace(float timeOffset, bool isStop) {
    audioSource->Stop();
    if (isStop) return;
    const SoundPtr& clip = Station().AudioClips.at(Station().CurrentClipIndex);
    const float latest = std::max(0.f, clip->Length() - ClipOffset);
    audioSource->sound = clip;
    // An offset of 0 means any place in the clip, not its beginning. The maximum above makes clips
    // shorter than ClipOffset start at 0.
    audioSource->SetTime(timeOffset != 0 ? Clamp(timeOffset, 0.f, latest) : Random::Float(0, latest));
    audioSource->Play();
}

// A clip that follows another on the same station starts at its beginning, unlike one that is
// tuned in to. A station with a single clip repeats it.
void GameRadioControl::NextClip() {
    GameRadioStationCore& station = Station();
    if (audioSource->IsPlaying() || station.AudioClips.empty()) return;
    station.CurrentClipIndex = GetRandomIndex(0, Count(station.AudioClips), station.CurrentClipIndex);
    audioSource->sound = station.AudioClips[station.CurrentClipIndex];
    audioSource->SetTime(0);
    audioSource->Play();
}

int GameRadioControl::GetRandomIndex(int start, int end, int exclusion) {
    // Without this, a range holding only the excluded index would keep the loop below running
    // forever.
    if (end <= start + 1) return 0;
    for (;;) {
        const int index = Random::Int(start, end);
        if (index != exclusion) return index;
    }
}

Ref<BackgroundMusic> BackgroundMusic::Instance() { return *musicPlayer; }

void BackgroundMusic::OnCreate() {
    HasPlayClips();
    // The first player survives scene loads, so one that comes with a later scene removes itself
    // before it takes a speaker or subscribes.
    if (*musicPlayer) return Object().Destroy();
    Scenes::KeepAcrossLoads(Object());
    _thisAudio = Get<Speaker>();
    GameAudioControl& audio = GameAudioControl::instance();
    OnMusicChanged(audio.GetMusicValue());
    audio.MusicChanged.Add(this, &BackgroundMusic::OnMusicChanged);
    *musicPlayer = this;
}

void BackgroundMusic::OnEnable() { Scenes::Loaded().Add(this, &BackgroundMusic::OnSceneLoaded); }

void BackgroundMusic::OnDisable() { Scenes::Loaded().Remove(this, &BackgroundMusic::OnSceneLoaded); }

void BackgroundMusic::OnMusicChanged(float value) {
    if (_thisAudio) _thisAudio->volume = MusicVolumeFactor * value;
}

void BackgroundMusic::OnSceneLoaded(const std::string& name) {
    HasPlayClips();
    // The speaker is set only once OnCreate has got past its check for an earlier player.
    if (!_thisAudio) return;
    _thisAudio->Stop();
    if (name == Scenes::Current().Name()) _thisAudio->loop = false;  // Any timed quest went with the old scene.
}

void BackgroundMusic::HasPlayClips() {
    playClips = Scenes::Current().Name() == EnumName(Constants::Scenes::Menu) && BaseProfile::PerformanceDetected();
}

void BackgroundMusic::OnPhysicsStep() {
    if (playClips && !_thisAudio->IsPlaying()) PlayOther();
}

// When the draw hits the clip just played, the next in the list is taken, wrapping at the end:
// with 3 clips, 2 becomes 0. A single clip repeats.
void BackgroundMusic::PlayOther() {
    int index = Random::Int(0, Count(Clips));
    if (Clips.at(index) == _thisAudio->sound) index = (index + 1) % Count(Clips);
    _thisAudio->sound = Clips[index];
    _thisAudio->Play();
}

Ref<Speaker> BackgroundMusic::GetAudioSource() const { return _thisAudio ? _thisAudio : Get<Speaker>(); }

// The radio goes off first because DisableRadio stops the shared speaker, which would cut the
// quest clip if done later. The block then makes EnableRadio do nothing until StopTimeQuestClip.
void BackgroundMusic::PlayTimeQuestClip() {
    (*radio)->DisableRadio();
    (*radio)->BlockRadio = true;
    _thisAudio->sound = TimeQuestClip;
    _thisAudio->loop = true;
    if (!_thisAudio->IsPlaying()) _thisAudio->Play();
}

void BackgroundMusic::StopTimeQuestClip() {
    (*radio)->BlockRadio = false;
    _thisAudio->Stop();
    // Must be cleared before others use the speaker: NextClip and PlayOther wait for it to stop
    // playing, which a looping clip does not do by itself.
    _thisAudio->loop = false;
    if (IsHeroInVehicleWithRadio()) (*radio)->EnableRadio();
}

}  // namespace Veltrane
