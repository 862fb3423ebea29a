/*
 * Turns a request for a clip, by type, by name or directly, into a speaker from the pool that
 * plays once at a position. The public overloads work out a volume from currentVolume and end in
 * PlaySound, which borrows the speaker and books its return. Animation states reach the same path
 * when they are entered.
 */
#include "game/core/audio/point_audio.h"

#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "game/core/audio/audio_control.h"
#include "game/core/audio/play_on_animation.h"
#include "game/core/pooling/object_pool.h"

namespace Veltrane {
namespace {
RunStatic<Ref<GamePointAudioControl>> instance;
}

Ref<GamePointAudioControl> GamePointAudioControl::Instance() {
    if (!*instance) Log::Error("PointSoundManager is no initialized");
    return *instance;
}

// The first control created becomes the instance. The volume is applied by hand once, because
// GameSoundChanged only reports later changes.
void GamePointAudioControl::OnCreate() {
    if (!*instance) *instance = this;
    GameAudioControl& audio = GameAudioControl::instance();
    OnGameSoundChanged(audio.GetSoundValue());
    audio.GameSoundChanged.Add(this, &GamePointAudioControl::OnGameSoundChanged);
}

// Several entries may share a type, and each of them is a candidate, so listing variants of a
// sound adds variety.
void GamePointAudioControl::PlaySoundAtPoint(Vec3 position, GameTypeOfSoundCore type) {
    std::vector<const AudioClipConfig*> candidates;
    for (const AudioClipConfig& config : AudioClips)
        if (config.type == type) candidates.push_back(&config);
    if (candidates.empty()) return Log::Error("Wrong type");
    Play(*Random::Pick(candidates), position);
}

// With Volume 0.5 and a sound volume of 0.8, currentVolume is 0.4, and a soundVolume of 0.5 plays
// at 0.2.
void GamePointAudioControl::PlaySoundAtPoint(Vec3 position, const SoundPtr& clip, float soundVolume) {
    PlaySound(clip, position, currentVolume * soundVolume);
}

// The search runs from the back, so of two entries with the same name the later one wins. If that
// one has no clip, the call logs and plays nothing.
void GamePointAudioControl::PlaySoundAtPoint(Vec3 position, std::string_view soundName) {
    const auto last = std::ranges::find(AudioClips.rbegin(), AudioClips.rend(), soundName, &AudioClipConfig::name);
    if (last == AudioClips.rend() || !last->clip) return Log::Error("Wrong sound name");
    Play(*last, position);
}

void GamePointAudioControl::Play3DSoundOnPoint(Vec3 position, const SoundPtr& clip) {
    PlaySound(clip, position, currentVolume, SamplePointSound3D);
}

void GamePointAudioControl::PlayCustomClipAtPoint(Vec3 position, const SoundPtr& clip,
                                                  const Ref<SceneObject>& specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void GamePointAudioControl::Play(const AudioClipConfig& config, Vec3 position) {
    PlaySound(config.clip, position, currentVolume * config.volume, config.specificPointSound);
}

void GamePointAudioControl::PlaySound(const SoundPtr& clip, Vec3 position, float volume,
                                      const Ref<SceneObject>& specificPointSound) {
    // Checked before the pool is asked, so no speaker is taken without a clip length to time its
    // return.
    if (!clip) return;
    const Ref<GamePoolControl> pool = GamePoolControl::Instance();
    const Ref<Speaker> speaker =
        pool->GetFromPool<Speaker>(specificPointSound ? specificPointSound : pointSound, position);
    speaker->sound = clip;
    speaker->volume = volume;
    speaker->Play();
    pool->ReturnToPoolWithDelay(speaker, clip->Length());
}

void GamePlayAudioOnAnimation::OnEnter(AnimPlayer& player, const AnimStatus&) {
    if (const auto audio = GamePointAudioControl::Instance())
        audio->PlaySoundAtPoint(player.Object().Position(), sound);
}

}  // namespace Veltrane
