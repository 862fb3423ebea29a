// The tasks that lead to a point, on foot or at the wheel.
#include "engine/physics/body.h"
#include "game/core/pooling/object_pool.h"
#include "game/hero/player/player.h"
#include "game/quests/event_control.h"
#include "game/quests/quest_points.h"
#include "game/quests/quest_timers.h"
#include "game/quests/tasks/task_kinds.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_parts.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

bool HeroDrives() { return CharacterInteractionController::Instance()->IsDrivingAVehicle(); }

// Waits frame by frame until the player's object is no longer inside the vehicle's, since removing
// the vehicle earlier would take the player with it. The vehicle is taken by value, so the routine
// keeps its own reference across the waits.
Routine RemoveOnceLeft(Ref<GameHeroDrivableVehicle> vehicle) {
    const Ref<CharacterInteractionController> hero = CharacterInteractionController::Instance();
    while (vehicle && hero->Player()->Object().IsWithin(vehicle->Object())) co_await NextFrame();
    // The vehicle may have disappeared during the wait. One that the pool does not take back is
    // destroyed instead.
    if (!vehicle || hero->Player()->IsTransformer) co_return;
    if (!GamePoolControl::Instance()->ReturnToPool(vehicle->Object())) vehicle->Object().Destroy();
}

}  // namespace

// Ties a pooled trigger to this task in both directions: the trigger's `Task` lets arrival events
// name the task, and `point` lets the task give the trigger back. The handler undoes both ties
// when the trigger returns to the pool, whoever returns it.
void PointTask::HoldPoint(const Ref<SceneObject>& taken) {
    GamePoolControl::Instance()->AddBeforeReturnEvent(taken, [self = Self(this)](Ref<SceneObject> returned) {
        returned->Get<QuestPointBase>()->Task = nullptr;
        // A chain that loops may have given the task its next point already.
        if (self && self->point == returned) self->point = self->Target = nullptr;
    });
    taken->Get<QuestPointBase>()->Task = this;
    taken->SetParent(GameEventControl::Instance()->Object());
    taken->SetPosition(PointPosition);
    point = Target = taken;
}

void PointTask::ReturnPoint() {
    // A copy is passed because the handler from `HoldPoint` clears `point` during the return, and
    // a reference to the member would turn null halfway through.
    if (point) GamePoolControl::Instance()->ReturnToPool(Ref(point));
}

void PointTask::Finished() {
    // Does nothing if the point was already reached, as `point` is null by then.
    ReturnPoint();
    GameBaseGameTask::Finished();
}

void GameReachPointGameTask::TaskStart() {
    GameBaseGameTask::TaskStart();
    HoldPoint(GamePoolControl::Instance()->GetFromPool(GameEventControl::Instance()->QwestPointPrefab)->Object());
    // The extra radius is added to a scale of one: 0 keeps the normal size, 1.5 gives 2.5 on each
    // axis.
    point->SetLocalScale(kOne * (AdditionalPointRadius + 1));
}

void GameReachPointGameTask::PointReachedEvent(Vec3, Task task) {
    // Points of other tasks report through the same event, so the task has to compare itself with
    // the one named.
    if (task != this) return;
    point = nullptr;  // It goes back to the pool by itself.
    MoveOn();
}

void GameReachPointGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("AdditionalPointRadius", AdditionalPointRadius);
}

void FinishDrivingBuyTask::MoveOn() {
    MoveOnToOffer();
    // With a further task to come, the car stays for it.
    if (!NextTask) GameStartousQuest::Instance()->HideTheCar();
}

// `None` accepts every model.
bool VehicleCheck::PassesModel(const GameHeroDrivableVehicle& vehicle) const {
    return SpecificVehicleName == GameHeroVehicleList::None ||
           SpecificVehicleName == vehicle.VehicleSpecificPrefab->Name;
}

// Both tests must pass. The defaults, `None` and `Car`, accept a car of any model.
bool VehicleCheck::Passes(const GameHeroDrivableVehicle& vehicle) const {
    return PassesModel(vehicle) &&
           (VehicleType == GameHeroGameHeroVehicleType::Any || VehicleType == vehicle.GetVehicleType());
}

void DrivingTask::PlaceVehiclePoint() {
    const auto taken = GamePoolControl::Instance()->GetFromPool(GameEventControl::Instance()->QwestVehiclePointPrefab);
    HoldPoint(taken->Object());
    taken->SetRadius(PointRadius);
}

void GameDriveToPointGameTask::TaskStart() {
    // Tested before the base start, so a hero on foot does not get the opening dialogue of a task
    // that falls back at once.
    if (!HeroDrives()) return FallBack();
    GameBaseGameTask::TaskStart();
    PlaceVehiclePoint();
}

void GameDriveToPointGameTask::PointReachedByVehicleEvent(Vec3, Task task, Vehicle vehicle) {
    // A vehicle of the wrong kind leaves both the point and the task as they are.
    if (task != this || !Passes(*vehicle)) return;
    ReturnPoint();
    MoveOn();
}

void GameDriveToPointGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("SpecificVehicleName", SpecificVehicleName);
    field("PointRadius", PointRadius);
    field("VehicleType", VehicleType);
}

void GameLeaveACarAtPointGameTask::TaskStart() {
    GameBaseGameTask::TaskStart();
    if (!HeroDrives()) return FallBack();
    PlaceVehiclePoint();
}

// Arriving only plays a dialogue; the task is decided when the hero gets out. The model alone is
// tested here, while getting out also tests the type.
void GameLeaveACarAtPointGameTask::PointReachedByVehicleEvent(Vec3, Task task, Vehicle vehicle) {
    if (task == this && PassesModel(*vehicle)) StartDialog(AtPointDialog);
}

void GameLeaveACarAtPointGameTask::GetOutVehicleEvent(Vehicle vehicle) {
    // The comparison is strict: with a `Range` of 10, stopping at 9.9 counts and at exactly 10
    // does not. At the default of 0 no distance passes, so `Range` has to be set.
    const bool isNear = Distance(vehicle->MainRigidbody()->Object().Position(), PointPosition) < Range;
    if (!isNear || !Passes(*vehicle)) return FallBack();
    // Runs on the interaction controller and not on the task, because the wait for the player to
    // step clear goes on after the task has moved on.
    CharacterInteractionController::Instance()->StartRoutine(RemoveOnceLeft(vehicle));
    MoveOn();
}

void GameLeaveACarAtPointGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("SpecificVehicleName", SpecificVehicleName);
    field("VehicleType", VehicleType);
    field("Range", Range);
    field("PointRadius", PointRadius);
    field("AtPointDialog", AtPointDialog);
}

}  // namespace Veltrane
