#pragma once

#include "game/core/timing/timers.h"
#include "game/live/fwd.h"
#include "game/quests/fwd.h"
#include "game/ui/fwd.h"

namespace Engine {
class ParticleEmitter;
}

namespace Veltrane {

/// Drops a weapon crate ahead of the camera now and then. Its countdown stands still while a crate is out.
class WeaponBoxSpawner : public Component {
public:
    Ref<SceneObject> player, camera;
    Ref<Component> animator;  ///< No crate comes while it is disabled.
    Ref<Veltrane::FlyIntro> FlyIntro;
    float maxTimeRefresh = 10;  ///< Replaced by the remote value at the start.
    float curTimeRefresh = 10;
    bool isRefresh = false;
    Ref<SceneObject> weaponBoxPrefab;
    Ref<ParticleEmitter> boxAppearEffect;
    float far = 10, height = 5;  ///< Ahead of the camera and above it.
    LayerMask layerCheck = 0;    ///< What counts as an obstacle or as ground.
    float d = 0.5f;              ///< Scene settings that no step reads.
    Vec3 s{0.5f, 0.5f, 0.5f};

    void CheckShowBox();
    void Show();
    void RefreshTime() { CountDown(maxTimeRefresh); }
    void ResetLowTime();
    void Shake() {}

private:
    void OnStart() override;
    void OnFrame() override;
    void CountDown(float seconds);
    bool CanDropAt(Vec3 point) const;
};

/// A crate that offers the HUD's next weapon to a hero who walks into it.
class WeaponBox : public Component {
public:
    Ref<Target> target;  ///< Its marker on the screen.
    Ref<Speaker> audio;
    Ref<Body> rb;

    void Init(const Ref<WeaponBoxSpawner>& spawner, const Ref<SceneObject>& hero);

private:
    void OnFrame() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnContactBegin(const Contact& contact) override;
    void OnTooFarPlayer();
    void Despawn();
    Routine MarkLater();

    Ref<WeaponBoxSpawner> weaponBoxSpawner;
    Ref<SceneObject> player;
    GameSlowUpdateCore slowUpdateProc{{this, &WeaponBox::OnTooFarPlayer}, 3};
};

/// Moves its object through a list of points.
class WeaponMoveToPath : public Component {
public:
    float moveSpeed = 5, rotationSpeed = 2;

    void Init(std::vector<Vec3> points, Action arrived);

private:
    void OnFrame() override;

    std::vector<Vec3> waypoints;
    int currentWaypointIndex = 0;
    bool isMove = false;
    Action onComplete;
};

}  // namespace Veltrane
