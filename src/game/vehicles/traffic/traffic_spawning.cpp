/*
 * Fills the road maps with vehicles and pedestrians at a given map point. A vehicle spawn first
 * chooses prefabs, then looks for a lane with a free start, and only then takes objects from the
 * pool, so a blocked point changes no slot count. The component found on the pooled driver decides
 * its treatment: transformer autopilot, police autopilot or ordinary traffic driver. Clean-up is
 * tied to events that run before an object's return to the pool. The star count refreshed while
 * choosing a vehicle is also read by pedestrian spawns.
 */
#include "game/combat/factions/factions_control.h"
#include "game/combat/factions/relations.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/quiet_brains.h"
#include "game/combat/npc/smart_brain.h"
#include "game/core/util/helper.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/transformer.h"
#include "game/ui/hud/game_mode.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/interaction/lane_driver.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane::inline GameTraffic {
namespace {

/// Out of 1,000: how often the list for five stars is used rather than that for four, and the first list of people.
constexpr int kTopListRate = 700, kFirstPeopleRate = 700;
constexpr int kTopStars = 5;

/// Has `rider` go back to the pool with the vehicle, if it is still aboard then.
void ReturnWith(GameHeroDrivableVehicle& vehicle, const Ref<SceneObject>& rider) {
    // The parent is compared when the event runs, not when it is added, so a rider who has since
    // been moved out of the vehicle is left alone.
    Pool().AddBeforeReturnEvent(vehicle, [rider](Ref<SceneObject> returned) {
        if (rider && rider->Parent() == returned) Pool().ReturnToPool(rider);
    });
}

}  // namespace

// More than a query: it refreshes `currStarsCount` and `maxCopsVehicle`, which `HandOver` and the
// pedestrian spawn read later. If `CopsPerStar` were 2, three stars would cap police vehicles at
// 6; at zero stars the answer is false whatever the timers say.
bool GameTrafficControl::CheckCopsSpawn() {
    const float relation = GameHeroFactionsControl::Instance()->GetPlayerRelationsValue(GameHeroFaction::Police);
    currStarsCount = GameCharRelations::StarsOf(relation);
    maxCopsVehicle = CopsPerStar * currStarsCount;
    return currStarsCount > 0 && Clock::Now() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle && currentTransformersCount < kTransformerBurst;
}

GameTrafficControl::VehicleChoice GameTrafficControl::ChooseVehicle() {
    const bool cooledDown =
        deffTransformerSpawnTime >= 1 && Clock::Now() - lastTransformerSpawnTime > TransformerSpawnCooldown;
    // Asked before the transformer branch, since both results carry the answer: a transformer
    // chosen while police are due joins the police faction in `HandOver`.
    const bool police = CheckCopsSpawn();
    // The area lifts the cooldown but not the burst limit.
    if ((GameFastSpawnArea::PlayerInArea() || cooledDown) && currentTransformersCount < kTransformerBurst)
        return {Random::Pick(TransformerVehiclesPrefab), TransformerAutopilotPrefab, police, true};

    Ref<GameSpawnVehicleList> list = m_CitizenSpawnVehicles;
    if (police) {
        // At five stars about 3 draws in 10 fall back to the list for four; at three stars no draw
        // is made and the list for three is used.
        const bool stepsDown = currStarsCount >= kTopStars && !Helper::RandomResult_1000(kTopListRate);
        list = m_CopsSpawnList.GetListByStar(stepsDown ? kTopStars - 1 : currStarsCount);
    }
    return {list->m_VehicleList->GetRandomVehicle(), list->m_AutoPilotPrefab, police, false};
}

std::optional<GameTrafficControl::Start> GameTrafficControl::FindFreeLane(GameRoadMapPoint1& from,
                                                                          GameRoadMapPoint1& to, bool sidewalk,
                                                                          float radius) const {
    // Lanes count from 1. The walk starts at a random one and wraps, so with three lanes and a
    // start at 2 it tries 2, 3, 1, and gives up after one round.
    int lane = Random::Int(1, from.LineCount + 1);
    for (int tried = 0; tried < from.LineCount; ++tried, lane = lane % from.LineCount + 1) {
        const LaneSegment segment = sidewalk ? CalcTargetSidewalkPoint(m_RoadMapPedestrian, &from, &to, lane)
                                             : CalcTargetPoint(m_RoadMapCars, &from, &to, lane);
        // Only the start of the segment is tested; what stands further along the lane does not
        // matter.
        if (!Physics::AnyInSphere(segment.start, radius, Physics::Solids(CollisionDetectionLayes)))
            return Start{&from, &to, lane, segment};
    }
    return {};
}

