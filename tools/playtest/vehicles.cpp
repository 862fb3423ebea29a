/*
 * Reports the hero's vehicle and a summary of the traffic as JSON, and offers commands that bring
 * both into a wanted condition. One Describe overload covers a single vehicle and serves both the
 * state and the traffic listing; the other walks the spawned vehicles once and gathers counts and
 * extremes. Nearly everything is computed afresh, except the starting headings of the lane
 * drivers, which persist between reports so that a turn can be recognised. Commands on the hero's
 * vehicle reach it through Chosen and need one to be there.
 */
#include "driver.h"
#include "engine/audio/speaker.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/quiet_brains.h"
#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/core/world/sector_grid.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/player/player.h"
#include "game/live/ads/help_offers.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/controllers/car_controller.h"
#include "game/vehicles/controllers/police_siren.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/interaction/lane_driver.h"
#include "game/vehicles/traffic/traffic_control.h"

// The state of the hero's vehicle and of the traffic, and the set-up commands for both.

namespace Playtest {
namespace {

using Vehicle = Ref<GameHeroDrivableVehicle>;

/// The one on offer, driven or last left.
Vehicle Chosen() {
    // Null both when there is no interaction controller and when no vehicle has been set. The
    // state source allows for that; the commands dereference the result, so they need a vehicle on
    // offer, driven or last left.
    const Ref<CharacterInteractionController> interaction = CharacterInteractionController::Instance();
    return interaction ? interaction->LastDrivableVehicle : nullptr;
}

Player& TheHero() { return *CharacterInteractionController::Instance()->Player(); }

Json Describe(const GameHeroDrivableVehicle& vehicle) {
    const SceneObject& object = vehicle.Object();
    const GameHeroVehicleStatus& status = *vehicle.GetVehicleStatus();
    // Null for a vehicle whose controller is not a car's. Such a vehicle still gets every key,
    // with gear 0 and brakeLights false.
    const Ref<GameCarManager> car = vehicle.controller.As<GameCarManager>();
    const Ref<GameCarSpecific> part = car ? car->VehicleSpecific.As<GameCarSpecific>() : nullptr;
    const Ref<GameHeroDummyDriver> seat = vehicle.DummyDriver;
    Json state;
    state.Set("name", std::string(EnumName(vehicle.VehicleSpecificPrefab->Name)));
    state.Set("active", object.Active());
    state.Set("position", ToJson(object.Position()));
    state.Set("yaw", ToJson(Heading(object.Forward())));
    state.Set("roll", ToJson(TurnBetween(0, object.Angles().z)));
    // The height of the vehicle's up axis: 1 on its wheels, 0 on its side, -1 on its roof. The
    // traffic summary counts values below 0.5 as overturned, which is a tilt of more than 60
    // degrees.
    state.Set("upright", ToJson(object.Up().y));
    state.Set("kmh", ToJson(vehicle.Speed()));
    state.Set("health", ToJson(status.Health->Current));
    state.Set("smoke", std::string(EnumName(status.CurrentSmokeState())));
    state.Set("burning", status.IsBurning());
    state.Set("sunk", vehicle.DeepInWater);
    state.Set("engine", vehicle.controller && vehicle.controller->EngineEnabled());
    state.Set("gear", car ? car->Gear() : 0);
    // The first taillight stands for all of them.
    state.Set("brakeLights", part && part->Taillights.at(0)->Active());
    // This describes the dummy in the seat, while "driver" below describes CurrentDriver; the two
    // are separate links and may differ.
    state.Set("npcDriver", !seat ? "none" : seat->DriverDead ? "dead" : "alive");
    state.Set("driver", !vehicle.CurrentDriver ? "none" : vehicle.CurrentDriver->IsPlayer() ? "hero" : "npc");
    return state;
}

/// Away from the ends of its link, where it may be turning: whether it drives left of the road's middle.
bool IsLeftOfItsRoad(const GameTrafficDriverOk& driver, Vec3 position) {
    // The slack keeps a vehicle that merely wavers about the middle line from counting.
    constexpr float kClearOfCrossings = 12, kSlack = 0.5f;
    if (!driver.From() || !driver.To()) return false;
    const Vec3 from = driver.From()->Point, to = driver.To()->Point;
    // Both ends are tested, so on a link shorter than 24 no point of the middle line qualifies.
    if (Distance(position, from) < kClearOfCrossings || Distance(position, to) < kClearOfCrossings) return false;
    // Travel crossed with up points left. For a link from (0, 0, 0) to (0, 0, 50) this gives (-1,
    // 0, 0): a car at (-2, 0, 25) scores 2 and is on the left, one at (2, 0, 25) scores -2 and is
    // not.
    const Vec3 left = Cross((to - from).Flat().Normalized(), kUp);
    return Dot(position - from, left) > kSlack;
}

/// People whom their pedestrian brains walk along the sidewalks.
int CountWalkers() {
    constexpr float kWalking = 0.4f;  // m/s
    int count = 0;
    for (const Ref<GameBaseNPCCore>& npc : Scenes::FindAll<GameBaseNPCCore>()) {
        // Only horizontal speed matters, so somebody who falls on the spot is no walker. The
        // rigidbody is tested before its velocity is read.
        count += npc->CurrentController().As<GamePedestrianHumanoidManager>() && npc->NPCRigidbody &&
                 npc->NPCRigidbody->Velocity().Flat().Length() > kWalking;
    }
    return count;
}

/// The way each civilian set out, on which vehicle.
struct Start {
    // Kept beside the heading to tell drives apart, since the same driver object can turn up again
    // on another vehicle.
    Vehicle vehicle;
    Vec3 heading;
};
// Keyed by the driver's address, which is used for lookup only and never dereferenced through the
// map.
RunStatic<std::unordered_map<const GameTrafficDriverOk*, Start>> starts;

/// Whether a civilian now follows a road at right angles to the one on which it set out: it has turned.
bool HasTurned(const GameTrafficDriverOk& driver, const Vehicle& vehicle) {
    if (!driver.From() || !driver.To()) return false;
    const Vec3 heading = (driver.To()->Point - driver.From()->Point).Flat().Normalized();
    // A driver seen for the first time gets an empty entry with a null vehicle. That differs from
    // its real one, so the current road is recorded and the angle comes out as 0.
    Start& start = (*starts)[&driver];
    if (start.vehicle != vehicle) start = {vehicle, heading};  // A new drive of a pooled driver.
    const float angle = AngleBetween(start.heading, heading);
    // Accepts a right angle give or take 30 degrees, so a bend in the road and a U-turn both stay
    // out. The comparison is with the first road, not the previous one: after two right turns the
    // angle is 180 and the driver no longer counts.
    return angle > 60 && angle < 120;
}

Json Describe(const GameTrafficControl& traffic) {
    constexpr float kMovingKmh = 5;
    constexpr float kBackingKmh = -2;
    int moving = 0, overturned = 0, sirens = 0, blocked = 0, stuck = 0, backingOut = 0, tanks = 0, wrongSide = 0,
        turned = 0;
    // These starting values are also what is reported when nothing matches: 10000 means no chaser
    // or no tank, and a tankAim of 180 is the worst aim possible.
    float nearestChaser = 1e4f, nearestTank = 1e4f, tankAim = 180, loudestEngine = 0;
    int engines = 0;
    for (const Vehicle& vehicle : traffic.SpawnedVehicles()) {
        const SceneObject& object = vehicle->Object();
        const Ref<GameHeroPoliceSiren> siren = object.Get<GameHeroPoliceSiren>();
        const Ref<GameTrafficDriverOk> laneDriver = object.GetBelow<GameTrafficDriverOk>();
        moving += vehicle->Speed() > kMovingKmh;
        overturned += object.Up().y < 0.5f;
        sirens += siren && siren->IsWorking();
        blocked += laneDriver && laneDriver->IsRoadBlocked();
        wrongSide += laneDriver && IsLeftOfItsRoad(*laneDriver, object.Position());
        turned += laneDriver && HasTurned(*laneDriver, vehicle);
        if (laneDriver && laneDriver->EngineAudioSource && laneDriver->EngineAudioSource->IsPlaying()) {
            loudestEngine = std::max(loudestEngine, laneDriver->EngineAudioSource->Loudness());
            ++engines;
        }
        const Ref<GameAutopilot> chaser = object.GetBelow<GameAutopilot>();
        // Everything below concerns vehicles with an autopilot, so tanks are counted only if they
        // have one.
        if (!chaser) continue;
        nearestChaser = std::min(nearestChaser, Distance(object.Position(), TheHero().Object().Position()));
        stuck += chaser->IsStacked();
        // A subset of stuck: the vehicle must also be reversing faster than 2 km/h.
        backingOut += chaser->IsStacked() && vehicle->Speed() < kBackingKmh;
        const Ref<GameHeroDrivableTank> tank = vehicle.As<GameHeroDrivableTank>();
        if (!tank) continue;
        ++tanks;
        const Vec3 hero = TheHero().Object().Position();
        nearestTank = std::min(nearestTank, Distance(object.Position(), hero));
        // Both directions are flattened, so the barrel's elevation plays no part and 0 means that
        // it points straight at the hero seen from above. The minimum runs over all these tanks,
        // so it may belong to another one than nearestTank does.
        tankAim =
            std::min(tankAim, AngleBetween(tank->MainGun->Forward().Flat(), (hero - tank->MainGun->Position()).Flat()));
    }
    // Horns are recognised by the name of the sound being played, on any speaker the search finds,
    // not only on those of the traffic.
    const auto horns = Scenes::FindAll<Speaker>();
    const bool honking = std::ranges::any_of(horns, [](const Ref<Speaker>& speaker) {
        return speaker->IsPlaying() && speaker->sound && speaker->sound->Name().starts_with("Klaxon");
    });
    Json state;
    state.Set("vehicles", traffic.Live().vehicles);
    state.Set("pedestrians", traffic.Live().pedestrians);
    state.Set("walkers", CountWalkers());
    state.Set("cops", traffic.Live().cops);
    state.Set("robots", traffic.Live().transformers);
    state.Set("moving", moving);
    state.Set("blocked", blocked);
    state.Set("engines", engines);
    state.Set("loudestEngine", loudestEngine);
    state.Set("overturned", overturned);
    state.Set("sirens", sirens);
    state.Set("honking", honking);
    state.Set("stuck", stuck);
    state.Set("backingOut", backingOut);
    state.Set("nearestChaser", ToJson(nearestChaser));
    state.Set("wrongSide", wrongSide);
    state.Set("turned", turned);
    state.Set("tanks", tanks);
    state.Set("nearestTank", ToJson(nearestTank));
    state.Set("tankAim", ToJson(tankAim));
    return state;
}

const StateSource kVehicleState([](Json& state) {
    const Ref<GameTrafficControl> traffic = GameTrafficControl::Existing();
    if (!traffic) return;
    // With no vehicle chosen the key is still set, to an empty Json, so readers can rely on its
    // presence whenever there is traffic control.
    state.Set("vehicle", Chosen() ? Describe(*Chosen()) : Json());
    state.Set("traffic", Describe(*traffic));
    state.Set("shells", DataManager::Instance()->GameInfoPrefs().numberBulletTank);
    state.Set("rockets", DataManager::Instance()->GameInfoPrefs().numberBulletHelicopter);
    state.Set("wrecks", Count(Scenes::FindAll<GameDestroyedCar>()));
});

const Command kListTraffic("traffic", " (lists the vehicles of the traffic)", [](Driver&, const Args&) {
    for (const Vehicle& vehicle : GameTrafficControl::Instance()->SpawnedVehicles())
        std::puts(Describe(*vehicle).Text().c_str());
});

/// Where the hero stands in the way of a civilian: half the gap that it keeps, ahead of its driver's seat.
Vec3 SpotAhead(const GameHeroDrivableVehicle& vehicle) {
    constexpr float kAhead = 4.5f;
    const SceneObject& mount = *vehicle.VehiclePoints.TrafficDriverPosition;
    // Half of 4.5 is 2.25, measured from the seat and not from the bumper: a seat at z = 10 that
    // faces along z puts the hero at z = 12.25.
    return mount.Position() + mount.Forward() * (kAhead / 2);
}

/// Whether the hero at that spot would be offered no other vehicle, parked or passing, than this one.
bool IsAloneNear(const Vehicle& vehicle, Vec3 spot) {
    // Uses the interaction controller's own distance, so the test follows if that value is
    // changed. The search covers the whole scene, as parked vehicles need not belong to the
    // spawned traffic.
    constexpr float kReach = CharacterInteractionController::distanceForDisableGetIn;
    return std::ranges::none_of(Scenes::FindAll<GameHeroDrivableVehicle>(), [&](const Vehicle& other) {
        return other != vehicle && other->Object().Active() && Distance(other->Object().Position(), spot) < kReach;
    });
}

/// One with a lane driver that is well on its way, of the kind asked for, and with no other vehicle near its way.
Vehicle RollingTraffic(GameHeroGameHeroVehicleType kind) {
    constexpr float kRollingKmh = 20;
    for (const Vehicle& vehicle : GameTrafficControl::Instance()->SpawnedVehicles()) {
        const bool driven = vehicle->Object().GetBelow<GameTrafficDriverOk>() && vehicle->Speed() > kRollingKmh;
        // For a level heading the product is near zero only along the x or z axis. Half a degree
        // off gives about 0.009 and passes; one degree off gives about 0.017 and fails.
        const bool straight = std::abs(vehicle->Object().Forward().x * vehicle->Object().Forward().z) < 0.01f;
        // One that has strayed into a sector that is off is taken back as soon as it is checked.
        const bool kept = GameSectorControl::Instance()->IsInActiveSector(vehicle->Object().Position());
        // IsAloneNear goes last because it searches the whole scene, which the cheaper tests spare
        // for most candidates.
        if (driven && straight && kept && vehicle->GetVehicleType() == kind &&
            IsAloneNear(vehicle, SpotAhead(*vehicle)))
            return vehicle;
    }
    return {};
}

const Command kStopTraffic(
    "stop-traffic", "[Motorbike]  (set-up: puts the hero in the way of a civilian, who stops for him)",
    [](Driver& driver, const Args& args) {
        constexpr float kLimitSeconds = 900;
        // The presence of an argument decides, not its text.
        const auto kind = args.Size() > 0 ? GameHeroGameHeroVehicleType::Motorbike : GameHeroGameHeroVehicleType::Car;
        driver.RunUntil([&] { return static_cast<bool>(RollingTraffic(kind)); }, "traffic of that kind", kLimitSeconds);
        // Searched again because RunUntil reports only that the condition held; no frames run in
        // between, so the match still stands.
        const Vehicle vehicle = RollingTraffic(kind);
        const Vec3 ahead = vehicle->VehiclePoints.TrafficDriverPosition->Forward();
        // Slows the vehicle to 2 m/s before the hero appears. At the 20 km/h or more that it was
        // doing, it would cover the 2.25 m to him in under half a second.
        vehicle->MainRigidbody()->SetVelocity(ahead * 2);
        TheHero().PlaceAt(SpotAhead(*vehicle), Quat::Facing(-ahead.Flat()));
        // Both conditions are needed: the vehicle must have come to rest and also be the one on
        // offer to the hero, or a following command would act on another.
        driver.RunUntil([&] { return Chosen() == vehicle && std::abs(vehicle->Speed()) < 1; }, "its stop", 10);
    });

const Command kHurtVehicle("hurt-vehicle",
                           "DAMAGE [driver]  (set-up: the hero's doing, to the vehicle on offer or driven)",
                           [](Driver& driver, const Args& args) {
                               // A second argument of any kind picks the driver, who must then
                               // exist. The cast gives both branches the common type GameActor, so
                               // a reference to the original is bound and not a copy.
                               GameActor& victim = args.Size() > 1 ? static_cast<GameActor&>(*Chosen()->CurrentDriver)
                                                                   : *Chosen()->GetVehicleStatus();
                               // The hero is passed as the one who deals the damage, in contrast
                               // to wreck-chaser, which passes nobody.
                               victim.OnHit(GaDamageTypeCo::Bullet, TheHero(), args.Number(0),
                                            victim.Object().Position(), {});
                               driver.RunFrames();
                           });

const Command kRepairVehicle(
    "repair-vehicle", " (set-up: the help offer's repair, as after its video, of the vehicle on offer or driven)",
    [](Driver& driver, const Args&) {
        GemHelperAdsControl::Instance()->GetAdsByType(GameHelperAdsType::VehicleRepair)->HelpAccepted();
        driver.RunFrames();
    });

const Command kUndisturbed("undisturbed", " (set-up: no weapon crates and no timed ads from now on)",
                           [](Driver&, const Args&) {
                               Scenes::At("WeaponCrates/Spawner").SetActive(false);
                               // Infinity stays infinite whatever finite time is added or taken
                               // away, so the value cannot run down.
                               Manager::Instance()->curTimeShowInter = kInfinity;
                           });

const Command kRobotCars("robot-cars", " (set-up: a burst of them is due at once)", [](Driver&, const Args&) {
    SceneObject& area = SceneObject::Create("FastSpawnArea");
    // The trigger sphere is centred on the hero, so he is inside it from the start and need not
    // walk in. The area is destroyed again after a delay, so repeated commands do not pile areas
    // up.
    area.SetPosition(TheHero().Object().Position());
    area.Add<SphereCollider>(3.f).SetTrigger();
    area.Add<GameFastSpawnArea>();
    area.DestroyAfter(5);
});

}  // namespace
}  // namespace Playtest
