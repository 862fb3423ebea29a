/*
 * Stands parked vehicles at their places while the hero is near, and brings the vehicle that is
 * asked for into his garage. A group's routine gives its places the hero and then looks at them in
 * turn; a place takes its vehicle from the pool when he comes within range and may hide it or put
 * it away when he is not. The pool calls the place back when the vehicle is returned, and that
 * starts the delay before the next one. The garage sensor keeps a list of the vehicles inside from
 * its trigger events, and its slow update tries a waiting request again until the garage is clear.
 */
#include "game/vehicles/interaction/parking.h"

#include "game/core/util/helper.h"
#include "game/core/world/respawner.h"
#include "game/hero/player/player.h"
#include "game/ui/map/map_marks.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

RunStatic<Ref<GameHeroGarageSensor>> garageSensor;

bool HoldsHero(const SceneObject& object) {
    return CharacterInteractionController::Instance()->Player()->Object().IsWithin(object);
}

}  // namespace

// The pose is taken before anything moves the object: the object later follows the vehicle, and
// then only this copy tells where the next one must stand.
void VehiclePoint::OnCreate() {
    _markForMiniMap = Get<GameMarkMiniMap>();
    home = Object().WorldPose();
    ShowMark(false);
}

void VehiclePoint::OnStart() {
    time = Clock::Now();
    Restart(markDue, ShowMarkWhenDue());
}

void VehiclePoint::CheckUpdate() {
    if (!CheckDistanceSpawn()) {
        // A hidden vehicle no longer sees itself leave the active sectors, as a shown one does: unless it is
        // taken away here, every place the hero has passed would keep its vehicle out of the pool for good.
        if (controlledObject && controlledObject != CharacterInteractionController::Instance()->LastDrivableVehicle &&
            !controlledObject->TakeAwayIfFar())
            controlledObject->Object().SetActive(false);
    } else if (DelayIsOver() && !isSpawn) {
        // ShowMark ignores a call that changes nothing, so the mark goes off first to make the
        // call after the spawn a real change. isSpawn stays true until the pool takes the vehicle
        // back, which keeps later looks out of this branch.
        ShowMark(false);
        isSpawn = true;
        Spawn();
        ShowMark(true);
    } else if (DelayIsOver() && controlledObject) {
        // Undoes the hiding above once the hero is near again.
        controlledObject->Object().SetActive(true);
    }
}

// Measured from its own object, not from home: while a place with a mark follows its vehicle, it
// counts as near when the vehicle is near.
bool VehiclePoint::CheckDistanceSpawn() const {
    return Distance(Object().Position(), player->Position()) <= kNearDistance;
}

void VehiclePoint::Spawn() {
    if (controlledObject) return;
    controlledObject = Pool().GetFromPool<GameHeroDrivableVehicle>(ObjectPrefab, home.position, home.rotation);
    controlledObject->SetVideoVehicle();
    // Without this call back the place would hold on to a vehicle that the pool may lend
    // elsewhere, and isSpawn would keep it from spawning another.
    Pool().AddBeforeReturnEvent(controlledObject, {this, &VehiclePoint::ForgetVehicle});
    EnableIcon(true);
    if (_markForMiniMap) Restart(following, FollowVehicle());
}

// Clearing controlledObject also ends FollowVehicle, so the object stays at home once it is put
// back there. The delay runs from now: with timeSpawn at 10, a vehicle lost at second 50 can be
// replaced from second 60.
void VehiclePoint::ForgetVehicle(Ref<SceneObject>) {
    controlledObject = nullptr;
    isSpawn = false;
    time = Clock::Now();
    Object().SetPosition(home.position);
    ShowMark(false);
    Restart(markDue, ShowMarkWhenDue());
}

// The mark comes up as soon as a vehicle may spawn, even if the hero is far away and none stands
// there yet.
Routine VehiclePoint::ShowMarkWhenDue() {
    co_await Helper::Wait(timeSpawn);
    ShowMark(true);
}

Routine VehiclePoint::FollowVehicle() {
    for (; controlledObject; co_await EndOfFrame()) Object().SetPosition(controlledObject->Object().Position());
}

void VehiclePoint::ShowMark(bool shown) const {
    if (!_markForMiniMap || _markForMiniMap->Enabled() == shown) return;
    _markForMiniMap->SetEnabled(shown);
    EnableIcon(shown);
}

// The mark may have no icon drawn yet, so both are tested.
void VehiclePoint::EnableIcon(bool value) const {
    if (_markForMiniMap && _markForMiniMap->drawedIcon) _markForMiniMap->drawedIcon->SetActive(value);
}

bool VehiclePoint::CheckRayCast() const {
    return Physics::CastBox({Object().Position()}, box, kForward, 1, layer).has_value();
}

