/*
 * Carries out a blast in a single call and shows it. The `Init` overloads end in one that plays
 * the effect, queries the sphere, strikes each collider that is not spared and returns the object
 * to the pool. A strike works out the falloff once, as an `Impact`, and passes it on by the kind
 * of victim; the test for cover is cached in it. The list of actors already hit lives for one
 * blast. The effect player is a separate shared component that outlives the blast and gives its
 * own pooled pictures back.
 */
#include "game/combat/effects/explosion.h"

#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/core/audio/point_audio.h"
#include "game/core/world/props.h"
#include "game/hero/actor/hero_human_base.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Veltrane {
namespace {

RunStatic<Ref<GameExplosionFX>> explosionFx;

}  // namespace

void GameExplosionOk::Init(Ref<GameActor> initiator, const Ignored& ignoredGameObjects) {
    Init(initiator, MaxDamage, ExplosionRange, ignoredGameObjects);
}

void GameExplosionOk::Init(Ref<GameActor> initiator, float maxDamage, float explosionRange, float explosionForce,
                           const Ignored& ignoredGameObjects) {
    // Set before the call below, since the strikes happen inside it.
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignoredGameObjects);
}

void GameExplosionOk::Init(Ref<GameActor> initiator, float maxDamage, float explosionRange,
                           const Ignored& ignoredGameObjects) {
    explosionInitiator = initiator;
    ExplosionRange = explosionRange;
    MaxDamage = maxDamage;
    GameExplosionFX::Instance()->Emit(Object().Position(), ExplosionFxPrefab);

    for (const Ref<Collider>& collider : Physics::InSphere(Object().Position(), ExplosionRange, AffectedLayerMask)) {
        if (!collider || !collider->Object().Active()) continue;  // An earlier victim took it back to the pool.
        const auto spares = [&](const Ref<SceneObject>& root) { return root && collider->Object().IsWithin(*root); };
        if (std::ranges::none_of(ignoredGameObjects, spares)) Strike(*collider);
    }
    // The instance is reused, so a leftover entry would spare that actor in the next blast. The
    // return to the pool comes last because the object may be handed out again from then on.
    explodedEntities.clear();
    GamePoolControl::Instance()->ReturnToPool(Object());
}

// The first match wins, so the order matters: an object with both a damage receiver and an actor
// counts as the receiver, and the hit goes to its `RerouteEntity`.
GameExplodableTypesOk GameExplosionOk::KindOf(const SceneObject& object) {
    using enum GameExplodableTypesOk;
    if (object.Get<GamePDODynamicObj>()) return PDO;
    if (object.Get<GameHumanDamageReciever>()) return BodyPartDMGReceiver;
    if (object.Get<GameActor>()) return HitEntity;
    return object.Get<GameRagdollMarkCore>() ? Ragdoll : None;
}

void GameExplosionOk::Strike(Collider& collider) {
    const Vec3 center = Object().Position(), point = collider.WorldBounds().Nearest(center);
    // Linear, measured to the nearest point of the bounds. At range 10 a point 4 away gets 0.6: of
    // 100 damage and 1000 force, 60 and 600 arrive.
    const float share = Saturate(1 - Distance(center, point) / ExplosionRange);
    const Impact impact{point, (point - center).Normalized(), MaxForce * share, MaxDamage * share};

    SceneObject& object = collider.Object();
    switch (KindOf(object)) {
        case GameExplodableTypesOk::HitEntity: return StrikeActor(object.Get<GameActor>(), impact);
        case GameExplodableTypesOk::BodyPartDMGReceiver:
            return StrikeActor(object.Get<GameHumanDamageReciever>()->RerouteEntity, impact);
        case GameExplodableTypesOk::PDO:
            if (!IsShielded(impact))
                object.Get<GamePDODynamicObj>()->ReplaceOnDynamic(impact.Impulse(ForceMultipliers.PDO));
            return;
        case GameExplodableTypesOk::Ragdoll:
            // Done before `Push`, and so even when that declines for cover or low mass.
            if (const auto wakeUp = object.GetBelow<GameRagdollWakeUperZorvik>()) wakeUp->SetRagdollWakeUpStatus(false);
            return Push(object.Get<Body>(), impact, impact.Impulse(ForceMultipliers.ragdoll));
        case GameExplodableTypesOk::None:
        case GameExplodableTypesOk::Rigidbody: return;
    }
}

