/*
 * Carries an actor through damage, death and revival. Damage comes in at `OnHit`, which takes off
 * the defence, notes the hit in the `Last...` fields, lowers the health and, when none is left,
 * goes on to `OnDie`. `Dead` is the gate: a dead actor ignores hits and cannot die again until
 * `Resurrect` or `Initialization` clears it.
 */
#include "game/hero/actor/game_actor.h"

#include "game/combat/effects/hit_effects.h"
#include "game/combat/factions/actor_registry.h"
#include "game/quests/event_control.h"

namespace Veltrane {
namespace {

constexpr int kDefenceCapacity = 10;

/// A defence of 1 or more stops that damage, and nothing, not even a parting impact's negative amount, heals.
float AppliedDamage(float damage, float defence) { return std::max(0.f, damage) * (1 - std::clamp(defence, 0.f, 1.f)); }

}  // namespace

void GameActor::OnCreate() { Defence.Init(kDefenceCapacity); }

void GameActor::Initialization(bool setUpHealth, bool registerInManager) {
    DiedEvent.Clear();
    Dead = false;
    if (setUpHealth) Health->Setup();
    if (registerInManager) GameEntityControl::Instance()->Register(this);
    LastDamageType = GaDamageTypeCo::Instant;
}

void GameActor::Resurrect(bool registerInManager) {
    if (!Dead) return;
    Health->Setup();
    Dead = false;
    if (registerInManager) GameEntityControl::Instance()->Register(this);
    ResurrectedEvent();
}

void GameActor::Die() { GameActor::Die(nullptr); }

void GameActor::Die(Ref<GameActor> lastHitOwner) {
    // Doubled so that a defence of up to a half against `Instant` still leaves a fatal hit: 80
    // health gives 160, and 0.5 leaves 80.
    OnHit(GaDamageTypeCo::Instant, lastHitOwner, Health->Current * 2, {}, {}, 0);
}

void GameActor::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float defenceReduction) {
    if (Dead) return;
    const float defence = Defence.GetValue(damageType);
    // Noted before the health changes, since `OnDie` below hands `LastHitOwner` on to the quests.
    LastHitOwner = owner;
    LastHitVector = hitVector;
    // The reduction comes off the defence itself: 100 damage against 0.5 less 0.2 applies 70.
    const float applied = AppliedDamage(damage, defence - defenceReduction);
    LastDamage = applied;
    LastDamageType = damageType;
    if (!Immortal) {
        Health->Change(-applied);
        OnHitEvent(owner);
        if (Health->Current <= 0) OnDie();
        DamageEvent(applied, owner);
    }
    SpecifficEffect(hitPos);
}

void GameActor::SpecifficEffect(Vec3 hitPos) {
    Ref<BaseHitEffect> effect;
    if (HitEffect == GameHitEffType::Blood) effect = GameBloodHitEffCore::Instance();
    if (HitEffect == GameHitEffType::Sparks) effect = GameSparksHitEffCore::Instance();
    if (effect) effect->Emit(hitPos);
}

bool GameActor::OnHealthPickUp(float hp) {
    if (!Dead && Health->Current < Health->Max) Health->Change(hp);
    return false;
}

void GameActor::OnDieEventCaller() { OnDie(); }

void GameActor::OnDie() {
    if (Dead) return;
    // Set before the calls below, so that a listener that hits this actor again cannot start a
    // second death.
    Dead = true;
    GameEntityControl::Instance()->OnDeath(this);
    DiedEvent();
    if (const Ref<GameEventControl> quests = GameEventControl::Existing())
        quests->Event.NpcKilledEvent(Object().Position(), Faction, this, LastHitOwner);
}

Vec3 GameActor::NPCShootVectorOffset() const { return Object().DirectionToWorld(NpcShootVectorOffset); }

}  // namespace Veltrane
