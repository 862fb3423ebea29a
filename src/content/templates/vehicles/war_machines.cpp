/*
 * Assembles the helicopter, the tank and the two walking machines on a root object that the caller
 * hands in. Each builder makes the separate part first, adds the controller to the root, and
 * passes both to `FitChassis`; the look follows, and pieces found in it by name are stored in the
 * controller. Pieces that must outlast a hidden look go through `Lift`. Order matters: later steps
 * read bodies, wheels and colliders that earlier ones must have put in place.
 */
#include "content/art/clips/machine_clips.h"
#include "content/sound/sounds.h"
#include "content/sound/speakers.h"
#include "content/templates/vehicles/chassis.h"
#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/physics/joint.h"
#include "engine/physics/wheel.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/rig/close_up_fade.h"
#include "game/vehicles/armed/helicopter_guns.h"
#include "game/vehicles/armed/mech.h"
#include "game/vehicles/armed/tank_controller.h"
#include "game/vehicles/armed/tank_guns.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Content {
namespace {

/// Takes a part out of a look that is hidden during a drive, so that it stays in view.
SceneObject& Lift(SceneObject& look, std::string_view part) {
    // The part becomes a sibling of the look, so `look.At` no longer finds it. Look up its
    // children through the returned object, as `AddTurret` does with "Barrel".
    SceneObject& object = look.At(part);
    object.SetParent(look.Parent());
    return object;
}

// Wheel and model are appended in the same pass, so one index means the same road wheel in both
// lists. Side 'L' and i = 0 give the name "WheelL0", which must exist in the look as well.
void AddTrack(SceneObject& root, SceneObject& look, const VehicleSpec& spec, char side, std::vector<Ref<Wheel>>& wheels,
              std::vector<Ref<SceneObject>>& models) {
    constexpr int kRoadWheels = 5;
    for (int i = 0; i < kRoadWheels; ++i) {
        const std::string name = Format("Wheel{}{}", side, i);
        Wheel& wheel = AddWheel(root, spec, name, 0.24f);
        wheel.massKg = 60;
        wheel.dampingRatio = 0.8f;
        wheel.grip = 1.4f;
        // Integer division gives 5 / 2 = 2, the third of five wheels. It holds sideways with 2.5
        // while the others have 0.55, so the ends of the track can slide round. An even count
        // would have no true middle.
        wheel.sideGrip = i == kRoadWheels / 2 ? 2.5f : 0.55f;  // It pivots about its middle.
        wheel.rollLeverage = 0.5f;
        wheel.rollingDrag = 0.03f;
        wheel.brakeGain = 6;
        wheels.emplace_back(wheel);
        models.emplace_back(Lift(look, name));
    }
}

/// Gives a track its cleats, at the scale at which the controller's scrolling keeps them still on the ground.
View& AddCleats(SceneObject& band, const Wheel& roadWheel) {
    constexpr int kCleats = 16, kPixelsPerCleat = 8, kBrightPixels = 3;
    constexpr Rgba8 kRubber{50, 50, 54}, kCleat{210, 210, 210};
    // One repeat is 16 * 8 = 128 pixels long and one pixel high.
    const auto texture = std::make_shared<Texture>(kCleats * kPixelsPerCleat, 1, kRubber);
    texture->wrap = TextureWrap::Repeat;
    texture->filter = TextureFilter::Mipmapped;
    // Pixels 0 to 2 of each group of eight are bright and 3 to 7 stay rubber; pixel 8 starts the
    // next cleat.
    for (int x = 0; x < texture->Width(); ++x)
        if (x % kPixelsPerCleat < kBrightPixels) texture->SetPixel(x, 0, kCleat);

    // The distance the road wheel rolls while turning by `OffsetReducer` degrees. With radius 0.5
    // and a value of 360 it would be a full circumference, about 3.14 m. A change to the wheel's
    // radius must therefore come before this call.
    const float metresPerRepeat = GameHeroTankManager::OffsetReducer / 360 * 2 * kPi * roadWheel.radius;
    View& view = *band.Get<View>();
    view.SetMaterial(Material::Lit({1, 1, 1, 1}, texture));
    // The inverse of the repeat length, which takes the band's u coordinate to be in metres: a
    // repeat of 2 m gives a scale of 0.5. It is set after `SetMaterial` because it belongs to the
    // new material.
    view.OwnMaterial().uvScale.x = 1 / metresPerRepeat;
    return view;
}

// The turret gets a body of its own, held to the hull by a joint, so the tank must already have
// its `Body`. The barrel and muzzle are looked up below the turret, which has left the look by
// then.
void AddTurret(GameHeroDrivableTank& tank, SceneObject& turret) {
    tank.Tower = turret;
    tank.MainGun = turret.At("Barrel");
    tank.MainGunOut = turret.At("Barrel/Muzzle");
    Body& body = turret.Add<Body>(40);
    body.SetInertia(kOne * 300);
    body.angularDrag = 20;
    auto& ring = turret.Add<HingeJoint>();
    // Turning about the up axis leaves the turret free to yaw on the hull, and the damper slows
    // that motion relative to it.
    ring.axis = kUp;
    ring.secondAxis = kForward;
    ring.damper = 3'000;
    ring.Connect(tank.Get<Body>());
    turret.Add<GameHeroCollisionEnterRerouting>().Reciever = tank;
}

// One layer runs the whole machine: "Parked" until "Up" fires, then "Move" until "Down" fires,
// which ends in "Parked" again. Turns and the shot branch off "Move" and come back to it.
AnimGraph& MechGraph(const VehicleSpec& spec) {
    // The walking clips are taken to cover 4 m/s, or 14.4 km/h, at speed 1. A top speed of 28.8
    // km/h thus gives a pace of 2.
    constexpr float kClipKmh = 4 * 3.6f;
    const auto clip = [&](std::string_view name) { return MechClip(spec.model, name); };
    const float pace = spec.topSpeedKmh / kClipKmh;
    AnimGraph& graph = Library::MakeAsset<AnimGraph>(spec.Name());
    AnimLayer& layer = graph.AddLayer();
    // Must stay the first state added, since a layer starts in its first one.
    layer.Add("Parked", clip("Parked"));
    layer.Add("Up", clip("Up")).Then("Move");
    layer.Add("Down", clip("Down")).Then("Parked");
    layer.AnyTo("Up", {When::Fired("Up")});
    layer.AnyTo("Down", {When::Fired("Down")});
    // "Turn" is the x and "Forward" the y of the blend. Idle sits at the origin and keeps speed 1,
    // so a fast machine does not fidget faster when it stands. The reference stays good while more
    // states are added, because the layer keeps them in a deque.
    AnimState& move = layer.Add("Move", AnimMotion::Blend("Turn", "Forward",
                                                          {{clip("Idle"), {0, 0}},
                                                           {clip("Walk"), {0, 1}, pace},
                                                           {clip("WalkBack"), {0, -1}, pace},
                                                           {clip("TurnLeft"), {-1, 0}, pace},
                                                           {clip("TurnRight"), {1, 0}, pace}}));
    // These turns can start only from "Move", and they come before "Shoot" in its list, so a turn
    // wins when both are due.
    for (const char* turn : {"Right90", "Left90", "Turn180"}) {
        move.To(turn, {When::Fired(turn)});
        layer.Add(turn, clip(turn)).Speed(pace).Then("Move");
    }
    // A flag, not a trigger: while it stays on, the shot plays a full cycle, returns to "Move" and
    // is taken again.
    move.To("Shoot", {When::On("MakeShoot")});
    layer.Add("Shoot", clip("Shoot")).Then("Move", 1, 0.05f);
    return graph;
}

/// Round feet take kerbs in their stride, and its weight sits so low in them that it never topples.
void RoundFeet(GameDrivableMech& mech, const Model& model) {
    constexpr float kFootRadius = 1.1f;
    GameHeroVehicleStatus& status = *mech.Object().GetBelow<GameHeroVehicleStatus>();
    // The old collider has to go before the look-up, or `Get` could return it again. The capsule
    // is added later still, so it is not what `MainCollider` takes here.
    status.MainCollider->DestroyNow();
    status.MainCollider = status.Get<Collider>();
    // A capsule cannot be shorter than its two round ends. A hull top at 3 gives a height of 3,
    // one at 1.5 gives 2.2; the centre at half the height puts the lowest point at the object's
    // origin.
    const float height = std::max(model.hull.front().max.y, 2 * kFootRadius);
    status.Object().Add<CapsuleCollider>(kFootRadius, height, kUp * (height / 2));
    mech.VehiclePoints.CenterOfMass->SetLocalPosition({});
    mech.Get<Body>()->angularDrag = 8;
}

}  // namespace

