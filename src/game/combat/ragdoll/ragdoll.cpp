/*
 * Keeps a knocked-down body open to hits, decides when it lies still enough to get up, and floats
 * it when it drowns. Init puts receivers on the named bones; they send hits and hard knocks to one
 * GameRagdollStatus, which holds the health for the whole body. The status tells the wake-up
 * component of losses, rest and death, and that component calls DeInit when the body is given up.
 * The drowning component works on the hips alone, apart from the status.
 */
#include "game/combat/ragdoll/ragdoll.h"

#include "game/combat/attach.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/core/core.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"

namespace Veltrane {

void PoseRagdollLike(const SceneObject& model, SceneObject& ragdoll, int layer, Vec3 velocity) {
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLayer(layer);
    if (const auto body = ragdoll.Get<Body>()) body->SetVelocity(velocity);
    // The parent is posed before its children, as moving it carries them along. A part with no
    // twin is left as it is, and so is everything below it.
    for (SceneObject* part : ragdoll.Children()) {
        if (const auto twin = model.Find(part->Name())) PoseRagdollLike(*twin, *part, layer, velocity);
    }
}

void GameRagdollStatus::Init(float maxHp, float currentHp, const MinDefenceCore& newDefence,
                             Ref<SceneObject> rootObject, GameHeroFaction newFaction) {
    mainRootObject = rootObject;
    GameEntityControl::Instance()->RegisterLivingRagdoll(this);
    wakeUper = Get<GameRagdollWakeUperZorvik>();
    Health->Max = maxHp;
    Health->Current = currentHp;
    Defence = newDefence;
    Dead = false;
    Faction = newFaction;
    KilledByAbillity = GameWeaponNameInList::None;
    LastHitOwner = nullptr;
    canNotWakeUpSpeed = wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    rigidbodies = rootObject->GetAllBelow<Body>();
    if (WaterSensor) {
        WaterSensor->Reset();
        WaterSensor->Init(this);
    }
    for (const Ref<Body>& body : rigidbodies) {
        // Only the listed bones take hits, though rigidbodies holds every body for ApplyForce. A
        // chest that gets no sensor ends the loop.
        if (Has(SourcedBonesNames, body->Object().Name()) && !AddReceiver(body->Object())) break;
    }
}

bool GameRagdollStatus::AddReceiver(SceneObject& bone) {
    auto& receiver = bone.Require<GameRagdollDameReciever>();
    damageRecievers.emplace_back(receiver);
    receiver.RdStatus = this;
    receiver.Faction = Faction;
    receiver.HitEffect = wakeUper->OriginHitEntity()->HitEffect;
    receiver.SetNPCShootVectorOffset({});
    receiver.rootParent = mainRootObject;
    // A hit of 10 counts as 50 on the head and as 10 elsewhere, before armour.
    receiver.DamageMultiplier = bone.Name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
    if (bone.Name() != ChestName) return true;

    if (!BoneSource) return false;
    receiver.RecieverSensor = GamePoolControl::Instance()->GetFromPool(BoneSource);
    AttachAtOrigin(*receiver.RecieverSensor, bone);
    return true;
}

void GameRagdollStatus::DeInit() {
    // The member list is emptied before the receivers are destroyed, so it never holds dead
    // entries.
    for (const Ref<GameRagdollDameReciever>& receiver : std::exchange(damageRecievers, {})) {
        receiver->DeInit();
        receiver->DestroyNow();
    }
    rigidbodies.clear();
    GameEntityControl::Instance()->UnregisterRagdoll(this);
}

void GameRagdollStatus::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos,
                              Vec3 hitVector, float defenceReduction) {
    if (const auto origin = wakeUper->OriginHitEntity()) origin->KilledByAbillity = KilledByAbillity;
    const float before = Health->Current;
    GameActor::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // The body passes on what it lost, after armour, so that the hero's bar shows all along what he gets up with.
    wakeUper->OnHealthChange(before - Health->Current);
}

void GameRagdollStatus::OnDie() {
    // Set first, so that WaitForRest ends instead of waking a dead body.
    Dead = true;
    const Ref<GameActor> origin = wakeUper->OriginHitEntity();
    if (origin) {
        origin->KilledByAbillity = KilledByAbillity;
        origin->Die(LastHitOwner);
    }
    // The hero's ragdoll is not taken apart here; any other is, at once, and leaves the corpse
    // behind.
    if (!origin.As<Player>()) wakeUper->DeInitRagdoll(true, true, false);
}

void GameRagdollStatus::Drowning(float waterDepth, float /*drowningDamageCounter*/) {
    wakeUper->Drowning(waterDepth);
    if (Dead) return;
    OnDie();
    StopBones();
}

void GameRagdollStatus::ApplyForce(Ref<Body> appliedBodyPart, Vec3 force) const {
    for (const Ref<Body>& body : rigidbodies)
        body->AddForce(force * (body == appliedBodyPart ? ToSpecificBodyForceCounter : 1), Push::VelocityChange);
}

