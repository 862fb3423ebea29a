/*
 * Drives a car from the hero's input and gives it gears, engine sound, brake lights and sparks.
 * Each physics step reads the speed, decides whether the throttle works against the motion, and
 * from that sets brake effects, gear, pitch and finally forces. The gearbox links these parts: its
 * effect scales the pull, while its gear and speed step shape the sound. Init collects the wheels
 * and fits the gears to the top speed; DeInit stops the car, drops the wheels and may put off the
 * base class's part until the door animation has played.
 */
#include "game/vehicles/controllers/car_controller.h"

#include "engine/audio/speaker.h"
#include "game/combat/effects/hit_effects.h"
#include "game/core/audio/point_audio.h"
#include "game/core/util/helper.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/core/vehicle_util.h"

namespace Veltrane {

void Gearbox::FitTo(float maxSpeed) {
    // For a top speed of 200 the step is (200 - 60) / 5 = 28 km/h and the pause below 200 / (6 *
    // 28), about 1.19 s. The top speed cancels out of the pause, but it must be above zero because
    // the step is a divisor.
    speedToNextGear = (maxSpeed - lastGearOverallPercentage * maxSpeed) / (GearsCount - 1);
    shiftGearTimeOut = maxSpeed / (GearsCount * speedToNextGear);
}

void Gearbox::Shift(float throttle, float speed, float seconds) {
    constexpr float kLeastThrottle = 0.2f, kLeastSpeed = 0.1f;
    shiftGearTimer -= seconds;
    // The timer runs down even without throttle. Until it has run out the method ends here, so
    // gearEffect does not ease either, and the pull stays near half for the whole pause after an
    // upshift.
    if (shiftGearTimer > 0 || std::abs(throttle) < kLeastThrottle || std::abs(speed) < kLeastSpeed) return;

    const auto shiftTo = [this](int gear) {
        currGear = gear;
        shiftGearTimer = shiftGearTimeOut;
    };
    const float step = speedToNextGear, gear = static_cast<float>(currGear);
    // It uses the gear from before any shift. In gear 2 at 42 km/h with a step of 28 it is 1 - 0.5
    // * (2/6 + 14/28), about 0.58; the higher the gear and the speed within it, the slower the
    // pull recovers.
    float ease = 1 - 0.5f * (gear / GearsCount + (speed - step * (gear - 1)) / step);
    if (speed <= 0 && currGear != 0) {
        // Standing still or rolling back selects gear 0 from any other gear, without stepping
        // through those between.
        shiftTo(0);
        ease = 1;
    } else if (speed > step && currGear < GearsCount && speed > step * gear) {
        // With a step of 28, gears 0 and 1 are both left above 28 km/h, and gear 2 above 56.
        shiftTo(currGear + 1);
        gearEffect = 0.5f;
    } else if (currGear >= 2 && speed + 0.5f * step < step * (gear - 1)) {
        // The half step keeps the box from hunting: with a step of 28, gear 3 is entered above 56
        // km/h but left only below 42. Gear 1 is left downwards only by the branch for zero or
        // negative speed.
        shiftTo(currGear - 1);
    }
    gearEffect = Lerp(gearEffect, 1, std::abs(ease) * seconds);
}

void GameCarManager::Init(Ref<GameHeroDrivableVehicle> vehicle) {
    GameHeroVehicleManager::Init(vehicle);
    wheels = vehicle->Object().GetAllBelow<Wheel>();
    steerWheels = vehicle->Get<GameHeroSteeringWheels>();
    SetBrakes(wheels, 0);
    carSpecific = VehicleSpecific.As<GameCarSpecific>();
    if (carSpecific) SetUpSounds();
    gears.FitTo(CalcMaxSpeed(false));
    inited = true;
}

void GameCarManager::SetUpSounds() {
    vehicleSound = DrivableVehicle->SoundsPrefab;
    // A car without clips of its own keeps those of SoundsPrefab.
    if (!carSpecific->EngineSounds.empty()) vehicleSound->EngineSounds = carSpecific->EngineSounds;
    if (carSpecific->GearShiftSound) vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
    if (carSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->sound = carSpecific->BrakeSound;
        BrakeAudioSource->loop = true;
    }
    if (EngineAudioSource) EngineAudioSource->pitch = StartPitch;
}

void GameCarManager::Animate(Ref<GameHeroDrivableVehicle> vehicle) {
    if (carSpecific && vehicle->AnimateGetInOut) carSpecific->SwingDoor(GameHeroVehicleDoor::LeftDoor, true);
}

void GameCarManager::DeInit(Action callbackAfterDeInit) {
    StopVehicle(false);
    // Brakes and motors are set while the wheels are still listed; after the clear below, neither
    // call would reach one.
    SetMotors(wheels, 0);
    if (EngineAudioSource) EngineAudioSource->Stop();
    // Cleared here and not left to the base class, whose DeInit may come only after the door
    // animation: until then the frame and step handlers must not drive the car.
    IsInitialized = false;
    wheels.clear();
    steerWheels = nullptr;
    engineEnabled = true;
    if (carSpecific && carSpecific->CarAnimator && DrivableVehicle->AnimateGetInOut) {
        carSpecific->SwingDoor(GameHeroVehicleDoor::LeftDoor, false);
        // The callback goes with the delayed part, so the caller hears of the end only after the
        // get-out time.
        DeInitAfter(carSpecific->GetOutAnimationTime, std::move(callbackAfterDeInit));
    } else {
        GameHeroVehicleManager::DeInit(std::move(callbackAfterDeInit));
    }
    inited = false;
}

float GameCarManager::CalcMaxSpeed(bool isReverse) const {
    return DrivableVehicle->MaxSpeed * (isReverse ? 0.5f : 1) * MaxSpeedFactor();
}

float GameCarManager::CalcSpeedKmh() const { return DrivableVehicle->Speed(); }

bool GameCarManager::OnGround() const {
    // All wheels must touch, whereas EnabledToExit is content with one. An empty list counts as on
    // the ground.
    return std::ranges::all_of(wheels, [](const Ref<Wheel>& wheel) { return wheel->Grounded(); });
}

bool GameCarManager::EnabledToExit() const { return AnyGrounded(wheels); }

void GameCarManager::OnFrame() {
    if (IsInitialized && steerWheels) steerWheels->Steer(Axis(VehicleInput::kSteer) * SteerMaxAngle);
}

void GameCarManager::OnPhysicsStep() {
    GameHeroVehicleManager::OnPhysicsStep();
    if (!IsInitialized) {
        // The exchange stops the brake sound once, in the first step after the drive has ended.
        if (BrakeAudioSource && std::exchange(isBraking, false)) BrakeAudioSource->Stop();
        return;
    }
    // It waits on its brakes for the hero to come to the wheel.
    if (!HasDriver()) return SetBrakes(wheels, BrakeTorque);
    speed = CalcSpeedKmh();
    float throttle = Axis(VehicleInput::kThrottle);
    // Truncation ignores speeds under 1 km/h: full throttle at -0.8 pulls away at once, while at
    // -1.5 it brakes first.
    isBraking = throttle * std::trunc(speed) < 0;
    BrakeEffect();
    // This comes after isBraking is set, so the driver can still brake with the engine off.
    if (!engineEnabled) throttle = 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);

