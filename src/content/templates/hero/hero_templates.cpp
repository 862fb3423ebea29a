// The hero, the robot that can take his place, and what their powers spawn.

#include "content/art/cast/hero_model.h"
#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/art/effects/effects.h"
#include "content/data/stats.h"
#include "content/scenes/layers.h"
#include "content/sound/sounds.h"
#include "content/sound/speakers.h"
#include "content/templates/combat/ordnance.h"
#include "content/templates/combat/ragdolls.h"
#include "content/templates/combat/weapons.h"
#include "content/templates/hero/hero.h"
#include "content/templates/hero/hero_gear.h"
#include "content/templates/store/outfit.h"
#include "content/templates/vehicles/vehicles.h"
#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "game/combat/effects/timed_effects.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/core.h"
#include "game/core/wiring/game_event.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/motion/anim_companions.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/motion/rope.h"
#include "game/hero/motion/silk_controller.h"
#include "game/hero/player/game_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_setup.h"
#include "game/hero/powers/character_kick.h"
#include "game/hero/powers/player_skill.h"
#include "game/hero/powers/transformer.h"
#include "game/vehicles/interaction/interaction_controller.h"

#include <optional>

namespace Content {
namespace {

using namespace LayerSets;

// Assembles the hero, the robot he can turn into and the objects their powers spawn.
// `AddHeroParts` gives both bodies the same movement, senses, sounds, skills and weapons, and
// returns a `PlayerSetuperHelper` through which `BuildHero` and `BuildRobot` reach the parts they
// tune differently. The helpers rely on order: scale and model come first, then the physics, then
// whatever looks those up with `Get`. `DefineHeroContent` registers the templates, and the paths
// below tie each one to the fields that ask for it.
constexpr std::string_view kTwinPath = "Heroes/HeroRagdoll", kFireballPath = "Heroes/Fireball";
constexpr std::string_view kFireBurstPath = "Heroes/FireBurst", kElectricBurstPath = "Heroes/ElectricBurst";
constexpr std::string_view kGroundHitPath = "Heroes/GroundHit", kTransformGraphPath = "Heroes/TransformGraph";
constexpr std::string_view kSwimRipplePath = "Heroes/SwimRipple";

constexpr float kMassKg = 75, kRadius = 0.35f, kHeight = 2;
// Lengths that the engine does not scale with the object are multiplied by this by hand, through
// `LocalScale().y`.
constexpr float kRobotScale = 1.7f;

// Big moving things count as floor, so he can stand on the roof of one.
constexpr LayerMask kFloors = kScenery | LayerBit(kBigDynamic);

// Zones must be added after `AddHeroParts` has put the whole tree on the character layer, which
// would otherwise overwrite theirs.
SceneObject& AddZone(SceneObject& hero, std::string name, Vec3 place, int layer) {
    SceneObject& zone = hero.AddChild(std::move(name), place);
    zone.SetLayer(layer);
    return zone;
}

// Adds an effect that stays quiet until it is told to play. The loop reaches nested emitters too,
// since silencing the first alone would leave the others starting on their own.
ParticleEmitter& AddIdleEffect(SceneObject& object, std::string_view name) {
    ParticleEmitter& effect = AddEffect(object, name);
    for (const Ref<ParticleEmitter>& emitter : object.GetAllBelow<ParticleEmitter>())
        emitter->settings.playOnEnable = false;
    return effect;
}

LineView& AddLine(SceneObject& object, float width, Color color) {
    auto& line = object.Add<LineView>();
    line.startWidth = line.endWidth = width;
    line.startColor = line.endColor = color;
    // Hidden until the rope or the silk that owns it has something to draw.
    line.SetEnabled(false);
    return line;
}

void AddRope(HeroAnimController& moves, SceneObject& model) {
    SceneObject& object = moves.Object().AddChild("Rope");
    AddLine(object, 0.06f, Palette::kInk);
    auto& drawing = object.Add<GrapplingRope>();
    drawing.quality = 60;
    drawing.speedMoveRope = 4.5f;
    drawing.offsetYValue = 0.8f;
    drawing.speedMoveDownOffsetY = 4;
    // Gives back its input from 0 to 60, the same span as `quality`; the two should change
    // together.
    drawing.moveCurve = Curve::Straight({{0, 0}, {60, 60}});
    // The sway is nothing at both ends of the rope, full from a quarter to 0.7 of the way, and
    // half at 0.85.
    drawing.affectCurve = Curve::Straight({{0, 0}, {0.25f, 1}, {0.7f, 1}, {1, 0}});
    // A hump that peaks in the middle and comes back to 0 at the far end.
    drawing.offsetCurve = {{{0, 0, 4, 4}, {0.5f, 1}, {1, 0, -4, -4}}};

    moves.rope = object.Add<Rope>();
    moves.rope->grapplingRope = drawing;
    moves.rope->HookPlaceholder = model.FindBelow("HookPlaceholder");
    // The three masks split what a rope can do: buildings hold it for a flight, movers and
    // fixtures are dragged, and terrain stops the shot.
    moves.WallsLayerMask = LayerBit(kBuilding);
    moves.DragLayerMask = kMovers | LayerBit(kSimpleStaticObject);
    moves.DoNotShootThroughThisLayerMask = LayerBit(kTerrain);
    moves.ropeStartForce = 1300;
    moves.ropeForce = 3200;
    moves.flyStartDelay = 0.1f;
    moves.timeAcceptLandingHard = 1;
    moves.dragVerticalSpeedComponent = 3.5f;
    moves.StaminaCost = 5;
}

void AddClimbing(HeroAnimController& moves) {
    SceneObject& hero = moves.Object();
    SceneObject& rays = hero.AddChild("ClimbingSensors");
    auto& sensors = rays.Add<ClimbingSensors>();
    sensors.TopPoint = rays.AddChild("Top", {0, 1.3f, 0.2f});
    sensors.BottomPoint = rays.AddChild("Bottom", {0, 0.4f, 0.2f});
    sensors.playerTransform = hero;
    // A ray's length is in world units and does not grow with the object, so the robot's is 0.6 *
    // 1.7 = 1.02.
    sensors.RaycastLength = 0.6f * hero.LocalScale().y;
    sensors.HookLayerMask = kWalls;
    moves.ObstaclesLayerMask = kScenery;
    moves.JumpOffTheWallForce = 650;
    moves.advancedSettings.climbVelocityLow = 10;
    moves.advancedSettings.climbVelocityMedium = 14;

    auto& stairs = hero.Add<StairClimb>();
    stairs.stepRayLower = hero.AddChild("StepRayLower", {0, 0.12f, 0.3f});
    // Starts at the same height as `stepHeight`. A step that stops the lower ray but not this one
    // is low enough to climb, so the two numbers have to agree.
    stairs.stepRayUpper = hero.AddChild("StepRayUpper", {0, 0.4f, 0.3f});
    stairs.stepHeight = 0.4f;
    stairs.stepSmooth = 4;
}

HeroAnimController& AddLocomotion(SceneObject& hero, SceneObject& model) {
    // Turning is left to the controller; an unfrozen body would be tipped over by the first
    // collision.
    hero.Add<Body>(kMassKg).SetFrozen(Freeze::Turn);
    // The centre is half the height up, at 1, which puts the object's origin at the soles. The
    // offsets elsewhere are measured from there.
    hero.Add<CapsuleCollider>(kRadius, kHeight, kUp * kHeight / 2);
    hero.Add<NavAgent>();
    // Both bodies play the graph of the hero, so the robot needs every clip and bone that the
    // graph names.
    hero.Add<AnimPlayer>().SetGraph(HeroGraph());

    auto& moves = hero.Add<HeroAnimController>();
    moves.CharacterModel = model;
    moves.clipEventRelay = hero.Add<ClipEventRelay>();
    moves.jumpPower = 8;
    moves.gravityMultiplier = 2;
    moves.airControl = 4;
    moves.MaxFallSpeed = 14;  // A glide does not slow the fall, so this is what lets him survive one.

    HeroAnimController::AdvancedSettings& tuning = moves.advancedSettings;
    tuning.stationaryTurnSpeed = 380;
    tuning.movingTurnSpeed = 520;
    tuning.autoTurnThresholdAngle = 180;
    tuning.jumpRepeatDelayTime = 0.1f;
    tuning.zeroFrictionMaterial = kFrictionless;
    // The higher friction of the two surfaces counts, so he holds his footing even on a slippery
    // one.
    tuning.highFrictionMaterial = {.friction = 1, .frictionBlend = Engine::Surface::Blend::Most};
    tuning.GroundLayerMask = kFloors;
    tuning.IdlelookAtWeights = {.weight = 0.5f, .bodyWeight = 0.1f, .headWeight = 1, .clampWeight = 0.6f};
    // Aiming on the ground and in flight share one set of weights.
    tuning.AimlookAtWeights = tuning.FlyAimlookAtWeights = {.bodyWeight = 1, .clampWeight = 0.6f};
    AddClimbing(moves);
    AddRope(moves, model);
    // Both guards watch the scenery: his speed in flight or in a fall could otherwise carry him
    // into or through a wall between two physics steps.
    hero.Add<GameDontGoThroughThings>().layerMask = kScenery;
    hero.Add<KeepOutOfSolids>().layerMask = kScenery;
    return moves;
}

void AddSensors(Player& player) {
    SceneObject& hero = player.Object();
    SceneObject& reach = AddZone(hero, "Sensor", kUp, kCollisionSensor);
    // A trigger, so it notices what is near without pushing it. It reaches 2.4 around a point 1
    // above the soles.
    reach.Add<SphereCollider>(2.4f).SetTrigger();
    player.CharacterSensor = reach.Add<GameHeroSensor>();

    SceneObject& feet = AddZone(hero, "SurfaceSensor", {}, kCollisionSensor);
    feet.Add<SphereCollider>(0.3f, kUp * 0.6f).SetTrigger();
    auto& surface = feet.Add<GameCharSurfaceSensor>();
    surface.player = player;
    // Water is added to the floors so that its surface is noticed as well as solid ground.
    surface.SurfaceLayerMask = kFloors | LayerBit(Layers::kWater);
    surface.TransformPositionOffset = kUp * 0.3f;
    // Measured from the offset 0.3 above the soles, a ray going down ends 0.3 below them, which
    // leaves some slack on slopes and steps.
    surface.CheckingRayLenght = 0.6f;
}

void AddSounds(Player& player) {
    player.AudioSource = player.Object().Add<Speaker>();
    player.footsteps = VariantsOf(Sfx::Footstep);
    player.SwimSplashes = VariantsOf(Sfx::Splash);
    player.FlySounds = VariantsOf(Sfx::Wind);
    player.DeathSound = SoundOf(Sfx::HeroDeath);
    // Breathing has a speaker of its own, so that it can go on while steps, splashes and wind use
    // the other.
    player.StaminaAduioSource = player.Object().AddChild("Breath").Add<Speaker>();
    player.StaminaAduioSource->sound = SoundOf(Sfx::Breathing);
    for (Speaker* speaker : {&*player.AudioSource, &*player.StaminaAduioSource}) FollowGameSound(*speaker);
}

void AddSkills(Player& player, SceneObject& model) {
    SceneObject& hero = player.Object();
    auto& skills = hero.Add<PlayerSkill>();
    skills.player = player;
    skills.animator = hero.Get<AnimPlayer>();
    // Found on the hero, so `AddLocomotion` must already have added the capsule, and the animator
    // above it.
    skills.playerCollider = hero.Get<CapsuleCollider>();
    skills.skill_1Prefab = Library::Template(kFireballPath);
    // Both skills leave from one point, a little way along the right hand's own axis, so it
    // follows the hand through the casting clips.
    skills.firePoint_Skill_1 = skills.firePoint_Skill_2 =
        BoneOf(model, HumanBone::RightHand).AddChild("FirePoint", kUp * -0.25f);
    skills.boltEffect = hero.AddChild("Bolt").Add<BoltView>();
    skills.hitSkill2Prefab = Library::Template(kElectricBurstPath);
    skills.layerSkill2 = kScenery | kMovers;
    skills.radiusSkill_2 = 2.5f;
    // People and ragdolls are hit three times as hard as the base value.
    skills.multipliers.human = skills.multipliers.ragdoll = 3;
}

/// What the hero and the robot have in common.
PlayerSetuperHelper& AddHeroParts(SceneObject& hero, SceneObject& model) {
    hero.SetTag(TagKeys::Player);
    // Runs before any sensor exists. Called later, it would pull the zones onto the character
    // layer.
    hero.SetLayerOfTree(kCharacter);
    // First of the parts, because the capsule, the body and the animator that it adds are fetched
    // below.
    HeroAnimController& moves = AddLocomotion(hero, model);

    auto& player = hero.Add<Player>();
    player.Faction = GameHeroFaction::Player;
    player.MainCollider = player.collider = hero.Get<CapsuleCollider>();
    player.rigidbody = hero.Get<Body>();
    // Scaled by hand to stay at chest height: 1.3 for the hero and 1.3 * 1.7 = 2.21 for the robot.
    player.NpcShootVectorOffset = kUp * 1.3f * hero.LocalScale().y;
    player.rootModel = model;
    player.AnimationController = player.animController = moves;
    player.LayerNumber = kSmallDynamic;
    player.RagdollWakeUper = WakeUpTemplate();
    player.OnCollisionKnockingTreshold = 15;  // Above his fastest fall, which the landing deals with.
    player.groundHitPrefab = Library::Template(kGroundHitPath);
    player.waterSplashPrefab = Library::Template(kWaterSplashPath);
    player.swimRipplePrefab = Library::Template(kSwimRipplePath);
    player.DriverStatusPrefab = DriverStatusTemplate();
    player.LandingExplosionPrefab = ExplosionTemplate(ExplosionKind::HeroLanding);
    player.TriggerSpeed = 10;
    player.BlockedLayerMask = LayerBit(kBuilding) | LayerBit(kSimpleStaticObject);
    player.StaminaPerSprint = 3;
    player.StaminaPerFlySprint = player.StaminaPerSwim = 2;
    player.StaminaPerJump = 3;
    player.stats.upgradeValues = HeroUpgrades();
    player.stats.TimeForFullStaminaRegeneration = 15;
    player.runEff = AddIdleEffect(hero.AddChild("RunEffect"), "RunDust");
    // These three read fields and components set above, so they stay after them.
    AddSounds(player);
    AddSensors(player);
    AddSkills(player, model);
    hero.Add<GameHeroSource>();

    SceneObject& levelUp = hero.AddChild("LevelUpEffect");
    AddEffect(levelUp, "LevelUp");
    // Hidden as a whole, unlike the idle effects: switching the object on is what starts it.
    levelUp.SetActive(false);
    hero.Add<HeroLevelUpEffectActive>().Effect = levelUp;

    auto& helper = hero.Add<PlayerSetuperHelper>();
    helper.PlayerScript = player;
    helper.AnimationController = moves;
    helper.WeaponController = AddWeaponController(hero, model);
    // The helper gathers what the builders go on to change, so they need not search the hero for
    // it.
    helper.Initializer = hero.Add<HeroInitializer>();
    return helper;
}

void AddSilk(Player& player) {
    SceneObject& hero = player.Object();
    SceneObject& points = hero.AddChild("Silk");
    auto& silk = hero.Add<SilkController>();
    silk.player = player;
    // Set by `AddHeroParts`, which has to run before this. The robot gets no silk.
    silk.AnimationController = player.animController;
    silk.animator = hero.Get<AnimPlayer>();
    silk.rb = player.rigidbody;
    // Drawn by a line on the parent of the points, so it needs no object of its own.
    silk.rope = AddLine(points, 0.05f, Palette::kCloud);
    // Well ahead of the capsule, so that he arrives before he touches the wall.
    silk.startPoint = points.AddChild("Start", {0, 1.5f, 0.6f});
    // The four checks form two pairs, at heights 1 and 1.5, each with a point 0.2 ahead and
    // another 1 ahead. Comparing the heights tells a wall that goes on from one that ends.
    silk.tfCheckWall = points.AddChild("Wall", {0, 1, 0.2f});
    silk.tfCheckWallForward = points.AddChild("WallForward", {0, 1, 1});
    silk.tfCheckWallUp = points.AddChild("Edge", {0, 1.5f, 0.2f});
    silk.tfCheckWallUpForward = points.AddChild("EdgeForward", {0, 1.5f, 1});
    silk.wallLayer = kScenery;
    silk.groundLayer = LayerBit(kTerrain);
    silk.forceMoveUp = 36000;
}

void AddKick(SceneObject& hero, SceneObject& model) {
    SceneObject& zone = AddZone(hero, "KickZone", {}, kKickZoneLayer);
    // Reaches from 0.3 to 2.1 in front of him and from 0.2 to 1.7 above the soles, so it starts
    // just short of his own capsule's edge and misses the ground.
    zone.Add<BoxCollider>(Vec3{1.2f, 1.5f, 1.8f}, Vec3{0, 0.95f, 1.2f}).SetTrigger();
    auto& kick = zone.Add<CharacterKick>();
    kick.multipliers.car = 1.2f;
    // Hangs from the right toes, so the trail draws the path of the kicking foot and tapers to
    // nothing behind it.
    kick.trailRenderer = BoneOf(model, HumanBone::RightToes).AddChild("KickTrail").Add<TrailView>();
    kick.trailRenderer->SetMaterial(BeamMaterial());
    kick.trailRenderer->startWidth = 0.35f;
    kick.trailRenderer->endWidth = 0;
    kick.trailRenderer->startColor = kick.trailRenderer->endColor = Palette::kYellow;
}

/// Off, because the aiming poses already hold each gun with both hands.
void AddForegrip(SceneObject& hero, SceneObject& model) {
    auto& hands = hero.Add<ShootinIKHandler>();
    // A child of the right hand, so the left hand's target moves with the gun. The elbow hint
    // hangs from the body instead, to the left, and does not swing with the arms.
    hands.leftIKHandTarget = BoneOf(model, HumanBone::RightHand).AddChild("Foregrip", kUp * -0.25f);
    hands.leftIKHandHint = hero.AddChild("LeftElbowHint", {-0.6f, 1, 0});
}

void BuildRobot(SceneObject& robot) {
    // Has to come first: `AddHeroParts` and `AddTransformer` read the scale while they build, and
    // would otherwise take the lengths of a man.
    robot.SetLocalScale(kOne * kRobotScale);
    SceneObject& model = robot.AddChild("Model");
    AddPerson(model, Looks::kHeroRobot);
    PlayerSetuperHelper& helper = AddHeroParts(robot, model);
    helper.CameraModeType = GameCamType::ThirdPersonBig;
    helper.CollisionConfigName = "Transformer";
    helper.TransformationControlsPanels = {GameActorControlsType::Car};
    helper.WeaponController->meleeWeaponDamageMultipler = 4;

    Player& player = *helper.PlayerScript;
    player.HitEffect = GameHitEffType::Sparks;
    player.Ragdoll = RagdollTemplate(Looks::kHeroRobot);
    player.IsTransformer = true;
    player.UseSuperLandingExplosion = true;
    // The robot's own look is passed again for the second body that plays the change, along with
    // the car it turns into.
    player.Transformer =
        AddTransformer(robot, model, Looks::kHeroRobot, VehicleTemplate(GameHeroVehicleList::Brassrunner));
    player.Transformer->isPlayer = true;
    player.SetRDFullInvul(true);

    HeroAnimController& moves = *helper.AnimationController;
    moves.SmashPrefab = ExplosionTemplate(ExplosionKind::Smash);
    moves.SmashOffset = kForward * 2.5f;
    // The robot lands hard by design: it falls at up to 30 against the hero's 14, and sets off an
    // explosion where it comes down.
    moves.useSuperheroLandings = true;
    moves.jumpPower = 11;
    moves.MaxFallSpeed = 30;
    // No fall can be that fast, so the robot does not go over into a glide.
    moves.fallToGlideSpeed = kInfinity;
    moves.advancedSettings.DefaultSpeedMult = 0.75f;
    moves.advancedSettings.UnderWaterSpeedMult = 0.4f;
}

void BuildFireball(SceneObject& root) {
    root.SetLayer(kFireballLayer);
    // The flames are a child, so halving them leaves the collider on the root at its full 0.4.
    AddEffect(root.AddChild("Flames"), "Fireball").Object().SetLocalScale(kOne * 0.5f);
    auto& fireball = root.Add<Skill_1>();
    fireball.rb = root.Add<Body>();
    // Without gravity it keeps a straight line from the hand to the aim.
    fireball.rb->SetGravity(false);
    fireball.collider = root.Add<SphereCollider>(0.4f).SetTrigger();
    // Starts disabled, so it touches nothing, the caster's hand included, until it is switched on.
    fireball.collider->SetEnabled(false);
    // What it leaves at the point of impact; the burst is a pooled template of its own.
    fireball.hitPrefab = Library::Template(kFireBurstPath);
    fireball.layerSkill1 = kMovers | LayerBit(kSimpleStaticObject);
    fireball.radiusSkill = 2.5f;

    auto& roar = root.Add<Speaker>();
    roar.sound = SoundOf(Sfx::Fireball);
    roar.playOnEnable = true;
    FollowGameSound(roar);
}

/// A one-shot effect that goes back to its pool once it and its sound, if it has one, are over.
void DefineBurst(std::string_view path, const char* effect, std::optional<Sfx> sound, const char* pool) {
    // The lambda is kept and run later, so it captures by value. `effect` and `pool` are copied as
    // bare pointers and must point to text that outlives the call, such as literals.
    Library::DefineTemplate(std::string(path), [=](SceneObject& root) {
        AddEffect(root, effect);
        auto& despawn = root.Add<DelayDespawn>();
        despawn.poolKey = pool;
        despawn.duration = EffectSeconds(effect);
        // A silent burst keeps the length of its effect.
        if (!sound) return;
        auto& speaker = root.Add<Speaker>();
        speaker.sound = SoundOf(*sound);
        speaker.playOnEnable = true;
        FollowGameSound(speaker);
        // Going back to the pool earlier would cut off the longer of the two: an effect of 1
        // second with a sound of 1.8 stays for 1.8.
        despawn.duration = std::max(despawn.duration, speaker.sound->Length());
    });
}

}  // namespace

/// A jet below each boot for as long as he flies.
void AddBootJets(SceneObject& root, SceneObject& model) {
    auto& jets = root.AddChild("BootJets").Add<VFXTriggerableOnFly>();
    for (const std::string_view foot : {"foot.L", "foot.R"}) {
        // Turned to face down from the boot. Both foot bones must exist in the model, as the
        // result of the search is used directly.
        SceneObject& sole = model.FindBelow(foot)->AddChild("Sole", {}, Quat::Facing(-kUp, kForward));
        // Idle until flight starts, when the trigger component plays what is in this list.
        jets.ParticleSystems.emplace_back(AddIdleEffect(sole, "Jet"));
    }
}

Player& BuildHero(SceneObject& root) {
    SceneObject& model = root.AddChild("Model");
    // The body and its attachments come before the parts, which look up bones and the hook's place
    // in the model.
    AddHero(model);
    AddStuffHelper(model);
    PlayerSetuperHelper& helper = AddHeroParts(root, model);
    // The helper and the controller each hold their own switches for rope and flight, and both
    // sets are turned on for the hero. The robot's builder leaves them alone.
    helper.Rope = helper.SuperFly = true;

    HeroAnimController& moves = *helper.AnimationController;
    moves.EnableClimbOverObstacles = moves.EnableClimbWalls = moves.useRope = moves.UseSuperFly = true;
    moves.SuperFlyDefaultSpeed = 16;
    moves.SuperFlyDefaultSprintSpeed = 32;

    Player& player = *helper.PlayerScript;
    // The ragdoll template is built from the same model as he is, so the change does not show when
    // he is knocked down.
    player.Ragdoll = Library::Template(kTwinPath);
    player.objFly = root.AddChild("FlightEffect", kUp);
    AddEffect(*player.objFly, "FlightTrail");
    // Inactive until he flies; the object is switched as a whole.
    player.objFly->SetActive(false);
    AddBootJets(root, model);
    // Filled in two steps, here and by `AddLooseParts`, and then moved into `HideMe`, so nothing
    // can be added to it afterwards.
    std::vector<Ref<SceneObject>> onFootOnly = {model.At("ExternalBody")};
    AddLooseParts(player, model, onFootOnly);
    root.Add<HideMe>().Models = std::move(onFootOnly);
    AddSilk(player);
    AddKick(root, model);
    AddForegrip(root, model);
    return player;
}

GameTransformer& AddTransformer(SceneObject& robot, SceneObject& model, std::string_view look, SceneObject& car) {
    SceneObject& changing = robot.AddChild("TransformationModel");
    // Matches the model that it replaces during the change, so the swap does not alter his size.
    changing.SetLocalScale(model.LocalScale());
    AddPerson(changing, look);
    changing.Add<AnimPlayer>().SetGraph(Library::GetAsset<AnimGraph>(kTransformGraphPath));
    AddEffect(changing.AddChild("Sparks", kUp * 0.6f), "Electric");
    // The second body waits out of sight until a change begins.
    changing.SetActive(false);

    SceneObject& room = robot.AddChild("TransformationCollider");
    // Cancels the robot's scale, 1.7 * (1 / 1.7) = 1, so the box below is in world units and has
    // the size of a car. One axis is read for all three, so the robot must be scaled evenly.
    room.SetLocalScale(kOne / robot.LocalScale().y);
    room.SetActive(false);

    auto& transformer = robot.Add<GameTransformer>();
    transformer.robotModel = model;
    transformer.transformationModel = changing;
    // Raised to span 0.35 to 1.55 above the ground, so that the floor itself does not count as
    // something in the way of the car.
    transformer.transformationCollider = room.Add<BoxCollider>(Vec3{2, 1.2f, 4.4f}, kUp * 0.95f);
    transformer.carPrefab = car;
    transformer.carOffset = kUp * 0.15f;
    transformer.SpaceCheckMask = kScenery;
    return transformer;
}

void DefineHeroContent() {
    DefineHeroGraph();
    // Has no builder: the event is a bare meeting point for whoever raises it and whoever listens,
    // joined by its path.
    Library::DefineAsset<GameEvent>(std::string(HeroPaths::kDieEvent));
    Library::DefineAsset<AnimGraph>(std::string(kTransformGraphPath), [](AnimGraph& graph) {
        // The clip folds the robot up; a positive multiplier is to unfold it.
        graph.AddLayer().Add("Change", HumanClip("Transform")).Speed(-1).SpeedFrom("SpeedMultipler");
    });
    // Registered as a template because the robot is made on demand, while the hero is built
    // straight into the scene.
    Library::DefineTemplate(std::string(HeroPaths::kRobot), BuildRobot);
    Library::DefineTemplate(std::string(kTwinPath), [](SceneObject& root) {
        // The same two calls that dress the hero, followed by ragdoll physics in place of the
        // controller.
        AddHero(root);
        AddStuffHelper(root);
        AddRagdollPhysics(root);
    });
    Library::DefineTemplate(std::string(kFireballPath), BuildFireball);
    DefineBurst(kFireBurstPath, "FireBurst", Sfx::Explosion, PoolKeys::hit);
    DefineBurst(kElectricBurstPath, "ElectricBurst", Sfx::Lightning, PoolKeys::skill);
    DefineBurst(kGroundHitPath, "Dust", Sfx::HardLanding, PoolKeys::hit);
    // Ripples come up often while he swims, so this burst has no sound and lasts as long as its
    // effect.
    DefineBurst(kSwimRipplePath, "Ripple", std::nullopt, PoolKeys::hit);
}

}  // namespace Content
