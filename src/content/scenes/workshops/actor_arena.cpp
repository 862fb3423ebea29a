/*
 * Builds an arena where a fighter seeks the nearest dummy, walks up and throws bolts until it
 * falls, while a drone gives missiles something to chase. The finder picks a target, three
 * conditions turn its distance into a brain state, Fighter acts on that state, and an event in the
 * throwing clip launches the bolt, whose arrival hurts the dummy. Counts go through Tally into the
 * scene's Readings. DefineActorArena has to run before the scene is built, since the builders look
 * up templates and assets by path.
 */
#include "content/art/cast/people.h"
#include "content/art/clips/clips.h"
#include "content/art/effects/effects.h"
#include "content/art/kit/solids.h"
#include "content/art/models/models.h"
#include "content/scenes/workshops/workshop.h"
#include "engine/render/view.h"
#include "game/core/keys.h"
#include "game/devtools/actor/null_components.h"
#include "game/devtools/botnames/bot_name.h"

// The component actor framework at work. It does nothing unaided, so the scripts here drive it.
namespace Content {
namespace {

namespace Fw = Quenfel::Framework;

constexpr const char *kFighterPath = "Workshops/Fighter", *kBulletPath = "Workshops/Bolt",
                     *kMissilePath = "Workshops/Missile", *kShieldPath = "Workshops/Shield",
                     *kBrainPath = "Workshops/Brain", *kGraphPath = "Workshops/FighterGraph";
constexpr const char *kTargetTag = "Target", *kSkill = "Bolt";
constexpr float kReach = 5, kCooldownSeconds = 1.2f, kManaCost = 4, kFullPool = 100, kRespawnSeconds = 6;
constexpr Vec3 kChest{0, 1.35f, 0};

// Empty when the finder holds no target, which lets the two range conditions below each choose the
// fallback distance that makes them fail.
std::optional<float> DistanceToTarget(const Fw::IActor& actor) {
    const Ref<Fw::Actor> target = actor.FinderComponent()->Target();
    return target ? std::optional(Distance(actor.Trans().Position(), target->Trans().Position())) : std::nullopt;
}

struct HasNoTarget : Fw::AIBase {
    bool IsCondition() override { return !DistanceToTarget(*actor); }
};
struct TargetIsFar : Fw::AIBase {
    bool IsCondition() override { return DistanceToTarget(*actor).value_or(0) > kReach; }
};
// Infinity as the fallback puts a missing target out of reach, as 0 keeps it from being far. So
// just one condition holds at a time: no target gives idle, 7 away gives move, and exactly 5 gives
// attack.
struct TargetIsNear : Fw::AIBase {
    bool IsCondition() override { return DistanceToTarget(*actor).value_or(kInfinity) <= kReach; }
};

void Tally(const std::string& reading) { ++Scenes::FindFirst<Readings>()->values[reading]; }

// The effect gets an object of its own, so that it outlasts its cause: Fuse destroys the missile
// right after calling this.
void Burst(std::string_view effect, Vec3 position) {
    SceneObject& object = SceneObject::Create("Burst");
    object.SetPosition(position);
    AddEffect(object, effect);
    object.DestroyAfter(EffectSeconds(effect));
}

/// A dummy that dies at no health and stands up again later.
class Dummy : public Fw::BaseComponent, public Fw::IStart {
public:
    void StartComponent(Fw::IActor& owner) override { owner.StatsComponent()->Init("HP", kFullPool); }

    // At 34 a hit, health runs 100, 66, 32, and the third hit brings it to zero or below. The
    // IsDie check keeps a dummy that is already dead from being counted again and from being
    // scheduled to stand up twice.
    void Hurt(float damage) {
        const Ref<Fw::IHealthComponent> health = actor->HealthComponent();
        health->SetCurrentHealth(health->CurrentHealth() - damage);
        Burst("Punch", Object().Position() + kChest);
        if (health->CurrentHealth() > 0 || actor->IsDie()) return;
        actor->SetIsDie(true);
        actor->ActorAction().OnDie(*actor);
        Tally("kills");
        // Hiding the object also keeps bolts still in flight from hurting it, as their arrival
        // tests Active first. The delayed call below is what brings it back, with full health.
        Object().SetActive(false);
        CallAfter(kRespawnSeconds, {this, &Dummy::StandUp});
    }

private:
    void StandUp() {
        Object().SetActive(true);
        actor->SetIsDie(false);
        StartComponent(*actor);
    }
};

/// Walks and throws bolts as its brain's state says.
class Fighter : public Fw::InputComponent, public Fw::IStart {
public:
    // A bolt leaves in two steps: UpdateComponent casts the skill, and Release, hooked here to the
    // animation event, makes the bolt at the moment of the strike.
    void StartComponent(Fw::IActor& owner) override {
        owner.StatsComponent()->Init("HP", kFullPool);
        owner.StatsComponent()->Init("MANA", kFullPool);
        owner.SkillComponent()->AddSkill(kSkill, 0, kCooldownSeconds);
        owner.ActorAction().OnAnimationEvent.Add(this, &Fighter::Release);
        owner.ActorAction().OnAnimationComplete.Add([](const Fw::AnimationInfo&) { Tally("completions"); });
    }

