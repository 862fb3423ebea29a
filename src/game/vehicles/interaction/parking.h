#pragma once

#include "game/core/fwd.h"
#include "game/core/timing/timers.h"
#include "game/ui/fwd.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// A place where a vehicle stands ready. It is spawned when the hero first comes near, and hidden while he is far;
/// once it lies outside the active sectors too it goes back to the pool, to be spawned again when he returns.
class VehiclePoint : public Component {
public:
    static constexpr float kNearDistance = 100;

    float timeSpawn = 10;  ///< Seconds after its start before it may spawn, and after a loss before it spawns again.
    LayerMask layer = 0;
    Vec3 box = kOne;  ///< Half the size of its box tests.
    Ref<SceneObject> ObjectPrefab;

    bool isSpawn = false;
    Ref<GameHeroDrivableVehicle> controlledObject;

    void Init(Ref<SceneObject> hero) { player = hero; }
    void CheckUpdate();
    bool CheckDistanceSpawn() const;
    void Spawn();
    void EnableIcon(bool value) const;
    /// Whether something is within a metre north of its box.
    bool CheckRayCast() const;
    /// Logs what lies below its box, and always answers false.
    bool CheckRayCast2() const;

private:
    void OnCreate() override;
    void OnStart() override;

    bool DelayIsOver() const { return timeSpawn <= Clock::Now() - time; }
    void ShowMark(bool shown) const;
    void ForgetVehicle(Ref<SceneObject> returned);
    /// A city has many places and few of them are busy, so each waits in a routine rather than looking every frame.
    Routine ShowMarkWhenDue();
    Routine FollowVehicle();

    Ref<SceneObject> player;
    float time = 0;
    Pose home;  ///< Its own object follows the vehicle, for that carries the map mark.
    Ref<GameMarkMiniMap> _markForMiniMap;
    RoutineHandle markDue, following;
};

/// Looks after a group of places every three seconds. A fast drive brings a dozen places near, and leaves as many
/// behind, between two looks; a vehicle taken, shown, hidden or put away costs about as much as a whole frame of the
/// drive, so the places after the first few that do any of that wait for the next physics steps, a few at a time.
class SpecialVehiclePoint : public Component {
public:
    Ref<SceneObject> player;
    std::vector<Ref<VehiclePoint>> VehiclePoints;

    static constexpr int kMostActsPerStep = 2;

private:
    void OnStart() override;
    Routine DelayUpdate();
};

inline namespace GameCheckVehicle {

/// The trigger of the hero's garage. It brings out the vehicle that is asked for as soon as the garage is free.
class GameHeroGarageSensor : public Component {
public:
    Ref<GameControlableObjRespawner> GarageRespawner;

    static Ref<GameHeroGarageSensor> Instance();

    void SpawnNewVehicle(Ref<SceneObject> newVehiclePrefab);
    /// As a side effect it takes away the parked vehicles in it.
    bool CheckSpawnAvaible();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { spawnRequest = false; }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SlowUpdate();

    std::vector<Ref<GameHeroVehicleSource>> enteredVehicles;
    GameSlowUpdateCore slowUpdateProc{{this, &GameHeroGarageSensor::SlowUpdate}, 1};
    bool garageOccupied = false;  ///< By something other than a vehicle, in the last second.
    bool spawnRequest = false;
    Ref<SceneObject> newVehicle;
};

}  // namespace GameCheckVehicle
}  // namespace Veltrane
