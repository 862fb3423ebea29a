/*
 * Builds five scenes for trying out the camera modes: two with a plain dummy, two with an armed
 * hero and one with three heroes. A builder puts a character with its game camera and a Workshop
 * for buttons and gauges into the scene, then calls AddStage, which hands the view to the camera
 * kit. That order matters, because AddStage finds the camera manager and the input control by
 * searching the scene. Except in the spawning scene, a demo controller then announces the chosen
 * mode through modeChosen, and the KitHost switches to it. DefineCameraDemos registers the scenes
 * and the dummy's graph and template.
 */
#include "content/scenes/camera_demos/camera_demos.h"

#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/scenes/camera_demos/demo_parts.h"
#include "content/screens/hud/hud.h"
#include "content/templates/camerakit/camera_kit.h"
#include "content/templates/combat/combat_scene.h"
#include "content/templates/combat/weapon_specs.h"
#include "content/templates/core/app_services.h"
#include "content/templates/core/world_services.h"
#include "content/templates/hero/hero.h"
#include "engine/anim/anim_player.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/rig/rig_brain.h"
#include "engine/ui/font.h"
#include "engine/ui/graphics.h"
#include "engine/ui/gui.h"
#include "game/camerakit/characters/controllers.h"
#include "game/camerakit/collision/transparency.h"
#include "game/camerakit/demos/demo_controllers.h"
#include "game/camerakit/demos/enemies.h"
#include "game/camerakit/demos/kit_host.h"
#include "game/camerakit/demos/spawners.h"
#include "game/camerakit/events/cam_event.h"
#include "game/camerakit/helpers/platform.h"
#include "game/camerakit/input/input_presets.h"
#include "game/camerakit/input/mobile_managers.h"
#include "game/camerakit/modes/overhead_modes.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/keys.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/hero/player/player_setup.h"
#include "game/store/values/level_control.h"
#include "game/ui/hud/game_mode.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Content {
namespace {

using namespace CameraDemo;

constexpr const char *kDummyPath = "CameraDemos/Dummy", *kDummyGraphPath = "CameraDemos/DummyGraph";
// The eye serves twice, for the Workshop's first view and for the kit's camera in AddStage. The
// nest lies 18 ahead of the hero, who starts at the origin.
constexpr Vec3 kEye{0, 2.5f, -4.5f}, kNest{0, 0, 18};
// The panels lie right of the workshop's buttons, in pixels.
constexpr Vec2 kEffectsPanel{260, 90}, kModesPanel{420, 90}, kHelpPanel{965, 285}, kLivePanel{1075, 285};

/// Strides as fast as its object is moved.
class Strider : public Component {
    // Without this the first step would measure from the default position, and a dummy placed
    // elsewhere would start with a burst of speed.
    void OnStart() override { last = Object().Position(); }
    void OnPhysicsStep() override {
        // The exchange stores the new position and yields the old one, so a step measures just its
        // own way: 0.1 m in 0.02 s gives 5 m/s. The speed follows from the movement, whatever
        // causes it, and feeds the blend in FillDummyGraph, which uses the same name.
        const float speed = Distance(std::exchange(last, Object().Position()), Object().Position()) / Clock::Delta();
        Get<AnimPlayer>()->SetDamped("Speed", speed, 0.1f, Clock::Delta());
    }

