/*
 * Turns the posed model in an NPC driver's seat into a full NPC when he leaves, and empties the
 * seat for its next use. InitDriver fills the seat, and from then on driverOnVehicle admits a
 * single exit. InitOutOfVehicle leaves over several frames through GetOut, while DropRagdoll does
 * it within one call. Both get the NPC from TakeNpc and end in Vacate. During the slow exit
 * leavingNpc marks an NPC still tied to the vehicle, and ReleaseNpc has to undo that state before
 * he can act or go back to the pool.
 */
#include "game/vehicles/interaction/dummy_driver.h"

#include "game/combat/factions/factions_control.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc_animation.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/npc_weapons.h"
#include "game/combat/npc/smart_brain.h"
#include "game/core/util/helper.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/lane_driver.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane::inline GameCheckVehicle {
namespace {

using Entry = VehiclePointsContainer;
using Brain = GameBaseNPCCore::NPCControllerType;

// The personal target is given only if the smart brain is in control at this moment, so both exits
// call BecomeSmart first.
void TurnAgainst(GameBaseNPCCore& npc, const Ref<GameActor>& disturber) {
    npc.StatusNpc->OnStatusAlarm(disturber);
    if (const auto brain = npc.CurrentController().As<GameSmartHumanoidManager>()) brain->AddPersonalTarget(disturber);
}

bool IsHero(const Ref<GameActor>& actor) { return actor && actor->Faction == GameHeroFaction::Player; }

}  // namespace

void GameHeroDummyDriver::CopyTransformRecurse(const Ref<SceneObject>& idealModelTransform,
                                               const Ref<SceneObject>& newModel) {
    if (idealModelTransform && newModel) GameHelperUtils::CopyTransforms(idealModelTransform, newModel);
}

void GameHeroDummyDriver::InitDriver(Ref<GameHeroDrivableVehicle> vehicle) {
    // Without a model the seat stays empty: HaveDriver is false, and both exits return at once.
    if (!DriverModel) return;
    driverOnVehicle = true;
    initedDriverModel = TakeMounted(DriverModel, Object());
    localDrivableVehicle = vehicle;
    const GameHeroVehicleSpecific& part = *vehicle->VehicleSpecificPrefab;
    if (!driverStatusGO) {
        driverStatusGO = TakeMounted(DriverVehStatusPrefab, initedDriverModel->At("metarig/hips"));
        driverStatusGO->SetLocalPose({part.DriverStatusPosition, Quat::FromAngles(part.DriverStatusRotation)});
        // The handler covers a status that goes back by any route. ReturnAndForget empties
        // driverStatusGO beforehand, but DriverStatus is still set then, and ForgetDriverStatus
        // needs it.
        Pool().AddBeforeReturnEvent(driverStatusGO,
                                    {this, [self = Self(this)](Ref<SceneObject>) { self->ForgetDriverStatus(); }});
    }
    DriverStatus = driverStatusGO->Get<GameDriverStatusCore>();
    DriverStatus->Init(Object(), vehicle->DriverIsVulnerable());
    vehicle->SetDummyDriver(this);
    // Vacate calls DeInitDriver itself before it returns the seat, so the cleanup can run twice.
    // That is harmless, because the first run leaves the references empty.
    Pool().AddBeforeReturnEvent(this, {this, [self = Self(this)](Ref<SceneObject>) { self->DeInitDriver(); }});
    DriverDead = false;
    CopyTransformRecurse(part.Skeleton, initedDriverModel);
}

/// The pool lends it to the next driver, whom this vehicle must not take for its own.
void GameHeroDummyDriver::ForgetDriverStatus() {
    // Compared before DriverStatus is emptied below. If someone else has become the current driver
    // meanwhile, he stays.
    if (localDrivableVehicle && localDrivableVehicle->CurrentDriver == DriverStatus)
        localDrivableVehicle->CurrentDriver = nullptr;
    driverStatusGO = nullptr;
    DriverStatus = nullptr;
}

void GameHeroDummyDriver::DeInitDriver() {
    // A copy is passed because the return handler calls ReleaseNpc, which empties leavingNpc while
    // the pool is still at work on it.
    if (leavingNpc) Pool().ReturnToPool(Ref(leavingNpc));
    // The status hangs on the model's hips, so it has to go back before the model does.
    ReturnAndForget(driverStatusGO);
    ReturnAndForget(initedDriverModel);
    initedStatusNpc = nullptr;
    driverOnVehicle = false;
    // Listeners of this driver must not be called when the seat's next driver leaves.
    DummyExitEvent.Clear();
}

void GameHeroDummyDriver::DeInitTrafficDriver() const {
    ReturnBelow<GameTrafficDriverOk>(localDrivableVehicle->Object());
}