void GameRagdollStatus::StopBones() const {
    // Collected afresh: after a death DeInit has emptied rigidbodies, and Drowning still needs the
    // bones stopped.
    for (const Ref<Body>& body : mainRootObject->GetAllBelow<Body>()) {
        body->SetVelocity({});
        body->SetSpin({});
    }
}

void GameRagdollStatus::CheckWakeUpAbility() {
    if (Object().Active()) StartRoutine(WaitForRest());
}

bool GameRagdollStatus::IsAtRest() const {
    return std::ranges::all_of(damageRecievers,
                               [this](const auto& bone) { return bone->Magnitude() <= canNotWakeUpSpeed; });
}

Routine GameRagdollStatus::WaitForRest() {
    // The delay keeps a body that has hardly begun to fall from passing as one at rest.
    co_await Wait(BeginCheckWakeUpAbilityTime);
    while (!Dead && !IsAtRest()) {
        // Each failed test lets the wake-up component try to force matters. That can cost health
        // and so kill, hence the second look at Dead below.
        wakeUper->TryWakeup();
        co_await Wait(CheckWakeUpAbilityPeriod);
    }
    if (!Dead) wakeUper->SetRagdollWakeUpStatus(true);
}

void GameRagdollDameReciever::OnStart() {
    // This health is not spent: OnHit passes the damage to RdStatus without calling the base, and
    // OnDie is empty.
    Health->Setup();
    Dead = false;
}

void GameRagdollDameReciever::DeInit() {
    GamePoolControl::Instance()->ReturnToPool(std::exchange(RecieverSensor, nullptr));
}

void GameRagdollDameReciever::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos,
                                    Vec3 hitVector, float defenceReduction) {
    if (!RdStatus) return;
    const Ref<Body> body = BodyPartRigidbody();
    RdStatus->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    // The push uses the damage before the bone's multiplier and is capped: 10 gives 10 / 20 = 0.5
    // m/s, and 15 or more gives 0.75. The struck bone gets 1.5 times that.
    if (body)
        RdStatus->ApplyForce(body,
                             hitVector.Normalized() * (std::min(damage, MaxVelocityCounter) / AppliedForceReducer));
    SpecifficEffect(hitPos);
}

void GameRagdollDameReciever::OnContactBegin(const Contact& contact) {
    using namespace GameLayers;
    constexpr float kKnockThreshold = 6;
    constexpr LayerMask kScenery = LayerBit(kTerrain) | LayerBit(kSimpleStaticObject) | LayerBit(kBuilding);
    if (!RdStatus || contact.other->Object().IsWithin(*rootParent)) return;
    const int layer = contact.other->Layer();
    // Once the body is getting up, the animation moves it against the ground, and such contacts
    // must not hurt.
    if (InMask(kScenery, layer) && RdStatus->wakeUper->CurrentState != GameHeroRagdollState::Ragdolled) return;
    if (contact.ClosingSpeed() < kKnockThreshold) return;
    if (RdStatus->Faction == GameHeroFaction::Player && layer == kCharacter) return;
    // The damage equals the closing speed, so a knock at 8 counts as 8. It goes straight to the
    // status, without the bone's multiplier, push or effect.
    RdStatus->OnHit(GaDamageTypeCo::Collision, {}, contact.ClosingSpeed(), contact.Point(),
                    contact.Normal().Normalized(), 0);
}

void GameHeroRagdollDrowning::Init(Ref<SceneObject> hipsBone, float height) {
    isInit = true;
    // A world height, not a depth: OnPhysicsStep compares it with the y of the hips.
    waterHight = height;
    hips = hipsBone->Get<Body>();
    hips->SetVelocity({});
}

void GameHeroRagdollDrowning::EndWith(SceneObject& ragdoll) {
    GamePoolControl::Instance()->AddBeforeReturnEvent(ragdoll, {this, &GameHeroRagdollDrowning::OnRagdollReturned});
}

void GameHeroRagdollDrowning::OnPhysicsStep() {
    constexpr float kNewtonsPerMetre = 1100;
    if (!isInit) return;
    if (!PlayerManager::Instance()->OnPlayerSignline(Object())) {
        GamePoolControl::Instance()->ReturnToPool(Object());
        return;
    }
    const Vec3 position = hips->Object().Position(), velocity = hips->Velocity();
    // Works like a spring around the surface: 0.2 m below it the lift is 220 N, and above it the
    // force pulls down.
    hips->AddForce(kUp * ((waterHight - position.y) * kNewtonsPerMetre));
    hips->SetVelocity({Clamp(velocity.x, -ClampVelocity, ClampVelocity), velocity.y,
                       Clamp(velocity.z, -ClampVelocity, ClampVelocity)});
    hips->SetSpin(hips->Spin().Flat());
    hips->Object().SetPosition(position.WithY(Lerp(position.y, waterHight, Clock::Delta())));
}

}  // namespace Veltrane
