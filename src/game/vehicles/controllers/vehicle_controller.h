#pragma once

#include "game/hero/camera/cam_type.h"
#include "game/vehicles/core/vehicle.h"

namespace Veltrane {

/// The names of what the vehicles' control panels feed.
namespace VehicleInput {
inline constexpr const char *kSteer = "Horizontal", *kThrottle = "Vertical", *kLean = "Lean", *kClimb = "Vertical_Heli";
inline constexpr const char *kJump = "Jump", *kFire = "Fire", *kFire2 = "Fire2";
inline constexpr const char *kTurnLeft = "TurnLeft", *kTurnRight = "TurnRight";
}  // namespace VehicleInput

/// Turns the hero's input into the motion of a vehicle. One is taken from the pool for each drive and hangs below the
/// vehicle. This base brings out the model's part, switches panel and camera, and ticks the hero's values.
class GameHeroVehicleManager : public Component {
public:
    GameCamType CameraModeType = GameCamType::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    GameHeroGameHeroVehicleType VehicleType = GameHeroGameHeroVehicleType::Car;
    Ref<Speaker> EngineAudioSource, BrakeAudioSource;

    bool IsInitialized = false;  ///< While it drives.
    Ref<GameHeroVehicleSpecific> VehicleSpecific;

    virtual GameHeroGameHeroVehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(Ref<GameHeroDrivableVehicle> vehicle);
    /// Once the hero is on his way to the seat.
    virtual void Animate(Ref<GameHeroDrivableVehicle> /*vehicle*/) {}
    /// Ends the drive, at once or after an animation, and then calls back.
    virtual void DeInit(Action callbackAfterDeInit);
    void DeInit() { DeInit({}); }

    virtual void StopVehicle(bool /*inMoment*/) {}
    virtual void Particles(const Contact& /*collision*/) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine();
    bool EngineEnabled() const { return engineEnabled; }
    /// False makes the hero's exit a forced one.
    virtual bool EnabledToExit() const { return true; }
    /// Throws the rider off.
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }

    void OnPhysicsStep() override;

protected:
    virtual void SetCameraFollowTarget(Ref<GameHeroDrivableVehicle> vehicle);

    /// Whether the hero has come to the seat. Until then the controls ask nothing of the vehicle.
    static bool HasDriver();
    /// What the hero's controls ask of the vehicle.
    static float Axis(const char* name);
    static bool Button(const char* name);
    static bool ButtonDown(const char* name);

    /// The base `DeInit` after a wait. The wait goes on even if the vehicle is put away meanwhile.
    void DeInitAfter(float seconds, Action callback);
    void TickPlayerStats() const;
    /// Out of deep water the engine runs, unless the vehicle burns.
    void KeepEngineToFire();
    float MaxSpeedFactor() const;
    float AccelerationFactor() const;

    Ref<Player> player;
    Ref<Body> MainRigidbody;
    Ref<GameHeroDrivableVehicle> DrivableVehicle;
    Vec3 primordialCenterOfMass;
    bool engineEnabled = true;

private:
    void FinishDeInit();

    Action deInitAction;
};

}  // namespace Veltrane