// He stays in his seat, as a model in the dead pose. DriverDead decides later how his body leaves:
// where it is placed, how long the fall lasts, and that it takes no pedestrian slot.
void GameHeroDummyDriver::DriverDie() {
    CopyTransformRecurse(localDrivableVehicle->VehicleSpecificPrefab->SkeletonDead, initedDriverModel);
    DriverDead = true;
    DeInitTrafficDriver();
    if (const Ref<GameAutopilot> autopilot = localDrivableVehicle->Object().GetBelow<GameAutopilot>())
        autopilot->DropPassangers();
    localDrivableVehicle->StopVehicle();
}

/// With the health that he had in the seat. A living one counts as a pedestrian from now on.
GameBaseNPCCore& GameHeroDummyDriver::TakeNpc() const {
    const Pose& pose = initedDriverModel->WorldPose();
    GameBaseNPCCore& npc = *Pool().GetFromPool<GameBaseNPCCore>(DriverNPC, pose.position, pose.rotation);
    npc.WaterSensor->Reset();
    // Shot down from 100 to 30 in the seat, he steps out with 30.
    if (driverStatusGO) npc.StatusNpc->Health->Current = DriverStatus->Health->Current;
    if (!DriverDead) GameTrafficControl::Instance()->TakePedestrianSlot(npc);
    // Whether a slot was taken is captured by value. By the time this NPC goes back, the seat may
    // hold another driver and DriverDead may have changed, and the slots would no longer balance.
    Pool().AddBeforeReturnEvent(npc, [counted = !DriverDead](Ref<SceneObject> returned) {
        if (counted) GameTrafficControl::Instance()->FreePedestrianSlot();
        returned->Get<GameBaseNPCCore>()->WaterSensor->Reset();
    });
    return npc;
}

void GameHeroDummyDriver::InitOutOfVehicle(bool force, Ref<GameActor> disturber, bool isReplaceOnRagdoll) {
    // The model alone is no sufficient test: it is still there for the first frame of an exit,
    // when driverOnVehicle is already false.
    if (HaveDriver() && driverOnVehicle) StartRoutine(GetOut(force, disturber, isReplaceOnRagdoll));
}

Routine GameHeroDummyDriver::GetOut(bool force, Ref<GameActor> disturber, bool isReplaceOnRagdoll) {
    StartLeaving(force);
    co_await EndOfFrame();
    // The NPC may have gone back to the pool during the frame, or during the wait that follows.
    // The return handler then empties leavingNpc, hence this test and the next one.
    if (leavingNpc) co_await Wait(PlaceAtDoor(force));

    if (const Ref<GameBaseNPCCore> npc = leavingNpc) {
        // Colliders and body must be back to normal before the ragdoll or his own brain takes
        // over. The local npc is needed from here on, since this call empties leavingNpc.
        ReleaseNpc();
        if (DriverDead) {
            initedStatusNpc->ReplaceOnRagdoll(false);
        } else {
            npc->QuietControllerType = Brain::Pedestrian;
            leavingBrain->InitBackToDummyLogic();
            if (isReplaceOnRagdoll)
                co_await PushOffSeat(initedStatusNpc);
            else
                npc->Object().SetAngles({0, npc->Object().Angles().y, 0});
        }
        if (disturber) TurnAgainst(*npc, disturber);
    }
    // Outside the block above, so pulling a driver out counts as a crime even if his NPC was put
    // away on the way.
    if (force && IsHero(disturber)) GameHeroFactionsControl::Instance()->CommitedACrime();
    Vacate();
}

void GameHeroDummyDriver::StartLeaving(bool force) {
    // Cleared first, so that a second call during the exit is refused.
    driverOnVehicle = false;
    GameHeroDrivableVehicle& vehicle = *localDrivableVehicle;
    if (!vehicle.CurrentDriver) vehicle.GetVehicleStatus()->Faction = GameHeroFaction::NoneFaction;
    leavingNpc = TakeNpc();
    // However he comes to be put away meanwhile, he must not go in the state of a passenger.
    const auto restore = [self = Self(this), npc = leavingNpc](Ref<SceneObject>) {
        // The NPC may return long after this seat released him, when the seat may be busy with
        // another one. Only the NPC still held here is released.
        if (self->leavingNpc == npc) self->ReleaseNpc();
    };
    Pool().AddBeforeReturnEvent(leavingNpc, {this, restore});

    leavingBrain = leavingNpc->BecomeSmart();
    leavingBrain->InitBackToDummyLogic();
    initedStatusNpc = leavingNpc->Get<GameHeroHumanoidStatusNPC>();
    // As a child of the seat's parent he moves along with the vehicle while he climbs out.
    leavingNpc->Object().SetParent(Object().Parent());
    HoldNpc(true);
    leavingBrain->AnimationController->StartInCar(static_cast<int>(vehicle.GetVehicleType()), force, DriverDead);
    // His brain sleeps while the clip plays. ReleaseNpc wakes it.
    leavingBrain->Object().SetActive(false);
}

