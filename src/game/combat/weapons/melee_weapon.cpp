/*
 * Carries a melee swing from its animation state to the damage it deals. On the first update of
 * the state, `GameMeleeHitAssistant` asks the weapon controller for an attack; `MeleeAttack` then
 * starts timers that switch the damage volumes on and off. While a volume is enabled,
 * `OnTriggerEnter` resolves what it touched to an actor and has the weapon deal the damage.
 * `BindOwner` ties the volumes and the attack speed to the current holder.
 */
#include "game/combat/weapons/melee_weapon.h"

#include "engine/anim/anim_player.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/hero_lookup.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/ragdoll/ragdoll.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/core.h"
#include "game/hero/player/player.h"

namespace Veltrane {

void GameMeleeWeapon::OnCreate() {
    GameHeroWeapon::OnCreate();
    Archetype = GameHeroWeaponArchetype::Melee;
    // The unscaled delay and lengths are kept because `ApplyAttackSpeed` overwrites the working
    // values.
    baseDelay = AttackDelay;
    animationsLength.emplace();
    for (const MeleeAnim& animation : MeleeAnimations) animationsLength->push_back(animation.AnimationLength);
    BindOwner(FindOwner());
}

void GameMeleeWeapon::Init() {
    GameHeroWeapon::Init();
    for (const MeleeAnim& animation : MeleeAnimations) animation.DamageTrigger->Object().SetActive(true);
    BindOwner(WeaponOwner());
}

void GameMeleeWeapon::BindOwner(Ref<GameActor> owner) {
    for (const MeleeAnim& animation : MeleeAnimations) {
        animation.DamageTrigger->Init(this);
        animation.DamageTrigger->Damage = Damage;
        animation.DamageTrigger->SetAttackStatus(false);
    }
    const Ref<Player> hero = owner.As<Player>();
    // A weapon that stays with the same hero keeps its speed. One that passes from the hero to
    // another holder gets speed 1, which restores the unscaled values.
    if (hero == player) return;
    player = hero;
    meleeWeaponPlayerAttackSpeed = hero ? hero->stats.GetPlayerStat(GameStatsListCore::MeleeWeaponAttackSpeed) : 1;
    // The hero's stats read 0 until he has been initialised; `UpdateStats` follows then.
    if (meleeWeaponPlayerAttackSpeed > 0) ApplyAttackSpeed(meleeWeaponPlayerAttackSpeed);
}

void GameMeleeWeapon::DeInit() {
    GameHeroWeapon::DeInit();
    for (const MeleeAnim& animation : MeleeAnimations) {
        animation.DamageTrigger->SetAttackStatus(false);
        animation.DamageTrigger->Object().SetActive(false);
    }
}

void GameMeleeWeapon::ApplyAttackSpeed(float speed) {
    if (!animationsLength) return;
    // Dividing the base value keeps speeds from compounding: a delay of 1 s becomes 0.8 s at speed
    // 1.25 and then 0.5 s at speed 2, not 0.4 s.
    AttackDelay = baseDelay / speed;
    for (size_t i = 0; i < MeleeAnimations.size(); ++i)
        MeleeAnimations[i].AnimationLength = animationsLength->at(i) / speed;
}

void GameMeleeWeapon::UpdateStats(Ref<Player> hero) {
    const float speed = hero->stats.GetPlayerStat(GameStatsListCore::MeleeWeaponAttackSpeed);
    // A stored speed of 0, from a hero not yet initialised, lets the first positive value through.
    // A lower speed is ignored here until the weapon is bound to another holder.
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    ApplyAttackSpeed(speed);
    meleeWeaponPlayerAttackSpeed = speed;
}

void GameMeleeWeapon::SetDamage(float newDamage) {
    Damage = newDamage;
    for (const MeleeAnim& animation : MeleeAnimations) animation.DamageTrigger->Damage = newDamage;
}

HeroMeleeAttackStateCore GameMeleeWeapon::GetMeleeAttackState() {
    if (IsOnCooldown()) return HeroMeleeAttackStateCore::Idle;
    if (MeleeAnimations.empty()) return HeroMeleeAttackStateCore::None;
    animationRandom = Random::Int(0, Count(MeleeAnimations));
    return MeleeAnimations[animationRandom].AnimationState;
}

void GameMeleeWeapon::MeleeAttack(int /*attackState*/) {
    constexpr float kWindUpDivisor = 5;
    if (!IsLive()) return;
    for (const MeleeAnim& animation : MeleeAnimations) {
        lastAttackTime = Clock::Now();
        // The lengths already include the attack speed. An entry of 1 s is armed at 0.2 s and
        // disarmed at 1 s; at speed 2 that becomes 0.1 s and 0.5 s.
        StartRoutine(TriggerController(animation.DamageTrigger, animation.AnimationLength / kWindUpDivisor, true));
        StartRoutine(TriggerController(animation.DamageTrigger, animation.AnimationLength, false));
    }
    // Once for the swing, however many strikes it arms: each raise plays the swing's sound again, on top of itself.
    if (!MeleeAnimations.empty()) PerformAttackEvent(this);
}

Routine GameMeleeWeapon::TriggerController(Ref<GameMeleeDameTrigger> trigger, float timer, bool status) {
    co_await Wait(timer);
    trigger->SetAttackStatus(status);
}

void GameMeleeWeapon::HitAlarm() const {
    if (player) GameEntityControl::Instance()->OverallAlarm(player, {}, Object().Position(), AlarmRange);
}

void GameMeleeDameTrigger::Init(Ref<GameMeleeWeapon> weapon) {
    parentWeapon = weapon;
    // The owner is searched for upwards from the volume, so the weapon must already hang below its
    // holder when it is bound.
    owner = GameHumanDamageReciever::Resolve(Object().GetAbove<GameActor>(Search::All));
    if (!DamageTrigger) DamageTrigger = Get<Collider>();
}

void GameMeleeDameTrigger::SetAttackStatus(bool status) {
    if (!DamageTrigger) DamageTrigger = Get<Collider>();
    DamageTrigger->SetEnabled(status);
    // Clearing on arming lets an actor hit by the last swing be hit again by this one.
    if (status) hitedObjectsList.clear();
}

void GameMeleeDameTrigger::OnTriggerEnter(Collider& other) {
    Ref<GameActor> victim = GameHumanDamageReciever::Resolve(other.Get<GameActor>());
    // A ragdoll's bone stands for the status it points to, so a volume that crosses several bones
    // of one body hits it once.
    if (const auto bone = victim.As<GameRagdollDameReciever>()) victim = bone->RdStatus;
    if (!victim || !owner || victim == owner || Has(hitedObjectsList, victim)) return;
    if (DebugLog && DebugsShown()) Log::Info("Boom");
    if (AreFriends(*owner, *victim)) return;

    const Vec3 position = Object().Position();
    const Vec3 hitVector = (victim->Object().Position() + victim->NPCShootVectorOffset() - position).Normalized();
    parentWeapon->InflictDamageEvent(parentWeapon, owner, victim, position, hitVector, 0);
    parentWeapon->PlayHitSound(position);
    hitedObjectsList.push_back(victim);
    SpawnPools::Get(PoolKeys::hit).Spawn(PrefabManager::Instance()->hit, position);
}

void GameMeleeHitAssistant::OnEnter(AnimPlayer& animator, const AnimStatus&) {
    previousInteger = 0;
    // The attack number is read on entry and kept for the first update, as the animator's value
    // may have changed by then.
    meleeAttackState = RoundInt(animator.Number("Melee"));
    if (!weaponController) WeaponControllerInitialize(animator);
}

void GameMeleeHitAssistant::OnUpdate(AnimPlayer& animator, const AnimStatus&) {
    // The exchange yields 0 on the first update after entry and 1 on later ones. If no controller
    // is found on that first update, this pass makes no attack.
    if (std::exchange(previousInteger, 1) != 0) return;
    if (!weaponController) WeaponControllerInitialize(animator);
    if (weaponController) weaponController->MeleeWeaponAttack(meleeAttackState);
}

void GameMeleeHitAssistant::WeaponControllerInitialize(AnimPlayer& animator) {
    weaponController = animator.Get<GameHeroWeaponController>();
    if (!weaponController && DebugsShown()) Log::Error("Can't find WeaponController");
}

}  // namespace Veltrane