    // At the limit only throttle against the motion gets through. With a top speed of 200 and so
    // 100 in reverse, a car at -120 ignores -1 but accepts 1.
    if (std::abs(speed) < CalcMaxSpeed(speed < 0) || throttle * speed < 0) ApplyThrottle(throttle);
    const float steer = Axis(VehicleInput::kSteer);
    // The sign of the speed swaps the turning direction in reverse.
    MainRigidbody->AddLocalTorque(kUp * (Sign(speed) * steer * RotateForce * Clock::Delta()));
    DrivableVehicle->ApplyStabilization(Clock::Delta() * StabilizationForce);
}

void GameCarManager::ApplyThrottle(float throttle) const {
    if (OnGround()) {
        // Just after an upshift, full throttle and a step of 0.02 s give 800,000 * 0.02 * 0.5 =
        // 8,000, before the acceleration factor.
        const float pull = throttle * PullForce * Clock::Delta() * gears.gearEffect * AccelerationFactor();
        MainRigidbody->AddLocalForce(kForward * pull);
    }
    // Motor and brakes exclude each other. Four wheels at full throttle and a step of 0.02 s get
    // 30,000 * 0.02 / 4 = 150 each.
    SetMotors(wheels, isBraking ? 0 : Clock::Delta() * throttle * EngineTorque / static_cast<float>(wheels.size()));
    SetBrakes(wheels, isBraking ? PullForce : 0);
}

