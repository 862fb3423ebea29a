/*
 * Builds the offers that stand in the world: a weapon crate, a Santa and a reindeer cart. Each has
 * a builder, registered as a template by name; the crates' spawner and the winter event's figures
 * are then handed those templates, so the definitions run before either is set up. The claim scene
 * has no template and is wired straight onto the hero. All three scene functions take the hero
 * from the game mode, which must therefore already have its player.
 */
#include "content/templates/live/world_offers.h"

#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/art/clips/machine_clips.h"
#include "content/art/effects/effects.h"
#include "content/art/models/models.h"
#include "content/city/city_plan.h"
#include "content/screens/hud/hud.h"
#include "content/screens/quests/quest_screens.h"
#include "content/sound/sounds.h"
#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/rig/orbit_rig.h"
#include "engine/rig/rig_brain.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/audio/sound_controllers.h"
#include "game/core/keys.h"
#include "game/hero/player/player.h"
#include "game/live/noel/reindeer_cart.h"
#include "game/live/noel/santa_claus.h"
#include "game/live/weapons/claim_cutscene.h"
#include "game/live/weapons/weapon_crate.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/screen_markers.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Content {
namespace {

constexpr const char *kCrate = "Offers/WeaponCrate", *kSanta = "Offers/Santa", *kCart = "Offers/ReindeerCart";
constexpr int kRifleSlot = 3;

Speaker& AddWorldSpeaker(SceneObject& object) {
    auto& speaker = object.Add<Speaker>();
    speaker.minDistance = 12;
    object.Add<BaseSoundController>().IsInGameSound = true;
    return speaker;
}

/// It waits to be played.
ParticleEmitter& AddBurst(SceneObject& parent, std::string_view effect, Vec3 position = {}) {
    // An effect may have more emitters below the first, so the flag is cleared by a search through
    // the hierarchy; one left set would play as soon as its object is switched on.
    ParticleEmitter& first = AddEffect(parent.AddChild(std::string(effect), position), effect);
    for (const auto& emitter : first.Object().GetAllBelow<ParticleEmitter>()) emitter->settings.playOnEnable = false;
    return first;
}

void BuildCrate(SceneObject& root) {
    root.SetLayer(GameLayers::kSmallDynamic);
    AddModel(root, "WeaponCrate");
    AddEffect(root.AddChild("Beacon"), "Beacon");
    // The box takes both size and centre from the model, whose origin need not lie at its middle,
    // so a changed model keeps a fitting collider.
    const Bounds extent = ModelNamed("WeaponCrate").Extent();
    root.Add<BoxCollider>(extent.Size(), extent.Center());
    auto& crate = root.Add<WeaponBox>();
    crate.rb = root.Add<Body>(80.f);
    // Without this the crate could tip over when it lands or is pushed; it can still fall and
    // slide.
    crate.rb->SetFrozen(Freeze::Turn);
    crate.audio = AddWorldSpeaker(root);
    crate.audio->sound = SoundOf(Sfx::CrateDrop);
    crate.target = root.Add<Target>();
    crate.target->targetColor = Hex(0xffb92e);
    crate.target->height = 1.4f;
    crate.target->SetEnabled(false);
}

void BuildSanta(SceneObject& root) {
    // The component is added first, because the graph's conditions below are made from its fields.
    auto& santa = root.Add<SantaClaus>();
    SceneObject& model = root.AddChild("Model");
    AddPerson(model, Looks::kSanta);
    auto& graph = Library::MakeAsset<AnimGraph>();
    AnimLayer& layer = graph.AddLayer();
    // Laughing can break in from either state but ends only in Idle. If Santa laughs while dancing
    // is on, he goes from Dance to Laugh, then to Idle once laughing is off, and from there back
    // to Dance.
    layer.Add("Idle", HumanClip("Wave")).To("Dance", {When::On(santa.dancing)});
    layer.Add("Dance", HumanClip("Dance")).To("Idle", {When::Off(santa.dancing)});
    layer.Add("Laugh", HumanClip("Laugh")).To("Idle", {When::Off(santa.laughing)});
    layer.AnyTo("Laugh", {When::On(santa.laughing)});
    santa.animator = model.Add<AnimPlayer>();
    santa.animator->SetGraph(graph);

    santa.collider = root.Add<CapsuleCollider>(0.7f, 2.f, kUp).SetTrigger();
    santa.bangEffect = AddBurst(root, "Confetti", kUp);
    santa.audioSource = AddWorldSpeaker(root);
    santa.audioClip = SoundOf(Sfx::Laugh);
}

void BuildCart(SceneObject& root) {
    auto& cart = root.Add<ReindeerCart>();
    cart.roadHeight = City::kRoadLevel;
    cart.obj = root.AddChild("Model");
    AddModel(*cart.obj, "ReindeerCart");
    auto& graph = Library::MakeAsset<AnimGraph>();
    AnimLayer& layer = graph.AddLayer();
    layer.Add("Run", CartClip()).To("Stand", {When::Off(cart.run)});
    layer.Add("Stand").To("Run", {When::On(cart.run)});
    cart.animator = cart.obj->Add<AnimPlayer>();
    cart.animator->SetGraph(graph);

    const Bounds extent = ModelNamed("ReindeerCart").Extent();
    // Kinematic, so the cart is moved by code, and forces and collisions do not push it.
    root.Add<Body>().SetKinematic(true);
    cart.collider = root.Add<BoxCollider>(extent.Size(), extent.Center()).SetTrigger();
    // The two points mark a line ahead of the cart, 0.8 up. With a front edge at z = 3 it runs
    // from 3.2 to 5, so it begins outside the cart's own box and shifts forward with a longer
    // model.
    cart.rayCastPoint = root.AddChild("RayStart", {0, 0.8f, extent.max.z + 0.2f});
    cart.rayCastDirection = root.AddChild("RayEnd", {0, 0.8f, extent.max.z + 2});
    cart.bangEffect = AddBurst(root, "Confetti", kUp);
    cart.audio = AddWorldSpeaker(root);
    cart.hahaClip = SoundOf(Sfx::Laugh, 1);
}

}  // namespace