void GameExplosionOk::StrikeActor(Ref<GameActor> actor, const Impact& impact) {
    // The cover test is last because it may cast a line. An actor in cover is not listed, so
    // another of its colliders that lies open can still take the hit; the first open one in query
    // order sets the damage, not the nearest.
    if (!actor || !actor->Enabled() || Has(explodedEntities, actor) || IsShielded(impact)) return;
    actor->OnHit(DamageType, explosionInitiator, impact.damage, impact.point, impact.direction, 0);
    explodedEntities.push_back(actor);
    // After the hit, so the `Dead` checks in `KnockDown` already see its outcome.
    if (ChangeHumanOnRagdoll) KnockDown(actor, impact);
}

void GameExplosionOk::KnockDown(Ref<GameActor> actor, const Impact& impact) const {
    // The added unit of lift does not shrink with distance.
    const Vec3 humanImpulse = impact.Impulse(ForceMultipliers.human) + kUp;
    if (const auto human = actor.As<HeroHumanBase>()) {
        if (!human->Dead && !human->RDExpInvul()) human->ReplaceOnRagdoll(true, humanImpulse, false);
    } else if (const auto npc = actor.As<GameHeroHumanoidStatusNPC>()) {
        if (!npc->Dead && npc->Ragdollable) npc->ReplaceOnRagdoll(true, humanImpulse);
    } else if (actor.As<GameRagdollStatus>()) {
        Push(actor->Get<Body>(), impact, impact.Impulse(ForceMultipliers.ragdoll));
    } else if (const auto status = actor.As<GameHeroVehicleStatus>()) {
        const auto vehicle = status->Object().GetAbove<GameHeroDrivableVehicle>(Search::All);
        const Ref<Body> body = vehicle ? vehicle->Get<Body>() : nullptr;
        if (!body || !body->IsLive()) return;
        const float force =
            impact.force * (vehicle.As<GameHeroDrivableTank>() ? ForceMultipliers.hevyVehicle : ForceMultipliers.car);
        // The sign turns with the victim's height relative to the blast. For a level direction (1,
        // 0, 0) the cross product is (0, 0, 1) and `side` is -1, so the torque points along -z.
        // Straight above or below, the product is zero and `Push` leaves the torque out.
        const float side = impact.direction.y < 0 ? 1 : -1;
        Push(body, impact, (kUp * Random::Float(0.3f, 1) + impact.direction) * force,
             Cross(impact.direction, kUp) * (force * side * body->Mass()));
    }
}

void GameExplosionOk::Push(Ref<Body> body, const Impact& impact, Vec3 force, Vec3 torque) const {
    // Exactly 4.5 is still pushed. Struck actors have passed the cover test already and get the
    // cached answer; for loose ragdolls it is made here.
    if (!body || body->Mass() < MinMassToBeExploded || IsShielded(impact)) return;
    body->AddForce(force, Engine::Push::Impulse);
    if (torque != Vec3{}) body->AddTorque(torque, Engine::Push::Impulse);
}

bool GameExplosionOk::IsShielded(const Impact& impact) const {
    if (!impact.shielded) {
        // The point is often the victim's foot: a line that ends on the ground has not been stopped by it.
        constexpr float kClearance = 0.02f;
        const Vec3 center = Object().Position();
        impact.shielded =
            Physics::CastLine(center, Approach(impact.point, center, kClearance), ExplosionBlockerLayerMask)
                .has_value();
    }
    return *impact.shielded;
}

Ref<GameExplosionFX> GameExplosionFX::Instance() { return *explosionFx; }

void GameExplosionFX::OnCreate() {
    *explosionFx = this;
    emmiters = Object().GetAllBelow<ParticleEmitter>();
}

void GameExplosionFX::Emit(Vec3 pos, Ref<SceneObject> prefab, SoundPtr customSound, float customVolume) {
    ExplosionPrefab = prefab;
    if (const auto audio = GamePointAudioControl::Instance()) {
        if (customSound)
            audio->PlaySoundAtPoint(pos, customSound, customVolume);
        else
            audio->PlaySoundAtPoint(pos, GameTypeOfSoundCore::Explosion);
    }
    // A template is shown on its own pooled object. Without one this shared object itself moves,
    // taking its emitters along from any earlier blast.
    if (prefab) {
        StartRoutine(ShowPrefab(prefab, pos));
        return;
    }
    Object().SetPosition(pos);
    for (const auto& emitter : emmiters) emitter->Play();
}

// The arguments are taken by value because the routine goes on after `Emit` has returned.
Routine GameExplosionFX::ShowPrefab(Ref<SceneObject> prefab, Vec3 pos) {
    const Ref<SceneObject> shown = GamePoolControl::Instance()->GetFromPool(prefab, pos);
    co_await Wait(PrefabDestructTime);
    GamePoolControl::Instance()->ReturnToPool(shown);
}

}  // namespace Veltrane
