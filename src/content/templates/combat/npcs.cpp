/*
 * Turns a table of people and robots into templates that the game can copy. `DefineNpcTemplates`
 * registers the animation graphs, the brains, one NPC per row and one weapon kit per pair of
 * weapons. `BuildNpc` then puts an NPC together from its status, figure, voice and helpers, and
 * links it to the brains and its kit, which are separate templates found by path. The order inside
 * it matters, because the later parts copy or point to what the earlier ones have set. The look is
 * the key throughout: it names the template and chooses the model, the scale and the ragdoll.
 */
#include "content/templates/combat/npcs.h"

#include "content/art/cast/people.h"
#include "content/scenes/layers.h"
#include "content/sound/sounds.h"
#include "content/templates/combat/fighting_clips.h"
#include "content/templates/combat/ordnance.h"
#include "content/templates/combat/parts.h"
#include "content/templates/combat/ragdolls.h"
#include "content/templates/combat/weapon_specs.h"
#include "content/templates/hero/hero.h"
#include "content/templates/vehicles/vehicles.h"
#include "engine/physics/physics.h"
#include "engine/render/view.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/quiet_brains.h"
#include "game/combat/npc/smart_brain.h"
#include "game/hero/actor/surface_sensors.h"

namespace Content {
namespace {

using namespace LayerSets;
using Faction = GameHeroFaction;
using Weapon = GameWeaponNameInList;
using Brain = GameBaseNPCCore::NPCControllerType;
using enum GameActionTypeOk;

// The defaults describe a timid, unarmed civilian, so a row needs to give only what differs. Most
// rows fill the fields by position: a new field belongs at the end, or the rows shift. A look may
// appear only once, as it names the template.
struct NpcSpec {
    std::string_view look;
    Faction faction = Faction::Civilian;
    GameActionTypeOk temperament = Coward;
    float health = 60;
    float experience = 30;
    Weapon melee = Weapon::Fists;
    Weapon gun = Weapon::None;
    float armour = 0;
    bool highVoice = false;
};

// clang-format off
constexpr NpcSpec kNpcs[] = {
    {"Clerk"}, {"Tourist"}, {"Grandad"}, {"Banker"}, {"Skater"}, {"Cabbie"},
    {.look = "Jogger", .highVoice = true}, {.look = "Student", .highVoice = true}, {.look = "Florist", .highVoice = true},
    {.look = "Nurse", .highVoice = true}, {.look = "Artist", .highVoice = true},
    {"Docker",      Faction::Civilian,    Neutral,     90,  40},
    {"Santa",       Faction::NoneFaction, Coward,     100, 100},
    {"Constable",   Faction::Police,      Agressive,  100,  80, Weapon::Bat,     Weapon::Pistol},
    {"Sergeant",    Faction::Police,      Agressive,  130, 110, Weapon::Bat,     Weapon::Shotgun},
    {"RiotOfficer", Faction::Police,      Agressive,  150, 150, Weapon::Bat,     Weapon::Smg,         0.3f},
    {"Soldier",     Faction::Military,    Agressive,  150, 160, Weapon::Knife,   Weapon::Carbine,     0.2f},
    {"Commando",    Faction::Military,    Agressive,  200, 220, Weapon::Knife,   Weapon::BattleRifle, 0.3f},
    {"Punk",        Faction::Gang,        Neutral,     80,  80, Weapon::Knife,   Weapon::Pistol},
    {"Bruiser",     Faction::Gang,        Agressive,  140, 100, Weapon::Bat},
    {"Rancher",     Faction::Rednecks,    Neutral,    100,  90, Weapon::Wrench,  Weapon::Shotgun},
    {"Trapper",     Faction::Rednecks,    Agressive,  150, 120, Weapon::Axe},
    {"Mobster",     Faction::Mafia,       Agressive,  100, 110, Weapon::Fists,   Weapon::Smg},
    {"Enforcer",    Faction::Mafia,       Agressive,  150, 140, Weapon::Wrench,  Weapon::HeavyPistol},
    {"Blade",       Faction::Yakuza,      Agressive,  120, 130, Weapon::Katana},
    {"Lotus",       Faction::Yakuza,      Agressive,  100, 130, Weapon::Machete, Weapon::Ak74,        0, true},
    {"Don",         Faction::BossMafia,   Agressive,  500, 600, Weapon::Fists,   Weapon::Revolver,    0.2f},
    {"Robot",       Faction::Transformer, Agressive,  900, 700, Weapon::Fists,   Weapon::None,        0.3f},
    {"ScrapRobot",  Faction::Transformer, Agressive,  650, 500, Weapon::Fists,   Weapon::Carbine,     0.2f},
};
// clang-format on

constexpr float kChestHeight = 1.25f, kCorpseSeconds = 12, kRobotScale = 1.8f;
// Both the NPC's root and the robot brain's root carry this tag.
constexpr std::string_view kRobotTag = "Robot";

// Decided by faction, whereas `ScaleOf` goes by the list of looks. A new robot must be in both, or
// it gets a robot's status at a person's size.
bool IsRobot(const NpcSpec& spec) { return spec.faction == Faction::Transformer; }

/// The bodies of a faction's NPCs are of one kin, but for the faction that is no one's friend, not even its own.
int KinOf(Faction faction) { return faction == Faction::NoneFaction ? 0 : 1 + static_cast<int>(faction); }

/// Every blow or bullet that hurts shows on the body: the upper body jerks back for a moment. The hit may also have
/// swapped the brain and with it the animation graph, which forgets its parameters, so the jerk waits for the next
/// frame.
class Flinch : public Component {
public:
    // Must be linked by the time `OnCreate` runs, which subscribes to its event; `BuildNpc` does
    // so.
    Ref<GameActor> status;
    Ref<AnimPlayer> animator;

private:
    void OnCreate() override { status->OnHitEvent.Add(this, &Flinch::OnHurt); }
    void OnHurt(Ref<GameActor> /*disturber*/) { pending = true; }
    void OnFrame() override {
        // The flag is cleared as it is read, so several hits within one frame make a single jerk.
        if (std::exchange(pending, false)) animator->Fire(kFlinchTrigger);
    }
    void OnDisable() override { pending = false; }  // Killed or knocked down: a ragdoll has no flinch.

