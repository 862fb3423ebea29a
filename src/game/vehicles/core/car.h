#pragma once

#include "game/vehicles/core/vehicle.h"

namespace Veltrane {

class GameDrivableCarCore : public GameHeroDrivableVehicle {
public:
    bool HasEnterAnim = true, HasExitAnim = true;

    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    void DeInit() override;
    void Drive(Ref<Player> driver) override;
    bool IsAbleToEnter() const override;
    /// An anti-roll bar: a torque against the difference in how far the wheels hang.
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;
    /// For a driver other than the hero.
    void OpenVehicleDoor(GameHeroVehicleDoor door, bool isGettingIn) override;

    void OnCreate() override;

private:
    Routine ReturnToPoolVehicleSpecific(float delay);
    void ReturnDoorPart();
    void ForgetDoorPart(Ref<SceneObject> part);

    Ref<GameHeroSteeringWheels> steeringWheels;
    std::vector<Ref<Wheel>> wheels;
    Ref<GameHeroVehicleSpecific> vehicleSpecific;
    bool whileDoorOpenLock = false;
};

/// The hero's own car form. It keeps its health from use to use.
class GameDrivableCarTransformercore : public GameDrivableCarCore {
public:
    static constexpr float DamagePerDrow = 10;  ///< A second.
    static constexpr float waterDepth = -14;    ///< Below this height it drowns the hero.

    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    bool IsAbleToEnter() const override { return true; }
    void Init() override;

    void OnPhysicsStep() override;
};

}  // namespace Veltrane
