#pragma once

#include "engine/anim/anim_graph.h"
#include "game/combat/weapons/weapon.h"
#include "game/hero/motion/attack_state.h"

namespace Veltrane {

/// An NPC model's pooled weapons. They are active in the template, below the two placeholders.
class GameHeroWeaponForSmartHumanoidNPC : public Component {
public:
    Ref<SceneObject> RightHandWeaponPlaceholder, LeftHandWeaponPlaceholder;

    /// Puts the placeholders in the NPC's hands, restores the spare ammunition and lists the weapons with the manager.
    void Init(Ref<GameBaseNPCCore> controlledNPC, Ref<GameSmartHumanoidWeaponManager> parentWeaponController);
    void DeInit();

private:
    void PrepareWeapons();

    std::vector<Ref<GameHeroWeapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    Ref<GameSmartHumanoidWeaponManager> currentWeaponController;
};

/// Holds and fires the weapons of an NPC for its combat brain.
class GameSmartHumanoidWeaponManager : public Component {
public:
    bool DebugLog = false;
    Ref<Speaker> WeaponAudio;
    std::vector<Ref<GameHeroWeapon>> Weapons;

    void Init(Ref<GameBaseNPCCore> controlledNPC);
    void DeInit();

    Ref<GameHeroWeapon> CurrentWeapon() const { return currentWeapon; }
    /// Fails without a weapon in hand.
    GameHeroWeaponArchetype CurrentArchetype() const { return currentWeapon->Archetype; }
    bool CheckCurrentWeaponAmmoExist() const;
    /// Skips guns without ammunition. True if such a weapon is then in hand.
    bool ActivateWeaponByType(GameHeroWeaponArchetype newWeaponArchetype);
    void ChangeWeapon(Ref<GameHeroWeapon> newWeapon);
    void HideWeapon() const;
    void ShowWeapon() const;

    const HeroAttackStateCore& UpdateAttackState(bool attack);
    /// Only records the victim; the animation fires through `AttackWithWeapon`.
    void Attack(Ref<GameActor> entity);
    void AttackWithWeapon();
    void MeleeWeaponAttack(int meleeAttackState);

private:
    void OnEnable() override;

    void PutAway();
    void OnPerformAttack(Ref<GameHeroWeapon> weapon);
    void OnRechargeStarted(Ref<GameHeroWeapon> weapon);

    Ref<GameActor> controllerOwner;
    Ref<GameHeroWeaponForSmartHumanoidNPC> currentInitedWeapons;
    Ref<GameHeroWeapon> currentWeapon;
    GameHeroAttackTargetParameters attackTargetParameters;
    HeroAttackStateCore attackState;
};

/// For an NPC's looping shooting states: fires once a loop, at the weapon's rate.
class GameHeroNPCShootingAssistant : public AnimBehaviour {
public:
    void OnEnter(AnimPlayer& animator, const AnimStatus&) override;
    void OnUpdate(AnimPlayer& animator, const AnimStatus& state) override;

private:
    bool shooted = false;
};

/// For an NPC's melee states: one blow for each entry.
class GameHeroNPCMeleeHitAssistant : public AnimBehaviour {
public:
    void OnEnter(AnimPlayer& animator, const AnimStatus&) override;
    void OnUpdate(AnimPlayer& animator, const AnimStatus&) override;

private:
    int meleeAttackState = 0;
    bool hitted = false;
};

}  // namespace Veltrane