    bool pending = false;
};

/// A walker's speed is set outright, every frame, by its brain or its animation, which would let it shove a car along
/// as no person could. Before each step, what of its speed would take it on into a vehicle that far outweighs it is
/// taken away: it stands against a car as against a wall, and a car that comes at it still knocks it down.
class Footing : public Component {
public:
    Ref<Body> body;
    Ref<Collider> figure;  ///< Its upright capsule.

private:
    // A person of 70 is held by vehicles of 280 and more, a robot of 900 only by those of 3600 and
    // more. The margin stops him slightly before he touches.
    static constexpr float kOutweighs = 4, kMargin = 0.05f;

    void OnPhysicsStep() override {
        Vec3 velocity = body->Velocity();
        // With no level speed there is nothing to take away, and a kinematic body is not moved by
        // its velocity.
        if (body->Kinematic() || velocity.Flat().IsZero()) return;
        const Bounds bounds = Physics::WorldBounds(*figure);
        const Vec3 middle = bounds.Center();
        // Half the width of the bounds is the capsule's radius only because the figure stays
        // upright. The search reaches as far beyond it as he can travel in one step, so a fast
        // walker is stopped before he gets inside the vehicle.
        const float radius = bounds.HalfSize().x, reach = radius + kMargin + velocity.Length() * Clock::kStep;
        // The ends of the search capsule are the centres of its round caps. For a person 1.6 high
        // with a radius of 0.32, they lie 0.32 and 1.28 above his feet.
        const Vec3 low = middle.WithY(bounds.min.y + radius), high = middle.WithY(bounds.max.y - radius);
        bool held = false;
        for (const Ref<Collider>& collider : Physics::InCapsule(low, high, reach, LayerBit(kBigDynamic))) {
            const Ref<Body> other = collider->AttachedBody();
            if (!other || other->Mass() < body->Mass() * kOutweighs) continue;
            const Vec3 away = (middle - Physics::NearestPoint(*collider, middle)).Flat();
            // The nearest point is level with his middle, or coincides with it, when he stands on
            // top of the vehicle or inside it. There is then no sideways direction to push, and
            // normalizing zero would be meaningless.
            if (away.IsZero()) continue;
            const Vec3 normal = away.Normalized();
            // Only his own way in: a car that comes at him meets him as fast as it comes, and runs him down.
            const float closing = Dot(velocity, normal);
            if (closing >= 0) continue;
            // Removes just the part that points into the vehicle. Walking at (3, 0, 0) towards a
            // car on the +x side, the normal is (-1, 0, 0) and `closing` is -3, which leaves zero.
            // Speed along the car's side stays, so he slides past, and so does vertical speed,
            // since the normal is level.
            velocity -= normal * closing;
            held = true;
        }
        // The velocity is written back only if something was taken from it.
        if (held) body->SetVelocity(velocity);
    }
};

// The sensor is a trigger, so it notices bodies without pushing them. It returns the object for
// the caller to add the component that listens.
SceneObject& AddSensor(SceneObject& brain, std::string name, int layer, Vec3 size, Vec3 center) {
    SceneObject& sensor = brain.AddChild(std::move(name));
    sensor.SetLayer(layer);
    sensor.Add<BoxCollider>(size, center).SetTrigger();
    return sensor;
}

// The simple and the pedestrian brain differ only in their component. Both take the quiet graph
// and watch for obstacles in a box ahead of them.
template <class Kind>
void BuildQuietBrain(SceneObject& root) {
    Kind& brain = root.Add<Kind>();
    brain.AnimatorWithController = AddGraphHolder(root, "Animations/QuietNpc");
    brain.ObstacleSensor =
        AddSensor(root, "Obstacles", kWalkerSensorLayer, {0.3f, 1, 0.8f}, {0, 1, 0.8f}).Add<GameHeroDummyNPCSensor>();
}

// One box ahead and one at each side. Each tells the brain which side it stands for through
// `SensorType`, so the side must agree with the position.
void AddFeelers(GameSmartHumanoidManager& brain) {
    using enum HumanoidSensorType;
    for (const auto& [side, center] :
         {std::pair{Front, Vec3{0, 1, 0.6f}}, {Right, {0.7f, 1, 0.3f}}, {Left, {-0.7f, 1, 0.3f}}}) {
        auto& feeler = AddSensor(brain.Object(), EnumName(side), kNpcFeelerLayer, {0.3f, 0.6f, 0.6f}, center)
                           .Add<GameSmartHumanoidCollisionTriggerZorvik>();
        feeler.SensorType = side;
        feeler.HumanoidController = brain;
    }
}

// Builds the brain as a template of its own, without the body. It therefore cannot know the NPC's
// status or look; the robot's variant is a second template with other settings.
void BuildSmartBrain(SceneObject& root, bool robot) {
    // The sight's edge may lag its NPC by a metre, so that it looks again about each metre walked rather than at every
    // step: its brain chooses among what it has seen only twice a second.
    constexpr float kSightRadius = 20, kSightLag = 1;
    auto& brain = root.Add<GameSmartHumanoidManager>();
    brain.AnimatorWithController = AddGraphHolder(root, "Animations/FightingNpc");
    brain.navigationAgent = root.Add<NavAgent>();
    brain.navigationAgent->SetEnabled(false);
    brain.WeaponController = root.Add<GameSmartHumanoidWeaponManager>();
    brain.WeaponController->WeaponAudio = AddWorldSpeaker(root);

    auto& motion = root.Add<GameSmartHumanoidAnimationManager>();
    brain.AnimationController = motion;
    motion.GroundLayerMask = kScenery | LayerBit(kBigDynamic);
    motion.HighFrictionMaterial = {.friction = 1};
    motion.StationaryTurnSpeed = 300;
    motion.LookAtWeights = {.body = 0.5f, .head = 0.8f, .clamp = 0.6f};
    // A robot differs in its tag, the blast of its smash, a longer reach for blows, its running
    // speed, and in taking vehicles as targets.
    if (robot) {
        root.SetTag(kRobotTag);
        motion.SmashPrefab = ExplosionTemplate(ExplosionKind::RobotSmash);
        brain.MeleeAttackDistance = 4;
        brain.MeleeWeaponDistance = 4;
        brain.RunSpeed = 0.7f;
        brain.VehiclesAsTargets = true;
    }

    SceneObject& sight = root.AddChild("Sight");
    sight.SetLayer(kNpcSightLayer);
    // Those of the NPC's own faction are always its friends, never its targets: the sight passes over their bodies.
    auto& sightVolume = sight.Add<SphereCollider>(kSightRadius).SetTrigger();
    // Kin is the number that `KinOf` gives the body in `BuildNpc`. The faction without friends
    // gets 0 there, so that its members are not kin to each other.
    sightVolume.overlooksKin = true;
    sightVolume.lagAllowed = kSightLag;
    sight.Add<GameNPCSensorCore>().SmartNpcController = brain;
    AddFeelers(brain);

    // Wider than the body, which makes those who fight easier to aim at; the head still shows above it.
    SceneObject& aim = root.AddChild("AutoAim");
    aim.SetLayer(kCharacter);
    // The top of this capsule is at 0.82 + 0.7 = 1.52, just where the head's sphere begins in
    // `AddFigure` (1.7 - 0.18). A taller one would cover the head and swallow headshots.
    brain.AutoAimTrigger = aim.Add<CapsuleCollider>(0.48f, 1.4f, kUp * 0.82f).SetTrigger();
    brain.AutoAimTrigger->SetEnabled(false);
    aim.Add<GameHumanDamageReciever>().DamageCounter = 1;
}

// The path depends on the two weapons alone, so NPCs with the same pair share one kit: the Clerk
// and the Robot both have fists and no gun. `BuildKit` must therefore use nothing else from the
// row, or the first NPC with that pair would decide for the others.
std::string KitPath(const NpcSpec& spec) { return Format("Kits/{}And{}Kit", EnumName(spec.melee), EnumName(spec.gun)); }

void BuildKit(SceneObject& root, const NpcSpec& spec) {
    auto& kit = root.Add<GameHeroWeaponForSmartHumanoidNPC>();
    kit.RightHandWeaponPlaceholder = root.AddChild("RightHandWeapons");
    kit.LeftHandWeaponPlaceholder = root.AddChild("LeftHandWeapons");
    // Both weapons go to the right hand, the gun first. Fists are built like any other weapon;
    // only `None` is left out.
    for (const Weapon name : {spec.gun, spec.melee}) {
        if (name == Weapon::None) continue;
        SceneObject& weapon = kit.RightHandWeaponPlaceholder->AddChild(EnumName(name));
        weapon.SetLocalPose(GripInHand(HumanBone::RightHand));
        BuildWeapon(weapon, name, Wielder::Npc);
    }
}

// Passes hits on to the one status, scaled by the factor. Faction and tag are copied at this
// moment, so both must be set on the status and its object before this call.
void AddHitbox(SceneObject& object, GameActor& status, float damageFactor, float aimHeight) {
    auto& hitbox = object.Add<GameHumanDamageReciever>();
    hitbox.RerouteEntity = status;
    hitbox.DamageCounter = damageFactor;
    hitbox.Faction = status.Faction;
    hitbox.NpcShootVectorOffset = kUp * aimHeight;
    object.SetTag(status.Object().Tag());
}

GameSpecificNPCLinksZorvik& AddFigure(SceneObject& root, const NpcSpec& spec, GameActor& status) {
    constexpr float kHeadshotFactor = 2.5f;
    SceneObject& model = root.AddChild("Model");
    // The scale is on the model, so its collider, head and bones grow with it, while the root
    // stays at 1. A robot's head hitbox thus sits at 1.7 * 1.8 = 3.06.
    model.SetLocalScale(kOne * ScaleOf(spec.look));
    AddPerson(model, spec.look).drawDistance = kPeopleDrawDistance;
    // `BuildNpc` hands this collider to `Footing`, which is why the figure has to be built first.
    status.MainCollider = model.Add<CapsuleCollider>(0.32f, 1.6f, kUp * 0.8f);
    // The aim height in the status already includes the scale: 1.25 for a person, 2.25 for a
    // robot.
    AddHitbox(model, status, 1, status.NpcShootVectorOffset.y);
    SceneObject& head = model.AddChild("HeadHitbox", kUp * 1.7f);
    // The head is its own target point, so it needs no offset.
    AddHitbox(head, status, kHeadshotFactor, 0);

    auto& links = model.Add<GameSpecificNPCLinksZorvik>();
    links.ModelColliders = {status.MainCollider, head.Add<SphereCollider>(0.18f)};
    links.Hips = BoneOf(model, HumanBone::Hips);
    links.Head = BoneOf(model, HumanBone::Head);
    links.LeftHand = BoneOf(model, HumanBone::LeftHand);
    links.RightHand = BoneOf(model, HumanBone::RightHand);
    // Points to the kit's template, which other NPCs may share, so nothing particular to this NPC
    // may be set on it.
    links.UsingWeapons = Library::Template(KitPath(spec)).Get<GameHeroWeaponForSmartHumanoidNPC>();
    links.SmartActionType = spec.temperament;
    links.SmartSprintTime = 4;
    return links;
}

// Must run before `AddFigure`, which reads the faction and the aim height from here and fills in
// the main collider.
GameHeroHumanoidStatusNPC& AddStatus(SceneObject& root, const NpcSpec& spec) {
    auto& status = root.Add<GameHeroHumanoidStatusNPC>();
    status.Faction = spec.faction;
    status.Health->Max = status.Health->Current = spec.health;
    status.ExperienceForAKill = spec.experience;
    status.Defence.SetValue(GaDamageTypeCo::Bullet, spec.armour);
    status.Defence.SetValue(GaDamageTypeCo::Collision, 0.6f);  // A car's blow counts fifteenfold: a bump is survived.
    status.NpcShootVectorOffset = kUp * (kChestHeight * ScaleOf(spec.look));
    status.WaterSensor = root.Add<GameHeroWaterSensor>();
    status.WaterSensor->DepthForDrowning = 0.3f;
    status.waterSplashPrefab = Library::Template(kWaterSplashPath);
    status.Ragdoll = RagdollTemplate(spec.look);
    status.RagdollWakeUper = WakeUpTemplate();
    status.RagdollDestroyTime = kCorpseSeconds;
    // Comes after the common settings because it replaces one of them: the collision defence of
    // 0.6 becomes 0.9.
    if (IsRobot(spec)) {
        status.IsTransformer = true;
        status.Ragdollable = false;
        status.HitEffect = GameHitEffType::Sparks;
        status.Explosion = Library::Template(ShotEffects::kRobotFall);
        status.Defence.SetValue(GaDamageTypeCo::Collision, 0.9f);
    }
    return status;
}

// Robots use the same set of sounds for every kind of phrase.
GameTalkingObj& AddVoice(SceneObject& root, const NpcSpec& spec) {
    using enum GameTalkingObj::PhraseType;
    const auto clips = [&spec](Sfx kind) -> std::vector<SoundPtr> {
        if (IsRobot(spec)) return VariantsOf(Sfx::VoiceRobot);
        // The flag counts as 0 or 1, so a low voice takes variants 0 and 2 and a high one 1 and 3.
        // Each phrase kind thus needs four variants, with low and high in turn.
        return {SoundOf(kind, spec.highVoice), SoundOf(kind, spec.highVoice + 2)};
    };
    auto& voice = root.Add<GameTalkingObj>();
    voice.audioSource = AddWorldSpeaker(root, 45);
    voice.Phrases = {{Greeting, clips(Sfx::VoiceGreeting), 0.5f},
                     {Alarm, clips(Sfx::VoiceAlarm), 0.2f},
                     {RunOut, clips(Sfx::VoiceScream), 1},
                     {Attack, clips(Sfx::VoiceAttack), 0.2f}};
    return voice;
}

// The tag and the status come before the figure, whose hitboxes copy from them, and the figure
// comes before `Footing`, which needs its collider.
void BuildNpc(SceneObject& root, const NpcSpec& spec) {
    root.SetLayer(kCharacter);
    if (IsRobot(spec)) root.SetTag(kRobotTag);
    auto& npc = root.Add<GameHeroHumanoidNPC>();
    // These masses also decide which vehicles can stop the NPC in `Footing`.
    npc.NPCRigidbody = root.Add<Body>(IsRobot(spec) ? 900.f : 70.f);
    // Without this a knock would tip the body over, and `Footing` relies on an upright capsule.
    npc.NPCRigidbody->SetFrozen(Freeze::Turn);
    npc.NPCRigidbody->kin = KinOf(spec.faction);
    npc.NPCAnimator = root.Add<AnimPlayer>();
    npc.NPCAnimator->movesObject = true;
    npc.StatusNpc = AddStatus(root, spec);
    npc.SpecificNpcLinks = AddFigure(root, spec, *npc.StatusNpc);
    npc.RootModel = npc.SpecificNpcLinks->Object();
    npc.NPCPhrases = AddVoice(root, spec);
    // The voice fires its triggers on this animator, where the jaw's layer of the NPC graphs
    // answers them.
    npc.NPCPhrases->Mouth = npc.NPCAnimator;
    auto& footing = root.Add<Footing>();
    footing.body = npc.NPCRigidbody;
    footing.figure = npc.StatusNpc->MainCollider;
    auto& flinch = root.Add<Flinch>();
    flinch.status = npc.StatusNpc;
    flinch.animator = npc.NPCAnimator;
    if (IsRobot(spec)) {
        // The first robot look turns into the Prowler, and any other into the Scrapper, so a third
        // robot would share that car.
        const auto car = spec.look == Looks::kRobots[0] ? GameHeroVehicleList::Prowler : GameHeroVehicleList::Scrapper;
        AddTransformer(root, *npc.RootModel, spec.look, VehicleTemplate(car));
    }

    // The names must match the paths in `DefineNpcTemplates`. The brains are templates common to
    // all NPCs, and a robot differs only in the smart one.
    const auto brain = [](std::string_view name) {
        return Library::Template(Format("Brains/{}Brain", name)).Get<GameBaseManagerNPC>();
    };
    npc.Controllers = {{Brain::Simple, brain("Simple")},
                       {Brain::Smart, brain(IsRobot(spec) ? "Robot" : "Smart")},
                       {Brain::Pedestrian, brain("Pedestrian")}};
}

}  // namespace

float ScaleOf(std::string_view look) {
    return Has(Looks::kRobots, look) || look == Looks::kHeroRobot ? kRobotScale : 1;
}

SceneObject& NpcTemplate(std::string_view look) { return Library::Template(Format("Npcs/{}", look)); }

// Keeps the order of the table, and is empty for a faction that has no row.
std::vector<Ref<SceneObject>> NpcTemplatesOf(GameHeroFaction faction) {
    std::vector<Ref<SceneObject>> templates;
    for (const NpcSpec& spec : kNpcs) {
        if (spec.faction == faction) templates.emplace_back(NpcTemplate(spec.look));
    }
    return templates;
}

void DefineNpcTemplates() {
    // The brains' builders fetch these graphs by path, so they are defined first.
    DefineNpcGraphs();
    Library::DefineTemplate("Brains/SimpleBrain", BuildQuietBrain<GameSimpleHumanoidManager>);
    Library::DefineTemplate("Brains/PedestrianBrain", BuildQuietBrain<GamePedestrianHumanoidManager>);
    Library::DefineTemplate("Brains/SmartBrain", [](SceneObject& root) { BuildSmartBrain(root, false); });
    Library::DefineTemplate("Brains/RobotBrain", [](SceneObject& root) { BuildSmartBrain(root, true); });

    std::vector<std::string> kits;
    for (const NpcSpec& spec : kNpcs) {
        // The builder keeps a reference to the row, not a copy. That holds because `kNpcs` lasts
        // as long as the program; a row from a local list would be gone by the time the template
        // is built.
        Library::DefineTemplate(Format("Npcs/{}", spec.look), [&spec](SceneObject& root) {
            root.SetName(root.Name() + "Npc");  // Pools go by name, and heroes and bosses use some of the looks too.
            BuildNpc(root, spec);
        });
        // Reached after the NPC itself is defined, so a repeated pair of weapons skips only the
        // kit. The Clerk defines the one for bare fists, and the Tourist and those like him find
        // it in the list.
        if (Has(kits, KitPath(spec))) continue;
        Library::DefineTemplate(kits.emplace_back(KitPath(spec)), [&spec](SceneObject& root) { BuildKit(root, spec); });
    }
}

}  // namespace Content