void GameCarManager::ProceedEnginePitchSound(float throttle) {
    constexpr float kLeastThrottle = 0.1f, kFallRate = 5, kArrived = 0.01f;
    if (!MainRigidbody || !EngineAudioSource || !carSpecific) return;
    const float seconds = Clock::Delta(), offset = carSpecific->PitchOffset, step = gears.speedToNextGear;
    averageSpeed = Lerp(averageSpeed, speed, seconds);
    const bool lowGear = gears.currGear <= 1;
    const float low = offset + (lowGear ? 0.4f : 0.45f), high = offset + (lowGear ? 1.5f : 2);
    // With no offset and a step of 28, gear 2 at 56 km/h gives 1.0 and gear 3 at the same speed
    // about 0.67, so the voice drops on an upshift. In low gears 14 km/h gives 0.4 + 0.5 * 0.4 =
    // 0.6.
    const float target = lowGear ? low + (std::abs(averageSpeed) / step + offset) * low
                                 : offset + averageSpeed / (step * static_cast<float>(gears.currGear));

    const bool released = std::abs(throttle) < kLeastThrottle;
    const bool climbingBack = !released && reducePitch;
    if (!released) ProceedEngineSound(gears.currGear);
    // Letting go or braking makes the pitch sink towards low. The flag then stays set until
    // renewed throttle has brought the pitch within 0.01 of its target, which avoids a jump.
    if (released || isBraking) reducePitch = true;

    float& pitch = EngineAudioSource->pitch;
    if (climbingBack && !isBraking) {
        pitch = Clamp(Lerp(pitch, target, kFallRate * seconds), low, high);
        if (std::abs(pitch - target) <= kArrived) reducePitch = false;
    } else if (reducePitch) {
        pitch = Lerp(pitch, low, kFallRate * seconds);
    } else {
        // Off the ground the pitch drifts to half of high, whatever the speed.
        pitch = OnGround() ? Clamp(target, low, high) : Lerp(pitch, high * 0.5f, high * seconds);
    }
}

void GameCarManager::ProceedEngineSound(int gear) const {
    const std::vector<SoundPtr>& clips = vehicleSound->EngineSounds;
    if (clips.empty()) return;
    // Gears beyond the last clip share it: with three clips, gear 5 uses the third. The shift
    // sound is tied to a change of clip, so gears that share one change silently.
    const SoundPtr& wanted = clips[Clamp(gear, 0, Count(clips) - 1)];
    if (EngineAudioSource->sound != wanted) {
        GamePointAudioControl::Instance()->PlaySoundAtPoint(Object().Position(), vehicleSound->GearShiftSound);
        EngineAudioSource->sound = wanted;
    }
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

void GameCarManager::BrakeEffect() {
    if (!carSpecific) return;
    if (BrakeAudioSource) {
        // The sound starts only above one gear step of speed, but once playing it lasts until the
        // brake is released or a wheel leaves the ground.
        if (isBraking != BrakeAudioSource->IsPlaying())
            isBraking&& std::abs(speed) > gears.speedToNextGear ? BrakeAudioSource->Play() : BrakeAudioSource->Stop();
        if (!OnGround()) BrakeAudioSource->Stop();
    }
    const std::vector<Ref<SceneObject>>& lights = carSpecific->Taillights;
    // The first light stands for them all, so they are switched only when the braking state
    // changes.
    if (lights.empty() || lights.front()->ActiveSelf() == isBraking) return;
    for (const Ref<SceneObject>& light : lights) light->SetActive(isBraking);
}

void GameCarManager::Particles(const Contact& collision) {
    constexpr float kSparkSeconds = 1;
    const Vec3 normal = collision.Normal(), velocity = collision.relativeVelocity;
    // This is the direction of the velocity along the surface. At 10 m/s and 30 degrees to the
    // surface the slide is 8.7 m/s with a cosine of 0.87, and sparks fly; at 60 degrees it is 5
    // with 0.5, too steep.
    const Vec3 scrape = Cross(Cross(normal, velocity), normal).Normalized();
    const bool scrapes = std::abs(Dot(scrape, velocity)) > minScratchVelocity &&
                         Dot(scrape, velocity.Normalized()) > normalizedImpactAngle;
    if (!scrapes || !ScratchParticles) return;
    Pool().ReturnToPoolWithDelay(
        Pool().GetFromPool(ScratchParticles, collision.Point(), Quat::Facing(scrape + velocity)), kSparkSeconds);
}

void GameCarManager::OnHit(Vec3 point) {
    GamePointAudioControl::Instance()->PlaySoundAtPoint(point, "Hit");
    GameSparksHitEffCore::Instance()->Emit(point);
}

void GameCarManager::StopVehicle(bool inMoment) {
    // Otherwise the car keeps its speed and the brakes bring it to rest.
    if (inMoment) MainRigidbody->SetVelocity({});
    SetBrakes(wheels, BrakeTorque);
    DrivableVehicle->GetVehicleStatus()->MainCollider->surface = standartFrictionMaterial;
}

void GameCarManager::Drowning() {
    // The flag holds from the end of Init to the end of DeInit, so a car that nobody has taken
    // over skips all this.
    if (!inited) return;
    GameHeroVehicleManager::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    SetBrakes(wheels, BrakeTorque);
}

}  // namespace Veltrane