void DefineWorldOffers() {
    Library::DefineTemplate(kCrate, BuildCrate);
    Library::DefineTemplate(kSanta, BuildSanta);
    Library::DefineTemplate(kCart, BuildCart);
}

void AddWeaponCrates() {
    const GameMode& hud = Hud::Mode();
    // A crate dropped into a boss's arena would stop the fight for its popup: the fight switches the holder off,
    // and with it the countdown.
    SceneObject& holder = SceneObject::Create("WeaponCrates");
    HideDuringBossFights(holder);
    auto& spawner = holder.AddChild("Spawner").Add<WeaponBoxSpawner>();
    spawner.player = hud.player->Object();
    spawner.animator = spawner.player->Get<AnimPlayer>();
    spawner.camera = hud.camera->Object();
    spawner.FlyIntro = hud._flyIntro;
    spawner.weaponBoxPrefab = Library::Template(kCrate);
    spawner.boxAppearEffect = AddBurst(spawner.Object(), "Appear");
    spawner.layerCheck = Layers::Mask({LayerKeys::Terrain, LayerKeys::Building, "BigDynamic", "Water"});
}

void AddClaimCutscene() {
    const GameMode& hud = Hud::Mode();
    SceneObject& hero = hud.player->Object();
    auto& scene = hero.Add<PlayerCalimWeapon>();
    hud.player->PlayerClaimWeapon = scene;
    scene.animator = hero.Get<AnimPlayer>();
    scene.brain = hud.camera->Get<RigBrain>();
    // The slot number counts from zero, so the hero needs a weapon controller below him with at
    // least four slots in its set before this runs.
    scene.weaponHolder = hero.GetBelow<GameHeroWeaponController>()->WeaponSet.Slots.at(kRifleSlot).Placeholder;
    scene.weaponThrowPoint = hero.AddChild("WeaponThrowPoint", {1.5f, 0.5f, 1});
    scene.jumpPower = 1;  // The weapon stays in the picture.
    scene.canvas = Hud::Canvas().Get<UiRect>();
    scene.uiControl = Hud::Controls().Get<UiRect>();
    scene.crosshair = Hud::Game().FindBelow("Crosshair");

    SceneObject& rigs = SceneObject::Create("ClaimCameras");
    // Pointers to the two fields let one loop fill both. The rigs start switched off and have to
    // be enabled when their shot is due.
    for (Ref<OrbitRig>* rig : {&scene.claimCamera, &scene.handOverCamera}) {
        *rig = rigs.AddChild("Rig").Add<OrbitRig>();
        (*rig)->SetEnabled(false);
    }
    scene.claimCamera->follow = hero;
    scene.claimCamera->aimOffset = kUp * 1.3f;
    scene.claimCamera->middle = {1.4f, 4};
}

void StartWinterEvent(SceneObject& icon) {
    SceneObject& root = SceneObject::Create("WinterEvent");
    const Ref<SceneObject> hero = GameMode::Instance()->player->Object();

    auto& santas = root.Add<SantaClausManager>();
    for (const City::Spawn& spawn : City::ThePlan().spawns) {
        if (spawn.kind != City::SpawnKind::Santa) continue;
        // The list's size is read before the spot is added: the first is SantaSpot0, and spawns of
        // other kinds leave no gap in the numbers.
        const std::string name = Format("SantaSpot{}", santas.lstSantaClausPoints.size());
        auto& spot = root.AddChild(name, spawn.spot.position).Add<SantaClausPoint>();
        spot.santaClausPrefab = Library::Template(kSanta);
        santas.lstSantaClausPoints.emplace_back(spot);
    }
    // Init follows the loop so that the list is complete by then; a plan without Santa spawns
    // leaves it empty.
    santas.Init(hero, icon);

    auto& carts = root.Add<ReindeerCartManager>();
    carts.reindeerCartPrefab = Library::Template(kCart);
    carts.distanceDeSpawn = 400;  // Most roads of the active sectors lie beyond the usual reach.
    carts.Init(hero, GameTrafficControl::Instance());
}

}  // namespace Content
