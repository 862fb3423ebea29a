/*
 * Supplies the parts that vehicle builders share: hull, health, wreck, entry points, camera
 * orbits, wheels, doors and seated skeletons. A builder first makes a part, which FitPart measures
 * and gives its skeletons, then calls FitChassis with the vehicle and that part, and hangs the
 * wheels afterwards. Most measures come from the model's hull boxes and named points, so a changed
 * model moves them along. The gear templates that DefineWreckage registers must exist before
 * FitChassis asks for the smoke.
 */
#include "content/templates/vehicles/chassis.h"

#include "content/art/cast/skeleton.h"
#include "content/art/clips/clips.h"
#include "content/art/effects/effects.h"
#include "content/scenes/layers.h"
#include "content/sound/sounds.h"
#include "content/templates/combat/ordnance.h"
#include "engine/anim/anim_player.h"
#include "engine/physics/wheel.h"
#include "engine/render/view.h"
#include "game/core/keys.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Content {
namespace {

using namespace GameLayers;

constexpr Color kPaints[] = {Color::Hex(0xd8412f), Color::Hex(0x2f6fd8), Color::Hex(0xeeeae0), Color::Hex(0x2b2f3a),
                             Color::Hex(0x2fa58a), Color::Hex(0xf08a24), Color::Hex(0x9aa3b0), Color::Hex(0x7a3fa8),
                             Color::Hex(0x8fc2e8), Color::Hex(0x7d2436), Color::Hex(0x6a9a3a)};

/// From the seat to where somebody stands beside the door, as the clips of getting in and out have it.
constexpr float kSeatToKerb = 1.1f, kElbowRoom = 0.55f;

// Starts from an empty box and not from one at the origin, so the origin counts only if a hull box
// covers it.
Bounds BulkOf(const Model& model) {
    Bounds bulk = Bounds::Empty();
    for (const Bounds& box : model.hull) bulk.Include(box);
    return bulk;
}

SceneObject& AddOnLayer(SceneObject& parent, std::string name, int layer, Vec3 position = {}) {
    SceneObject& child = parent.AddChild(std::move(name), position);
    child.SetLayer(layer);
    return child;
}

void AddHull(SceneObject& object, const Model& model, Engine::Surface surface) {
    for (const Bounds& box : model.hull) object.Add<BoxCollider>(box.Size(), box.Center()).surface = surface;
}

// Turns a wheel of the wreck into a loose body of its own. The wreck's hull must have its
// colliders already, since the wheel is told to ignore each one it finds.
void ShedWheel(GameDestroyedCar& wreck, SceneObject& wheel, float radius) {
    constexpr float kWheelKg = 20;
    wheel.SetLayer(kSmallDynamic);
    auto& collider = wheel.Add<SphereCollider>(radius * 0.8f);
    // The wheel starts out overlapping the hull, and without this the two would be forced apart at
    // once.
    for (const Ref<BoxCollider>& hull : wreck.Object().GetAll<BoxCollider>()) collider.Ignore(*hull);
    Body& body = wheel.Add<Body>(kWheelKg);
    body.angularDrag = 1.5f;
    (wheel.LocalPosition().x < 0 ? wreck.LeftWheels : wreck.RightWheels).emplace_back(body);
}

/// The blast that lifts a wreck is the same for all, so all weigh the same.
SceneObject& MakeWreck(const VehicleSpec& spec) {
    constexpr float kWreckKg = 1'000;
    const Model& model = ModelNamed(spec.model);
    SceneObject& root = Library::MakeTemplate(spec.Name() + "Wreck");
    root.SetLayer(kBigDynamic);
    AddModel(root, spec.model, ModelStyle::Wreck);
    AddHull(root, model, {});
    root.Add<Body>(kWreckKg).maxSpin = 2.5f;
    AddEffect(root.AddChild("Flames", model.Point("Smoke")), "Fire");
    AddEffect(root.AddChild("Fumes", model.Point("Smoke")), "SmokeBlack");

    auto& wreck = root.Add<GameDestroyedCar>();
    wreck.WheelPushStrength = 5'000;
    // Wheels are picked by name, so the model's wheel parts must be children of the root called
    // "Wheel" and something more. A wheel at negative x goes to the left list, the others to the
    // right one.
    for (SceneObject* part : root.Children())
        if (part->Name().starts_with("Wheel")) ShedWheel(wreck, *part, model.WheelRadius(part->Name()));
    return root;
}

void AddStatus(SceneObject& root, const VehicleSpec& spec) {
    const Model& model = ModelNamed(spec.model);
    SceneObject& object = root.AddChild("Status");
    // The lower friction of two touching surfaces counts, so against a wall of 0.8 the hull still
    // slides at 0.25 and doesn't stick.
    AddHull(object, model, {.friction = 0.25f, .frictionBlend = Engine::Surface::Blend::Least});
    auto& status = object.Add<GameHeroVehicleStatus>();
    status.Health->Max = status.Health->Current = spec.health;
    status.HitEffect = GameHitEffType::Sparks;
    // This takes a hull box, so the hull has to be added first.
    status.MainCollider = object.Get<Collider>();
    // A vehicle with 400 health is worth 20 experience.
    status.ExperienceForAKill = spec.health / 20;
    status.NpcShootVectorOffset = BulkOf(model).Center();
    status.IsArmored = spec.build == VehicleBuild::Tank || spec.build == VehicleBuild::Mech;
    status.SmokePoint = root.AddChild("SmokePoint", model.Point("Smoke"));
    status.CarSmokes = {{SmokeState::Low, GearTemplate("LightSmoke")},
                        {SmokeState::Medium, GearTemplate("ThickSmoke")},
                        {SmokeState::Critical, GearTemplate("EngineFire")}};
    // The wreck's template is made together with the vehicle's, so it is ready when the vehicle is
    // destroyed.
    status.DestroyReplace = MakeWreck(spec);
    status.ReplacementDestroyTime = 9;
    status.Explosion = ExplosionTemplate(ExplosionKind::Wreck);
}

void AddPoints(GameHeroDrivableVehicle& vehicle, const Model& model) {
    SceneObject& root = vehicle.Object();
    const Bounds bulk = BulkOf(model);
    const Vec3 seat = model.Point("Seat").Flat();
    // The kerb is the door or 1.1 m from the seat, whichever is further left. With the seat at 0
    // and a side at -0.3, the door is at -0.85 and the kerb at -1.1; with the seat at -0.4 and a
    // side at -1, both are at -1.55.
    const Vec3 door = seat.WithX(bulk.min.x - kElbowRoom), kerb = seat.WithX(std::min(door.x, seat.x - kSeatToKerb));
    VehiclePointsContainer& points = vehicle.VehiclePoints;
    points.CenterOfMass = root.AddChild("CenterOfMass", kUp * bulk.min.y);
    points.TrafficDriverPosition = root.AddChild("DriverMount", {0, 0.2f, bulk.max.z});
    points.JumpOutPosition = root.AddChild("JumpOut", kerb.WithY(0.3f));
    // The order is fixed, because entries are looked up by index, as BuildMotorcycle does to swap
    // the first two.
    points.EnterFromPositions = {root.AddChild("Door", door), root.AddChild("OtherSide", door.WithX(-door.x)),
                                 root.AddChild("PulledOut", kerb), root.AddChild("Hijacker", door - kForward * 0.6f),
                                 root.AddChild("DeadDriver", kerb)};
    // Measured from the vehicle's middle: a hull reaching 1 m to the side needs 1.7 m.
    vehicle.ExitLeftMinDistance = vehicle.ExitRightMinDistance = bulk.max.x + kElbowRoom + 0.15f;
    vehicle.ExitUpMinDistance = bulk.max.y + 0.3f;
}

void AddCameraOrbits(SceneObject& root, const Bounds& bulk) {
    // Height weighs 1.7 times as much as length, so a tall vehicle also fits the view. A car 4.4
    // long and 1.4 high gets 3.4 + 0.75 * 4.4 = 6.7, a walker 3 long and 4 high 3.4 + 0.75 * 6.8 =
    // 8.5.
    const float radius = 3.4f + 0.75f * std::max(bulk.Size().z, bulk.Size().y * 1.7f), height = bulk.max.y;
    auto& config = root.Add<VehiclesConfig>();
    config.cameraOffset = kUp * (0.3f + height * 0.55f);
    config.cameraTopRig = {radius * 0.85f, radius * 0.6f};
    config.cameraMiddleRig = {radius * 0.27f, radius};
    config.cameraBottomRig = {-0.6f, radius * 0.85f};
}

Ref<Clip> DoorClip(std::string_view door, float degrees) {
    Clip& clip = Library::MakeAsset<Clip>(std::string(door));
    clip.length = kDoorSeconds - 0.2f;
    clip.smooth = false;
    const Quat open = Quat::FromYaw(degrees);
    // The door is open from 0.5 to 1.7 s and shut again at 2.05, and the clip ends at 2.4 - 0.2 =
    // 2.2. The key times are fixed, so kDoorSeconds must stay above 2.25 to keep them in order.
    clip.Track(door).rotation = {{0, {}}, {0.15f, {}}, {0.5f, open}, {1.7f, open}, {2.05f, {}}, {clip.length, {}}};
    return clip;
}

}  // namespace

