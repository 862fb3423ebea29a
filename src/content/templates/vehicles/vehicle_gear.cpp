// The pooled things that are hung below a vehicle: the hero's controllers, guns, and everybody else's drivers.

#include "content/art/cast/people.h"
#include "content/scenes/layers.h"
#include "content/sound/sounds.h"
#include "content/sound/speakers.h"
#include "content/templates/combat/npcs.h"
#include "content/templates/combat/ordnance.h"
#include "content/templates/combat/ragdolls.h"
#include "content/templates/vehicles/chassis.h"
#include "engine/audio/speaker.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/lines.h"
#include "engine/render/view.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/weapons/launcher.h"
#include "game/combat/weapons/special_firearms.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/armed/helicopter_guns.h"
#include "game/vehicles/armed/mech.h"
#include "game/vehicles/armed/tank_controller.h"
#include "game/vehicles/armed/tank_guns.h"
#include "game/vehicles/controllers/bicycle_controller.h"
#include "game/vehicles/controllers/helicopter_controller.h"
#include "game/vehicles/controllers/motorcycle_controller.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/lane_driver.h"

namespace Content {
namespace {

using namespace LayerSets;
using namespace VeltraneGames::Mech;

// Registers a builder under the gear path for this name. The builder adds a T to the root it is
// given and hands it to the fit, so a fit can count on its component already sitting on an object.
// The fit is moved into the builder and may run after this call returns, so it should capture by
// value.
template <class T>
void Define(std::string_view name, std::function<void(T&)> fit) {
    Library::DefineTemplate(GearPath(name), [fit = std::move(fit)](SceneObject& root) { fit(root.Add<T>()); });
}

// Fetches a gear template as one of its components. T has to be the type given to Define under
// that name, or a base of it.
template <class T>
Ref<T> Gear(std::string_view name) {
    return GearTemplate(name).Get<T>();
}

/// Heard in full from where a chase camera is. Its owner follows the player's volume on its own.
Speaker& AddOwnSpeaker(const Component& owner, bool loop, float volume = 1) {
    auto& speaker = owner.Object().Add<Speaker>();
    speaker.loop = loop;
    speaker.volume = volume;
    speaker.minDistance = 10;
    return speaker;
}

// For owners that leave the volume to the game's sound setting. The tank controller follows it by
// itself and so takes the plain AddOwnSpeaker.
Speaker& AddSpeaker(const Component& owner, bool loop, float volume = 1) {
    Speaker& speaker = AddOwnSpeaker(owner, loop, volume);
    FollowGameSound(speaker);
    return speaker;
}

// Shared by cars and motorcycles: the motorcycle's fit calls this first and then sets its own
// steering angle.
void FitCarController(GameCarManager& car) {
    car.EngineAudioSource = AddSpeaker(car, true, 0.45f);  // Under the radio.
    car.BrakeAudioSource = AddSpeaker(car, true, 0.6f);
    car.ScratchParticles = GearTemplate("ScrapeSparks");
    // With the least blend the slipperier surface decides: against a friction of 0.8 the result is
    // 0.3, against 0.1 it is 0.1.
    car.standartFrictionMaterial = {.friction = 0.3f, .frictionBlend = Engine::Surface::Blend::Least};
}

// Fits what the three walkers have in common. It takes the base type, so the strider and the
// spider use it as it is and the bigfoot adds two sounds afterwards.
void FitMechController(MechController& mech) {
    mech.VehicleType = GameHeroGameHeroVehicleType::Mech;
    mech.CameraModeType = GameCamType::ThirdPersonVehicle_Tank;
    mech.GroundMask = kScenery;
    mech.EngineAudioSource = AddSpeaker(mech, true, 0.7f);
    mech.FootStepsClip = SoundOf(Sfx::MechSteps);
    mech.IdleClip = SoundOf(Sfx::MechIdle);
    mech.StadUp = SoundOf(Sfx::MechStart);
    mech.SitDown = SoundOf(Sfx::MechStop);
}

// The numbers by which one gun differs from another. Rows are filled by position and the first
// three fields are all floats, so swapping two of them would still compile and change every gun.
// The belt-fed guns leave out reloadSeconds and get 0.
struct GunSpec {
    float damage, secondsBetweenShots, range;
    Sfx sound;
    int magazine = 1;
    float reloadSeconds = 0;
};

// The part of the setup that plain guns and launchers share. The caller still has to set
// RangedWeaponType, and whatever makes the shot visible, after this. The gun is named after its
// object, so the object needs its name first.
void FitGun(GameRangedWeapon& gun, const GunSpec& spec) {
    gun.Name = gun.Object().Name();
    gun.Type = GameHeroWeaponTypes::Heavy;
    gun.WeaponNameInList = GameWeaponNameInList::None;
    gun.Damage = spec.damage;
    gun.AttackDelay = spec.secondsBetweenShots;
    gun.AttackDistance = spec.range;
    gun.SoundAttack = SoundOf(spec.sound);
    gun.RechargeSound = SoundOf(Sfx::ReloadHeavy);
    gun.IsFiniteAmmo = false;
    gun.AmmoCartridgeCapacity = spec.magazine;
    // Comes after the capacity and uses the same number, so the gun starts with a full magazine.
    gun.SetAmmoInCartridgeCount(spec.magazine);
    gun.RechargeDelay = spec.reloadSeconds;
    gun.ShootAlarmRange = 30;
    gun.Muzzle = gun.Object().AddChild("Muzzle");
}

// The copying capture matters: spec is a reference to a temporary at each call below, and the
// builder needs its own copy of it. Range and speed together give the flight time: a helicopter
// rocket at 70 metres per second takes about 4.3 seconds to cover 300.
void DefineLauncher(std::string_view name, const GunSpec& spec, ProjectileKind shot, float metresPerSecond) {
    Define<GameRangeWeaponProjectile>(name, [=](GameRangeWeaponProjectile& launcher) {
        FitGun(launcher, spec);
        launcher.RangedWeaponType = GameRangedWeaponType::RocketLauncher;
        launcher.WeaponDamageType = GaDamageTypeCo::Explosion;
        launcher.Projectile = ProjectileTemplate(shot);
        launcher.ProjectileSpeedRate = metresPerSecond;
    });
}

// Works on the base that the player's tank gun and the autopilot's gunner share, so both fire
// through a launcher in the same way and differ only in which one is named.
void FitTankGun(TankGun& gun, std::string_view launcher) {
    gun.LauncherPrefab = Gear<GameRangeWeaponProjectile>(launcher);
    gun.FirekickForce = 110;
}

// The walkers' and the spider's guns use the same laser and launcher. Only the flag that limits
// the directions of fire differs, while the angle of 70 is set for both.
void DefineMechGuns(std::string_view name, bool limited) {
    Define<GameMechGunManager>(name, [limited](GameMechGunManager& guns) {
        AddSpeaker(guns, false);
        guns.RangedWeaponPrefab = Gear<GameRangedWeapon>("MechLaser");
        guns.LauncherPrefab = Gear<GameRangeWeaponProjectile>("MechLauncher");
        guns.LimitedShotDirections = limited;
        guns.PermittedAngleForShooting = 70;
    });
}

// Builds the sensing half of a self-driving vehicle: five trigger boxes under one child and a
// navigator on another. The police, robot and tank autopilots all start from it, so a change here
// reaches all three.
void FitAutopilot(GameAutopilot& autopilot) {
    using Sensor = GameAutopilot::Sensor;
    SceneObject& root = autopilot.Object();
    AddSpeaker(autopilot, true, 0.3f);
    autopilot.Triggers = root.AddChild("Triggers");
    autopilot.Triggers->SetLayer(kAutopilotSensor);
    for (const Sensor sensor :
         {Sensor::Front, Sensor::Right, Sensor::Left, Sensor::RightBlocking, Sensor::LeftBlocking}) {
        // Those that block a turn lie alongside the vehicle, not ahead of it.
        const bool alongside = sensor >= Sensor::RightBlocking;
        // The test above relies on the order of the Sensor values: the two blocking ones must come
        // after Front, Right and Left. They are placed 3 behind the origin of Triggers, and the
        // others right on it.
        SceneObject& feeler =
            autopilot.Triggers->AddChild(std::string(EnumName(sensor)), kForward * (alongside ? -3 : 0));
        feeler.Add<BoxCollider>(Vec3{0.6f, 1, 1}).SetTrigger();
        feeler.Add<GameCollisionTrigger>().SensorType = sensor;
    }
    autopilot.NavAgent = root.AddChild("Navigator").Add<NavAgent>();
    autopilot.NavAgent->traveller = NavTraveller::Driver;
    autopilot.DropPassengersBlockingLayer = kScenery | LayerBit(kBigDynamic);
    // The tank autopilot overwrites this after calling the function.
    autopilot.MaxDistanceToDrop = 18;
}

// Defines two templates for each look: the person seen at the wheel and the seat that refers to
// that person by name, so the two name formats must agree. The builders copy only the view of the
// look, not its text, which therefore has to be a lasting constant.
void DefineSeat(std::string_view look) {
    Library::DefineTemplate(GearPath(Format("{}AtTheWheel", look)), [look](SceneObject& root) {
        root.SetLayer(kCharacter);
        AddPerson(root, look).drawDistance = 70;
    });
    Define<GameHeroDummyDriver>(Format("{}Seat", look), [look](GameHeroDummyDriver& seat) {
        seat.DriverModel = GearTemplate(Format("{}AtTheWheel", look));
        seat.DriverNPC = NpcTemplate(look);
        seat.DriverVehStatusPrefab = DriverStatusTemplate();
    });
}

}  // namespace

void DefineControllers() {
    Define<GameCarManager>("CarController", FitCarController);
    Define<GameHeroMotorcycleManager>("MotorcycleController", [](GameHeroMotorcycleManager& bike) {
        FitCarController(bike);
        bike.SteerAngle = 24;
    });
    // Does not go through FitCarController, so a bicycle gets no engine or brake speaker and no
    // scrape sparks here.
    Define<GameBikeManager>("BicycleController", [](GameBikeManager& bicycle) {
        bicycle.EngineTorque = 750;
        bicycle.SteerAngle = 18;
        bicycle.Brake = 1'500;
        bicycle.Object().Add<GameBikeAnimatorManager>().TimeToSit = 0.3f;
    });
    Define<GameHeroHelicopterController>("HelicopterController", [](GameHeroHelicopterController& helicopter) {
        helicopter.CameraModeType = GameCamType::ThirdPersonVehicle_Helicopter;
        // Large dynamic objects count as ground as well as the scenery, whereas a mech's ground
        // mask holds the scenery alone.
        helicopter.GroundLayerMask = kScenery | LayerBit(kBigDynamic);
        helicopter.speedOfBlade = 5;
        helicopter.MaxTiltAngle = 22;
        helicopter.VerticalMovementVelocity = 0.35f;
        helicopter.MaxVerticalVelocity = 14;
        helicopter.MaximumSideForce = 32;
        helicopter.TorqueForce = 18'000;
        helicopter.RigidbodyAngularDrag = 4;
    });
    Define<GameHeroTankManager>("TankController", [](GameHeroTankManager& tank) {
        tank.CameraModeType = GameCamType::ThirdPersonVehicle_Tank;
        tank.EngineTorque = 1'200;
        // The points are joined by straight lines, so halfway between 30 and 60 the curve gives
        // 0.65.
        tank.EngineTorqueCurve = Curve::Straight({{0, 1}, {30, 0.9f}, {60, 0.4f}});
        tank.BrakeTorque = 600;
        tank.SteerTorque = 5;
        tank.EngineRunningAudioSource = AddOwnSpeaker(tank, true);
        tank.EngineRunningAudioClip = SoundOf(Sfx::TankTracks);
        tank.NormalExhaustGas = GearTemplate("TankExhaust");
        tank.HeavyExhaustGas = GearTemplate("TankFumes");
    });
    Define<MechController>("StriderController", FitMechController);
    Define<MechSpiderController>("SpiderController", FitMechController);
    Define<MechBigfootController>("BigfootController", [](MechBigfootController& mech) {
        FitMechController(mech);
        mech.toSideRotation = SoundOf(Sfx::MechServo);
        mech.toBackRotation = SoundOf(Sfx::MechLand);
    });
}

// Defines the guns first and then the managers that look them up by name. A name used in a manager
// has to match its definition to the letter, since nothing checks it at compile time.
void DefineVehicleGuns() {
    constexpr int kBelt = 1'000;
    Define<GameRangedWeapon>("HelicopterMinigun", [](GameRangedWeapon& gun) {
        // A belt of 1,000 at 0.07 seconds a shot lasts 70 seconds of steady fire.
        FitGun(gun, {22, 0.07f, 200, Sfx::Minigun, kBelt});
        gun.RangedWeaponType = GameRangedWeaponType::AssaultRifle;
        gun.ScatterAngle = 0.8f;
        gun.Tracer = Library::Template(ShotEffects::kBulletTrail);
    });
    Define<GameRangedWeapon>("MechLaser", [](GameRangedWeapon& gun) {
        FitGun(gun, {30, 0.16f, 160, Sfx::Laser, kBelt});
        gun.RangedWeaponType = GameRangedWeaponType::Lasergun;
        gun.ShotSfx = GameShotFXType::Laser;
        gun.ScatterAngle = 0.3f;
        gun.Object().Add<GameLaserTracer>().LaserPrefab = Library::Template(ShotEffects::kRedLaser).Get<LineView>();
    });
    // These launchers hold one round, so the last number, the reload, is the longer wait between
    // shots and the 0.3 seconds hardly count.
    DefineLauncher("HelicopterLauncher", {500, 0.3f, 300, Sfx::RocketLaunch, 1, 1}, ProjectileKind::Rocket, 70);
    DefineLauncher("TankCannon", {900, 0.3f, 300, Sfx::Cannon, 1, 1.6f}, ProjectileKind::Shell, 90);
    DefineLauncher("JuggernautCannon", {70, 0.3f, 60, Sfx::Cannon, 1, 4}, ProjectileKind::Shell, 45);
    DefineLauncher("MechLauncher", {450, 0.3f, 200, Sfx::RocketLaunch, 1, 2.5f}, ProjectileKind::Missile, 45);

    Define<GameHeroHelicopterGunManager>("HelicopterGuns", [](GameHeroHelicopterGunManager& guns) {
        AddSpeaker(guns, false);
        guns.MinigunPrefab = Gear<GameRangedWeapon>("HelicopterMinigun");
        guns.LauncherPrefab = Gear<GameRangeWeaponProjectile>("HelicopterLauncher");
    });
    Define<GameHeroTankGunManager>("TankGun", [](GameHeroTankGunManager& gun) {
        AddSpeaker(gun, false);
        FitTankGun(gun, "TankCannon");
    });
    DefineMechGuns("WalkerGuns", true);
    DefineMechGuns("SpiderGuns", false);
}

void DefineDrivers() {
    Define<GameTrafficDriverOk>("LaneDriver", [](GameTrafficDriverOk& driver) {
        driver.Object().SetLayer(kTrafficSensor);
        // The box starts at the driver's smallest trigger length; the width and height are fixed
        // here.
        driver.Object().Add<BoxCollider>(Vec3{1.7f, 1.4f, GameTrafficDriverOk::MinTriggerSize}).SetTrigger();
        driver.EngineAudioSource = AddSpeaker(driver, true);
    });
    Define<GameAutopilot>("PoliceAutopilot", FitAutopilot);
    Define<GameHeroTransformerAutopilot>("RobotAutopilot", FitAutopilot);
    // An autopilot with a gunner on the same object. The general fit has to run first, because it
    // would otherwise put the drop distance back to 18.
    Define<GameAutopilot>("TankAutopilot", [](GameAutopilot& autopilot) {
        FitAutopilot(autopilot);
        // One less than the firing range, so that a target near enough for a drop is also near
        // enough to shoot at.
        autopilot.MaxDistanceToDrop = GameAutoPilotGunManager::kFiringRange - 1;
        auto& gunner = autopilot.Object().Add<GameAutoPilotGunManager>();
        FitTankGun(gunner, "JuggernautCannon");
        gunner.m_AutoPilot = autopilot;
        // A factions control has to exist in a scene by the time this builder runs, since its
        // relation manager is read on the spot.
        gunner.m_RelationManager = Scenes::FindFirst<GameHeroFactionsControl>(Search::All)->m_RelationManager;
        // The gunner has no start of its own here: it is set up and shut down along with the
        // autopilot.
        autopilot.m_OnInit.Add(&gunner, &GameAutoPilotGunManager::Setup);
        autopilot.m_DeInit.Add(&gunner, &GameAutoPilotGunManager::DeInit);
    });
    // A look that stood in two of these lists would define the same two paths twice.
    for (const std::string_view look : Looks::kCivilians) DefineSeat(look);
    for (const std::string_view look : Looks::kPolice) DefineSeat(look);
    for (const std::string_view look : Looks::kMilitary) DefineSeat(look);
}

// The name must be put together just as in DefineSeat. The plain signature lets it be passed as a
// function, as AddDrivers does.
SceneObject& DriverSeatTemplate(std::string_view look) { return GearTemplate(Format("{}Seat", look)); }

}  // namespace Content
