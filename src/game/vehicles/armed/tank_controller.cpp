/*
 * Drives a tank on two rows of wheels, with tracks that are moved to match. Init copies the tank's
 * track data, starts the engine sound and takes the effects from the pool. Each physics step sets
 * motor torque and brakes, then reads the input and updates the engine sound; each frame places
 * wheel models and track bones on the ground and scrolls the bands. Both sides run through the
 * same code by way of Tracks, which differs between them in its steering sign. DeInit stops the
 * engine and leaves the brakes on.
 */
#include "game/vehicles/armed/tank_controller.h"

#include "engine/audio/speaker.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "game/core/audio/audio_control.h"
#include "game/vehicles/core/vehicle_util.h"

namespace Veltrane {

void GameHeroTankManager::OnCreate() {
    GameAudioControl::instance().GameSoundChanged.Add(this, &GameHeroTankManager::OnGameSoundChanged);
}

void GameHeroTankManager::OnGameSoundChanged(float value) {
    currentVolume = GameAudioControl::instance().GetSoundValue() * value;
    // The player's volume is the speaker's gain, so that a pause silences the engine at once and not as it eases.
    if (EngineRunningAudioSource) EngineRunningAudioSource->gain = currentVolume;
}

void GameHeroTankManager::Init(Ref<GameHeroDrivableVehicle> drivableVehicle) {
    engineEnabled = true;
    GameHeroVehicleManager::Init(drivableVehicle);
    currentVolume = GameAudioControl::instance().GetSoundValue();
    EngineRunningAudioSource->sound = EngineRunningAudioClip;
    EngineRunningAudioSource->loop = true;
    EngineRunningAudioSource->volume = 1;
    EngineRunningAudioSource->gain = currentVolume;
    EngineRunningAudioSource->Play();

    // Overwrites the TankTracks part of this controller in one assignment. It has to precede the
    // lines below, which build the joint wheel list and the per-wheel angles from the wheel lists.
    static_cast<TankTracks&>(*this) = *drivableVehicle.As<GameHeroDrivableTank>();
    MaxSpeed = drivableVehicle->MaxSpeed * MaxSpeedFactor();
    allWheelColliders = WheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), WheelCollidersRight.begin(), WheelCollidersRight.end());
    TakeEffects();
    MainRigidbody->maxSpin = MaxAngularVelocity;
    rotationValueLeft.assign(WheelCollidersLeft.size(), 0);
    rotationValueRight.assign(WheelCollidersRight.size(), 0);
}

void GameHeroTankManager::DeInit(Action callbackAfterDeInit) {
    // Cleared first, so that no later physics step drives the wheels again and undoes the motor
    // and brake settings made at the end.
    engineEnabled = false;
    GameHeroVehicleManager::DeInit(std::move(callbackAfterDeInit));
    EngineRunningAudioSource->Stop();
    ReturnEffects();
    SetMotors(allWheelColliders, 0);
    SetBrakes(allWheelColliders, BrakeTorque * DeInitBrakeMultipler);
}

void GameHeroTankManager::TakeEffects() {
    if (ExhaustGasPoint) {
        for (const Ref<SceneObject>& exhaust : {HeavyExhaustGas, NormalExhaustGas})
            effects.push_back(TakeMounted(exhaust, *ExhaustGasPoint));
    }
    if (!WheelSlipPrefab) return;
    for (const Ref<Wheel>& wheel : allWheelColliders) effects.push_back(TakeMounted(WheelSlipPrefab, wheel->Object()));
}

void GameHeroTankManager::ReturnEffects() {
    // The list is emptied before the loop, so a second call, as when DeInit follows DisableEngine,
    // finds nothing and returns no effect twice.
    for (const Ref<SceneObject>& effect : std::exchange(effects, {})) Pool().ReturnToPool(effect);
}

void GameHeroTankManager::DisableEngine() {
    GameHeroVehicleManager::DisableEngine();
    ReturnEffects();
    EngineRunningAudioSource->Stop();
}

void GameHeroTankManager::Drowning() {
    DisableEngine();
    SetMotors(allWheelColliders, 0);
    SetBrakes(allWheelColliders, BrakeTorque);
}

