#pragma once

#include "engine/audio/sound.h"
#include "game/core/pooling/object_pool.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// The detailed body of one model, with its seats and measures. It is a pooled template of its own, which stands in for
/// the vehicle's `SimpleModel` while the hero drives or a door is open.
class GameHeroVehicleSpecific : public Component {
public:
    GameHeroVehicleList Name = GameHeroVehicleList::None;

    /// Posed models, each with a child "metarig": of a seated driver and of a dead one.
    Ref<SceneObject> Skeleton, SkeletonDead;
    Ref<SceneObject> PlayerOnlySkeleton, PlayerOnlyDeadSkeleton;  ///< Optional.
    /// Where the actor that stands for the driver sits, relative to the driver's hips. Rotations are angles.
    Vec3 DriverStatusPosition, DriverStatusRotation;
    Vec3 PlayerDriverStatusPosition, PlayerDriverStatusRotation;
    bool ShowDriverStatusesPoint = false;

    float MaxLength = 3, MaxHeight = 2, MaxWidth = 2.5f;
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;
    Vec3 ArrowPosOffset;  ///< Of the quest arrow, in the vehicle's own space.

    // How a lane driver handles it.
    int PullForce = 300'000, EngineTorque = 10'000, RotateForce = 10'000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;

    Ref<SceneObject> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    Ref<SceneObject> PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead;
    }
    /// None unless it is a car part with engine clips.
    SoundPtr FirstEngineSound() const;

    void OnGizmos(bool selected) override;
};

class GameCarSpecific : public GameHeroVehicleSpecific, public GameActorIInitable {
public:
    static constexpr const char *LeftDoorOpenTrigger = "LeftOpen", *RightDoorOpenTrigger = "RightOpen";
    static constexpr const char* EnterInCarAnimatorBool = "EnterInCar";

    Ref<AnimPlayer> CarAnimator;
    float GetOutAnimationTime = 3;  ///< Seconds of one opening and closing of a door.
    float PitchOffset = 0;
    std::vector<Ref<SceneObject>> Taillights;
    SoundPtr GearShiftSound, BrakeSound;
    std::vector<SoundPtr> EngineSounds;  ///< By gear.
    std::vector<Ref<View>> m_Renderers;

    /// Does nothing without an animator.
    void SwingDoor(GameHeroVehicleDoor door, bool isGettingIn) const;

    void Init() override;
    void DeInit() override;
};

class GameHeroMotorcycleSpecific : public GameCarSpecific {
public:
    static constexpr float IKDriverUpdateTime = 3;  ///< Not read.

    Ref<SceneObject> Helm;  ///< The handlebar, which steers about its own z.
    float HelmAngle = 40;
    Ref<SceneObject> FrontWheelPoint;
    Ref<MotorcicleHandsPositionController> HandsController;
    float MaxLeanAngle = 35;
};

class GameHeroHelicopterSpecific : public GameHeroVehicleSpecific {
public:
    static constexpr const char *OpenCabineTrigger = "Open", *EnterAnimatorBool = "EnterIn";

    Ref<AnimPlayer> CabinAnimator;
    float GetOutAnimationTime = 0;
};

/// Makes a wheel's model follow it, and lets the wheel reach for the ground by growing while it is in the air.
class GameHeroSimpleWheelManager : public Component {
public:
    Ref<Engine::Wheel> Wheel;     ///< Default: the one on this object.
    Ref<SceneObject> WheelModel;  ///< Default: the first child.
    Ref<SceneObject> WheelPoint;  ///< What a bike wheel's model stays above or below.
    bool IsBikeWheel = false;
    int maxCount = 2;  ///< Frames from one placing of the model to the next.

    void ResetWheelCollider();

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdate.ProceedOnFixedUpdate(); }
    void OnFrame() override;
    void StepRadius();

    int count = 0;
    float startWheelRadius = 0, maxWheelRadius = 0;
    GameSlowUpdateCore slowUpdate{{this, &GameHeroSimpleWheelManager::StepRadius}, 0.1f};
};

/// The steered wheels. Of a two-wheeler, the first is the front wheel.
class GameHeroSteeringWheels : public Component {
public:
    std::vector<Ref<Wheel>> Wheels;

    void Steer(float degrees) const;
};

class GameHeroVehicleSound : public Component {
public:
    SoundPtr GearShiftSound;
    std::vector<SoundPtr> EngineSounds;
};

/// Marks the box by which the hero's sensor and the garage know a vehicle.
class GameHeroVehicleSource : public Component {
public:
    Ref<GameHeroDrivableVehicle> owner;

    Ref<BoxCollider> SourceCollider();
    Ref<GameHeroDrivableVehicle> RootVehicle();

private:
    Ref<BoxCollider> sourceCollider;
};

/// On a body within a vehicle: passes its collisions on to the vehicle.
class GameHeroCollisionEnterRerouting : public Component {
public:
    Ref<GameHeroDrivableVehicle> Reciever;

private:
    void OnContactBegin(const Contact& collision) override;
};

/// How the live camera circles this vehicle.
class VehiclesConfig : public Component {
public:
    struct Rig {
        float height = 0, radius = 0;
    };

    Vec3 cameraOffset;
    Rig cameraTopRig{4, 4}, cameraMiddleRig{2.4f, 4}, cameraBottomRig{-1, 4};
};

}  // namespace Veltrane
