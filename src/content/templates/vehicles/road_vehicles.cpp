/*
 * Builds the templates of cars, motorcycles and bicycles on top of the shared chassis. Each
 * builder makes the part first, passes it to FitChassis, and then moves the wheels from the
 * visible model onto wheel mounts. Cars and motorcycles have two looks, one on the part and a
 * simple one on the vehicle, while a bicycle has a single jointed one. Two-wheelers share their
 * balance, tyres and rider's head trigger, and differ in how the rider is posed: a motorcycle's
 * arms follow the handlebar, a cyclist is animated by a graph.
 */
#include "content/art/cast/skeleton.h"
#include "content/art/clips/clips.h"
#include "content/screens/hud/map.h"
#include "content/screens/theme.h"
#include "content/sound/sounds.h"
#include "content/sound/speakers.h"
#include "content/templates/combat/npcs.h"
#include "content/templates/vehicles/chassis.h"
#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/physics/wheel.h"
#include "engine/render/view.h"
#include "game/core/keys.h"
#include "game/hero/powers/transformer.h"
#include "game/ui/map/map_marks.h"
#include "game/vehicles/controllers/police_siren.h"
#include "game/vehicles/controllers/rider_pose.h"
#include "game/vehicles/controllers/two_wheel_drive.h"
#include "game/vehicles/core/car.h"
#include "game/vehicles/core/two_wheelers.h"