    void UpdateComponent() override {
        const Ref<Fw::Actor> target = actor->FinderComponent()->Target();
        if (!target) return;
        Object().Face((target->Trans().Position() - Object().Position()).Flat());
        if (actor->StateComponent()->IsCurrentState<Fw::MoveState>())
            actor->MovementComponent()->MovePhysics(Object().Forward());
        if (actor->StateComponent()->IsCurrentState<Fw::AttackState>() &&
            !actor->SkillComponent()->GetSkill(kSkill)->IsBusy()) {
            actor->SkillComponent()->CastSkill(kSkill);
            // The fighter is in AttackState already. Entering it anew with each cast gives the
            // throw, and with it the clip's Release event, a new start.
            actor->StateComponent()->ChangeState<Fw::AttackState>();
        }
    }

private:
    // The target is fetched again, as it may have been lost since the cast. Neither argument is
    // looked at, so a second event added to a fighter's clip would launch a bolt as well.
    void Release(const Fw::AnimationInfo&, const Fw::EventInfo&) {
        const Ref<Fw::Actor> target = actor->FinderComponent()->Target();
        if (!target) return;
        const Ref<Fw::IManaComponent> mana = Get<Fw::Actor>()->ManaComponent();
        // Mana never holds back a throw: from 100 it drops by 4 a bolt, and at 0, after 25 of
        // them, the next bolt refills it to the maximum.
        mana->SetCurrentMana(mana->CurrentMana() >= kManaCost ? mana->CurrentMana() - kManaCost : mana->MaxMana());

        const Ref<Fw::Bullet> bolt = Get<Fw::SkillDatas>()
                                         ->GetSkill(kSkill)
                                         .Clone(Object().ToWorld(kChest + kForward / 2), {})
                                         .Get<Fw::Bullet>();
        // The first call names shooter, target and direction, the second the landing point and
        // what happens on arrival. Both must precede the tween, which reads targetPosition and
        // onComplete from the bolt.
        bolt->Init(actor, target, Object().Forward());
        bolt->Init(target->Trans().Position() + kChest, [bolt, target] {
            // Another bolt may have killed the target meanwhile, hence the test. Whatever carries
            // kTargetTag must have a Dummy, as Hurt is called on it directly.
            if (target->Object().Active()) target->Get<Dummy>()->Hurt(bolt->BulletDamageComponent()->Damage());
            bolt->Object().Destroy();
        });
        bolt->BulletMovementComponent()->MoveTweeningBaseSpeed(bolt->targetPosition, bolt->onComplete, Ease::Linear);
        Tally("bolts");
    }
};

/// Goes from side to side for the missile to chase.
class Drone : public Fw::BaseComponent, public Fw::IStart {
public:
    void StartComponent(Fw::IActor&) override { Cross(); }

private:
    // Mirrors its own x and calls itself on arrival: from -5 to 5, then back, without end. The
    // starting x sets the width of the path, so at 0 it would stay put.
    void Cross() {
        actor->MovementComponent()->MoveTweeningBaseSpeed_X(-Object().Position().x, 2, {this, &Drone::Cross}, false,
                                                            Ease::InOutSine);
    }
};

/// Ends a missile when it reaches the drone.
class Fuse : public Component {
    // Works by distance alone, without colliders, and relies on a Drone being in the scene.
    void OnFrame() override {
        if (Distance(Object().Position(), Scenes::FindFirst<Drone>()->Object().Position()) > 1) return;
        Burst("SmallExplosion", Object().Position());
        Tally("missileHits");
        Object().Destroy();
    }
};

// States, clips and conditions are given by name. The animation names must match the states in
// FillGraph, and the condition names the classes registered in DefineActorArena. The order of the
// transitions does not matter while their conditions exclude one another.
void FillBrain(Fw::Brain& brain) {
    brain._stateDefaultRef = "StateDefault";
    brain._transitions = {{._stateRef = "IdleState", ._animationName = "Idle", ._conditionsRef = {"HasNoTarget"}},
                          {._stateRef = "MoveState", ._animationName = "Jog", ._conditionsRef = {"TargetIsFar"}},
                          {._stateRef = "AttackState", ._animationName = "Throw", ._conditionsRef = {"TargetIsNear"}}};
}

void FillGraph(AnimGraph& graph) {
    AnimLayer& layer = graph.AddLayer();
    // Copies, because an event is added to one of them below and the shared clips must stay
    // without it. Throw has to remain last, as back picks it by position.
    for (const char* name : {"Idle", "Jog", "Throw"}) layer.Add(name, CopyOfHumanClip(name, name));
    Clip& throwing = *graph.Clips().back();
    Fw::ClipEventExtension::AddAnimationEvent(throwing, throwing.length * kStrikeFraction, "OnEvent", "Release");
}

Fw::Actor& AddActor(SceneObject& object, bool withHealth) {
    if (withHealth) {
        object.Add<Fw::StatsComponent>();
        object.Add<Fw::HealthComponent>();
        object.Add<CapsuleCollider>(0.35f, kPersonHeight, kUp * kPersonHeight / 2);
        object.SetLayer(GameLayers::kCharacter);
    }
    return object.Add<Fw::Actor>();
}

// Leaves the Fighter driver to the callers: the scene adds its bars in between, while the template
// adds the driver at once.
void BuildFighter(SceneObject& root) {
    AddActor(root, true);
    root.Add<Fw::ManaComponent>();
    root.Add<Fw::StateComponent>();
    root.Add<Fw::SkillComponent>();
    root.Add<Fw::SkillDatas>().lstSkill = {Library::Template(kBulletPath)};

    auto& movement = root.Add<Fw::MovementComponent>();
    movement.speed = kJogSpeed;
    movement.isPhysic = movement.useGravity = true;
    movement.characterController = root.Add<CapsuleMover>();
    movement.groundCheckPoint = root;
    movement.layerMask = LayerBit(GameLayers::kTerrain);

    auto& brain = root.Add<Fw::BrainComponent>();
    brain._brain = Library::GetAsset<Fw::Brain>(kBrainPath);
    brain._isLocked = false;

    auto& finder = root.Add<Fw::FinderNearestComponent>();
    finder.radius = 30;
    finder.tag = kTargetTag;
    finder.autoFindTarget = finder.removeTargetWhenKilled = true;
    finder.maxUpdateFindTarget = 10;

    SceneObject& model = root.AddChild("Model");
    AddPerson(model, "Eclipse");
    model.Add<AnimPlayer>().SetGraph(Library::GetAsset<AnimGraph>(kGraphPath));
    root.Add<Fw::ClipAnimComponent>()._anim = model.Add<Fw::ClipAnimator>();
}

void BuildBolt(SceneObject& root) {
    AddEffect(root, "Fireball");
    root.SetLocalScale(kOne * 0.45f);
    root.Add<Fw::Bullet>();
    root.Add<Fw::BulletMovementComponent>();
    root.Add<Fw::BulletDamageComponent>().damage = 34;
}

void BuildMissile(SceneObject& root) {
    AddModel(root, "Missile");
    AddEffect(root.AddChild("Trail"), "RocketTrail");
    root.Add<Fw::Bullet_HomingMissile>();
    root.Add<Fuse>();
}

void BuildShield(SceneObject& root) {
    root.Add<MeshView>(Sphere(1.2f, 16).Move(kUp).ToMesh(),
                       Material::Unlit(Palette::kCyan.WithAlpha(0.3f), nullptr, Blend::Alpha));
    root.Add<Fw::ShieldStatus>().modifier.duration = 3;
}

/// The four displays go on the actor's own object, and before its driver, so that they hear its first changes.
void AddBars(SceneObject& fighter, SceneObject& canvas) {
    const auto row = [&](const std::string& name, float height, Color color) {
        UiImage& bar = Ui::Bar(canvas, name, Ui::At(Side::kBottom, {0, height}, {600, 50}), color);
        return std::pair<Ref<UiImage>, Ref<UiText>>{
            bar, Ui::Text(canvas, name + "Text", Ui::At(Side::kBottom, {0, height}, {600, 50}), "")};
    };
    std::tie(fighter.Add<Fw::HealthBarImage>().healthBar, fighter.Add<Fw::HealthBarText>().txtHealth) =
        row("Health", 100, Theme::kRed);
    std::tie(fighter.Add<Fw::ManaBarImage>().imgManaBar, fighter.Add<Fw::ManaBarText>().txtMana) =
        row("Mana", 36, Theme::kBlue);
}

void AddTargets() {
    // From the fighter's start at (-5, 1, 0) these stand about 9.1, 9.5 and 14.5 away: beyond its
    // reach of 5 but inside its search radius of 30, so it begins by walking.
    for (Vec3 place : {Vec3{4, 0, 1}, {-2, 0, 9}, {7, 0, 8}}) {
        SceneObject& dummy = SceneObject::Create("Dummy");
        dummy.SetPose(place, Quat::FromYaw(200));
        dummy.SetTag(kTargetTag);
        AddActor(dummy, true);
        dummy.Add<Dummy>();
        AddPerson(dummy, Looks::kDummy);
        StrikePose(dummy, "GuardFists");
        AddSign(dummy, Fw::BotName::GetRandomBotName(), kUp * 2.2f, 0.35f);
    }
    SceneObject& drone =
        AddShape({}, "Drone", Gem(0.4f).Paint(Palette::kGold).Add(Torus(0.6f, 0.06f).Paint(Glowing(Palette::kCyan))),
                 {-5, 3.5f, 8});
    AddActor(drone, false);
    drone.Add<Fw::MovementComponent>();
    drone.Add<Drone>();
    AddActor(AddShape({}, "BareActor", Cone(0.3f, 0.04f, 0.8f).Paint(Palette::kOrange), {0, 0.4f, -3}), false);
}

void AddControls(const Workshop& shop, const Ref<Fw::Actor>& fighter) {
    shop.AddButton("Hurt", [fighter] {
        fighter->HealthComponent()->SetCurrentHealth(fighter->HealthComponent()->CurrentHealth() - 30);
    });
    shop.AddButton("Shield", [fighter] { Library::Template(kShieldPath).Clone().Get<Fw::Status>()->Init(*fighter); });
    shop.AddButton("Missile", [fighter] {
        // Points the missile straight up. The up axis cannot then serve as the second, orienting
        // direction too, so forward takes that place.
        const auto missile = Library::Template(kMissilePath)
                                 .Clone(fighter->Trans().Position() + kChest, Quat::Facing(kUp, kForward))
                                 .Get<Fw::Bullet_HomingMissile>();
        missile->Init(Scenes::FindFirst<Drone>()->Object());
        missile->Move();
    });
    shop.AddButton("Add Fighter", [] { Library::Template(kFighterPath).Clone({0, 1, -2}, {}); });
    shop.AddButton("Bench Fighter", [fighter] {
        // The scene's own fighter is left alone, since the buttons and gauges here are bound to
        // it.
        const Ref<Fighter> newest = Scenes::FindAll<Fighter>().back();
        if (newest->Actor() != fighter) newest->Object().SetActive(false);
    });
    shop.AddGauge("x", [fighter] { return fighter->Trans().Position().x; });
    shop.AddGauge("targetX", [fighter] {
        const Ref<Fw::Actor> target = fighter->FinderComponent()->Target();
        constexpr float kNoTarget = -100;
        return target ? target->Trans().Position().x : kNoTarget;
    });
    // Read from the display and not from the health component, so the gauge follows what the
    // player is shown.
    shop.AddGauge("health", [fighter] { return static_cast<float>(fighter->Get<Fw::HealthBarText>()->CurValue()); });
    shop.AddGauge("mana", [fighter] { return fighter->ManaComponent()->CurrentMana(); });
    shop.AddGauge("shields", [] { return static_cast<float>(Scenes::FindAll<Fw::ShieldStatus>().size()); });
    for (const char* name : {"bolts", "kills", "completions", "missileHits"}) shop.readings.values[name] = 0;
    shop.AddButton("Reset Counts", [readings = Self(&shop.readings)] {
        for (auto& [name, value] : readings->values) value = 0;
    });
}

// The fighter is put together here instead of cloned from kFighterPath, because a clone already
// holds the driver and its bars would come too late.
void BuildArena() {
    const Workshop shop("Actor arena", {0, 7, -13}, {1, 1, 3});
    shop.AddFloor(40);
    AddTargets();
    SceneObject& fighter = SceneObject::Create("Fighter");
    fighter.SetPosition({-5, 1, 0});
    BuildFighter(fighter);
    AddBars(fighter, shop.canvas);
    fighter.Add<Fighter>();
    AddControls(shop, fighter.Get<Fw::Actor>());
}

}  // namespace

void DefineActorArena() {
    Fw::BrainClasses::Register<HasNoTarget>();
    Fw::BrainClasses::Register<TargetIsFar>();
    Fw::BrainClasses::Register<TargetIsNear>();
    Library::DefineAsset<Fw::Brain>(kBrainPath, FillBrain);
    Library::DefineAsset<AnimGraph>(kGraphPath, FillGraph);
    Library::DefineTemplate(kFighterPath, [](SceneObject& root) {
        BuildFighter(root);
        root.Add<Fighter>();
    });
    Library::DefineTemplate(kBulletPath, BuildBolt);
    Library::DefineTemplate(kMissilePath, BuildMissile);
    Library::DefineTemplate(kShieldPath, BuildShield);
    Scenes::Define("ActorArena", BuildArena);
}

}  // namespace Content