void BuildHelicopter(SceneObject& root, const VehicleSpec& spec) {
    auto& part = MakePart<GameHeroHelicopterSpecific>(spec, "SitCar");
    SceneObject& cabin = AddLook(part.Object(), "Look", spec, ModelStyle::Jointed);
    // The root's own rotors are lifted out and stay in view during a drive, so a second pair on
    // this cabin would be drawn over them.
    for (const char* rotor : {"Rotor", "TailRotor"}) cabin.At(rotor).DestroyNow();
    part.CabinAnimator = AddDoors(cabin, GameHeroHelicopterSpecific::OpenCabineTrigger, {});
    part.GetOutAnimationTime = 3;

    auto& helicopter = root.Add<GameHeroDrivableHelicopter>();
    FitChassis(helicopter, spec, "HelicopterController", part);
    SceneObject& look = AddLook(root, "SimpleModel", spec, ModelStyle::WheelsOnly);
    helicopter.SimpleModel = look;
    helicopter.BigBlade = Lift(look, "Rotor");
    helicopter.SmallBlade = Lift(look, "TailRotor");
    // The blades have no collider that would keep a camera off them, as one blending over the cabin.
    for (SceneObject* blades : {&*helicopter.BigBlade, &*helicopter.SmallBlade}) blades->Add<CloseUpFaded>();
    helicopter.MinigunPoint = Lift(look, "Minigun");
    helicopter.RocketsPoints = {Lift(look, "RocketL"), Lift(look, "RocketR")};
    helicopter.GunController = GearTemplate("HelicopterGuns").Get<GameHeroHelicopterGunManager>();
    helicopter.SpeedForImpact = 12;
    root.Get<VehiclesConfig>()->cameraOffset = kUp * ModelNamed(spec.model).Extent().max.y;  // Aim over the rotor.
    helicopter.VehiclePoints.CenterOfMass->SetLocalPosition({0, 0.7f, 0.2f});
    // Needs the status and its main collider, so it comes after `FitChassis`.
    root.GetBelow<GameHeroVehicleStatus>()->MainCollider->surface = {.friction = 1.2f};

    auto& rotorSound = root.Add<Speaker>();
    rotorSound.sound = SoundOf(Sfx::Rotor);
    rotorSound.loop = true;
    rotorSound.minDistance = 14;
    rotorSound.maxDistance = 160;
    FollowGameSound(rotorSound);
}