// The vehicle component must be on its root already. Callers rely on the body, the steering list
// and the vehicle points made here, so they adjust these and add wheels only afterwards.
void FitChassis(GameHeroDrivableVehicle& vehicle, const VehicleSpec& spec, std::string_view controller,
                GameHeroVehicleSpecific& part) {
    const Model& model = ModelNamed(spec.model);
    const Bounds bulk = BulkOf(model);
    SceneObject& root = vehicle.Object();
    root.SetLayer(kBigDynamic);
    root.Add<Body>(spec.massKg);
    // This starts without wheels; the front ones are entered as they are hung.
    root.Add<GameHeroSteeringWheels>();

    vehicle.VehicleControllerPrefab = GearTemplate(controller);
    vehicle.VehicleSpecificPrefab = part;
    vehicle.SoundsPrefab = part.Object().Add<GameHeroVehicleSound>();
    vehicle.SoundsPrefab->EngineSounds = VariantsOf(spec.engine);
    vehicle.MaxSpeed = spec.topSpeedKmh;
    vehicle.Acceleration = spec.acceleration;
    vehicle.DamagePerSpeed = 5;
    vehicle.updateDestroyVehicleWhenPlayerTooFar = spec.byVideo;
    vehicle.Tuning = spec.anyColor;
    if (spec.anyColor) vehicle.m_Colors.assign(std::begin(kPaints), std::end(kPaints));

    AddStatus(root, spec);
    SceneObject& source = AddOnLayer(root, "Source", kVehicleSource);
    source.Add<BoxCollider>(bulk.Size(), bulk.Center()).SetTrigger();
    source.Add<GameHeroVehicleSource>();
    // The sensor reaches from 0.2 to 0.6 above the root, so water shallower than 0.2 doesn't touch
    // it.
    SceneObject& keel = AddOnLayer(root, "WaterSensor", kWaterSensorLayer, kUp * 0.4f);
    keel.Add<SphereCollider>(0.2f).SetTrigger();
    vehicle.WaterSensor = keel.Add<HeroWaterSensorCore>();
    vehicle.waterSplashPrefab = Library::Template(kWaterSplashPath);
    AddPoints(vehicle, model);
    AddCameraOrbits(root, bulk);
}

