/*
 * Carries a pooled shot from launch to impact. `Init` arms it through `Arm`; a contact then
 * damages the actor it finds, takes an explosion from the pool and ends in `DeInit`, where
 * `Disarm` hands the object back. The homing kind places itself along a line at each physics step,
 * while the others leave their flight to the body. The explosion needs `currentOwner` and the
 * position, so it is set up before `DeInit` runs.
 */
#include "game/combat/weapons/projectile.h"

#include "engine/render/lines.h"
#include "game/combat/effects/effect_area.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/core/pooling/object_pool.h"
#include "game/hero/player/player.h"

namespace Veltrane {
namespace {

Ref<GameActor> ActorStruck(const Contact& contact) { return contact.other->Get<GameActor>(); }

}  // namespace

void GameProjectile::Init(Ref<GameActor> projectileOwner) {
    // The 0 is a real value and overwrites `ExplosionDamage`, while `kKeepDamage` leaves
    // `ProjectileDamage` as it stands. The homing override drops the 0 and keeps its own explosion
    // damage.
    Init(projectileOwner, 0, kKeepDamage, GaDamageTypeCo::Explosion, 0);
}

void GameProjectile::SetTrailActive(bool active) const {
    if (!Trail) return;
    // Cleared before it shows again, or the trail would stretch from where the pooled object last
    // flew to its new launch point.
    if (active) Trail->Clear();
    Trail->SetEnabled(active);
}

void GameProjectile::Arm(Ref<GameActor> owner, float explosionMaxDamage, float projectileDamage,
                         GaDamageTypeCo damageType, float damageReduction) {
    currentOwner = owner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (explosionMaxDamage != kKeepDamage) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != kKeepDamage) ProjectileDamage = projectileDamage;
    SetTrailActive(true);
}

void GameProjectile::Disarm() {
    SetTrailActive(false);
    Body& body = *Get<Body>();
    // The next user gets this same body, which would otherwise set off with the speed and spin of
    // the last flight.
    body.SetVelocity({});
    body.SetSpin({});
    currentOwner = nullptr;
    GamePoolControl::Instance()->ReturnToPool(Object());
}

GameExplosionOk& GameProjectile::TakeExplosion() const {
    return *GamePoolControl::Instance()->GetFromPool<GameExplosionOk>(ExplosionPrefab, Object().Position());
}

void GameHeroBallisticProjectile::Init(Ref<GameActor> projectileOwner, float explosionMaxDamage, float projectileDamage,
                                       GaDamageTypeCo damageType, float damageReduction) {
    Arm(projectileOwner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    // The copies take the hero's multipliers so that the pooled fields stay unscaled. With damage
    // 100 and a multiplier of 1.5 a throw gives 150; scaling the field itself would give 225 on
    // the next throw that keeps its damage.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (const Ref<Player> hero = projectileOwner.As<Player>()) {
        finalExplosionDamage *= hero->stats.GetPlayerStat(GameStatsListCore::ExplosionDamageMult);
        finalExplosionForce *= hero->stats.GetPlayerStat(GameStatsListCore::ExplosionForceMult);
    }
}

void GameHeroBallisticProjectile::OnContactBegin(const Contact& contact) {
    constexpr float kHeroDirectStrike = 10000;
    if (const Ref<GameActor> victim = ActorStruck(contact)) {
        // Returning here or below skips `onHit` as well: without an owner, or on the hero's own
        // side, touching an actor does not set the shot off. Scenery still does.
        if (!currentOwner) return;
        const bool byHero = currentOwner->Faction == GameHeroFaction::Player;
        if (byHero && victim->Faction == GameHeroFaction::Player) return;
        victim->OnHit(HitDamageType, currentOwner, byHero ? kHeroDirectStrike : ProjectileDamage, contact.Point(),
                      contact.Normal(), DefenceIgnorance);
    }
    onHit();
}

void GameHeroBallisticProjectile::onHit() {
    TakeExplosion().Init(currentOwner, finalExplosionDamage, ExplosionRange, finalExplosionForce);
    DeInit();
}

void GameHeroBallisticProjectile::DeInit() { Disarm(); }

void GameHomingProjectile::Init(Ref<GameActor> projectileOwner, float /*explosionMaxDamage*/, float projectileDamage,
                                GaDamageTypeCo damageType, float damageReduction) {
    Arm(projectileOwner, kKeepDamage, projectileDamage, damageType, damageReduction);
    StartFirstLeg(Object().Position() + FirstPoint);
    // `isSimple` makes `OnPhysicsStep` return before it reads the homing flags, so of what
    // `StartFirstLeg` stores just `startPosition` counts here: the distance flown is measured from
    // it.
    havePosition = isSimple = true;
}

