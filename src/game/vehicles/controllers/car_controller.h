#pragma once

#include "game/vehicles/controllers/vehicle_controller.h"

namespace Veltrane {

/// Six gears that shape the pull and the engine's voice. Their state carries over from drive to drive.
struct Gearbox {
    static constexpr int GearsCount = 6;
    static constexpr float lastGearOverallPercentage = 0.3f;

    int currGear = 0;
    float speedToNextGear = 0;  ///< km/h
    float gearEffect = 0;       ///< Halved by an upshift; it eases back to 1.
    float shiftGearTimer = 0, shiftGearTimeOut = 0.9f;

    void FitTo(float maxSpeed);
    void Shift(float throttle, float speed, float seconds);
};

class GameCarManager : public GameHeroVehicleManager {
public:
    static constexpr float SteerMaxAngle = 30;
    // The three forces are multiplied by the length of a step.
    static constexpr float EngineTorque = 30'000, PullForce = 800'000, RotateForce = 1'000;
    static constexpr float StabilizationForce = 3'000'000;
    static constexpr float BrakeTorque = 100;
    static constexpr float StartPitch = 0.7f;
    static constexpr float minScratchVelocity = 3, normalizedImpactAngle = 0.7f;

    Ref<SceneObject> ScratchParticles;
    Surface standartFrictionMaterial;

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Car; }
    void Init(Ref<GameHeroDrivableVehicle> vehicle) override;
    void Animate(Ref<GameHeroDrivableVehicle> vehicle) override;
    void DeInit(Action callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Particles(const Contact& collision) override;
    bool EnabledToExit() const override;
    void Drowning() override;

    /// Both in km/h.
    float CalcMaxSpeed(bool isReverse) const;
    float CalcSpeedKmh() const;
    int Gear() const { return gears.currGear; }
    /// The sound and sparks of a knock.
    static void OnHit(Vec3 point);

    void OnFrame() override;
    void OnPhysicsStep() override;

protected:
    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle) { gears.Shift(throttle, speed, Clock::Delta()); }
    virtual void BrakeEffect();

    Ref<GameCarSpecific> carSpecific;
    Gearbox gears;
    float speed = 0;  ///< km/h, forward.
    bool isBraking = false;

private:
    void SetUpSounds();
    void ApplyThrottle(float throttle) const;
    void ProceedEngineSound(int gear) const;
    bool OnGround() const;

    std::vector<Ref<Wheel>> wheels;
    Ref<GameHeroSteeringWheels> steerWheels;
    Ref<GameHeroVehicleSound> vehicleSound;
    float averageSpeed = 0;
    bool reducePitch = false;
    bool inited = false;
};

}  // namespace Veltrane