namespace Content {
namespace {

/// A wheel that takes its model along from `look`.
Wheel& AddRoadWheel(SceneObject& root, SceneObject& look, const VehicleSpec& spec, std::string_view name,
                    float travel) {
    // FitChassis must have run, since a front wheel is entered in the steering component it adds.
    Wheel& wheel = AddWheel(root, spec, name, travel);
    look.At(name).SetParent(wheel.Object());
    wheel.Object().Add<GameHeroSimpleWheelManager>();
    // The prefix matches a bike's "WheelF" as well as a car's "WheelFL" and "WheelFR", but no rear
    // wheel.
    if (name.starts_with("WheelF")) root.Get<GameHeroSteeringWheels>()->Wheels.emplace_back(wheel);
    return wheel;
}

/// The part's own look, lights and sounds. Its wheels stay with the vehicle.
SceneObject& DressPart(GameCarSpecific& part, const VehicleSpec& spec) {
    SceneObject& look = AddLook(part.Object(), "Look", spec, ModelStyle::NoWheels);
    part.Taillights = {look.At("Taillights")};
    // The views are listed only for a vehicle that may take any colour.
    if (spec.anyColor) part.m_Renderers = ViewsBelow(look);
    part.EngineSounds = VariantsOf(spec.engine);
    part.GearShiftSound = SoundOf(Sfx::GearShift);
    part.BrakeSound = SoundOf(Sfx::Brake);
    return look;
}

SceneObject& AddSirenMark(SceneObject& root, std::string name, Color color) {
    SceneObject& object = root.AddChild(std::move(name));
    // The garage symbol is just a base: its icon and scale are replaced below.
    auto& mark = AddMapMark(object, MapSymbol::Garage);
    mark.IconImage = Theme::Medallion("car", color);
    mark.IconScale = 20;
    object.SetActive(false);
    return object;
}

void AddSiren(SceneObject& root, SceneObject& look) {
    auto& siren = root.Add<GameHeroPoliceSiren>();
    siren.RedLight = look.At("SirenRed");
    siren.BlueLight = look.At("SirenBlue");
    // The lamps leave the look for the root, so they no longer depend on whether the look is
    // shown.
    for (const Ref<SceneObject>& lamp : {siren.RedLight, siren.BlueLight}) lamp->SetParent(root);
    siren.RedMark = AddSirenMark(root, "RedMark", Theme::kRed);
    siren.BlueMark = AddSirenMark(root, "BlueMark", Theme::kBlue);
    siren.ChangeLightTime = 0.25f;
    siren.SirenSound = SoundOf(Sfx::Siren);
    siren.SirenAudioSource = root.Add<Speaker>();
    siren.SirenAudioSource->loop = true;
    siren.SirenAudioSource->minDistance = 10;
    siren.SirenAudioSource->maxDistance = 140;
    FollowGameSound(*siren.SirenAudioSource);
}

/// It stands by itself, for its weight hangs below its tyres' line.
void FitTwoWheeler(TwoWheeler& bike, SceneObject& look, const VehicleSpec& spec) {
    constexpr Vec3 kBallast{0, -0.12f, 0};
    SceneObject& root = bike.Object();
    // FitChassis put this point at the hull's underside. The point and the body must get the same
    // value, or the two would disagree about where the weight is.
    bike.VehiclePoints.CenterOfMass->SetLocalPosition(kBallast);
    Body& body = *root.Get<Body>();
    body.SetCenterOfMass(kBallast);
    body.drag = 0.06f;
    body.angularDrag = 2;
    for (const std::string_view name : {"WheelF", "WheelR"}) {
        Wheel& wheel = AddRoadWheel(root, look, spec, name, 0.2f);
        wheel.Get<GameHeroSimpleWheelManager>()->IsBikeWheel = true;
        wheel.springHertz = 2.4f;
        wheel.dampingRatio = 0.8f;
        wheel.grip = 2.2f;
        // The front tyre lets go first, so a bike pushed too hard runs wide before its tail swings
        // round.
        wheel.sideGrip = name == "WheelF" ? 1.9f : 2.4f;
        wheel.rollLeverage = 0;
    }
    bike.VehicleSpecificPrefab->HasRadio = false;

    // The trigger sits about where the rider's head is, 0.6 above the seat and 0.3 ahead of it. It
    // starts disabled.
    SceneObject& head = root.AddChild("RiderHead", ModelNamed(spec.model).Point("Seat") + Vec3{0, 0.6f, 0.3f});
    head.SetLayer(GameLayers::kVehicleProbe);
    head.Add<SphereCollider>(0.15f).SetTrigger();
    bike.BikeTrigger = head.Add<GameBikeTriggerCore>();
    bike.BikeTrigger->SetEnabled(false);
}

/// The controller steers the handlebar about its own z, and the arms follow that angle, read in 0..360.
void AddHelm(GameHeroMotorcycleSpecific& part, SceneObject& look) {
    // Resting at 180 keeps the angle clear of the jump between 360 and 0: steering by 12 either
    // way reads 168 to 192, whereas around 0 one side would read 348.
    constexpr float kRestDegrees = 180, kArmSwingDegrees = 7;
    SceneObject& bars = look.At("Handlebar");
    // The stem's z axis points up, so turning the helm about its own z swings the bars left and
    // right.
    SceneObject& stem = look.AddChild("Stem", bars.LocalPosition(), Quat::Facing(kUp, -kForward));
    part.Helm = stem.AddChild("Helm", {}, Quat::FromAngles(0, 0, kRestDegrees));
    bars.SetParent(part.Helm);
    part.HelmAngle = 12;

    auto& hands = part.Object().Add<MotorcicleHandsPositionController>();
    part.HandsController = hands;
    hands.SteeringWheel = part.Helm;
    hands.ZeroSteeringAngle = kRestDegrees;
    hands.MaxSteeringAngle = part.HelmAngle;
    const HumanBone bones[] = {HumanBone::LeftUpperArm, HumanBone::LeftForearm, HumanBone::RightUpperArm,
                               HumanBone::RightForearm};
    for (size_t i = 0; i < std::size(bones); ++i) {
        // The rest pose is read from the part's skeleton, which must be seated already; MakePart
        // has seen to that.
        const Quat rest = BoneOf(*part.Skeleton, bones[i]).LocalRotation();
        // Even indices are the upper arms, which swing 7 degrees to either side. The forearms get
        // 0 and keep their rest pose in all three states.
        const float swing = i % 2 == 0 ? kArmSwingDegrees : 0;
        const auto turned = [&](float degrees) {
            return RiderPose::BoneState{{}, Quat::FromYaw(degrees) * rest, true};
        };
        *hands.ArmBones()[i] = {{}, turned(-swing), turned(0), turned(swing)};
    }
}

Ref<Clip> TurningClip(std::string_view part, Vec3 axis, std::initializer_list<float> degrees, float seconds) {
    Clip& clip = Library::MakeAsset<Clip>(std::string(part));
    clip.length = seconds;
    clip.loop = true;
    clip.smooth = false;
    auto& keys = clip.Track(part).rotation;
    // The keys are spread evenly, with none at the end: 0, 90, 180 and 270 over 1 s fall at 0,
    // 0.25, 0.5 and 0.75, which leaves the last quarter for the way back to the first. A single
    // angle simply holds.
    for (const float angle : degrees)
        keys.push_back({seconds * static_cast<float>(keys.size()) / static_cast<float>(degrees.size()),
                        Quat::Around(axis, angle)});
    return clip;
}

// The first two layers move the rider and the pedals through the same states on the same
// conditions, so they change together. The third turns the handlebar between -16 and 16 degrees,
// and its default of 0.5 is straight ahead.
AnimGraph& CyclistGraph() {
    constexpr float kCadence = 0.6f, kHandlebarDegrees = 16;
    AnimGraph& graph = Library::MakeAsset<AnimGraph>("Cyclist");
    graph.SetDefault("Steer", 0.5f);
    const auto addCycle = [&](AnimMotion coasting, AnimMotion pedalling) {
        AnimLayer& layer = graph.AddLayer();
        layer.Add("Coast", std::move(coasting)).To("Pedal", {When::On("Sit"), When::Is("Direction", 1)});
        layer.Add("Pedal", std::move(pedalling))
            .Speed(kCadence)
            .SpeedFrom("Speed")
            .To("Coast", {When::IsNot("Direction", 1)});
    };
    addCycle(HumanClip("SitBicycle"), HumanClip("Pedal"));
    addCycle(TurningClip("Pedals", kRight, {90}, 1),
             TurningClip("Pedals", kRight, {0, 90, 180, 270}, HumanClip("Pedal")->length));
    graph.AddLayer().Add("Steer",
                         AnimMotion::Blend("Steer", {{0, TurningClip("Handlebar", kUp, {-kHandlebarDegrees}, 1)},
                                                     {1, TurningClip("Handlebar", kUp, {kHandlebarDegrees}, 1)}}));
    return graph;
}

}  // namespace

void BuildCar(SceneObject& root, const VehicleSpec& spec) {
    auto& part = MakePart<GameCarSpecific>(spec, "SitCar");
    // The doors' animator goes on the part's look, which DressPart has to create first.
    part.CarAnimator =
        AddDoors(DressPart(part, spec), GameCarSpecific::LeftDoorOpenTrigger, GameCarSpecific::RightDoorOpenTrigger);
    part.GetOutAnimationTime = kDoorSeconds;

    GameDrivableCarCore& car = spec.build == VehicleBuild::HeroCar ? root.Add<GameDrivableCarTransformercore>()
                                                                   : root.Add<GameDrivableCarCore>();
    // Adds the body and the steering list that the lines below fetch from the root.
    FitChassis(car, spec, "CarController", part);
    SceneObject& look = AddLook(root, "SimpleModel", spec, ModelStyle::WheelsOnly);
    car.SimpleModel = look;
    root.Get<Body>()->drag = 0.07f;
    root.Get<Body>()->angularDrag = 1.2f;

    // The rear grips more than the front, so that a car pushed too hard runs wide and never spins.
    for (const std::string_view name : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        Wheel& wheel = AddRoadWheel(root, look, spec, name, 0.3f);
        wheel.grip = 1.7f;
        wheel.sideGrip = name.starts_with("WheelF") ? 1.75f : 2.1f;
        wheel.rollLeverage = 0.8f;
        wheel.rollingDrag = 0.04f;
        wheel.brakeGain = 15;
    }
    if (spec.build == VehicleBuild::PoliceCar) AddSiren(root, look);
    if (spec.build == VehicleBuild::RobotCar)
        root.Add<GameCarTransformer>().NPCRobotPrefab =
            NpcTemplate(spec.name == GameHeroVehicleList::Prowler ? "Robot" : "ScrapRobot");
    // Listed last, when the wheels and any siren lamps have left the look, so that they aren't
    // among the car's views.
    car.m_Renderers = ViewsBelow(look);
}

void BuildMotorcycle(SceneObject& root, const VehicleSpec& spec) {
    auto& part = MakePart<GameHeroMotorcycleSpecific>(spec, "SitMoto");
    SceneObject& partLook = DressPart(part, spec);
    AddHelm(part, partLook);
    part.FrontWheelPoint = part.Helm->AddChild("FrontHub");
    // The hub is placed at the wheel but hangs from the helm, so it swings along with the
    // steering.
    part.FrontWheelPoint->SetPosition(ModelNamed(spec.model).Point("WheelF"));
    part.GetOutAnimationTime = 1.5f;
    part.forceGetOutAnimationLength = 0.4f;
    part.MaxLeanAngle = 28;
    part.SteerMaxAngle = 35;

    auto& bike = root.Add<GameHeroDrivableMotorcycle>();
    FitChassis(bike, spec, "MotorcycleController", part);
    bike.SimpleModel = AddLook(root, "SimpleModel", spec, ModelStyle::WheelsOnly);
    // FitTwoWheeler changes the centre of mass, body and part that FitChassis set, so it can't
    // come earlier.
    FitTwoWheeler(bike, *bike.SimpleModel, spec);
    std::vector<Ref<SceneObject>>& entries = bike.VehiclePoints.EnterFromPositions;
    // AddPoints puts the door on the left; after the swap a rider's first entry is the right side,
    // and the left one becomes the other side.
    std::swap(entries[VehiclePointsContainer::kDoor], entries[VehiclePointsContainer::kOtherSide]);
}

void BuildBicycle(SceneObject& root, const VehicleSpec& spec) {
    auto& part = MakePart<GameCarSpecific>(spec, "SitBicycle");
    auto& bicycle = root.Add<GameDrivableBikeCore>();
    FitChassis(bicycle, spec, "BicycleController", part);
    // The look is jointed so that the graph can turn its handlebar and pedals by name.
    FitTwoWheeler(bicycle, AddLook(root, "Look", spec, ModelStyle::Jointed), spec);
    bicycle.metarig = AddSeatedSkeleton(root, "Rider", spec, "SitBicycle").At("metarig");
    // The animator sits on the root because it has to reach both the rider's skeleton and the
    // bicycle's look. It starts switched off.
    auto& animator = root.Add<AnimPlayer>();
    animator.SetGraph(CyclistGraph());
    animator.SetEnabled(false);
}

}  // namespace Content