bool GameTrafficControl::SpawnVehicleAtPoint(GameRoadMapPoint1& point) {
    if (point.links.empty()) return false;
    const DiceScope ownDice(OwnDiceOf(point, false));
    GameRoadMapPoint1& target = *BestDestinationPoint(m_RoadMapCars, &point);
    // The vehicle comes before the lane because its length is the radius kept clear: a `MaxLength`
    // of 5 needs 5 units free all round the start.
    const VehicleChoice choice = ChooseVehicle();
    const std::optional<Start> start =
        FindFreeLane(point, target, false, choice.vehicle->VehicleSpecificPrefab->MaxLength);
    if (start) SpawnVehicle(choice, *start);
    return start.has_value();
}

void GameTrafficControl::SpawnVehicle(const VehicleChoice& choice, const Start& start) {
    const Ref<GameHeroDrivableVehicle> vehicle = Pool().GetFromPool(choice.vehicle, start.segment.start);
    vehicle->Object().SetParent(Object());
    spawnedVehicle.push_back(vehicle);
    const auto strikeOff = [self = Self(this), vehicle](Ref<SceneObject>) {
        RemoveFirst(self->spawnedVehicle, vehicle);
        --self->currentVehicleCount;
    };
    Pool().AddBeforeReturnEvent(vehicle, {this, strikeOff});

    const Pose mount = vehicle->VehiclePoints.TrafficDriverPosition->WorldPose();
    SceneObject& driver = *Pool().GetFromPool(choice.driver->Object(), mount.position, mount.rotation);
    EnrolDriver(driver, *vehicle);
    driver.SetParent(vehicle->Object());
    // A transformer gets nobody in the seat; the other kinds get a dummy, whose faction the
    // vehicle takes on.
    if (!driver.Get<GameHeroTransformerAutopilot>()) SeatDriver(*vehicle, choice.vehicle);
    ReturnWith(*vehicle, driver);
    // Pooled vehicles are used again, so the faction is cleared on return, except while
    // `CurrentDriver` is still set.
    Pool().AddBeforeReturnEvent(vehicle, [vehicle](Ref<SceneObject>) {
        if (!vehicle->CurrentDriver) vehicle->GetVehicleStatus()->Faction = GameHeroFaction::NoneFaction;
    });
    // Turned after driver and dummy are attached, so that they turn along, and before `HandOver`
    // sets the driver going.
    vehicle->Object().Face(start.segment.end - start.segment.start);
    HandOver(driver, *vehicle, choice, start);
}

/// Counts an autopilot, and has any kind of driver tidy up when it goes back to the pool.
void GameTrafficControl::EnrolDriver(SceneObject& driver, GameHeroDrivableVehicle& vehicle) {
    // `HandOver` tests the kinds in this same order; keep the two in step, or a driver could take
    // one kind of slot and start as another.
    if (const Ref<GameHeroTransformerAutopilot> robot = driver.Get<GameHeroTransformerAutopilot>()) {
        // The vehicle gets the maximum health of its robot prefab: a robot with 500 makes a
        // vehicle with 500 of 500.
        const float health =
            vehicle.Get<GameCarTransformer>()->NPCRobotPrefab->Get<GameHeroHumanoidStatusNPC>()->Health->Max;
        vehicle.GetVehicleStatus()->Health->Setup(health, health);
        TakeTransformerVehicleSlot();
        Pool().AddBeforeReturnEvent(robot, {this, [self = Self(this), robot](Ref<SceneObject>) {
                                                self->FreeTransformerVehicleSlot();
                                                robot->DeInit();
                                            }});
    } else if (const Ref<GameAutopilot> cop = driver.Get<GameAutopilot>()) {
        TakeCopVehicleSlot();
        const auto dismiss = [self = Self(this), cop](Ref<SceneObject>) {
            // A slot is freed here only for a living cop still in the vehicle. One who has got out
            // goes through `ChangeDropedCopKillEvent` instead, and for a killed one this handler
            // leaves the count alone.
            if (!cop->DriverWasKilled) cop->DriverExit ? cop->ChangeDropedCopKillEvent() : self->FreeCopVehicleSlot();
            cop->DeInit();
        };
        Pool().AddBeforeReturnEvent(cop, {this, dismiss});
    } else {
        // Whatever has neither autopilot must carry a `GameTrafficDriverOk`; both this event and
        // `HandOver` count on it.
        Pool().AddBeforeReturnEvent(driver,
                                    [](Ref<SceneObject> returned) { returned->Get<GameTrafficDriverOk>()->DeInit(); });
    }
}