std::array<GameHeroTankManager::Track, 2> GameHeroTankManager::Tracks() {
    // The tracks are built anew on each call, while the rolled angles live on in the members,
    // where PlaceWheels adds to them. The opposite signs make positive steering push the left side
    // forwards and the right side back.
    return {Track{WheelCollidersLeft, WheelTransformLeft, UselessGearTransformsLeft, TrackBoneTransformsLeft,
                  TrackObjectLeft, rotationValueLeft, 1},
            Track{WheelCollidersRight, WheelTransformsRight, UselessGearTransformsRight, TrackBoneTransformsRight,
                  TrackObjectRight, rotationValueRight, -1}};
}

void GameHeroTankManager::OnFrame() {
    if (!IsInitialized) return;
    for (const Track& track : Tracks()) {
        PlaceWheels(track);
        ScrollBand(track);
    }
}

void GameHeroTankManager::PlaceWheels(const Track& track) const {
    const float scale = MainRigidbody->Object().LocalScale().y;
    for (size_t i = 0; i < std::min(track.models.size(), track.wheels.size()); ++i) {
        const Wheel& wheel = *track.wheels[i];
        const SceneObject& mount = wheel.Object();
        const float reach = (wheel.suspensionDistance + wheel.radius) * scale;
        // The tank's own body is left out, or the ray could stop at the hull instead of the
        // ground.
        const auto hit =
            Physics::CastRay(mount.Position(), -mount.Up(), reach, Physics::Solids().Except(MainRigidbody));
        // With no hit the wheel hangs at full reach. At scale 1, a suspension of 0.3 and a radius
        // of 0.5 give a reach of 0.8, which puts the wheel's centre 0.3 below its mount.
        const Vec3 ground = hit ? hit->point : mount.Position() - mount.Up() * reach;
        track.models[i]->SetPose(ground + mount.Up() * (wheel.radius * scale),
                                 mount.Rotation() * Quat::FromAngles(track.MiddleAngle(), 0, 0));
        if (i < track.bones.size()) track.bones[i]->SetPosition(ground + mount.Up() * (TrackOffset * scale));
        track.rolledDegrees[i] += wheel.Rpm() * RpmMultipler * Clock::Delta();
    }
}

void GameHeroTankManager::ScrollBand(const Track& track) const {
    // The band scrolls by the same angle that turns the wheel models, so the two keep in step.
    if (track.band)
        track.band->OwnMaterial().uvOffset = {track.MiddleAngle() / OffsetReducer * TrackScrollSpeedMultipler, 0};
}

void GameHeroTankManager::OnPhysicsStep() {
    GameHeroVehicleManager::OnPhysicsStep();
    if (!IsInitialized || !engineEnabled) return;
    for (const Track& track : Tracks()) TurnGears(track);
    // Torque and brakes still use the input and speed of the step before, because Inputs runs
    // after them.
    RunEngine();
    SetBrakes(allWheelColliders, Braking());
    Inputs();
    EngineSound();
}

void GameHeroTankManager::TurnGears(const Track& track) {
    for (size_t i = 0; i < std::min(track.gears.size(), track.wheels.size()); ++i) {
        const Wheel& wheel = *track.wheels[i];
        track.gears[i]->SetRotation(wheel.Object().Rotation() *
                                    Quat::FromAngles(track.MiddleAngle(), wheel.steerDegrees, 0));
    }
}

void GameHeroTankManager::RunEngine() {
    constexpr float kFastestTurn = 1;
    for (const Track& track : Tracks())
        for (const Ref<Wheel>& wheel : track.wheels) wheel->motorTorque = MotorTorque(*wheel, track.steerSign);
    // The third wheel of each side stands for its contact with the ground, so each side needs at
    // least three wheels: at() throws on a shorter list.
    const bool grounded = WheelCollidersLeft.at(2)->Grounded() || WheelCollidersRight.at(2)->Grounded();
    if (grounded && std::abs(MainRigidbody->Spin().y) < kFastestTurn)
        MainRigidbody->AddLocalTorque(kUp * (steerInput * SteerTorque * (reversing ? -1.f : 1.f)), Push::Acceleration);
}