SceneObject& AddLook(SceneObject& parent, std::string name, const VehicleSpec& spec, ModelStyle style) {
    SceneObject& look = parent.AddChild(std::move(name));
    AddModel(look, spec.model, style);
    if (spec.livery) Repaint(look, *spec.livery);
    return look;
}

std::vector<Ref<View>> ViewsBelow(const SceneObject& object) { return object.GetAllBelow<View>(Search::All); }

// The skeleton's root goes below the seat by the height of seated hips, which brings the hips onto
// the seat. The pose is struck once, here.
SceneObject& AddSeatedSkeleton(SceneObject& parent, std::string name, const VehicleSpec& spec, std::string_view clip) {
    SceneObject& seated =
        parent.AddChild(std::move(name), ModelNamed(spec.model).Point("Seat") - kUp * kSeatedHipsHeight);
    AddSkeleton(seated);
    StrikePose(seated, clip);
    return seated;
}

void FitPart(GameHeroVehicleSpecific& part, const VehicleSpec& spec, std::string_view seatedClip) {
    constexpr float kTrafficPullPerKg = 220;
    constexpr Vec3 kChestFromHips{0, 0.35f, 0};
    const Model& model = ModelNamed(spec.model);
    const Bounds bulk = BulkOf(model);
    part.Object().SetLayer(kBigDynamic);
    part.Name = spec.name;
    part.Skeleton = AddSeatedSkeleton(part.Object(), "Seated", spec, seatedClip);
    part.SkeletonDead = AddSeatedSkeleton(part.Object(), "Slumped", spec, "SitDead");
    // This offset is from the driver's hips, whereas the player's below is from the vehicle's root
    // and so includes the seat.
    part.DriverStatusPosition = kChestFromHips;
    part.PlayerDriverStatusPosition = model.Point("Seat") + kChestFromHips;
    part.MaxLength = bulk.Size().z;
    part.MaxWidth = bulk.Size().x;
    // This is the top above the root and not the hull's own height: a hull from 0.3 to 1.5 gives
    // 1.5.
    part.MaxHeight = bulk.max.y;
    part.ArrowPosOffset = kUp * (bulk.max.y + 0.6f);
    // The pull grows with the mass, so heavy and light traffic speed up alike: 1,200 kg gives
    // 264,000.
    part.PullForce = RoundInt(spec.massKg * kTrafficPullPerKg);
    part.SteerMaxAngle = 45;
}

