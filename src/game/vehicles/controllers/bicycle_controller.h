#pragma once

#include "game/vehicles/controllers/two_wheel_drive.h"
#include "game/vehicles/controllers/vehicle_controller.h"

namespace Veltrane {

/// Pedalling and hopping cost the hero stamina.
class GameBikeManager : public GameHeroVehicleManager, public TwoWheelDrive {
public:
    static constexpr float DropSpeed = 14.8f;  ///< m/s of impact.
    static constexpr float StaminaPerSecond = 1, StaminaPerJump = 3;
    static constexpr float kLeastStaminaToPedal = 10;
    static constexpr float jumpForce = 160'000;

    float EngineTorque = 1'500;

    float Speed = 0;       ///< km/h, forward.
    bool crashed = false;  ///< No pedalling or steering: the rider is mounting or falling off.
    bool brakingNow = false;

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Bicycle; }
    void Init(Ref<GameHeroDrivableVehicle> vehicle) override;
    void DeInit(Action callbackAfterDeInit) override;
    void DropFrom() override { StartRoutine(DropFromDelay()); }
    void DropFromSpeed(float relativeSpeed);

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void Inputs();
    void Jump() const;
    void ProceedStamina();
    Routine DropFromDelay();
};

/// Beside the bicycle's controller: blends the hero onto the seat and then plays him on the bicycle's own animator.
class GameBikeAnimatorManager : public Component {
public:
    static constexpr float maxAnimatorSpid = 4;  ///< "Speed" at top speed.
    static constexpr float tweakingTimeout = 0.3f;

    float TimeToSit = 0;

    virtual void Init(Ref<AnimPlayer> bicycleAnimator);
    virtual void DeInit();

private:
    void OnFrame() override;
    void OnLateFrame() override;
    Routine Sitting();

    Ref<AnimPlayer> animator;
    Ref<GameBikeManager> bikeController;
    Ref<CharacterInteractionController> playerInteractionsManager;
    bool sit = false, isTweaking = false;
    float tweakingTimer = 0;
};

}  // namespace Veltrane