// For the place, force goes before death; for the time, death goes before force. A dead driver who
// is pulled out starts at kPulledOutDriver and takes 1.7 s. A living one takes the vehicle's own
// length if forced, otherwise getOutAnimationLength.
float GameHeroDummyDriver::PlaceAtDoor(bool force) {
    leavingBrain->WeaponController->HideWeapon();
    const auto entry = force ? Entry::kPulledOutDriver : DriverDead ? Entry::kDeadDriver : Entry::kDoor;
    const SceneObject& point = localDrivableVehicle->VehiclePoints.At(entry);
    leavingNpc->Object().SetPose(point.Position(), point.Rotation());
    if (driverStatusGO) {  // It stays the vehicle's driver for now, and must not go to the pool on the model's hips.
        driverStatusGO->SetParent(Object());
        driverStatusGO->SetActive(false);
    }
    ReturnAndForget(initedDriverModel);
    if (DriverDead) return CorpseFallAnimationLength;
    return force ? localDrivableVehicle->VehicleSpecificPrefab->forceGetOutAnimationLength : getOutAnimationLength;
}

// Held, his colliders are triggers and his body is kinematic, so he and the vehicle he overlaps do
// not push each other apart.
void GameHeroDummyDriver::HoldNpc(bool held) const {
    for (const Ref<Collider>& collider : leavingNpc->SpecificNpcLinks->ModelColliders) collider->SetTrigger(held);
    leavingNpc->NPCRigidbody->SetKinematic(held);
}

void GameHeroDummyDriver::ReleaseNpc() {
    // If another controller has taken over meanwhile, the smart brain must stay inactive.
    if (leavingNpc->CurrentController() == leavingBrain) {
        leavingBrain->WeaponController->ShowWeapon();
        leavingBrain->Object().SetActive(true);
    }
    HoldNpc(false);
    std::exchange(leavingNpc, {})->Object().SetParent(nullptr);
}

Routine GameHeroDummyDriver::PushOffSeat(Ref<GameHeroHumanoidStatusNPC> status) {
    constexpr int kPushes = 4;
    constexpr float kHipsForce = 1'400, kHipsLift = 0.05f, kSpineForce = -2'000;
    status->ReplaceOnRagdoll(true);
    co_await Wait(Clock::Delta());
    const Ref<SceneObject> hips = status->GetRagdollHips();
    for (int push = 0; push < kPushes && hips; ++push) {
        // Each push gives the hips 1400 backwards and 70 up (0.05 of 1400), and the spine 2000
        // backwards. Without hips the loop does not run.
        hips->GetBelow<Body>()->AddForce((Object().Up() * kHipsLift - Object().Forward()) * kHipsForce);
        hips->At("spine").GetBelow<Body>()->AddForce(Object().Forward() * kSpineForce);
        co_await NextStep();
    }
}

void GameHeroDummyDriver::DropRagdoll(Ref<GameActor> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                                      float waterHight) {
    constexpr float kSwimmerDepth = 1.6f;
    // Tests and clears the flag in one step, so a second throw, or a GetOut after it, finds the
    // seat already left.
    if (!HaveDriver() || !std::exchange(driverOnVehicle, false)) return;
    GameBaseNPCCore& npc = TakeNpc();
    CopyTransformRecurse(localDrivableVehicle->VehicleSpecificPrefab->Skeleton, npc.RootModel);
    npc.RootModel->SetLocalPosition({});
    npc.QuietControllerType = Brain::Pedestrian;
    if (disturber) {
        npc.BecomeSmart()->InitBackToDummyLogic();
        TurnAgainst(npc, disturber);
    }
    if (IsHero(disturber)) {
        GameHeroFactionsControl& factions = *GameHeroFactionsControl::Instance();
        // Needs DriverStatus, which Vacate gives up at the end.
        canWakeUp ? factions.PlayerAttackHuman(DriverStatus) : factions.CommitedACrime();
    }
    GameHeroHumanoidStatusNPC& status = *npc.Get<GameHeroHumanoidStatusNPC>();
    status.IsInWater = isOnWater;
    // With the surface at 10, the stored height is 8.4.
    status.LastWaterHeight = waterHight - kSwimmerDepth;
    status.ReplaceOnRagdoll(canWakeUp);
    // The direction is not normalised here, so its length scales the force: a length of 0.5 gives
    // 10,000.
    if (const Ref<SceneObject> hips = status.GetRagdollHips()) hips->Get<Body>()->AddForce(direction * DropForce);
    Vacate();
}

void GameHeroDummyDriver::Vacate() {
    // Emptied before it is raised, so a handler that comes back here cannot raise it twice.
    // Handlers run before DeInitDriver and can still read the driver's state.
    std::exchange(DummyExitEvent, {})();
    // A vehicle that already has a controller, as when the hero has taken it over, keeps running.
    if (!localDrivableVehicle->controller) localDrivableVehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    Pool().ReturnToPool(this);
}

}  // namespace Veltrane::inline GameCheckVehicle