void BuildTank(SceneObject& root, const VehicleSpec& spec) {
    auto& part = MakePart<GameCarSpecific>(spec, "SitCar");
    part.HasRadio = false;
    part.EngineSounds = VariantsOf(spec.engine);
    auto& tank = root.Add<GameHeroDrivableTank>();
    FitChassis(tank, spec, "TankController", part);
    SceneObject& look = AddLook(root, "Look", spec, ModelStyle::Jointed);
    // Both tracks need their wheels before `AddCleats`, which reads the radius of the first one;
    // `front` on an empty list is undefined.
    AddTrack(root, look, spec, 'L', tank.WheelCollidersLeft, tank.WheelTransformLeft);
    AddTrack(root, look, spec, 'R', tank.WheelCollidersRight, tank.WheelTransformsRight);
    tank.TrackObjectLeft = AddCleats(Lift(look, "TrackL"), *tank.WheelCollidersLeft.front());
    tank.TrackObjectRight = AddCleats(Lift(look, "TrackR"), *tank.WheelCollidersRight.front());
    AddTurret(tank, Lift(look, "Turret"));
    tank.ExhaustGasPoint = look.At("Exhaust");
    tank.GunController = GearTemplate("TankGun").Get<GameHeroTankGunManager>();
    tank.DamagingFromCollision = false;
    tank.MaxAcceptableWaterHigh = 1.4f;
    root.Get<Body>()->angularDrag = 4;
    root.Get<Body>()->maxSpin = 1.2f;
}

