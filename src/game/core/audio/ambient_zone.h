#pragma once

#include "engine/audio/sound.h"
#include "game/core/fwd.h"

namespace Veltrane {

/// Plays looping ambience while the hero is near, and fades it down while a zone below it in the tree plays.
/// The root of its tree needs a child named `PointsParetName`.
class GameAmbientAudioPoint : public Component {
public:
    enum class ZoneType : int { Sphere, Box };

    struct AmbientPoint {
        std::string Name;
        SoundPtr AmbientSound;
        float MaxVolume = 0, MinVolume = 0;
        Ref<Speaker> AudioSource;
        float CurrentVolume = 0;
    };

    static constexpr const char *AmbiantSoundLayerName = "AmbiantSound", *PointsParetName = "AudioSorses";
    static constexpr float MuteLerpSpeed = 0.5f, DetectTimeOut = 0.5f, MuteLerpSensitivity = 0.9f, SwithOfset = 20;
    static inline RunStatic<bool> AllGizmos;

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10;  ///< A box zone replaces it with the mean of its sides.
    Vec3 BoxRect;
    Ref<SceneObject> AmbiantPointPrefab;
    /// A fade stops once the first has arrived, so list the one with the widest range of volume first.
    std::vector<AmbientPoint> AmbientPoints;
    bool IsPlaing = false;
    Color GizmosColor = Colors::kCyan;

    void Init();
    void PlayStopSounds(bool play);
    /// One step of the fade down or up. False once a point has arrived.
    bool Mute(bool mute);
    /// Whether this zone should be faded down.
    bool CheckChildsPoints() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnGizmos(bool selected) override;
    void OnGameSoundChanged(float value);

    void SetPlaying(bool play);
    void Leave();
    float DistanceToHero() const;
    Routine Detect();
    Routine StopSoftly();

    Ref<Collider> BoxTrigger;
    Ref<SceneObject> player, pointsParent;
    bool muting = false;
    std::vector<Ref<GameAmbientAudioPoint>> ambientSoundPoints;
    float currentVolume = 0;
    RoutineHandle softStop;
};

}  // namespace Veltrane