    Vec3 last;
};

/// The other heroes of a scene, whom no player manager sets up.
class SpareHero : public Component {
    // Left until the start, when BuildHero and FitOut have already put together what he carries.
    void OnStart() override { Get<HeroInitializer>()->Initialaize(); }
};

/// The hero's attacks are only recorded, for his animation to perform, and the click control starts no animation.
class Gunner : public Component {
    // Does nothing while the click control is off or has no victim, so the modes in which the
    // player steers are left alone. The hero turns first, then takes the aiming pose and then
    // fires, so that the shot is made from the pose.
    void OnLateFrame() override {
        const Ref<HeroAIControl> clicks = Get<HeroAIControl>();
        if (!clicks->Enabled() || !clicks->Victim()) return;
        // Flat drops the height, so he does not tilt towards a victim above or below him.
        Object().Face((clicks->Victim()->Object().Position() - Object().Position()).Flat());
        StrikePose(Object().At("Model"), "AimPistol");
        Get<GameHeroWeaponController>()->AttackWithWeapon();
    }
};

/// Stands in for the game's offers after a death: R brings the hero back.
class Revival : public Component {
public:
    // Has to be set before the first frame, which uses it unchecked. BuildHeroDemo does so as it
    // adds the component.
    Ref<Player> hero;

private:
    void OnFrame() override {
        if (!hero->Dead) return;
        CamManager::Instance()->SetCameraTarget(hero->Object());  // Not his ragdoll: the help screen asks the target.
        if (Input::Pressed(Key::R)) hero->Resurrect(true);
    }
};

void FillDummyGraph(AnimGraph& graph) {
    // Each clip has its full weight at its own speed, and between two speeds the neighbours are
    // mixed. Strider supplies the value.
    graph.AddLayer().Add("Move", AnimMotion::Blend("Speed", {{0, HumanClip("Idle")},
                                                             {kWalkSpeed, HumanClip("Walk")},
                                                             {kRunSpeed, HumanClip("Run")},
                                                             {kSprintSpeed, HumanClip("Sprint")}}));
}

// Builds both the dummies that stand in a scene and the template at kDummyPath, so a respawned
// dummy is made like the first.
void BuildDummy(SceneObject& root) {
    AddPerson(root.AddChild("Model"), Looks::kDummy);
    root.SetTag(TagKeys::Player);
    // Comes after the model, because a child added later would miss the layer. The ground marker
    // leaves this layer out.
    root.SetLayerOfTree(GameLayers::kCharacter);
    // Physics can push the dummy along but not turn him or tip him over.
    root.Add<Body>(70).SetFrozen(Freeze::Turn);
    // Centred at half his height, so that the capsule's lower end is at the root's position, where
    // his feet are.
    root.Add<CapsuleCollider>(0.35f, kPersonHeight, kUp * kPersonHeight / 2);
    root.Add<AnimPlayer>().SetGraph(Library::GetAsset<AnimGraph>(kDummyGraphPath));
    root.Add<MinDummyCharCore>();
    root.Add<Strider>();
    root.Add<GameCamTrigger>();
}

/// Toggles get a plate, to be read against the sky.
std::shared_ptr<const GuiSkin> DemoSkin() {
    const auto skin = std::make_shared<GuiSkin>();
    skin->styles["toggle"].background = Palette::kInk.WithAlpha(0.7f);
    skin->styles["toggle"].textSize = 14;
    return skin;
}

// The result of the search is used unchecked, so a game camera must be in the scene before the
// first call.
CamManager& Cameras() { return *Scenes::FindFirst<CamManager>(); }

void AddGroundMarker() {
    SceneObject& object = SceneObject::Create("GroundMarker");
    // Parked 50 below the ground, out of sight, and pitched by 90 degrees so that the decal is
    // cast vertically.
    object.SetPose(kUp * -50, Quat::FromAngles(90, 0, 0));
    auto& decal = object.Add<DecalView>();
    decal.SetMaterial(Material::Unlit({}, IconSprite("crosshairs-gps")->texture, Blend::Alpha));
    // Characters do not receive the decal, so the marker is drawn on the ground and not over
    // whoever stands in it.
    decal.receiverLayers = kAllLayers & ~LayerBit(GameLayers::kCharacter);
    auto& marker = object.Add<GameRTSProjectorCore>();
    marker.AnimTimeout = 0.6f;
    marker.Distance = 4;
    marker.FovMax = 32;
    marker.FovMin = 14;
}

void AddInputPresets() {
    const Ref<GameInputControl> control = Scenes::FindFirst<GameInputControl>();
    // The demos start with keys and mouse. The layout picker can turn touch input on later.
    control->startsMobile = false;
    SceneObject& input = control->Object();
    input.Add<GameFPSInputCore>();
    input.Add<GameOrbitInputCore>();
    input.Add<RPGInput>().MouseRotateDirection = GameMousePanRotDirectionCore::Horizontal_R;
    input.Add<RTSInput>().MouseRotateDirection = GameMousePanRotDirectionCore::Horizontal_R;
    input.Add<GameCustomInputCore>();
    input.Add<KitKeys>();
    auto& cursor = input.Add<GameCursorLockingCore>();
    // Tab takes the cursor, and Escape gives it back for pressing the buttons.
    cursor.LockKey = Key::Tab;
    cursor.UnlockKey = Key::Escape;
}

void AddGauges(const Workshop& shop) {
    const Ref<CamManager> cameras = Cameras();
    const Ref<Camera> camera = cameras->SceneCamera;
    // Asks the manager at each reading, because buttons change the target while the scene runs.
    // Without a target the gauges measure from the origin.
    const auto target = [cameras] { return cameras->CameraTarget ? cameras->CameraTarget->Position() : Vec3{}; };
    shop.AddGauge("mode", [cameras] { return cameras->currMode ? static_cast<float>(cameras->currMode->Type()) : -1; });
    shop.AddGauge("x", [target] { return target().x; });
    shop.AddGauge("z", [target] { return target().z; });
    shop.AddGauge("distance", [camera, target] { return Distance(camera->Object().Position(), target()); });
    shop.AddGauge("cameraX", [camera] { return camera->Object().Position().x; });
    shop.AddGauge("heading", [camera] { return TurnBetween(0, camera->Object().Angles().y); });
    shop.AddGauge("pitch", [camera] { return TurnBetween(0, camera->Object().Angles().x); });
    shop.AddGauge("fov", [camera] { return camera->fieldOfView; });
    // The more and the less faded of the two screens.
    const auto screenAlphas = [screens = Scenes::FindTagged("CameraTransparent")] {
        std::vector<float> alphas;
        for (const Ref<SceneObject>& screen : screens) alphas.push_back(GameTransparencyControl::GetAlpha(*screen));
        return alphas;
    };
    shop.AddGauge("wallAlpha", [screenAlphas] { return std::ranges::min(screenAlphas()); });
    shop.AddGauge("clearWallAlpha", [screenAlphas] { return std::ranges::max(screenAlphas()); });
    // Which sub-mode of the current mode's set is active, counted from "Default".
    shop.AddGauge("subMode", [cameras] {
        const Ref<GameSetupOk> config = cameras->currMode ? cameras->currMode->Configuration() : Ref<GameSetupOk>();
        if (!config) return -1.f;
        float index = 0;
        for (const auto& entry : config->Params) {
            if (entry.first == config->GetCurrentMode()) return index;
            ++index;
        }
        return -1.f;
    });
    // One visible mesh below the target is enough for 1. A missing target reads as 0, like a
    // hidden body.
    shop.AddGauge("bodyVisible", [cameras] {
        const Ref<SceneObject> body = cameras->CameraTarget;
        return body && std::ranges::any_of(body->GetAllBelow<MeshView>(), &MeshView::Enabled) ? 1.f : 0.f;
    });
    // Degrees between where the camera looks and where its target faces, on the ground.
    shop.AddGauge("lag", [cameras, camera] {
        const Ref<SceneObject> body = cameras->CameraTarget;
        return body ? AngleBetween(camera->Object().Forward().Flat(), body->Forward().Flat()) : 0.f;
    });
    shop.AddGauge("pivotX", [cameras] { return cameras->currMode ? cameras->currMode->cameraTarget.x : 0.f; });
}

/// The yard, and the kit of the scene's "GameCamera" put in charge of the view.
KitHost& AddStage(const Workshop& shop) {
    // The view goes to the kit's camera, so the Workshop's own is removed at once, before the rest
    // of the stage is set up.
    shop.camera.DestroyNow();
    shop.AddFloor(60);
    AddYard();
    AddGroundMarker();
    AddInputPresets();
    AddGauges(shop);

    CamManager& cameras = Cameras();
    cameras.objGameUI = {};
    cameras.SceneCamera->Object().SetPosition(kEye);
    // Switched off, so that it does not compete with the kit for the camera.
    cameras.SceneCamera->Get<RigBrain>()->SetEnabled(false);
    auto& help = cameras.Object().Add<GameHelpScreen>();
    help.skin = DemoSkin();
    help.guiPos = kHelpPanel;
    help.showLiveGUIPos = kLivePanel;
    return cameras.Object().Add<KitHost>();
}

template <class Controller>
Controller& AddController(KitHost& host) {
    auto& controller = SceneObject::Create("Demo").Add<Controller>();
    controller.effectsGUIPos = kEffectsPanel;
    controller.gameModesGUIPos = kModesPanel;
    // The link from choice to view: the controller announces a mode, and the host switches to it.
    // Others can listen too, as BuildHeroDemo does to change who steers the hero.
    controller.modeChosen.Add(&host, &KitHost::SwitchTo);
    return controller;
}

/// Steps through the touch layouts, each with the camera that it is for, and then back to keys and mouse.
void AddLayoutPicker(const Workshop& shop, const Ref<DemoController>& controller) {
    using Mobile::Layout;
    // Static, because the button's function uses the table long after this function has returned.
    // The first row stands for keys and mouse, as Layout::Empty turns MobileInput off.
    static constexpr std::pair<Layout, GameCamType> kLayouts[] = {
        {Layout::Empty, GameCamType::ThirdPerson}, {Layout::ThirdPerson, GameCamType::ThirdPerson},
        {Layout::Orbit, GameCamType::Orbit},       {Layout::RTS, GameCamType::RTS},
        {Layout::RPG, GameCamType::RPG},           {Layout::FPS, GameCamType::FPS}};
    shop.readings.values["layout"] = 0;
    shop.AddButton("Touch Layout", [controller, readings = Self(&shop.readings)] {
        // A reference into the readings, so the step is remembered between presses and can be read
        // like a gauge.
        float& index = readings->values["layout"];
        // Wraps round at the size of the table: with six rows, 5 + 1 = 6 gives 0, the empty layout
        // again.
        index = std::fmod(index + 1, static_cast<float>(std::size(kLayouts)));
        const auto [layout, mode] = kLayouts[RoundInt(index)];
        GameMobileManagers::Instance()->LoadLayout(layout);
        GameInputControl::Instance()->MobileInput = layout != Layout::Empty;
        // The layout and the kind of input are set before the mode is chosen, so that the new
        // camera starts with the controls meant for it.
        controller->Choose(mode);
        GameCursorLockingCore::Unlock();
    });
}

void BuildDummyDemo() {
    const Workshop shop("Camera modes", kEye, {});
    SceneObject& dummy = SceneObject::Create("Yard").AddChild("Dummy");
    BuildDummy(dummy);
    BuildGameCamera(dummy);
    const Ref<KitHost> host = AddStage(shop);
    auto& controller = AddController<GameDummyTest>(*host);
    controller.player = dummy;
    controller.skin = DemoSkin();
    controller.showGameModes = true;

    // The helper itself may use references, since it is called only within this function. Each
    // button copies what it needs, because it is pressed after this function has ended.
    const auto offer = [&](const char* label, GameCamType type, const Ref<SceneObject>& target) {
        shop.AddButton(label, [=] {
            // Replaces a preset that an earlier mode may have left behind. The target is set
            // before the switch, so that the new mode starts on the right object.
            GameInputControl::Instance()->SetInputPreset(GameInputPreset::ThirdPerson);
            Cameras().SetCameraTarget(target);
            host->SwitchTo(type);
        });
    };
    // The car is looked up now and not at the press, so it must already stand in the scene.
    offer("Vehicle", GameCamType::ThirdPersonVehicle, Scenes::At(kCarName));
    offer("Fly", GameCamType::Fly, Scenes::At(kCarName));
    offer("Big", GameCamType::ThirdPersonBig, dummy);
    offer("Store", GameCamType::Shop, dummy);
    offer("Empty", GameCamType::None, dummy);
    AddLayoutPicker(shop, controller);
    // Writes what the live window changed where the set looks first when the scene starts again.
    shop.AddButton("Save Preset", [] {
        const Ref<GameCamModeCore2> mode = Cameras().currMode;
        // Without a mode or a configuration the press writes nothing.
        if (const Ref<GameSetupOk> config = mode ? mode->Configuration() : Ref<GameSetupOk>())
            config->Serialize(config->DefaultConfigPath());
    });
}

void BuildSpawnDemo() {
    const Workshop shop("Spawn and despawn", kEye, {});
    SceneObject& dummy = SceneObject::Create("Dummy");
    BuildDummy(dummy);
    BuildGameCamera(dummy);
    const Ref<GameSpawnAndDespawn> example = AddStage(shop).Object().Add<GameSpawnAndDespawn>();
    example->CharacterTemplate = Library::Template(kDummyPath);
    // The dummy that already stands counts as the current one, so the Spawn button does nothing
    // while he is there.
    example->CharacterCurrent = dummy;
    shop.AddButton("Spawn", [example] {
        if (!example->CharacterCurrent) example->Spawn();
    });
    shop.AddButton("Despawn", [example] { example->Despawn(); });
}

/// There is no store here: he never tires, and holds a pistol that never runs out, in place of his fists.
void FitOut(SceneObject& hero) {
    hero.Add<GameCamTrigger>();
    hero.Get<Player>()->StaminaPerSprint = hero.Get<Player>()->StaminaPerJump = 0;
    const Ref<GameHeroWeaponController> weapons = hero.Get<GameHeroWeaponController>();
    // A reference, so that the pistol goes into the hero's own set and not into a copy. The first
    // slot is taken unchecked, so the set must not be empty.
    GameHeroWeaponSlot& slot = weapons->WeaponSet.Slots.front();
    slot.WeaponInstance =
        BuildWeapon(slot.Placeholder->AddChild("Pistol"), GameWeaponNameInList::Pistol, Wielder::Hero);
    slot.WeaponInstance.As<GameRangedWeapon>()->IsFiniteAmmo = false;
    // Goes into the HUD, so the HUD's frame must exist before a hero is fitted out.
    weapons->AmmoText = Ui::Text(Hud::Game(), "Ammo", Ui::Filling(), "");
}

/// Weapons take their effects from the HUD's hub, which never wakes here: an idle one stands in for it.
void AddShotEffects() {
    SceneObject& object = SceneObject::Create("ShotEffects");
    auto& hub = object.Add<GameMode>();
    hub.SetEnabled(false);
    // An empty object fills the garage's field, so that it is not null.
    hub.garage = object.AddChild("NoGarage");
    // The effects are taken over from the HUD's hub, so this runs after AddHudFrame.
    hub.objBulletTrailPrefab = Hud::Mode().objBulletTrailPrefab;
    hub.objHitGroundPrefab = Hud::Mode().objHitGroundPrefab;
    hub.fireEffect = Hud::Mode().fireEffect;
}

/// The hero with what he needs of the game, but without its screens.
Player& AddHeroInYard() {
    // The services and the HUD's frame come before the hero, and FitOut comes last because it
    // needs both him and the HUD.
    AddAppServices();
    AddLiveServices();
    AddSceneServices();
    AddHudFrame();
    AddHeroAndCamera();
    AddCombat();
    SceneObject::Create("VehicleInteraction").Add<CharacterInteractionController>();
    SceneObject::Create("Levels").Add<GameLvControl>();
    AddShotEffects();
    // Switched off so that the game's own handling of a death stays out of the way. In
    // BuildHeroDemo, Revival takes its place.
    Scenes::FindFirst<PlayerDieManager>()->SetEnabled(false);
    // The canvas is hidden, not removed, so the HUD can still be asked for its parts.
    Hud::Canvas().SetActive(false);
    SceneObject& hero = Scenes::At(HeroPaths::kHero);
    hero.SetPose({}, {});
    FitOut(hero);
    return *hero.Get<Player>();
}

void BuildHeroDemo(std::string title, bool withHorde) {
    // Comes before the stage, because this also adds the camera that AddStage looks for.
    const Ref<Player> hero = AddHeroInYard();
    const Workshop shop(std::move(title), kEye, {});
    auto& controller = AddController<GameTestMain>(AddStage(shop));
    controller.showGameModes = true;
    const Ref<HeroAIControl> clicks = hero->Object().Add<HeroAIControl>();
    // Off until a mode that is played by clicks is chosen.
    clicks->SetEnabled(false);
    hero->Object().Add<Gunner>();
    // Makes sure that one of the two steers the hero, not both. RTS and RPG turn Player off and
    // the click control on, and any other mode does the reverse.
    controller.modeChosen.Add([hero, clicks](GameCamType type) {
        const bool byClicks = type == GameCamType::RTS || type == GameCamType::RPG;
        hero->SetEnabled(!byClicks);
        clicks->Activate(byClicks);
    });
    controller.Object().Add<Revival>().hero = hero;
    AddCombatDisplays(shop.canvas, *hero);
    shop.AddGauge("health", [hero] { return hero->Health->Current; });
    shop.AddGauge("kills", [kills = Scenes::FindFirst<GameZombieTest>()] {
        return static_cast<float>(kills->zombies + kills->worms);
    });
    // Counted afresh at each reading, so enemies that have just appeared or gone are taken into
    // account.
    shop.AddGauge("enemies", [] { return static_cast<float>(Scenes::FindAll<GameEnemyAICore>().size()); });
    shop.AddGauge("splash",
                  [splash = Scenes::FindFirst<GameBloodScreenSplashCore>()->Get<UiText>()] { return splash->color.a; });
    // 0 while the ground marker is off, 1 while it is white and 2 while it is red.
    const auto marker = [] { return Scenes::At("GroundMarker").Get<DecalView>(); };
    shop.AddGauge("marker", [marker] {
        if (!marker()->Enabled()) return 0.f;
        // Green alone tells the colours apart: white has 1 and gives 1, red has 0 and gives 2.
        return marker()->OwnMaterial().color.g > 0.5f ? 1.f : 2.f;
    });
    shop.AddGauge("markerSize", [marker] { return marker()->fieldOfView; });

    SceneObject& nest = SceneObject::Create("Nest");
    nest.SetPosition(kNest);
    const Ref<GameZombieSpawnerTest> spawner = nest.Add<GameZombieSpawnerTest>();
    spawner->ZombiePrefab = Library::Template(kZombiePath);
    spawner->WormPrefab = Library::Template(kWormPath);
    shop.AddButton("Zombie", [spawner] { spawner->SpawnZombie(); });
    shop.AddButton("Worm", [spawner] { spawner->SpawnWorm(); });
    // The zone names the spawner's method as text, so renaming SpawnHellOnce or SpawnZombie means
    // changing it here too. The compiler would not notice.
    AddMessageZone(withHorde ? "Horde" : "Zombie pad", {-7, 0, 4}, nest, withHorde ? "SpawnHellOnce" : "SpawnZombie");
    if (withHorde) shop.AddButton("Hell", [spawner] { spawner->SpawnHell(); });
}

void BuildMultiplayerDemo() {
    SceneObject& first = AddHeroInYard().Object();
    SceneObject& players = SceneObject::Create("Players");
    // Puts the first hero beside the spares, since the controller is given one parent for its
    // players. This waits until AddHeroInYard is done, which looks him up by his path.
    first.SetParent(players);
    // The spares stand 3 to either side of the first hero and 2 ahead of him.
    for (const float x : {-3.f, 3.f}) {
        SceneObject& spare = players.AddChild("Hero", {x, 0, 2});
        BuildHero(spare);
        FitOut(spare);
        spare.Add<SpareHero>();
    }
    const Workshop shop("Three heroes", kEye, {});
    auto& controller = AddController<GameMultiplayerTest>(AddStage(shop));
    controller.playersParent = players;
    controller.skin = DemoSkin();
    controller.switchPlayers = true;
}

}  // namespace

void DefineCameraDemos() {
    DefineControlTextures();
    DefineEnemies();
    // The graph goes with the template below: BuildDummy asks for it by this path, and the
    // spawning scene asks for the template.
    Library::DefineAsset<AnimGraph>(kDummyGraphPath, FillDummyGraph);
    Library::DefineTemplate(kDummyPath, BuildDummy);
    Scenes::Define("CameraModes", BuildDummyDemo);
    Scenes::Define("CameraSpawn", BuildSpawnDemo);
    // The lambdas supply the title and the horde flag, so that one builder serves two scenes. The
    // flag adds the "Hell" button and changes what the zone sets off.
    Scenes::Define("CameraHero", [] { BuildHeroDemo("Hero", false); });
    Scenes::Define("CameraZombies", [] { BuildHeroDemo("Zombies", true); });
    Scenes::Define("CameraPlayers", BuildMultiplayerDemo);
}

}  // namespace Content