Wheel& AddWheel(SceneObject& root, const VehicleSpec& spec, std::string_view name, float suspensionDistance) {
    const Model& model = ModelNamed(spec.model);
    // Half the travel is added so that the modelled hub height lies in the middle of it: a hub at
    // 0.35 with 0.3 of travel is mounted at 0.5 and can drop to 0.2.
    const Vec3 mount = model.Point(name) + kUp * (suspensionDistance / 2);
    auto& wheel = AddOnLayer(root, Format("{}Mount", name), kVehicleProbe, mount).Add<Wheel>();
    wheel.radius = model.WheelRadius(name);
    wheel.suspensionDistance = suspensionDistance;
    return wheel;
}

// Both doors share one layer that rests in the empty state "Shut", so one door's clip plays at a
// time.
AnimPlayer& AddDoors(SceneObject& look, std::string_view leftTrigger, std::string_view rightTrigger) {
    constexpr float kOpenDegrees = 62;
    AnimGraph& graph = Library::MakeAsset<AnimGraph>("Doors");
    AnimLayer& layer = graph.AddLayer();
    layer.Add("Shut");
    const auto addDoor = [&](std::string_view door, std::string_view trigger, float degrees) {
        if (trigger.empty()) return;
        layer.Add(door, DoorClip(door, degrees)).Then("Shut", 1, 0);
        // The trigger works from whatever state the layer is in, and firing it again during the
        // clip starts that clip over.
        layer.AnyTo(door, {When::Fired(trigger)}, 0).restarts = true;
    };
    addDoor("DoorL", leftTrigger, kOpenDegrees);
    // The right door turns the opposite way, so both swing outwards.
    addDoor("DoorR", rightTrigger, -kOpenDegrees);
    auto& animator = look.Add<AnimPlayer>();
    animator.SetGraph(graph);
    return animator;
}

void DefineWreckage() {
    const auto define = [](std::string_view name, std::vector<std::string_view> effects) {
        // The builder keeps its own copy of the list, but the names in it are only views, so they
        // must be literals or otherwise outlive it.
        Library::DefineTemplate(GearPath(name), [effects](SceneObject& root) {
            for (const std::string_view effect : effects) AddEffect(root.AddChild(std::string(effect)), effect);
        });
    };
    define("LightSmoke", {"SmokeLight"});
    define("ThickSmoke", {"SmokeGrey"});
    define("EngineFire", {"SmokeBlack", "Fire"});
    define("ScrapeSparks", {"Sparks"});
    define("TankExhaust", {"Exhaust"});
    define("TankFumes", {"SmokeLight"});
    define("TrackDust", {"RunDust"});
}

}  // namespace Content
