// What the game scene holds for the hero: himself, his cameras and his managers.

#include "content/art/cast/people.h"
#include "content/art/effects/effects.h"
#include "content/city/city_plan.h"
#include "content/scenes/layers.h"
#include "content/screens/hero/hero_controls.h"
#include "content/screens/hud/hud.h"
#include "content/templates/camerakit/camera_kit.h"
#include "content/templates/combat/ragdolls.h"
#include "content/templates/hero/hero.h"
#include "engine/audio/speaker.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/rig/close_up_fade.h"
#include "engine/rig/rig_brain.h"
#include "game/core/keys.h"
#include "game/core/wiring/game_event.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/camera/camera_manager.h"
#include "game/hero/camera/underwater_effect.h"
#include "game/hero/input/desktop_controls.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/input/game_input_control.h"
#include "game/hero/player/game_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/target_manager.h"

namespace Content {
namespace {

using namespace LayerSets;

// Puts the hero into the game scene and gives him his cameras and managers. `AddHeroAndCamera`
// sets the order: the hero is placed and built, `BuildGameCamera` makes a camera that targets him
// and starts with his heading, and the managers come last because they refer to both. Each view is
// an `OrbitRig` made here, switched off, with an offset and steering beside it; `CameraManager`
// keeps references to them all, and the character's rig alone starts switched on. Positions come
// from the city plan through `MarkPlace`.
OrbitRig& AddRig(SceneObject& rigs, std::string name, float aimHeight) {
    SceneObject& object = rigs.AddChild(std::move(name));
    object.SetActive(false);
    auto& rig = object.Add<OrbitRig>();
    rig.aimOffset = kUp * aimHeight;
    rig.wallLayers = kWalls | LayerBit(kBigDynamic);
    rig.fixtureLayers = LayerBit(kSimpleStaticObject);
    rig.wallClearance = 0.3f;
    rig.overheadRise = 0.9f;
    object.Add<RigOffset>();
    object.Add<RigSteering>().controlPath = kLookControl;
    return rig;
}

OrbitRig& AddCharacterRig(SceneObject& rigs, float heading) {
    OrbitRig& rig = AddRig(rigs, "Character", 1.55f);
    rig.top = {6.2f, 1.8f};
    rig.middle = {2.15f, 4.6f};
    rig.bottom = {0.15f, 1.4f, 35};
    rig.damping = {0.25f, 0.5f, 0.3f};
    rig.maxLag = 0.6f;
    rig.heading = heading;
    rig.inheritsView = true;
    // Gently, and not while he runs sideways or back: he steers by the camera, and would go in circles.
    rig.headingRecentering.maxSpeed = 40;
    rig.recenterWithin = 70;
    rig.Get<RigOffset>()->offset = {0.55f, 0.25f, 0};
    // Replaces the 0.9 that `AddRig` gives every rig.
    rig.overheadRise = 1;
    rig.shoulderSide = 1.0f;
    rig.shoulderRise = 0.45f;
    rig.shoulderDrop = 0.3f;
    rig.framedRadius = 0.4f;
    rig.steepestDownBeside = 35;
    rig.steepestOverHead = 75;
    rig.framedAside = 0.4f;
    rig.framedHigh = 0.6f;
    rig.framedTop = 0.8f;
    rig.middleHeight = 1.3f;
    // The one rig that is active from the start, as `AddRig` leaves each of them off.
    rig.Object().SetActive(true);
    return rig;
}

/// Each vehicle brings its own orbits.
OrbitRig& AddVehicleRig(SceneObject& rigs, std::string name, float aimHeight) {
    // The wider view and the longer lag are shared by car, helicopter and tank.
    OrbitRig& rig = AddRig(rigs, std::move(name), aimHeight);
    rig.fieldOfView = 60;
    rig.damping = {0.2f, 0.5f, 0.3f};
    rig.maxLag = 2;
    return rig;
}

void AddRigs(SceneObject& root, RigBrain& brain, float heading) {
    SceneObject& rigs = root.AddChild("Rigs");
    auto& manager = rigs.Add<CameraManager>();
    manager.rigBrain = brain;
    manager.FOVDefault = 55;
    manager.camera_Character = AddCharacterRig(rigs, heading);
    // Reads `FOVDefault`, so the default must be set above. The character's view then starts at
    // 55, against 60 for the vehicles.
    manager.camera_Character->fieldOfView = manager.FOVDefault;

    OrbitRig& dead = AddRig(rigs, "Dead", 0.4f);
    // All three orbits are the same, so looking up or down does not change the distance to the
    // body.
    dead.top = dead.middle = dead.bottom = {4.2f, 3};
    dead.inheritsView = true;
    manager.camera_Character_Dead = dead;

    OrbitRig& driving = AddVehicleRig(rigs, "Vehicle", 1.2f);
    // Swings back behind the car after 0.8 seconds without steering, over 0.35 seconds; the
    // elevation waits longer and returns more slowly. The helicopter and the tank are not given
    // this.
    driving.headingRecentering = {.enabled = true, .waitSeconds = 0.8f, .seconds = 0.35f};
    driving.elevationRecentering = {.enabled = true, .waitSeconds = 1.5f, .seconds = 0.8f};
    manager.camera_Vehicle_Normal = driving;
    manager.camera_Vehicle_Helicopter = AddVehicleRig(rigs, "Helicopter", 2);
    manager.camera_Vehicle_Tank = AddVehicleRig(rigs, "Tank", 2);

    // These offsets sit on the same objects as the rigs above. `AddRig` puts one on each, so a rig
    // made any other way would need its own.
    manager.camera_Offset_Character = manager.camera_Character->Get<RigOffset>();
    manager.camera_VehicleOffset_Normal = driving.Get<RigOffset>();
    manager.camera_VehicleOffset_Helicopter = manager.camera_Vehicle_Helicopter->Get<RigOffset>();
    manager.camera_VehicleOffset_Tank = manager.camera_Vehicle_Tank->Get<RigOffset>();
}

// Moves the object to its spot and hands it back, so that a call can stand inside an assignment.
// It turns by yaw alone, which keeps whatever is placed upright.
SceneObject& MarkPlace(SceneObject& object, City::Place place) {
    const City::Spot& spot = City::ThePlan().At(place);
    object.SetPose(spot.position, Quat::FromYaw(spot.yaw));
    return object;
}

void AddDeath(SceneObject& managers) {
    auto& death = managers.Add<PlayerDieManager>();
    death.BlackScreenLevel = 1;
    death.FadeSpeed = 0.025f;
    death.DeadMessage = "Down, but not out";
    death.TextTypingDelay = 0.08f;
    // The same event asset that `DefineHeroContent` defines under this path, so the content has to
    // be defined before the scene is built.
    death.OnPlayerDieEvent = Library::GetAsset<GameEvent>(HeroPaths::kDieEvent);
    death.HospitalRessurectPoint = MarkPlace(managers.AddChild("Hospital"), City::Place::Hospital);
    death.PoliceRessurectPoint = MarkPlace(managers.AddChild("PoliceStation"), City::Place::PoliceStation);
    death.Ports = {MarkPlace(managers.AddChild("WestPort"), City::Place::WestPort),
                   MarkPlace(managers.AddChild("EastPort"), City::Place::EastPort)};
    // Death by explosion or energy swaps his usual ragdoll for the burnt one.
    for (const GaDamageTypeCo burning : {GaDamageTypeCo::Explosion, GaDamageTypeCo::Energy})
        death.RagdolChangers.push_back({burning, RagdollTemplate(Looks::kBurnt)});
    AddDeathScreen(death);
}

void AddAiming(SceneObject& managers) {
    auto& aiming = managers.Add<TargetManager>();
    // Aim is taken at characters alone, while the shooting mask below also has the walls and
    // fixtures that can stop a shot.
    aiming.AimingLayerMask = LayerBit(kCharacter);
    aiming.ShootingLayerMask = kWalls | kMovers | LayerBit(kSimpleStaticObject);
    aiming.autoAimPositioningSpeed = 12;
    aiming.aimingUpdateRate = 0.25f;
    AddCrosshair(aiming);
}

}  // namespace

CamManager& BuildGameCamera(SceneObject& target) {
    SceneObject& root = SceneObject::Create(std::string(GameCamInstance::RootName));
    SceneObject& eye = root.AddChild("Camera");
    auto& camera = eye.Add<Camera>();
    camera.isMain = true;
    camera.nearClip = 0.2f;
    // The interface, the minimap and the preview are on layers of their own and must not show up
    // in the game view.
    camera.layers = kAllLayers & ~(LayerBit(Layers::kUi) | LayerBit(kMiniMap) | LayerBit(kPreview));
    eye.Add<AudioListener>();
    auto& fade = eye.Add<CloseUpFade>();
    fade.layers = LayerBit(kCharacter) | LayerBit(kSmallDynamic);
    fade.carrierOpacity = 0.25f;
    fade.screenMetres = 2.5f;
    // The rigs hang from the root beside the eye, not below it, so moving the eye does not drag
    // them along.
    AddRigs(root, eye.Add<RigBrain>(), Heading(target.Forward()));

    SceneObject& input = root.AddChild("CameraInput");
    input.Add<GameInputControl>();
    input.Add<ThirdPersonInput>();

    auto& manager = root.AddChild("CamManager").Add<CamManager>();
    manager.SceneCamera = camera;
    manager.CameraTarget = target;
    // Comes after the camera and the target are set, so that the kit gets a manager that already
    // has both.
    AddCameraKit(manager);
    return manager;
}

void AddHeroAndCamera() {
    // He is placed before he is built, so his parts are created at the starting point, and the
    // camera can read its heading from him.
    Player& hero = BuildHero(MarkPlace(SceneObject::Create(std::string(HeroPaths::kHero)), City::Place::HeroStart));
    CamManager& cameras = BuildGameCamera(hero.Object());
    cameras.objGameUI = Hud::Game();
    SceneObject& eye = cameras.SceneCamera->Object();
    hero.runScreenEff = AddEffect(eye.AddChild("SpeedLines"), "SpeedLines");
    // An effect may have emitters below its first one. All are kept from starting by themselves,
    // so the lines wait for the player's code to ask for them.
    for (const Ref<ParticleEmitter>& emitter : eye.GetAllBelow<ParticleEmitter>())
        emitter->settings.playOnEnable = false;

    SceneObject& managers = SceneObject::Create("HeroManagers");
    managers.Add<GameManager>().TransformationTypes = {GameActorControlsType::Character, GameActorControlsType::Car};
    managers.Add<InputManager>();
    auto& heroes = managers.Add<PlayerManager>();
    heroes.Player = hero;
    heroes.PlayerSignlineMask = LayerBit(kBuilding);
    auto& underwater = managers.Add<GameUnderwaterEff>();
    underwater.FogColor = Darker(Palette::kSea, 0.35f);
    underwater.sightDistance = 30;
    AddHeroControls(hero);
    // The managers' helpers run once the hero and the camera exist.
    AddAiming(managers);
    AddDeath(managers);
}

}  // namespace Content