void BuildMech(SceneObject& root, const VehicleSpec& spec) {
    auto& part = MakePart<GameHeroVehicleSpecific>(spec, "SitCar");
    part.HasRadio = false;
    const bool isSpider = spec.name == GameHeroVehicleList::Spider;
    auto& mech = root.Add<GameDrivableMech>();
    FitChassis(mech, spec, spec.Name() + "Controller", part);
    // After `FitChassis`, because it replaces the main collider and reads the status, the centre
    // of mass and the body.
    RoundFeet(mech, ModelNamed(spec.model));
    mech.GunControllerPrefab = GearTemplate(isSpider ? "SpiderGuns" : "WalkerGuns").Get<GameMechGunManager>();
    mech.DamagingFromCollision = false;
    mech.MaxAcceptableWaterHigh = 2.5f;
    // The crosshair must clear the cabin, or the pilot cannot see what he aims at.
    VehiclesConfig& view = *root.Get<VehiclesConfig>();
    // A model 4 m tall puts the aim 3 m up. The mount below copies this value, so it must be set
    // first.
    view.cameraOffset = kUp * (ModelNamed(spec.model).Extent().max.y * 0.75f);
    // It walks towards its -z, so the camera follows a mount that faces that way, from behind.
    mech.fixCameraTarget = root.AddChild("CameraMount", {}, Quat::FromYaw(180));
    auto& mountView = mech.fixCameraTarget->Add<VehiclesConfig>();
    mountView.cameraOffset = view.cameraOffset;
    mountView.cameraTopRig = view.cameraTopRig;
    mountView.cameraMiddleRig = view.cameraMiddleRig;
    mountView.cameraBottomRig = view.cameraBottomRig;

    SceneObject& look = AddLook(root, "Look", spec, ModelStyle::Jointed);
    look.SetLocalRotation(Quat::FromYaw(180));
    SceneObject& cabin = look.At("Body/Cabin");
    // The waist takes the cabin's place under the same parent. Its half turn cancels that of the
    // look, so its axes agree with the root's as long as "Body" adds no turn. From here on the
    // cabin is no longer found at "Body/Cabin", and the points are looked up from the cabin
    // itself.
    mech.rotatedPart = cabin.Parent()->AddChild("Waist", cabin.LocalPosition(), Quat::FromYaw(180));
    cabin.SetParent(mech.rotatedPart);
    mech.LasergunPoint1 = cabin.At("LaserL");
    mech.LasergunPoint2 = cabin.At("LaserR");
    mech.LauncherPoint1 = cabin.At("Launcher");
    mech.GetVehicleStatus()->SmokePoint = cabin.At("Smoke");

    auto& animator = root.Add<AnimPlayer>();
    animator.SetGraph(MechGraph(spec));
    animator.movesObject = true;
    root.Add<GameMechAnimManager>().isSpider = isSpider;
}

}  // namespace Content