void GameTrafficControl::SeatDriver(GameHeroDrivableVehicle& vehicle,
                                    const Ref<GameHeroDrivableVehicle>& vehicleTemplate) const {
    const Ref<GameHeroDummyDriver> seat =
        TakeMounted(VehicleDriversWeight->GetVehicleDriver(vehicleTemplate), vehicle.Object());
    ReturnWith(vehicle, seat->Object());
    seat->InitDriver(vehicle);
    vehicle.GetVehicleStatus()->Faction = seat->DriverStatus->Faction;
}

void GameTrafficControl::HandOver(SceneObject& driver, GameHeroDrivableVehicle& vehicle, const VehicleChoice& choice,
                                  const Start& start) {
    if (const Ref<GameHeroTransformerAutopilot> robot = driver.Get<GameHeroTransformerAutopilot>()) {
        vehicle.GetVehicleStatus()->Faction = choice.police ? GameHeroFaction::Police : GameHeroFaction::Transformer;
        robot->InitChase(vehicle.MainRigidbody());
        // Only a choice from the transformer branch of `ChooseVehicle` can restart the cooldown
        // here, and only once the burst is full. The newcomer has already taken its slot in
        // `EnrolDriver`.
        if (choice.burst && currentTransformersCount >= kTransformerBurst) ResetTransformersSpawnTime();
    } else if (const Ref<GameAutopilot> cop = driver.Get<GameAutopilot>()) {
        cop->InitChase(vehicle.MainRigidbody());
        // The cooldown starts when the cap is reached, not at each cop: with a cap of 4, the first
        // three leave the time alone and the fourth sets it.
        if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = Clock::Now();
    } else {
        driver.Get<GameTrafficDriverOk>()->Init(m_RoadMapCars, vehicle.MainRigidbody(),
                                                vehicle.VehiclePoints.TrafficDriverPosition, start.from, start.to,
                                                start.lane);
    }
}

bool GameTrafficControl::SpawnPedestrtianAtPoint(GameRoadMapPoint1& point) {
    constexpr float kElbowRoom = 2;
    using Brain = GameBaseNPCCore::NPCControllerType;
    if (point.links.empty()) return false;
    const DiceScope ownDice(OwnDiceOf(point, true));
    const auto start = FindFreeLane(point, *BestDestinationPoint(m_RoadMapPedestrian, &point), true, kElbowRoom);
    if (!start) return false;

    const GameMode& scene = *GameMode::Instance();
    // Uses the star count from the last vehicle choice. With no stars the second test is not run.
    const bool hostile = currStarsCount > 0 && scene.GetRandomPrefab();
    const auto& people = Helper::RandomResult_1000(kFirstPeopleRate) ? scene.monsterPrefabs : scene.npcPrefabs;
    const auto npc = Pool().GetFromPool<GameBaseNPCCore>(Random::Pick(people), start->segment.start + humanPointOffset);
    ListNpc(npc);
    Pool().AddBeforeReturnEvent(npc, {this, [self = Self(this)](Ref<SceneObject>) { self->FreePedestrianSlot(); }});
    npc->WaterSensor->Reset();
    npc->Object().SetParent(Object());

    if (hostile ||
        GameHeroFactionsControl::Instance()->GetPlayerRelations(npc->StatusNpc->Faction) == GameHRelations::Hostile) {
        // Without a smart brain the NPC gets no target, yet it stays and counts as spawned.
        if (const Ref<GameSmartHumanoidManager> brain = npc->BecomeSmart()) {
            brain->AddTarget(CharacterInteractionController::Instance()->Player());
            brain->InitBackToDummyLogic();
        }
    } else {
        const auto brain = npc->ChangeController(Brain::Pedestrian).As<GamePedestrianHumanoidManager>();
        npc->QuietControllerType = Brain::Pedestrian;
        if (brain) brain->InitPedestrianPath(m_RoadMapPedestrian, start->from, start->to, start->lane);
    }
    return true;
}

}  // namespace Veltrane::inline GameTraffic
