/*
 * Defines a template for every row of the vehicle table and then fills the city with them.
 * DefineVehicleContent has to come first, because AddVehicles looks up vehicles, drivers and
 * autopilots by name. Traffic gets baked road maps, lists of what may spawn and the drivers that
 * suit each model. Parked vehicles and the garage are placed from the city plan. The scene needs
 * its hero and HUD before AddVehicles runs, since both are looked up on the way.
 */
#include "content/templates/vehicles/vehicles.h"

#include "content/art/cast/people.h"
#include "content/city/city_plan.h"
#include "content/scenes/layers.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/map.h"
#include "content/screens/theme.h"
#include "content/screens/vehicles/vehicle_controls.h"
#include "content/templates/combat/npcs.h"
#include "content/templates/hero/hero.h"
#include "content/templates/vehicles/chassis.h"
#include "game/core/world/respawner.h"
#include "game/quests/cutscenes/fly_intro.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/map/map_marks.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/interaction/lane_driver.h"
#include "game/vehicles/interaction/parking.h"
#include "game/vehicles/traffic/road_graph.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Content {
namespace {

using namespace LayerSets;
using Is = GameHeroVehicleList;
using Models = std::vector<GameHeroVehicleList>;

constexpr float kJunctionKmh = 24;

// A model listed twice goes into the spawn list twice: the hatchback has 2 of the 15 entries, the
// van 1.
const Models kTraffic = {Is::Hatchback, Is::Hatchback, Is::Sedan,     Is::Sedan,   Is::Coupe,
                         Is::Muscle,    Is::Wagon,     Is::Pickup,    Is::Van,     Is::Offroader,
                         Is::Taxi,      Is::Taxi,      Is::Limousine, Is::Cruiser, Is::Superbike};

Ref<GameHeroDrivableVehicle> VehicleOf(Is model) { return VehicleTemplate(model).Get<GameHeroDrivableVehicle>(); }

// The default takes in the car, police, robot and hero builds. A new build without a case would
// quietly become a car too.
void BuildVehicle(SceneObject& root, const VehicleSpec& spec) {
    switch (spec.build) {
        case VehicleBuild::Motorcycle: return BuildMotorcycle(root, spec);
        case VehicleBuild::Bicycle: return BuildBicycle(root, spec);
        case VehicleBuild::Helicopter: return BuildHelicopter(root, spec);
        case VehicleBuild::Tank: return BuildTank(root, spec);
        case VehicleBuild::Mech: return BuildMech(root, spec);
        default: return BuildCar(root, spec);
    }
}

/// Lays the network out as nodes, which are needed only until they have been baked.
GameRoadMap1& BakeMap(std::string name, const City::Network& network, float spacer, int lanes, float lift) {
    // The scaffold only carries the nodes while they are baked. The name is copied here because
    // the finished asset takes it over below.
    SceneObject& scaffold = Library::MakeTemplate(name);
    std::vector<Ref<GameNode1>> nodes;
    for (const City::Network::Node& planned : network.nodes) {
        auto& node = scaffold.AddChild("Node", planned.position + kUp * lift).Add<GameNode1>();
        node.LineCount = lanes;
        if (planned.isJunction) node.SpeedLimit = kJunctionKmh;
        nodes.emplace_back(node);
    }
    // Links are indices and may point to a node further on, so they can be joined only once all
    // the nodes exist. An index beyond the list throws.
    for (size_t i = 0; i < nodes.size(); ++i)
        for (const int link : network.nodes[i].links) nodes[i]->NodeLinks.push_back({nodes.at(link), spacer});
    // Works on the nodes themselves, so it has to come before the points are built from them.
    GameRoadMapPreprocessor::CureNodes(nodes);
    GameRoadMap1& map = Library::MakeAsset<GameRoadMap1>(std::move(name));
    map.m_Details = GameRoadMapPreprocessor::PrebuildRoadPoints(nodes);
    // The node references die here; only the baked points live on in the map.
    scaffold.DestroyNow();
    return map;
}

// Pairs one kind of driver with the models it may be given. Driver must be the component that the
// named gear template carries. Each call makes new lists, so changing one leaves the others alone.
template <class Driver>
GameSpawnVehicleList& SpawnList(std::string_view driver, const Models& models) {
    auto& list = Library::MakeAsset<GameSpawnVehicleList>();
    list.m_AutoPilotPrefab = GearTemplate(driver).Get<Driver>();
    list.m_VehicleList = Library::MakeAsset<GameCarList>();
    for (const Is model : models) list.m_VehicleList->Add(VehicleOf(model));
    return list;
}

// Gives every look the same weight and then scales them to a whole: four looks come out at a
// quarter each. The function passed in decides whether the mix holds seated drivers or people on
// foot.
GamePrefabDistribution1 EvenMix(std::span<const std::string_view> looks, SceneObject& (*templateOf)(std::string_view)) {
    GamePrefabDistribution1 mix;
    for (const std::string_view look : looks) mix.Chances.push_back({templateOf(look), 1});
    return mix.Normalize();
}

// Decides who may sit in which model. The default driver is there for models that have no entry.
GameVehicleDriversInWeight& AddDrivers(SceneObject& object) {
    constexpr std::string_view kCabbie[] = {"Cabbie"};
    auto& drivers = object.Add<GameVehicleDriversInWeight>();
    drivers.DefaultDriver = DriverSeatTemplate(Looks::kCivilians[0]).Get<GameHeroDummyDriver>();
    const auto assign = [&](const Models& models, std::span<const std::string_view> looks) {
        for (const Is model : models)
            drivers.VehicleDistributions.push_back({VehicleOf(model), EvenMix(looks, DriverSeatTemplate)});
    };
    assign({Is::Taxi}, kCabbie);
    assign({Is::Patrol, Is::Trooper, Is::Interceptor, Is::Juggernaut}, Looks::kPolice);
    assign({Is::Truck, Is::Scout}, Looks::kMilitary);
    // This list holds the taxi too, so it gets a second entry with ordinary civilians. Keep this
    // call last, so that the cabbie's entry stays ahead of it.
    assign(kTraffic, Looks::kCivilians);
    return drivers;
}

void AddTraffic() {
    const City::Plan& plan = City::ThePlan();
    SceneObject& root = SceneObject::Create("Traffic");
    auto& traffic = root.Add<GameTrafficControl>();
    traffic.FlyIntro = Scenes::FindFirst<FlyIntro>(Search::All);
    // A lane lies above its points, and a driver measures from his vehicle's origin, which here is on the ground.
    traffic.m_RoadMapCars = BakeMap("Lanes", plan.lanes, City::kLaneSpacer, 1, -GameTrafficControl::LinePointUpShift);
    traffic.m_RoadMapPedestrian = BakeMap("Sidewalks", plan.sidewalks, 0.2f, 2, 0);
    traffic.OffsetFromCrossRoadPoint = 4;
    traffic.CollisionDetectionLayes = LayerBit(kBigDynamic) | LayerBit(kCharacter);
    traffic.humanPointOffset = kUp * 0.05f;
    traffic.VehicleDriversWeight = AddDrivers(root);

    traffic.m_CitizenSpawnVehicles = SpawnList<GameTrafficDriverOk>("LaneDriver", kTraffic);
    // The order counts: the lists climb from a lone patrol car to the Juggernaut, which needs the
    // tank autopilot because that one has a gunner.
    traffic.m_CopsSpawnList.m_Details = {
        SpawnList<GameAutopilot>("PoliceAutopilot", {Is::Patrol}),
        SpawnList<GameAutopilot>("PoliceAutopilot", {Is::Patrol, Is::Trooper}),
        SpawnList<GameAutopilot>("PoliceAutopilot", {Is::Trooper, Is::Interceptor}),
        SpawnList<GameAutopilot>("PoliceAutopilot", {Is::Interceptor, Is::Scout, Is::Truck}),
        SpawnList<GameAutopilot>("TankAutopilot", {Is::Juggernaut})};
    traffic.CopsSpawnCooldown = 8;
    traffic.TransformerAutopilotPrefab = GearTemplate("RobotAutopilot").Get<GameHeroTransformerAutopilot>();
    traffic.TransformerVehiclesPrefab = {VehicleOf(Is::Prowler), VehicleOf(Is::Scrapper)};
    // Fifteen minutes, in seconds.
    traffic.TransformerSpawnCooldown = 15 * 60;

    traffic.CiviliansWeightPoints = root.AddChild("CrowdMarkers");
    // People on foot, not seats, so the mix is made from NpcTemplate.
    for (const City::Place place : {City::Place::HeroStart, City::Place::Docks, City::Place::Beach})
        traffic.CiviliansWeightPoints->AddChild("Crowd", plan.At(place).position)
            .Add<GameCivilianWeightObj>()
            .Distribution = EvenMix(Looks::kCivilians, NpcTemplate);
}

/// What a kind of place holds, in turn, and its icon on the map. Ordinary cars are not marked.
struct ParkingStock {
    Models models;
    std::string_view icon;
};

// The order of the models is the order in which the spots of that kind are filled. Leaving out the
// icon keeps a kind off the map.
ParkingStock StockOf(City::ParkingKind kind) {
    using enum City::ParkingKind;
    switch (kind) {
        case Car:
            return {{Is::Coupe, Is::Sedan, Is::Hatchback, Is::Pickup, Is::Muscle, Is::Wagon, Is::Offroader, Is::Van}};
        case Police: return {{Is::Patrol, Is::Trooper}};
        case Army: return {{Is::Truck, Is::Scout}};
        case Motorcycle: return {{Is::Superbike, Is::Cruiser}, VehicleIcons::kMotorcycle};
        case Bicycle: return {{Is::Bicycle}, VehicleIcons::kBicycle};
        case Helicopter: return {{Is::Helicopter}, VehicleIcons::kHelicopter};
        case Tank: return {{Is::Tank}, VehicleIcons::kTank};
        case Mech: return {{Is::Strider, Is::Bigfoot, Is::Spider}, VehicleIcons::kMech};
    }
    // Every kind needs a case above. One that ended up here would have no models, and
    // AddParkedVehicles divides by their number.
    return {};
}

// Sets out spawn points, not vehicles: each point holds a template and the group holds the points
// along with the player.
void AddParkedVehicles() {
    SceneObject& root = SceneObject::Create("ParkedVehicles");
    auto& group = root.Add<SpecialVehiclePoint>();
    group.player = Scenes::At(HeroPaths::kHero);
    std::map<City::ParkingKind, size_t> placed;
    for (const City::Parking& parking : City::ThePlan().parking) {
        const ParkingStock stock = StockOf(parking.kind);
        // Each kind has its own count, which starts at 0, so the models take turns: the mech spots
        // get Strider, Bigfoot, Spider and then Strider again.
        const Is model = stock.models[placed[parking.kind]++ % stock.models.size()];
        // A mech is turned half round from the planned yaw, so 90 becomes 270.
        const float yaw = parking.spot.yaw + (parking.kind == City::ParkingKind::Mech ? 180 : 0);
        SceneObject& spot =
            root.AddChild(Format("Parked{}", EnumName(model)), parking.spot.position, Quat::FromYaw(yaw));
        if (!stock.icon.empty()) {
            auto& mark = AddMapMark(spot, MapSymbol::Vehicle);
            mark.IconImage = Theme::Medallion(stock.icon, Theme::kCard);
            mark.IconScale = 19;
        }
        auto& point = spot.Add<VehiclePoint>();
        point.ObjectPrefab = VehicleTemplate(model);
        point.timeSpawn = 1;
        point.layer = LayerBit(kBigDynamic);
        group.VehiclePoints.emplace_back(point);
    }
}

void AddGarage() {
    const City::Spot& slot = City::ThePlan().At(City::Place::GarageSlot);
    SceneObject& garage = SceneObject::Create("Garage");
    garage.SetPose(slot.position, Quat::FromYaw(slot.yaw));
    AddMapMark(garage, MapSymbol::Garage);
    SceneObject& bay = garage.AddChild("Bay");
    bay.SetLayer(kGarageSensor);
    // Raised by half its height of 3, so the box stands on the ground.
    bay.Add<BoxCollider>(Vec3{3.4f, 3, 6.5f}, kUp * 1.5f).SetTrigger();
    auto& respawner = garage.AddChild("Respawner").Add<GameControlableObjRespawner>();
    respawner.RespawnTime = 20;
    // Starts switched off, and the garage sensor is given the reference to it.
    respawner.Object().SetActive(false);
    bay.Add<GameHeroGarageSensor>().GarageRespawner = respawner;
    Hud::Mode().garage = bay;
}

}  // namespace

// Must run before AddVehicles, which asks for these templates by name.
void DefineVehicleContent() {
    DefineWreckage();
    DefineControllers();
    DefineVehicleGuns();
    DefineDrivers();
    // The builder keeps a reference to the row after the loop has ended, which works because the
    // rows live in a static table.
    for (const VehicleSpec& spec : VehicleSpecs())
        Library::DefineTemplate("Vehicles/" + spec.Name(), [&spec](SceneObject& root) { BuildVehicle(root, spec); });
}

// Both interaction components go on one object and are linked before the controls are added, as
// those are handed the finished component.
void AddVehicles() {
    SceneObject& link = SceneObject::Create("VehicleInteraction");
    auto& getIn = link.Add<GetInValidate>();
    getIn.playerInteractionsManager = link.Add<CharacterInteractionController>();
    AddVehicleControls(getIn);
    AddTraffic();
    AddParkedVehicles();
    AddGarage();
}

}  // namespace Content
