#pragma once

#include "engine/audio/sound.h"
#include "game/core/fwd.h"

namespace Veltrane {

enum class GameTypeOfSoundCore : int {
    None = -1,
    Explosion,
    hit,
    CarHit,
    CarHitHuman,
    CarHitCar,
    Klaxon,
    StrongCarHit,
    KickHumen,
    KickCar,
    KickObj,
    NormalLanding,
    HardLanding,
    RopeShoot,
    Mech,
    TransformationMain,
    GetAchievment,
    GetCollectionItem,
    Fail,
};

/// Plays one-shot sounds at places in the world, on pooled speakers.
class GamePointAudioControl : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;

    struct AudioClipConfig {
        std::string name;
        Ref<SceneObject> specificPointSound;  ///< In place of `pointSound`, if set.
        SoundPtr clip;
        float volume = 0;
        GameTypeOfSoundCore type = GameTypeOfSoundCore::None;
    };

    Ref<SceneObject> pointSound, SamplePointSound3D;  ///< Templates with a `Speaker`.
    float Volume = 0;
    std::vector<AudioClipConfig> AudioClips;
    float currentVolume = 0;  ///< `Volume` times the in-game sound volume.

    /// Empty, with a log line, when the scene has none.
    static Ref<GamePointAudioControl> Instance();

    /// Any one of the clips of that type.
    void PlaySoundAtPoint(Vec3 position, GameTypeOfSoundCore type);
    void PlaySoundAtPoint(Vec3 position, const SoundPtr& clip, float soundVolume = 1);
    void PlaySoundAtPoint(Vec3 position, std::string_view soundName);
    void Play3DSoundOnPoint(Vec3 position, const SoundPtr& clip);
    void PlayCustomClipAtPoint(Vec3 position, const SoundPtr& clip, const Ref<SceneObject>& specificPointSound = {});
    /// `volume` is taken as it is. An empty clip plays nothing.
    void PlaySound(const SoundPtr& clip, Vec3 position, float volume, const Ref<SceneObject>& specificPointSound = {});

private:
    void OnCreate() override;
    void OnGameSoundChanged(float value) { currentVolume = Volume * value; }
    void Play(const AudioClipConfig& config, Vec3 position);
};

}  // namespace Veltrane