float GameHeroTankManager::MotorTorque(const Wheel& wheel, float steerSign) const {
    constexpr float kFastestReverse = 30;
    if (speed > MaxSpeed) return 0;
    // In reverse the negative throttle gives a negative torque, alike on both sides; steering is
    // then left to the body torque in RunEngine.
    if (reversing) return speed < kFastestReverse ? motorInput * EngineTorque : 0;
    if (!wheel.Grounded() || std::abs(wheel.Rpm()) >= MaxWheelRpm) return 0;
    // Throttle 0 with steering 1 gives 1 on the left and -1 on the right, so the tank pivots.
    // Throttle 1 with steering 0.5 gives 1 and 0.5. A throttle pulled back for braking counts as 0
    // here.
    const float drive = Clamp(Saturate(motorInput) + Clamp(steerInput * steerSign, -1.f, 1.f), -1.f, 1.f);
    return EngineTorque * drive * EngineTorqueCurve.At(speed);
}

float GameHeroTankManager::Braking() const {
    constexpr float kLeastInput = 0.1f;
    // With the throttle released, a slow tank that is hardly steered gets a weakened brake to
    // bring it to rest; a faster or turning one rolls freely.
    if (motorInput == 0)
        return speed < SmoothBrakeSpeed && std::abs(steerInput) < kLeastInput ? BrakeTorque / SmoothBrakeTorqueReducer
                                                                              : 0;
    const bool braking = motorInput < -kLeastInput && WheelCollidersLeft.at(0)->Rpm() > MinSpeedToHardBrake;
    // The brake grows with the stick: a throttle of -0.5 gives half of BrakeTorque.
    return braking ? BrakeTorque * std::abs(motorInput) : 0;
}

void GameHeroTankManager::Inputs() {
    motorInput = Axis(ThrottleAxeName);
    steerInput = Axis(SteerAxeName);
    const float leftRpm = WheelCollidersLeft.at(0)->Rpm(), rightRpm = WheelCollidersRight.at(0)->Rpm();
    // The same pulled-back stick first brakes, and counts as reverse only once the first left
    // wheel has slowed below SpeedToReversing.
    reversing = motorInput < 0 && leftRpm < SpeedToReversing;
    // Left out while reversing, because RunEngine turns the steering torque round in that case.
    if (leftRpm < MoveDownRpm && rightRpm < MoveDownRpm && !reversing) steerInput = -steerInput;

    speed = MainRigidbody->Velocity().Length() * ToShowSpeedMultipler;
    const float velocity = ForwardSpeed(*MainRigidbody);
    const float acceleration = (velocity - std::exchange(lastVelocity, velocity)) / Clock::Delta();
    // Drag rises with forward acceleration: half of AccelerationReducer gives 0.5, and slowing
    // down gives 0. The exchange above it keeps this step's velocity for the next difference.
    MainRigidbody->drag = Saturate(acceleration / AccelerationReducer);
    // The two sides are added with their signs, so on a pivot, at 100 and -100, they cancel out
    // and the engine stays at MinEngineRPM.
    engineRPM = Clamp(MinEngineRPM + std::abs(leftRpm + rightRpm) * EngineRpmMultipler, MinEngineRPM, MaxEngineRPM);
}

void GameHeroTankManager::EngineSound() const {
    const auto effort = [](float throttle, float steer) { return Clamp(throttle + steer, 0.35f, 0.85f); };
    const float rate = 2 * Clock::Delta();
    const float revs = (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM);
    // With limits of 1000 and 5000, an engine idling at 1000 has revs of 333 / 6000 = 0.06; the
    // least effort of 0.35 brings that to 0.41, and the pitch to about 0.64.
    const float pitch = Lerp(0.4f, 1, revs + effort(Saturate(motorInput), std::min(std::abs(steerInput), 0.5f)));
    const float volume = effort(Saturate(std::abs(motorInput)), Saturate(std::abs(steerInput)));
    Speaker& engine = *EngineRunningAudioSource;
    // Pitch and volume move only a part of the way in each step, 0.04 of it for a step of 0.02
    // seconds, so sudden input doesn't make the sound jump.
    engine.pitch = Lerp(engine.pitch, pitch, rate);
    engine.volume = Lerp(engine.volume, volume, rate);
}

}  // namespace Veltrane
