/*
 * Turns one strike of the hero into its effects. Strike works out what was touched and hands it to
 * one handler, and StrikeArea repeats that for the colliders in a sphere. Between them the
 * handlers swap or loosen the target, hurt it, play a sound and push it through
 * PushSettings::PushFrom. A Blow is passed as const, yet the handlers write to the caller's
 * PushSettings through its reference, so currentMultipler outlives the strike.
 */
#include "game/hero/powers/blow.h"

#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/smart_brain.h"
#include "game/combat/ragdoll/ragdoll.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/core/audio/point_audio.h"
#include "game/core/world/props.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/character_kick.h"
#include "game/vehicles/core/car.h"
#include "game/vehicles/core/two_wheelers.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/dummy_driver.h"

namespace Veltrane {
namespace {

/// What a kick does to somebody who is lying down.
constexpr float kKickDamageToFallen = 1000;

void Sound(const Blow& blow, GameTypeOfSoundCore type) {
    GamePointAudioControl::Instance()->PlaySoundAtPoint(blow.source.Position(), type);
}

// The hit direction is the hero's forward, not that of `source`, which for a fireball is the
// projectile. `blow.hero` must be set.
void Hurt(const Blow& blow, GameActor& victim, float damage) {
    victim.OnHit(GaDamageTypeCo::MeleeHit, blow.hero, damage, blow.hitPosition, blow.hero->Object().Forward());
}

void Throw(const Blow& blow, Body& body, float multiplier) { blow.push.PushFrom(blow.source, body, multiplier); }

// The swap for a ragdoll comes first because the push needs a Body below that ragdoll. Its first
// argument is true when the blow will not kill.
void StrikeHuman(const Blow& blow, HeroHumanBase& human) {
    blow.push.currentMultipler = blow.push.multipliers.human;
    Ref<SceneObject> ragdoll;
    human.ReplaceOnRagdoll(!human.DeadByDamage(blow.damage), ragdoll, false);
    const Ref<Body> body = ragdoll->GetBelow<Body>();
    Hurt(blow, human, blow.damage);
    Throw(blow, *body, blow.push.multipliers.human);
    Sound(blow, GameTypeOfSoundCore::KickHumen);
}

void StrikeNpc(const Blow& blow, GameHeroHumanoidStatusNPC& npc) {
    Provoke(*npc.BaseNPC, blow.hero);
    if (npc.DeadByDamage(blow.damage))
        npc.KilledByAbillity =
            blow.kind == Blow::Kind::Kick ? GameWeaponNameInList::SuperKick : GameWeaponNameInList::Ability;
    // Hurt has not run yet, so the swap is given the health that will be left: 150 health and 100
    // damage give 50, 80 health gives -20. An NPC that yields no ragdoll is hurt but not pushed.
    if (npc.Ragdollable)
        if (const Ref<SceneObject> ragdoll = npc.ReplaceOnRagdoll(npc.Health->Current - blow.damage))
            Throw(blow, *HeroHumanBase::GetHipsTransform(*ragdoll)->Get<Body>(), blow.push.multipliers.human);
    Hurt(blow, npc, blow.damage);
    Sound(blow, GameTypeOfSoundCore::KickHumen);
}

// Somebody already down is not pushed, so the kick state that PushFrom would have ended is ended
// here. A kick ignores `blow.damage` and a skill keeps its own.
void StrikeFallen(const Blow& blow, GameRagdollDameReciever& bone) {
    const Ref<GameRagdollWakeUperZorvik> wakeUper = bone.RdStatus ? bone.RdStatus->wakeUper : nullptr;
    if (wakeUper && wakeUper->CurrentState != GameHeroRagdollState::Ragdolled) wakeUper->SetRagdollWakeUpStatus(false);
    Hurt(blow, bone, blow.kind == Blow::Kind::Kick ? kKickDamageToFallen : blow.damage);
    Sound(blow, GameTypeOfSoundCore::KickHumen);
    *CharacterKick::isInKickState = false;
}

// The body struck may be a single limb, so the walk goes up its parents for a "hips" with a Body
// and throws that instead. If there is none, the struck body itself is thrown.
void StrikeLooseBody(const Blow& blow, Body& body) {
    Ref<Body> thrown = body;
    for (Ref<SceneObject> part = body.Object(); part; part = part->Parent()) {
        if (part->Name() != "hips" || !part->Get<Body>()) continue;
        thrown = part->Get<Body>();
        if (const auto wakeUper = part->GetBelow<GameRagdollWakeUperZorvik>())
            wakeUper->DeInitRagdoll(true, true, false);
        Sound(blow, GameTypeOfSoundCore::KickHumen);
        // A kick settles for the nearest hips. A skill walks on to the root, so the topmost one
        // found is thrown.
        if (blow.kind == Blow::Kind::Kick) break;
    }
    Throw(blow, *thrown, blow.push.multipliers.ragdoll);
}

void StrikeVehicle(const Blow& blow, Body& body) {
    const Loosened struck = LoosenVehicle(body.Object(), blow.hero);
    if (struck.vehicle) {
        Sound(blow, GameTypeOfSoundCore::KickCar);
        blow.push.currentMultipler = struck.motorcycle ? blow.push.multipliers.motorcycle : blow.push.multipliers.car;
    }
    // Only a skill destroys a car or motorcycle; a kick just loosens and pushes it.
    if (blow.kind == Blow::Kind::Skill && (struck.car || struck.motorcycle))
        body.Get<GameHeroDrivableVehicle>()->GetVehicleStatus()->Die(blow.hero);
    Sound(blow, GameTypeOfSoundCore::KickCar);
    Throw(blow, body, blow.push.currentMultipler);
}

// Strike gets here only when no Body sits on the prop or above it, so the replacement has to run
// before OwnBody is dereferenced.
void StrikeProp(const Blow& blow, GamePDODynamicObj& prop) {
    prop.ReplaceOnDynamic();
    Sound(blow, GameTypeOfSoundCore::KickObj);
    Throw(blow, *prop.OwnBody(), blow.push.multipliers.PDO);
}

// A hitbox answers for its owner: if it reroutes to anything but this kind of NPC the result is
// null, and the target's own component is not tried.
Ref<GameHeroHumanoidStatusNPC> NpcBehind(const SceneObject& target) {
    const Ref<GameHumanDamageReciever> hitbox = target.Get<GameHumanDamageReciever>();
    return hitbox ? hitbox->RerouteEntity.As<GameHeroHumanoidStatusNPC>() : target.Get<GameHeroHumanoidStatusNPC>();
}

}  // namespace

// With IgnoreMass the force is multiplied by the mass, which cancels out in the acceleration: for
// mass 80 and multiplier 2, a forward 700 becomes 112,000. The torque is scaled by neither.
void PushSettings::PushFrom(const SceneObject& source, Body& body, float multiplier) const {
    const Vec3 force = source.Forward() * HorizontalPushForce + source.Up() * VerticalPushForce;
    body.AddForceAt(force * (IgnoreMass ? body.Mass() : 1) * multiplier, source.Position() + kUp);
    body.AddTorque(-source.Up());
    *CharacterKick::isInKickState = false;
}

// The first match wins. People and NPCs are tested before bodies, or one that also carries a Body
// would be thrown as a loose object and never hurt.
void Blow::Strike(SceneObject& target) const {
    if (const Ref<HeroHumanBase> human = target.Get<HeroHumanBase>()) return StrikeHuman(*this, *human);
    if (const Ref<GameHeroHumanoidStatusNPC> npc = NpcBehind(target)) return StrikeNpc(*this, *npc);
    if (const Ref<Body> body = target.Get<Body>()) {
        const Ref<GameRagdollDameReciever> bone = target.Get<GameRagdollDameReciever>();
        return bone ? StrikeFallen(*this, *bone) : StrikeLooseBody(*this, *body);
    }
    if (const Ref<Body> body = target.GetAbove<Body>()) return StrikeVehicle(*this, *body);
    if (const Ref<GamePDODynamicObj> prop = target.Get<GamePDODynamicObj>()) StrikeProp(*this, *prop);
}

void Blow::StrikeArea(float radius, LayerMask layers, Collider& heroCollider) const {
    for (const Ref<Collider>& collider : Physics::InSphere(hitPosition, radius, layers)) {
        // An earlier strike of this blow may have taken its owner out of the scene.
        if (collider && collider->IsLive() && !collider->Object().IsWithin(heroCollider.Object()))
            Strike(collider->Object());
    }
}

void Provoke(GameBaseNPCCore& npc, Ref<GameActor> enemy) {
    const Ref<GameSmartHumanoidManager> brain = npc.BecomeSmart();
    if (!brain) return;
    brain->AddTarget(enemy, false);
    brain->InitBackToDummyLogic();
}

// `object` must be the one that carries the Body. A motorcycle with no DummyDriver is reported but
// its body is not unfrozen.
Loosened LoosenVehicle(const SceneObject& object, Ref<GameActor> disturber) {
    const Ref<GameDrivableCarCore> car = object.Get<GameDrivableCarCore>();
    const Ref<GameHeroDrivableMotorcycle> motorcycle = object.Get<GameHeroDrivableMotorcycle>();
    if (car)
        for (const Ref<Wheel>& wheel : object.GetAllBelow<Wheel>()) wheel->brakeTorque = 0;
    if (motorcycle && motorcycle->DummyDriver) {
        object.Get<Body>()->SetFrozen(Freeze::None);
        motorcycle->DummyDriver->DropRagdoll(disturber, object.Up(), false, false, 0);
    }
    return {bool(object.Get<GameHeroDrivableVehicle>()), bool(car), bool(motorcycle)};
}

}  // namespace Veltrane
