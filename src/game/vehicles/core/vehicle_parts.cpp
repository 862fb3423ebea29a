/*
 * Runs the pieces hung on a vehicle: the detailed body with its doors, the wheels, and the links
 * back to the root. A car part takes the vehicle's paint on Init and gets its template's pose back
 * on DeInit, since the pool hands the same object out again. Wheel models follow their wheels in
 * OnFrame, while StepRadius changes the wheel itself on a slower physics tick.
 */
#include "game/vehicles/core/vehicle_parts.h"

#include "engine/anim/anim_player.h"
#include "engine/render/debug_draw.h"
#include "game/core/util/helper.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

SoundPtr GameHeroVehicleSpecific::FirstEngineSound() const {
    const auto* car = dynamic_cast<const GameCarSpecific*>(this);
    return car && !car->EngineSounds.empty() ? car->EngineSounds.front() : nullptr;
}

void GameHeroVehicleSpecific::OnGizmos(bool) {
    constexpr float kRadius = 0.5f;
    if (!ShowDriverStatusesPoint) return;
    DebugDraw::Sphere(Object().ToWorld(PlayerDriverStatusPosition), kRadius, Colors::kGreen);
    DebugDraw::Sphere(Object().ToWorld(DriverStatusPosition), kRadius, Colors::kRed);
}

void GameCarSpecific::SwingDoor(GameHeroVehicleDoor door, bool isGettingIn) const {
    if (!CarAnimator) return;
    // Set before the trigger fires, so that the animation it starts already sees the direction.
    CarAnimator->Set(EnterInCarAnimatorBool, isGettingIn);
    CarAnimator->Fire(door == GameHeroVehicleDoor::RightDoor ? RightDoorOpenTrigger : LeftDoorOpenTrigger);
}

void GameCarSpecific::Init() {
    const Ref<CharacterInteractionController> interaction = CharacterInteractionController::Instance();
    // The paint comes from LastDrivableVehicle, so that must already be the vehicle this part
    // belongs to.
    if (interaction && interaction->LastDrivableVehicle) interaction->LastDrivableVehicle->ChangeColor(m_Renderers);
}

void GameCarSpecific::DeInit() {
    // Configs are looked up by the template's name, so "Sedan(Clone)" asks for "Sedan". Without a
    // config the pose stays as the animation left it.
    const PoolConfig* config = Pool().GetConfig(ReplaceAll(Object().Name(), "(Clone)", ""));
    const Ref<GameCarSpecific> original = config ? config->Prefab->Get<GameCarSpecific>() : nullptr;
    if (original && CarAnimator)
        GameHelperUtils::CopyTransforms(original->CarAnimator->Object(), CarAnimator->Object());
}

void GameHeroSimpleWheelManager::OnCreate() {
    constexpr float kMostGrowth = 1.5f;
    if (!WheelModel) WheelModel = Object().Child(0);
    if (!Wheel) Wheel = Get<Engine::Wheel>();
    startWheelRadius = Wheel->radius;
    maxWheelRadius = kMostGrowth * startWheelRadius;
}

void GameHeroSimpleWheelManager::OnFrame() {
    if (count++ > 0) {
        // With maxCount 2 the model is placed on frames 1, 3, 5 and so on.
        if (count >= maxCount) count = 0;
        return;
    }
    const Pose hub = Wheel->HubPose();
    const bool underPoint = IsBikeWheel && WheelPoint;
    WheelModel->SetPose(underPoint ? WheelPoint->Position().WithY(hub.position.y) : hub.position, hub.rotation);
}

// Shrinking is twice as fast as growing and is clamped to the start radius. Growth stops once the
// limit is reached, so its last step may pass it slightly: a 0.4 wheel ends at about 0.6.
void GameHeroSimpleWheelManager::StepRadius() {
    if (Wheel->Grounded())
        Wheel->radius = std::max(startWheelRadius, Wheel->radius - 2 * Clock::Delta());
    else if (Wheel->radius < maxWheelRadius)
        Wheel->radius += Clock::Delta();
}

void GameHeroSimpleWheelManager::ResetWheelCollider() { Wheel->radius = startWheelRadius; }

void GameHeroSteeringWheels::Steer(float degrees) const {
    for (const Ref<Wheel>& wheel : Wheels) wheel->steerDegrees = degrees;
}

Ref<BoxCollider> GameHeroVehicleSource::SourceCollider() {
    if (!sourceCollider) sourceCollider = Get<BoxCollider>();
    return sourceCollider;
}

Ref<GameHeroDrivableVehicle> GameHeroVehicleSource::RootVehicle() {
    if (!owner) owner = Object().GetAbove<GameHeroDrivableVehicle>();
    return owner;
}

void GameHeroCollisionEnterRerouting::OnContactBegin(const Contact& collision) { Reciever->OnContactBegin(collision); }

}  // namespace Veltrane
