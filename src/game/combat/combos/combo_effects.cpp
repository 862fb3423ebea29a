/*
 * Rewards combos with effects on the hero and the weapon. SpecialWeaponComboController listens to
 * one of the two combo events, shows the kill on the meter and starts the effects whose trigger
 * the count has reached. Lasting effects gather stacks, work out each new value from the one saved
 * before the first stack, and put that back when stopped; experience and health are granted at
 * once. A finisher ends the running effects and blocks further combos until its cooldown is over.
 */
#include "game/combat/combos/combo_effects.h"

#include "game/combat/hero_lookup.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/store/values/level_control.h"

namespace Veltrane {
namespace {

using ComboInfo = GameComboControl::ComboInfo;

// Stacks add up and do not compound: 3 stacks of 10 percent give 1.3.
float StackFactor(float percentPerStack, int stacks) { return 1 + percentPerStack * stacks / 100; }

}  // namespace

void BaseBuff::OnStart() {
    if (!VFX) return;
    VFX->EffectDuration = EffectDuration;
    VFX->StackableDuration = StackableDuration;
}

// The count goes up before AddStackEffect, which reads it. At MaxStacks no stack is added, but the
// timed effect and its visuals are still started again.
void BaseBuff::StartEffect() {
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    TimedEffect::StartEffect();
    if (VFX) VFX->StartEffect();
}

// StopAllEffects also calls this for effects that never started, so each ClearStacksEffects must
// cope with having nothing to undo.
void BaseBuff::StopEffect() {
    currStacks = 0;
    ClearStacksEffects();
    TimedEffect::StopEffect();
    if (VFX) VFX->StopEffect();
}

void GameComboControl::BaseComboEffect::StartEffect(const ComboInfo& comboInfo) {
    if (MultAsStackCount) currStacks = comboInfo.ComboMultiplier;
    StartEffect();
}

// Skips the base StartEffect, so it has no stacks or duration. At 0.25 per kill, a combo of 2 and
// a victim worth 51 give 25, as the fraction is cut off. MaxAdditionalExpMult caps the share, not
// the points.
void GameExperienceBurstCombo::StartEffect(const ComboInfo& comboInfo) {
    const float share = std::min(PerKillExpMult * comboInfo.ComboMultiplier, MaxAdditionalExpMult);
    const int experience = static_cast<int>(share * comboInfo.LastVictim->ExperienceForAKill);
    GameLvControl::Instance()->AddExperience(experience, false);
    if (DebugLog && DebugsShown()) Log::Info("Combo experience: {}", experience);
}

// The gain is a share of the maximum: 0.05 per kill at a combo of 4 restores 20 of 100, unless the
// cap is lower.
void HPRegenCombo::StartEffect(const ComboInfo& comboInfo) {
    GameHeroStat& health = *CurrentHero()->Health;
    health.Current += std::min(PerKillHPRegen * comboInfo.ComboMultiplier, MaxAdditionalHPRegen) * health.Max;
}

void DamageBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    linkedWeapon = Get<SpecialWeaponComboController>()->LinkedWeapon;
    if (linkedWeapon) savedDamage = linkedWeapon->Damage;
}

void DamageBurstCombo::AddStackEffect() {
    SetWeaponDamage(savedDamage * StackFactor(DamagePercentPerStack, currStacks));
}

void DamageBurstCombo::SetWeaponDamage(float damage) const {
    if (const auto melee = linkedWeapon.As<GameMeleeWeapon>())
        melee->SetDamage(damage);
    else if (linkedWeapon)
        linkedWeapon->Damage = damage;
}

// An empty player means that nothing is saved yet. Only the first stack reads the hero's own
// defence; reading it again later would take in the bonus already given.
void DefenceBurstCombo::AddStackEffect() {
    if (!player) {
        player = CurrentHero();
        savedDefence = player->Defence;
    }
    player->Defence = savedDefence + DefencePerStack * static_cast<float>(currStacks);
}

// Emptying player makes a second stop harmless, and lets the next first stack save the defence
// afresh.
void DefenceBurstCombo::ClearStacksEffects() {
    if (const Ref<Player> hero = std::exchange(player, nullptr)) hero->Defence = savedDefence;
}

void SpeedBurstCombo::AddStackEffect() {
    if (!animationController) {
        animationController = CurrentHero()->animController;
        savedMoveSpeed = animationController->SpeedMults().move;
        savedAnimationSpeed = animationController->SpeedMults().animation;
        savedAirSpeed = animationController->AirSpeed();
        savedClimbSpeed = animationController->ClimbingForwardSpeed;
    }
    ScaleSpeeds(StackFactor(SpeedPercentPerStack, currStacks));
}