bool VehiclePoint::CheckRayCast2() const {
    // Passes neither a length nor a layer, unlike the test above, so the defaults of CastBox
    // decide how far and at what it looks.
    const auto hit = Physics::CastBox({Object().Position()}, box, -kUp);
    if (!hit) {
        Log::Error("Không có vật thể nằm dưới box!");
        return false;
    }
    const auto text = [](Vec3 v) { return Format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
    Log::Info("Có vật thể nằm dưới box!");
    Log::Error("Vật thể va chạm: {}", hit->Object().Name());
    Log::Error("Vị trí va chạm: {}", text(hit->point));
    Log::Error("Pháp tuyến của bề mặt va chạm: {}", text(hit->normal));
    return false;
}

// The hero must be handed over before the routine starts, because every look measures the distance
// to him.
void SpecialVehiclePoint::OnStart() {
    for (const Ref<VehiclePoint>& point : VehiclePoints) point->Init(player);
    StartRoutine(DelayUpdate());
}

Routine SpecialVehiclePoint::DelayUpdate() {
    constexpr float kPeriod = 3;
    for (float spent = 0;;) {
        // A look that is spread over physics steps takes time itself: if it took 0.5 s, the next
        // wait is 2.5 s.
        co_await (spent > 0 ? Wait(kPeriod - spent) : Helper::Wait(kPeriod));  // The looks keep to their period.
        const float start = Clock::Now();
        int acted = 0;
        for (const Ref<VehiclePoint>& point : VehiclePoints) {
            // Tested before a place is looked at, so places that do nothing cause no wait. Seven
            // places that all act are done as 2, 2, 2 and 1, with three waits between.
            if (acted == kMostActsPerStep) {
                co_await NextStep();
                acted = 0;
            }
            // Kept from before the look, since CheckUpdate can replace or clear the place's own
            // reference.
            const Ref<GameHeroDrivableVehicle> held = point->controlledObject;
            const bool shown = held && held->Object().ActiveSelf();
            point->CheckUpdate();
            const Ref<GameHeroDrivableVehicle> now = point->controlledObject;
            // A vehicle gained or lost counts as one act, and so does the same vehicle being shown
            // or hidden.
            acted += now != held || (now && now->Object().ActiveSelf() != shown);
        }
        spent = Clock::Now() - start;
    }
}

Ref<GameHeroGarageSensor> GameHeroGarageSensor::Instance() { return *garageSensor; }

void GameHeroGarageSensor::OnCreate() { *garageSensor = this; }

// Disabling drops the request but keeps newVehicle, so an order that was still open is tried again
// here.
void GameHeroGarageSensor::OnEnable() {
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

void GameHeroGarageSensor::OnTriggerEnter(Collider& other) {
    const Ref<GameHeroVehicleSource> source = other.Get<GameHeroVehicleSource>();
    // One entry for each vehicle: the exit removes a single entry, so a second one would outlast
    // it.
    if (source && !Has(enteredVehicles, source)) enteredVehicles.push_back(source);
}

void GameHeroGarageSensor::OnTriggerStay(Collider& other) {
    if (!other.Get<GameHeroVehicleSource>()) garageOccupied = true;
}

void GameHeroGarageSensor::OnTriggerExit(Collider& other) {
    RemoveFirst(enteredVehicles, other.Get<GameHeroVehicleSource>());
}

void GameHeroGarageSensor::SlowUpdate() {
    // One that is put away while inside sends no exit, and may next be lent somewhere else.
    std::erase_if(enteredVehicles, [this](const Ref<GameHeroVehicleSource>& source) {
        return !source || !source->IsLive() ||
               !source->SourceCollider()->WorldBounds().Overlaps(Get<Collider>()->WorldBounds());
    });
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    // Cleared only after the request was tried, so that what stayed inside since the last update
    // counts against it. Whatever is still there sets it again.
    garageOccupied = false;
}

void GameHeroGarageSensor::SpawnNewVehicle(Ref<SceneObject> newVehiclePrefab) {
    newVehicle = newVehiclePrefab;
    if (CheckSpawnAvaible()) {
        // The flag is read before it is cleared below: the last argument is true when no request
        // was waiting, and false when a waiting one is served at last.
        GarageRespawner->SetNewObject(newVehicle, GameRespawnedObjType::None, !spawnRequest);
        newVehicle = nullptr;
        spawnRequest = false;
    } else {
        GarageRespawner->ObjectPrefab = newVehicle;
        // While the sensor is not live no retry is booked; newVehicle is kept, and OnEnable takes
        // it up.
        if (IsLive()) spawnRequest = true;
    }
}

// The respawner's own vehicle is judged first: if the hero is in it, or it is out of the garage,
// the answer is no and nothing is put away. After that each parked vehicle without the hero goes
// to the pool, even if the answer is still no: with two inside and the hero in one, the other is
// returned and the list is not empty.
bool GameHeroGarageSensor::CheckSpawnAvaible() {
    if (const Ref<SceneObject> own = GarageRespawner->GetControlledObject()) {
        if (HoldsHero(*own) || !Has(enteredVehicles, own->Get<GameHeroDrivableVehicle>()->GetVehicleSource()))
            return false;
    }
    if (garageOccupied) return false;
    std::erase_if(enteredVehicles, [](const Ref<GameHeroVehicleSource>& source) {
        return !HoldsHero(source->RootVehicle()->Object()) && Pool().ReturnToPool(source->RootVehicle());
    });
    return enteredVehicles.empty();
}

}  // namespace Veltrane
