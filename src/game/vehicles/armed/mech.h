#pragma once

#include "engine/physics/physics.h"
#include "game/vehicles/controllers/vehicle_controller.h"

namespace Veltrane::inline MecTransformer {

struct GameMechInputs {
    Vec3 camMove;  ///< Not read.
    Vec2 move;     ///< x turns, y walks.
    Vec3 lookPos;  ///< Not read.
    bool right90 = false, left90 = false;
    bool rotate180 = false;  ///< Not read: the stick pulled back turns it round.
    bool fire = false;
};

struct GameRayHitComparerCore {
    bool operator()(const CastHit& a, const CastHit& b) const { return a.distance < b.distance; }
};

/// On a mech's body, which moves by its animations alone: turns the pilot's input into their parameters.
class GameMechAnimManager : public Component {
public:
    bool isSpider = false;
    LayerMask groundLayerMask = kAllLayers;
    bool OnGround = true;

    void Move(const GameMechInputs& inputs);
    void StandUp();
    /// Sits down, and then switches the animator off.
    void Down();
    void DisableAnimator();
    void ResetMechPosition() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void CheckGround();
    void TriggerTurns(const GameMechInputs& inputs);

    Ref<AnimPlayer> animator;
    Ref<GameDrivableMech> drivableMech;
    GameSlowUpdateCore slowUpdateProc{{this, &GameMechAnimManager::CheckGround}, 0.1f};
    bool buttonsAvailableForUse = true;  ///< A turn fires once for each press.
};

/// A mech's two lasers and its missile launcher, for the length of one drive.
class GameMechGunManager : public Component {
public:
    static constexpr const char *FirstWeaponShootStateName = VehicleInput::kFire,
                                *SecondWeaponShootStateName = VehicleInput::kFire2;

    bool LimitedShotDirections = false;
    int PermittedAngleForShooting = 25;
    Ref<GameRangedWeapon> RangedWeaponPrefab;
    Ref<GameRangeWeaponProjectile> LauncherPrefab;

    void Init(Ref<GameDrivableMech> drivableMech, Ref<GameActor> driver);
    void DeInit();
    bool DirectionPermittedForShooting(Vec3 shootingDirection) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void FireLauncher() const;
    void FireLaser(GameRangedWeapon& laser) const;
    void OverallWeaponAttackEvent(Ref<GameHeroWeapon> weapon);

    Ref<GameDrivableMech> currentMech;
    Ref<GameRangedWeapon> rangedWeapon1, rangedWeapon2;
    Ref<GameRangeWeaponProjectile> rangeWeaponProjectile;
    Ref<UiImage> RechargeIndicator;
    Ref<Speaker> audioSource;
};

}  // namespace Veltrane::inline MecTransformer

namespace VeltraneGames::Mech {

using namespace Veltrane;

/// The two-legged walker. Set its `VehicleType` to `Mech`.
class MechController : public GameHeroVehicleManager {
public:
    static constexpr const char* LaserShootStateName = VehicleInput::kFire;

    LayerMask GroundMask = 0;
    SoundPtr FootStepsClip, IdleClip, StadUp, SitDown;
    float IdlePitch = 0.8f, minMovePitch = 0.4f, maxMovePitch = 1.2f;

    void Init(Ref<GameHeroDrivableVehicle> vehicle) override;
    void DeInit(Action callbackAfterDeInit) override;
    static float NormalizeValue(float value, float minNewRange, float maxNewRange, float minOldRange,
                                float maxOldRange);

    void OnPhysicsStep() override;

protected:
    virtual void Footsteps();
    /// From behind its front, which is its -z.
    void SetCameraFollowTarget(Ref<GameHeroDrivableVehicle> vehicle) override;

    Ref<GameDrivableMech> drivableMech;
    GameMechInputs inputs;
    float timerForSpecialSound = 0;

private:
    void Inputs();
    void EffectForEnableOrDisable(bool enable) const;
    void KeepPlaying(const SoundPtr& clip, float pitch) const;

    Ref<GameMechAnimManager> animationController;
};

/// It also has buttons and sounds for its quarter turns.
class MechBigfootController : public MechController {
public:
    static constexpr float turnBackInputValue = -0.8f;

    SoundPtr toSideRotation, toBackRotation;

    void Init(Ref<GameHeroDrivableVehicle> vehicle) override;

private:
    void Footsteps() override;
    void PlaySpecial(const SoundPtr& clip);
};

/// It hugs the ground, and turns its cabin the way the camera looks.
class MechSpiderController : public MechController {
public:
    static constexpr float RayDistance = 2, CameraOffset = -100;

    void Init(Ref<GameHeroDrivableVehicle> vehicle) override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    Ref<SceneObject> cameraTransform;
    Quat targetRotation;
};

}  // namespace VeltraneGames::Mech