// A factor of 1 writes the saved speeds back. This must happen before the controller is let go, as
// ScaleSpeeds uses it unchecked.
void SpeedBurstCombo::ClearStacksEffects() {
    if (animationController) ScaleSpeeds(1);
    animationController = nullptr;
}

void SpeedBurstCombo::ScaleSpeeds(float factor) const {
    animationController->SetSpeedMults({savedMoveSpeed * factor, savedAnimationSpeed * factor});
    animationController->SetAirSpeed(savedAirSpeed * factor);
    animationController->ClimbingForwardSpeed = savedClimbSpeed * factor;
}

// The hero is looked up only while neither protection is held, so the release reaches the same
// player that received it. Each setter is called only when its own flag changes.
void ImuneToFallCombo::Hold(bool collision, bool explosion) {
    if (!holdsCollision && !holdsExplosion) player = CurrentHero();
    if (std::exchange(holdsCollision, collision) != collision && player) player->SetRDCollInvul(collision);
    if (std::exchange(holdsExplosion, explosion) != explosion && player) player->SetRDExpInvul(explosion);
}

void SpecialWeaponComboController::OnStart() {
    if (const auto combos = GameComboControl::Instance())
        (WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent)
            .Add(this, &SpecialWeaponComboController::OnCombo);
    if (WeaponDependent && !LinkedWeapon) LinkedWeapon = Get<GameHeroWeapon>();
    // This block has no end time: AutoAllowCombo does nothing while stopCDTime is 0.
    if (WeaponDependent && !LinkedWeapon) {
        comboAllowed = false;
        if (DebugLog) Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
    }
    if (const auto deaths = PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Add(this, &SpecialWeaponComboController::OnPlayerDie);
    CurrentHero()->PlayerGetInOutVehicleEvent.Add(this, &SpecialWeaponComboController::OnPlayerEnterVehicle);
}

void SpecialWeaponComboController::OnCombo(const ComboInfo& comboInfo) {
    GameComboControl& combos = *GameComboControl::Instance();
    const bool ownWeapon = LinkedWeapon && comboInfo.WeaponNameInList == LinkedWeapon->WeaponNameInList;
    // Releasing, unlike turning the meter off, keeps a text that another controller has shown for
    // the same kill.
    if (!comboAllowed || (WeaponDependent && !ownWeapon)) return combos.ReleaseMeter();

    if (DebugLog) Log::Info("X{} COMBO with {}!", comboInfo.ComboMultiplier, EnumName(comboInfo.WeaponNameInList));
    combos.UpdateComboMeter(comboInfo.ComboMultiplier, MeterName(comboInfo), false);
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // Lower triggers fire again on each further kill: with triggers at 2 and 4, a combo of 4
        // starts the effects of both.
        if (trigger.ComboTriggerMultiplier > comboInfo.ComboMultiplier) continue;
        for (const auto& effect : trigger.ComboEffects) {
            // Everything is stopped before the finisher starts, because StopAllEffects would end
            // the finisher too.
            if (effect->IsFinisher) {
                StopAllEffects();
                DisallowCombo(effect->EffectDuration);
            }
            effect->StartEffect(comboInfo);
        }
    }
}

// LinkedWeapon is read unchecked: OnCombo gets this far in the weapon-dependent case only with a
// matching weapon.
std::string SpecialWeaponComboController::MeterName(const ComboInfo& comboInfo) const {
    return WeaponDependent && !LinkedWeapon->Name.empty() ? LinkedWeapon->Name : EnumName(comboInfo.WeaponNameInList);
}

void SpecialWeaponComboController::StopAllEffects() const {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        for (const auto& effect : trigger.ComboEffects) effect->StopEffect();
    }
}

void SpecialWeaponComboController::DisallowCombo(float cooldown) {
    stopCDTime = Clock::Now() + cooldown;
    comboAllowed = false;
}

// A stopCDTime of 0 means that no cooldown runs. Kills made during the cooldown were still
// counted, so the weapon count is cleared for a fresh start; the overall count stays.
void SpecialWeaponComboController::AutoAllowCombo() {
    if (stopCDTime == 0 || Clock::Now() < stopCDTime) return;
    stopCDTime = 0;
    comboAllowed = true;
    GameComboControl::Instance()->ResetWeaponCombo();
    GameComboControl::Instance()->UpdateComboMeter(0, "", true);
}

}  // namespace Veltrane
