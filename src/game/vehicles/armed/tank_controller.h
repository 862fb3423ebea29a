/*
 * Holds the tuning, the state and the steps of a tank's drive. Throttle and steering are kept as
 * members, so torque, braking and sound can work from the same input. Each side of the running
 * gear reaches the wheel, band and gear helpers as a Track, a light view that Tracks() returns by
 * value, while the rolled angles live outside it.
 */
#pragma once

#include "game/vehicles/controllers/vehicle_controller.h"
#include "game/vehicles/core/armed_vehicles.h"

namespace Veltrane {

/// Drives two rows of wheels as tracks, and steers by running them against each other.
class GameHeroTankManager : public GameHeroVehicleManager, private TankTracks {
public:
    static constexpr const char *SteerAxeName = VehicleInput::kSteer, *ThrottleAxeName = VehicleInput::kThrottle;
    static constexpr float MaxAngularVelocity = 5;
    // A turn is 360 degrees and a minute 60 seconds, hence 360 / 60 = 6: a wheel at 100 rpm turns
    // 600 degrees a second.
    static constexpr float RpmMultipler = 6;  ///< Degrees a second for each revolution a minute.
    static constexpr float OffsetReducer = 1'000;
    static constexpr float MaxWheelRpm = 1'000, MinSpeedToHardBrake = 50, SpeedToReversing = 50, MoveDownRpm = -10;
    static constexpr float SmoothBrakeTorqueReducer = 5, SmoothBrakeSpeed = 25;
    static constexpr float AccelerationReducer = 10;
    // On this scale the default MaxSpeed of 80 is about 26.7 m/s.
    static constexpr float ToShowSpeedMultipler = 3;  ///< All its speeds are m/s times this.
    static constexpr float EngineRpmMultipler = 5, DeInitBrakeMultipler = 10;

    float TrackOffset = 0;
    float TrackScrollSpeedMultipler = 1;
    Curve EngineTorqueCurve;  ///< By speed.
    float EngineTorque = 250, BrakeTorque = 250;
    float MinEngineRPM = 1'000, MaxEngineRPM = 5'000;
    float MaxSpeed = 80;  ///< The tank's from the start of a drive.
    float SteerTorque = 3;
    Ref<Speaker> EngineRunningAudioSource;
    SoundPtr EngineRunningAudioClip;
    Ref<SceneObject> WheelSlipPrefab, NormalExhaustGas, HeavyExhaustGas;

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Tank; }
    void Init(Ref<GameHeroDrivableVehicle> drivableVehicle) override;
    void DeInit(Action callbackAfterDeInit) override;
    void DisableEngine() override;
    void Drowning() override;

private:
    /// One side of the running gear.
    struct Track {
        // The spans borrow their elements, so a Track must not outlive the vectors behind it or be
        // used after they reallocate.
        std::span<const Ref<Wheel>> wheels;
        std::span<const Ref<SceneObject>> models, gears, bones;
        Ref<View> band;
        // Being a reference, it lets a helper that takes a const Track still write the angles.
        std::vector<float>& rolledDegrees;
        float steerSign;

        // An even count gives the upper middle: index 3 of 6, as of 7. The vector must not be
        // empty, or at() throws.
        float MiddleAngle() const { return rolledDegrees.at(rolledDegrees.size() / 2); }
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    std::array<Track, 2> Tracks();
    void OnGameSoundChanged(float value);
    void TakeEffects();
    void ReturnEffects();
    void PlaceWheels(const Track& track) const;
    void ScrollBand(const Track& track) const;
    static void TurnGears(const Track& track);
    void RunEngine();
    float MotorTorque(const Wheel& wheel, float steerSign) const;
    float Braking() const;
    void Inputs();
    void EngineSound() const;

    std::vector<Ref<Wheel>> allWheelColliders;
    std::vector<float> rotationValueLeft, rotationValueRight;
    std::vector<Ref<SceneObject>> effects;
    bool reversing = false;
    float speed = 0, lastVelocity = 0, engineRPM = 0;
    float motorInput = 0, steerInput = 0;
    float currentVolume = 0;
};

}  // namespace Veltrane