void GameHomingProjectile::Init(Vec3 position, Ref<GameActor> owner, float explosionMaxDamage, float projectileDamage,
                                GaDamageTypeCo damageType, float damageReduction) {
    Arm(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    StartFirstLeg(Object().WorldPose() * FirstPoint);
    endPosition = position;
    havePosition = true;
}

void GameHomingProjectile::Init(Ref<GameActor> target, Ref<GameActor> owner, float explosionMaxDamage,
                                float projectileDamage, GaDamageTypeCo damageType, float damageReduction) {
    Arm(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    StartFirstLeg(Object().WorldPose() * FirstPoint);
    currentTarget = GameHumanDamageReciever::Resolve(target);
    haveTarget = true;
}

void GameHomingProjectile::StartFirstLeg(Vec3 launchPoint) {
    startPosition = Object().Position();
    currentTargetPos = launchPoint;
    homingStep = 0;
    homingToFirstPos = true;
}

void GameHomingProjectile::OnPhysicsStep() {
    constexpr float kArmingDistance = 1.2f, kEndReach = 0.01f;
    if (isSimple) {
        if (Distance(Object().Position(), startPosition) >= kArmingDistance) Get<SphereCollider>()->SetEnabled(true);
        return;
    }
    if (homingToFirstPos) FlyFirstLeg();
    if (!homingToTarget) return;
    if (haveTarget) {
        ChaseTarget();
    } else if (havePosition) {
        Object().FacePoint(endPosition);
        Advance(endPosition);
        havePosition = Distance(Object().Position(), endPosition) > kEndReach;
    }
}

void GameHomingProjectile::FlyFirstLeg() {
    constexpr float kLaunchPointReach = 0.1f;
    Advance(currentTargetPos);
    Object().FacePoint(currentTargetPos);
    if (Distance(Object().Position(), currentTargetPos) > kLaunchPointReach) return;
    homingToFirstPos = false;
    homingToTarget = true;
    // `homingStep` is a distance from `startPosition`, so the two are reset together; with the old
    // step kept, the shot would leap ahead by the length of the first leg.
    startPosition = Object().Position();
    homingStep = 0;
    Get<SphereCollider>()->SetEnabled(true);
}

void GameHomingProjectile::ChaseTarget() {
    // A target that has gone back to its pool lies at the world's origin: fly on the way we were going instead.
    if (!currentTarget || !currentTarget->Object().Active()) {
        // With the target given up, later steps no longer call `Advance`, which would zero the
        // velocity set here.
        haveTarget = false;
        Get<Body>()->SetVelocity(Object().Forward() * Speed);
        return;
    }
    const Vec3 target = currentTarget->Object().Position();
    Advance(target + currentTarget->NPCShootVectorOffset());
    Object().FacePoint(target);
}

void GameHomingProjectile::Advance(Vec3 end) {
    // At `Speed` 10 and a step of 0.02 s this adds 0.2, so the fifth step of a leg lies 1.0 from
    // its start. The line is drawn afresh to `end` each time, so a moving target swings the path
    // along with it.
    homingStep += Clock::Delta() * Speed;
    Get<Body>()->SetVelocity({});  // Or gravity would drag it further off the line with every step.
    Object().SetPosition(Approach(startPosition, end, homingStep));
}

void GameHomingProjectile::OnContactBegin(const Contact& contact) {
    if (const Ref<GameActor> victim = ActorStruck(contact))
        victim->OnHit(GaDamageTypeCo::Explosion, currentOwner, ProjectileDamage, contact.Point(), contact.Normal(), 0);
    onHit();
}

void GameHomingProjectile::onHit() {
    TakeExplosion().Init(currentOwner, ExplosionDamage, ExplosionRange);
    DeInit();
}

void GameHomingProjectile::DeInit() {
    // The flight code just switches the collider on, so it has to go off here for the next flight
    // to start without it.
    Get<SphereCollider>()->SetEnabled(false);
    Disarm();
    // Each `Init` raises its own flags and lowers none: a leftover `isSimple` would keep the next
    // homing shot from steering.
    isSimple = homingToFirstPos = homingToTarget = haveTarget = havePosition = false;
}

void GameEffectAreaProjectile::OnContactBegin(const Contact& contact) {
    if (const Ref<GameActor> victim = ActorStruck(contact))
        victim->OnHit(HitDamageType, currentOwner, ProjectileDamage, contact.Point(), contact.Normal(),
                      DefenceIgnorance);
    TakeExplosion().Init(currentOwner, ExplosionDamage, ExplosionRange);

    const Vec3 position = Object().Position();
    effectAreaScript = GamePoolControl::Instance()->GetFromPool<GameEffArea>(AreaEffectPrefab, position,
                                                                             Quat::Facing(-position, contact.impulse));
    effectAreaScript->Activate(currentOwner);
    DeInit();
}

void GameEffectAreaProjectile::DeInit() {
    // The exchange empties the member, so a second `DeInit` cannot return the same area twice. An
    // effect of 10 s with the default delay of 5 goes back after 15 s.
    if (const Ref<GameEffArea> area = std::exchange(effectAreaScript, nullptr))
        GamePoolControl::Instance()->ReturnToPoolWithDelay(area->Object(), ReturnToPoolDelay + area->EffectDuration);
    Disarm();
}

}  // namespace Veltrane
