// The three bosses: their bodies, weapons and minds.
#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/art/effects/effects.h"
#include "content/art/kit/solids.h"
#include "content/art/models/models.h"
#include "content/scenes/layers.h"
#include "content/sound/sounds.h"
#include "content/sound/speakers.h"
#include "content/templates/quests/quests.h"
#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/view.h"
#include "game/combat/fwd.h"
#include "game/quests/boss/boss_ai.h"
#include "game/quests/boss/shots.h"

namespace Content {
namespace {

using BossAI::State;

// Builds each boss as a library template: a name and figures go in, and a whole object with body,
// weapons and state graph comes out. DefineBoss registers a callback; when the library runs it,
// the mind function makes a fresh graph and BuildBoss assembles the object around it. The graph's
// decisions move it from state to state, and an attack state names its weapon by number. That
// number is a value of this enum, which also indexes kAttacks and the list given to m_Shooting, so
// all three must keep the same order.
enum Weapon { kSmash, kRocket, kRings };
// The radius exceeds the range to give the blow some slack. The wave starts 1.2 ahead of the boss,
// so a hero straight ahead at 4.5 is 3.3 from it and can back off another 2.2 before he is out of
// the 5.5.
constexpr float kBossScale = 1.6f, kSmashRadius = 5.5f, kSmashRange = 4.5f;
// Indexes m_LevelPoints as FillMission writes it in missions.cpp, where the fifth entry is
// InArena(0, 0). Reordering that list sends Eclipse somewhere else.
constexpr int kMiddleOfArena = 4;  ///< The way point.

// Shots

GameShotWeapon& SmashShot(float damage) {
    SceneObject& root = Library::MakeTemplate("BossSmash");
    AddEffect(root.AddChild("Wave"), "Shockwave");
    auto& shot = root.Add<GameSmashShot>();
    shot.m_Damage = damage;
    shot.m_ExplosionRadius = kSmashRadius;
    shot.dmgType = GaDamageTypeCo::MeleeHit;
    return shot;
}

// The common part of rockets and rings. The caller still has to put a mesh on m_Model and set the
// damage type.
GameRocketShot& FlyingShot(std::string name, float damage, float radius, std::string_view burst) {
    SceneObject& root = Library::MakeTemplate(std::move(name));
    auto& shot = root.Add<GameRocketShot>();
    shot.m_Damage = damage;
    shot.m_ExplosionRadius = radius;
    shot.m_MaxLifeTime = 6;
    shot.m_Model = root.AddChild("Model");
    shot.m_Explotion = root.AddChild("Explosion");
    // The burst must start switched off: RocketShot hangs a speaker with playOnEnable on this
    // object, which would otherwise sound at launch instead of at the hit.
    shot.m_Explotion->SetActive(false);
    AddEffect(*shot.m_Explotion, burst);
    return shot;
}

GameShotWeapon& RocketShot(float damage) {
    GameRocketShot& shot = FlyingShot("BossRocket", damage, 3.5f, "SmallExplosion");
    shot.dmgType = GaDamageTypeCo::Bullet;  // An explosion would knock him down under the next one.
    // The offset is zero at both ends, and the opposite slopes of 12 make it arch in between.
    shot.m_Yoffset.keys = {{0, 0, 12, 12}, {1, 0, -12, -12}};
    shot.m_Model->Add<MeshView>(ModelMesh("Missile"));
    AddEffect(shot.m_Model->AddChild("Trail"), "RocketTrail");
    auto& bang = shot.m_Explotion->Add<Speaker>();
    bang.sound = SoundOf(Sfx::Explosion);
    bang.playOnEnable = true;
    FollowGameSound(bang);
    return shot;
}

GameShotWeapon& RingsShot(float damage) {
    GameRocketShot& ring = FlyingShot("BossRing", damage, 2, "ElectricBurst");
    ring.dmgType = GaDamageTypeCo::Energy;
    ring.m_FlySpeed = 18;
    // An unturned torus lies flat, as the brass ring on the arena floor does. The quarter turn
    // about x stands it upright, facing along z.
    ring.m_Model->Add<MeshView>(Torus(0.7f, 0.09f).Turn({90, 0, 0}).Paint(Glowing(Palette::kCyan)).ToMesh());
    auto& rings = Library::MakeTemplate("BossRings").Add<GameLaserRingShotCore>();
    // The weapon fires the BossRings object, which only carries the ring as its own prefab.
    // Damage, radius and speed therefore belong to the ring and not to the object returned here.
    rings.m_ShotPrefab = ring;
    rings.m_MaxLifeTime = 3;
    return rings;
}

// Minds

template <class T>
T& Make(const std::function<void(T&)>& configure = {}) {
    // The library holds the asset, so the references that the mind functions keep in local
    // variables stay good after those functions return.
    T& asset = Library::MakeAsset<T>();
    if (configure) configure(asset);
    return asset;
}

Ref<GameDecision> Within(float range) {
    return Make<GameRangeDecision>([=](auto& d) { d.range = range; });
}
Ref<GameDecision> After(float time) {
    return Make<GameTimeOverStateDesition>([=](auto& d) { d.time = time; });
}
Ref<GameDecision> Below(float share) {
    return Make<GameHealthLowerThanDecisionCore>([=](auto& d) { d.value = share; });
}
// Fetches the one shared asset instead of making a new one. AddMissions gives the same asset to
// the tracker on the hero's follower, and a private copy would have no link to him.
// DefineMissionContent has to have defined it before a mind is built.
Ref<GameDecision> FindHero() { return Library::GetAsset<GameSelectPlayerTransformDecision>(QuestPaths::kHeroAsTarget); }
Ref<GameDecision> SeesHero() {
    return Make<GameLookDecisionCore>([](auto& d) { d.LookMask = LayerBit(GameLayers::kCharacter); });
}

// Without an action the state is a mere junction: its transitions alone decide where to go next,
// as in `pick` and `choose`.
State& Doing(const Ref<GameActionCore>& action = {}) {
    State& state = Make<State>();
    if (action) state.actions = {action};
    return state;
}

State& Attacking(Weapon weapon) {
    return Doing(Make<GameAttackActionCore>([=](GameAttackActionCore& attack) {
        attack.indexWeapon = weapon;
        attack.stopMove = attack.rotateToTarget = true;
    }));
}

void Link(State& from, const Ref<GameDecision>& decision, const Ref<State>& ifYes, const Ref<State>& ifNo = {}) {
    // The port number is the count of transitions before this one is added, which keeps the names
    // unique within a state: a third link gets "yes 2" and "no 2". An empty target leaves that
    // side of the decision leading nowhere.
    const std::string port = std::to_string(from.transitions.size());
    from.transitions.push_back({decision, "yes " + port, "no " + port});
    from.OnCreateConnection("yes " + port, ifYes);
    from.OnCreateConnection("no " + port, ifNo);
}

/// Patrols until it sees the hero, is hit or tires of it, and then goes to `fight` with him as its target.
State& Prowl(State& fight) {
    // The graph starts in `waiting`, not in `patrol`, and that is the state returned. The caller
    // makes `fight` and adds its other links after this call, so the check that the fight is still
    // active is that state's first transition.
    State &patrol = Doing(Make<GamePatrolAction>()), &search = Doing(), &pick = Doing();
    Link(patrol, After(6), pick);
    Link(patrol, Make<GameOnHitDecision>(), search);
    Link(patrol, Make<GameFullHealthDecision>(), pick);
    Link(search, SeesHero(), pick);
    Link(search, Make<GameScanDecision>(), pick);
    // Every way out of patrol and search ends here, and only here is the target chosen. If no hero
    // is found the boss goes back to patrolling, so `fight` is never entered from here without
    // one.
    Link(pick, FindHero(), fight, patrol);
    State& waiting = Doing();  // While the hero arrives.
    Link(waiting, After(3), patrol);
    Link(fight, Make<GameActiveStateDecisionCore>(), {}, patrol);
    return waiting;
}

/// Runs the hero down; throws things when he keeps away, and more once hurt.
State& BrawlerMind() {
    State &chase = Doing(Make<GameChaseAction>()), &smash = Attacking(kSmash), &choose = Doing();
    State &rocket = Attacking(kRocket), &rings = Attacking(kRings);
    State& start = Prowl(chase);
    Link(chase, Within(kSmashRange), smash);
    // Five seconds of chasing without coming within smash range lead to a throw. `choose` then
    // picks rings below half health, which for the Anvil's 900 means under 450, and a rocket
    // otherwise.
    Link(chase, After(5), choose);
    Link(choose, Below(0.5f), rings, rocket);
    // Two seconds outlast the longest attack clip, the smash at 1.7, so the chase does not cut a
    // blow short. A longer clip in kAttacks needs a longer wait here.
    for (State* attack : {&smash, &rocket, &rings}) Link(*attack, After(2), chase);
    return start;
}

/// Fires `first` from afar, and `second` as well once hurt, changing place between the volleys.
State& GunnerMind(Weapon first, Weapon second, State& between) {
    // A healthy boss goes round aim, volley, between in 0.7 + 3.5 + 3 = 7.2 seconds. Below 60
    // percent health the encore adds 2, making 9.2. A hero who comes within smash range during the
    // aim gets the smash instead, followed by the same change of place.
    State& aim = Doing(Make<GameRotateToChaserAction>([](auto& turn) { turn.turnSpeed = 4; }));
    State &smash = Attacking(kSmash), &volley = Attacking(first), &choose = Doing(), &encore = Attacking(second);
    State& start = Prowl(aim);
    Link(aim, Within(kSmashRange), smash);
    Link(aim, After(0.7f), volley);
    Link(volley, After(3.5f), choose);
    Link(choose, Below(0.6f), encore, between);
    for (State* attack : {&smash, &encore}) Link(*attack, After(2), between);
    Link(between, After(3), aim);
    return start;
}

// Bodies

AnimGraph& BossGraph() {
    auto& graph = Library::MakeAsset<AnimGraph>("Boss");
    AnimLayer& layer = graph.AddLayer();
    layer
        .Add(GameBossAnimManager::LocomotionStateName, AnimMotion::Blend("Velocity", {{0, HumanClip("HeroIdle")},
                                                                                      {kWalkSpeed, HumanClip("Walk")},
                                                                                      {kJogSpeed, HumanClip("Jog")}}))
        .To(GameBossAnimManager::ActionStateName, {When::On("DoAction")});
    // The Smash copy bears the clip name that GameBossAnimManager declares for actions, while
    // AddWeapon makes a separate clip for each weapon. When the action ends, the graph returns to
    // locomotion by itself.
    layer
        .Add(GameBossAnimManager::ActionStateName,
             CopyOfHumanClip("Smash", GameBossAnimManager::ActionAnimationClipName))
        .Then(GameBossAnimManager::LocomotionStateName);
    layer.Add("Death", HumanClip("Die"));
    // Death can be entered from any state and has no transition out, so a beaten boss stays down.
    layer.AnyTo("Death", {When::On("Die")});
    return graph;
}

struct AttackLook {
    const char* clip;
    float seconds, blowAt;  ///< The blow as a share of the length.
    Sfx sound;
    float reloadSeconds;
    // Measured in the space of the boss's root, which is not scaled. These are full-size
    // distances, so a change of kBossScale calls for new ones.
    Vec3 from;
};

/// By `Weapon`.
constexpr AttackLook kAttacks[] = {{"Smash", 1.7f, kStrikeFraction, Sfx::Smash, 1, {0, 0.1f, 1.2f}},
                                   {"Throw", 1.1f, kStrikeFraction, Sfx::RocketLaunch, 0.8f, {0.5f, 2.8f, 0.8f}},
                                   {"CastForward", 1.6f, 0.55f, Sfx::Laser, 3, {0, 2.6f, 0.8f}}};

GameBossWeaponCore& AddWeapon(SceneObject& boss, Weapon kind, GameShotWeapon& shot) {
    const AttackLook& look = kAttacks[kind];
    SceneObject& muzzle = boss.AddChild(look.clip, look.from);
    auto& weapon = muzzle.Add<GameSmash>();
    // The events below are written onto the clip, so it has to be a copy: the people who share the
    // original must not receive them.
    weapon.weaponAnimationClip = CopyOfHumanClip(look.clip, Format("Boss{}", look.clip), look.seconds);
    // Times are in seconds from the clip's start. For the rings, 1.6 long with the blow at 0.55,
    // "Action" falls at 0.88 and "EndAction" at 1.44. A blowAt above 0.9 would put the blow after
    // the end.
    weapon.weaponAnimationClip->events = {
        {0, "StartAction"}, {look.seconds * look.blowAt, "Action"}, {look.seconds * 0.9f, "EndAction"}};
    weapon.weaponShotClip = SoundOf(look.sound);
    weapon.reloadTime = look.reloadSeconds;
    weapon.m_ShotPosition = muzzle;
    weapon.m_ShotPrefab = shot;
    return weapon;
}

GameBossAnimManager& AddLooks(SceneObject& root, std::string_view look) {
    SceneObject& model = root.AddChild("Model");
    // Only the model is enlarged. Colliders, muzzles and eyes hang on the root and are given at
    // their final size.
    model.SetLocalScale(kOne * kBossScale);
    AddPerson(model, look);
    auto& animation = model.Add<GameBossAnimManager>();
    animation.m_MainAnimator = model.Add<AnimPlayer>();
    animation.m_MainAnimator->SetGraph(BossGraph());
    return animation;
}

GameBossMove& AddLegs(SceneObject& root, GameBossAnimManager& animation, float speed) {
    auto& move = root.Add<GameBossMove>();
    move.m_BossAnimationController = animation;
    // A figure 1.6 times as large covers 1.6 times the ground with each stride, so the factor
    // brings its speed back to the scale of the walk and jog clips. The Anvil's 4.6 becomes 2.875.
    move.m_SpeedModifier = 1 / kBossScale;
    move.m_NavAgent = root.Add<NavAgent>();
    move.m_NavAgent->movesObject = true;
    move.m_NavAgent->speed = speed;
    move.m_NavAgent->stoppingDistance = 2;
    return move;
}

struct BossSpec {
    float health, speed, strength;
};

void BuildBoss(SceneObject& root, std::string_view look, const BossSpec& spec, State& mind) {
    root.SetLayer(GameLayers::kCharacter);
    // Kinematic, because the NavAgent from AddLegs moves the object and physics must not push it
    // about as well.
    root.Add<Body>(400.f).SetKinematic(true);
    GameBossAnimManager& animation = AddLooks(root, look);

    auto& actor = root.Add<GameBossHitActor>();
    actor.Faction = GameHeroFaction::BossMafia;
    // The centre is half the height, 1.55 of 3.1, which puts the capsule's foot at the root's
    // origin.
    actor.MainCollider = root.Add<CapsuleCollider>(0.75f, 3.1f, kUp * 1.55f);
    actor.NpcShootVectorOffset = kUp * 1.9f;
    actor.m_DieEvent.Add(&animation, [animation = Self(&animation)] { animation->SetDie(true); });
    // Without its collider the fallen body no longer stands in the hero's way.
    actor.m_DieEvent.Add(&actor, [actor = Self(&actor)] { actor->MainCollider->SetEnabled(false); });

    auto& boss = root.Add<GameBossControl>();
    boss.m_HitEntity = actor;
    boss.m_HitEntityConfig = Make<GameHitEntitySetup>([&](auto& setup) { setup.m_BaseHp = spec.health; });
    boss.m_Shooting = root.Add<GameBossShooting>();
    boss.m_Shooting->manager = boss;
    boss.m_Shooting->m_AnimationController = animation;
    boss.m_Shooting->m_ShootingAudio = root.Add<Speaker>();
    boss.m_Shooting->m_ShootingAudio->minDistance = 15;
    FollowGameSound(*boss.m_Shooting->m_ShootingAudio);
    // Strength scales the damage of all three weapons alike: at the Admiral's 1.2 they do 43.2,
    // 33.6 and 12.
    boss.m_Shooting->weapons = {AddWeapon(root, kSmash, SmashShot(36 * spec.strength)),
                                AddWeapon(root, kRocket, RocketShot(28 * spec.strength)),
                                AddWeapon(root, kRings, RingsShot(10 * spec.strength))};

    auto& brain = root.Add<GameStateManager>();
    // Only the first state is handed over. The rest of the graph is reached through the
    // transitions that Link made.
    brain.m_AiGragh = Make<GameAIGraphCore>([&](auto& graph) { graph.m_StartState = mind; });
    brain.m_EnemyStats = Make<GameEnemyStatsCore>([](GameEnemyStatsCore& stats) {
        stats.searchDuration = 1.5f;
        stats.searchingTurnSpeed = 2.5f;
    });
    brain.eyes = root.AddChild("Eyes", {0, 2.4f, 0.3f});
    brain.m_HitEntity = actor;
    brain.m_Movment = AddLegs(root, animation, spec.speed);
    brain.m_Shooting = boss.m_Shooting;
    boss.m_StateController = brain;
}

void DefineBoss(std::string_view look, BossSpec spec, State& (*mind)()) {
    // The callback can run after this function has returned, so everything is captured by value.
    // `look` is still only a view of its text, which must live on; string literals do. The mind is
    // called inside the callback so that each build gets its own states.
    Library::DefineTemplate(QuestPaths::kBosses + std::string(look),
                            [=](SceneObject& root) { BuildBoss(root, look, spec, mind()); });
}

}  // namespace

void DefineBosses() {
    // The names are keys: missions.cpp finds the template by the same name, and AddLooks dresses
    // the boss by it.
    DefineBoss("Anvil", {900, 4.6f, 1}, BrawlerMind);
    DefineBoss("Admiral", {1400, 3.4f, 1.2f},
               []() -> State& { return GunnerMind(kRocket, kRings, Doing(Make<GamePatrolAction>())); });
    // The lambda captures nothing, as it must to convert to the plain function pointer that
    // DefineBoss takes.
    DefineBoss("Eclipse", {2200, 4.2f, 1.5f}, []() -> State& {
        return GunnerMind(kRings, kRocket,
                          Doing(Make<GameWalkToPoint>([](auto& walk) { walk.indexLevelPoint = kMiddleOfArena; })));
    });
}

}  // namespace Content
