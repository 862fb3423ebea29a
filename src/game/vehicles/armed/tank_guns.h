#pragma once

#include "game/combat/fwd.h"
#include "game/hero/fwd.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// Turns a tank's turret and barrel towards a point, and holds its launcher.
class TankGun : public Component {
public:
    Ref<GameRangeWeaponProjectile> LauncherPrefab;
    float FirekickForce = 500;  ///< The turret's recoil, in m/s.
    float RotationTorque = 100;
    float MainGunSlerpSpeed = 5, TowerGunSlerpSpeed = 5;
    float MaximumAngularVelocity = 1;
    bool UseLimitsForRotation = true;
    float MaximumRotaitonLimit = 160;
    float MinElevationLimit = 10, MaxElevationLimit = 25;  ///< Degrees down and up.

    void MoveBarrel(Vec3 target) const;

protected:
    void Mount(const GameHeroDrivableTank& tank, const Ref<GameActor>& driver);
    /// Leaves the barrel raised.
    void Unmount() const;
    void Fire() const;

    Ref<GameRangeWeaponProjectile> tankWeapon;

private:
    void JointConfiguration() const;
    void WeaponAttackEvent(Ref<GameHeroWeapon> weapon);

    Ref<SceneObject> Tower, MainGun;
    Ref<Body> rigidBody;
};

/// The hero's gun: it follows the crosshair while the engine runs.
class GameHeroTankGunManager : public TankGun {
public:
    static constexpr const char* ShootStateName = "Fire";

    Ref<Speaker> AudioSource;  ///< Default: the one on this object.

    void Init(Ref<GameHeroDrivableTank> drivableTank, Ref<GameActor> driver);
    void DeInit();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool EngineRuns() const;
    void RechargeStartedEvent(Ref<GameHeroWeapon> weapon);

    Ref<GameHeroTankManager> currTankController;
};

/// Beside a tank's autopilot: tracks the hero while he is wanted, and shells him at short range.
class GameAutoPilotGunManager : public TankGun {
public:
    static constexpr float kFiringRange = 15, kFiringArcDegrees = 100;
    static constexpr float ShootEffectDestroyTime = 3, Pi = 180;  ///< Not read.

    Ref<GameAutopilot> m_AutoPilot;
    Ref<GameRelationControl> m_RelationManager;

    /// Bind these two to the autopilot's `m_OnInit` and `m_DeInit`.
    void Setup();
    void DeInit();
    void Init(Ref<GameHeroDrivableTank> drivableTank, Ref<GameActor> driver);
    void Shooting(Vec3 target) const;

private:
    void OnPhysicsStep() override;

    bool isInit = false;
};

}  // namespace Veltrane
