#pragma once

#include "game/vehicles/core/vehicle.h"

namespace Veltrane {

/// A vehicle that takes a pooled gun manager while the hero drives, and that he enters and leaves without an animation.
class ArmedVehicle : public GameHeroDrivableVehicle {
public:
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
};

class GameHeroDrivableHelicopter : public ArmedVehicle {
public:
    static constexpr const char* WaterLayerName = "Water";  ///< Not read.

    Ref<SceneObject> cam;  ///< What `LookVector` follows. Optional.
    Ref<GameHeroHelicopterGunManager> GunController;
    Ref<SceneObject> MinigunPoint;
    std::vector<Ref<SceneObject>> RocketsPoints;
    Ref<SceneObject> BigBlade, SmallBlade;
    Ref<SceneObject> AdditionalObstacles;
    float RigidbodyMaxDrag = 1;  ///< At full rotor speed.

    /// Degrees a physics step.
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float speed) { bladesRotateSpeed = speed; }
    /// Also true while nobody flies it.
    bool IsGrounded() const;
    Vec3 LookVector() const;

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Copter; }
    void Init() override;
    void Drive(Ref<Player> driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void TurnRotors();
    void PlayRotorSound() const;

    float bladesRotateSpeed = 0, maxBladeRotateSpeed = 0;
    Ref<GameHeroHelicopterGunManager> gunControllerLocal;
    Ref<Speaker> bladesAudioSource;
};

/// The running gear of a tank.
struct TankTracks {
    std::vector<Ref<SceneObject>> WheelTransformLeft, WheelTransformsRight;
    std::vector<Ref<Wheel>> WheelCollidersLeft, WheelCollidersRight;  ///< At least three on each side.
    std::vector<Ref<SceneObject>> UselessGearTransformsLeft, UselessGearTransformsRight;
    std::vector<Ref<SceneObject>> TrackBoneTransformsLeft, TrackBoneTransformsRight;
    Ref<View> TrackObjectLeft, TrackObjectRight;
    Ref<SceneObject> ExhaustGasPoint;
};

class GameHeroDrivableTank : public ArmedVehicle, public TankTracks {
public:
    Ref<GameHeroTankGunManager> GunController;
    Ref<SceneObject> Tower, MainGun, MainGunOut;  ///< The turret, a hinged body; its barrel; and the muzzle.

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Tank; }
    void DeInit() override;
    void Drive(Ref<Player> driver) override;
    void GetOut() override;
    /// Not while its crew is aboard and alive.
    bool IsAbleToEnter() const override;

private:
    void OnCollisionSpecific(const Contact& collision) override;

    Ref<GameHeroTankGunManager> gunControll;
};

/// A walker. It faces its own -z.
class GameDrivableMech : public ArmedVehicle {
public:
    Ref<GameMechGunManager> GunControllerPrefab;
    Ref<GameMechAnimManager> AnimationController;  ///< Default: the one on this object.
    Ref<SceneObject> rotatedPart;
    Ref<SceneObject> LasergunPoint1, LasergunPoint2, LauncherPoint1;
    Ref<SceneObject> mainTarget, mainCollider, testObject;  ///< Not read.
    /// Optional: what the camera follows in place of the body, facing the front, with a `VehiclesConfig` of its own.
    Ref<SceneObject> fixCameraTarget;

    Ref<GameMechGunManager> GunController() const { return gunControll; }

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Mech; }
    void Init() override;
    void DeInit() override;
    void Drive(Ref<Player> driver) override;
    void GetOut() override;
    void FreezeRotation(bool freeze) const;

private:
    Ref<GameMechGunManager> gunControll;
};

}  // namespace Veltrane
