#pragma once

#include "game/combat/combos/combo_control.h"
#include "game/combat/effects/timed_effects.h"
#include "game/hero/actor/game_actor.h"

namespace Veltrane {

/// A timed bonus that stacks each time it is restarted.
class BaseBuff : public TimedEffect {
public:
    int MaxStacks = 1;
    Ref<BaseFX> VFX;

    void OnStart() override;
    void StartEffect() override;
    void StopEffect() override;

protected:
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    int currStacks = 0;
};

class GameComboControl::BaseComboEffect : public BaseBuff {
public:
    /// A combo of n gives n + 1 stacks; from `MaxStacks` on they are counted but not applied.
    bool MultAsStackCount = false;
    bool IsFinisher = false;  ///< Ends the other effects, and the weapon's combo for its own duration.

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    virtual void StartEffect(const ComboInfo& comboInfo);
    virtual void StopEffect(const ComboInfo&) { StopEffect(); }
};

/// Only the timer and the visual.
class GameEnrageCombo : public GameComboControl::BaseComboEffect {};

/// At once: a share of the victim's kill experience again.
class GameExperienceBurstCombo : public GameComboControl::BaseComboEffect {
public:
    float PerKillExpMult = 0.05f, MaxAdditionalExpMult = 1;

    using BaseComboEffect::StartEffect;
    void StartEffect(const GameComboControl::ComboInfo& comboInfo) override;
};

/// At once: a share of the hero's health.
class HPRegenCombo : public GameComboControl::BaseComboEffect {
public:
    float PerKillHPRegen = 0.05f, MaxAdditionalHPRegen = 0.5f;

    using BaseComboEffect::StartEffect;
    void StartEffect(const GameComboControl::ComboInfo& comboInfo) override;
};

/// For the weapon of the combo controller on the same object.
class DamageBurstCombo : public GameComboControl::BaseComboEffect {
public:
    float DamagePercentPerStack = 10;

    void OnStart() override;

private:
    void AddStackEffect() override;
    void ClearStacksEffects() override { SetWeaponDamage(savedDamage); }
    void SetWeaponDamage(float damage) const;

    Ref<GameHeroWeapon> linkedWeapon;
    float savedDamage = 0;
};

/// This and the speed burst note the hero's values at their first stack, so that they never undo an upgrade.
class DefenceBurstCombo : public GameComboControl::BaseComboEffect {
public:
    MinDefenceCore DefencePerStack;

private:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    MinDefenceCore savedDefence;
    Ref<Player> player;
};

class SpeedBurstCombo : public GameComboControl::BaseComboEffect {
public:
    float SpeedPercentPerStack = 10;

private:
    void AddStackEffect() override;
    void ClearStacksEffects() override;
    void ScaleSpeeds(float factor) const;

    Ref<HeroAnimController> animationController;
    float savedMoveSpeed = 0, savedAnimationSpeed = 0;
    float savedAirSpeed = 0, savedClimbSpeed = 0;
};

/// Holds at most one of each of the hero's counted immunities.
class ImuneToFallCombo : public GameComboControl::BaseComboEffect {
public:
    bool CollisionInvul = false, ExplosionInvul = false;

private:
    void AddStackEffect() override { Hold(CollisionInvul, ExplosionInvul); }
    void ClearStacksEffects() override { Hold(false, false); }
    void Hold(bool collision, bool explosion);

    Ref<Player> player;
    bool holdsCollision = false, holdsExplosion = false;
};

/// On a special weapon: starts its effects on every kill of a combo that has reached their thresholds.
class SpecialWeaponComboController : public Component {
public:
    static constexpr int kOrder = -1;  ///< Its effects ask for `LinkedWeapon` as they start.

    struct ComboEffectTrigger {
        int ComboTriggerMultiplier = 0;
        std::vector<Ref<GameComboControl::BaseComboEffect>> ComboEffects;
    };

    bool DebugLog = false;
    bool WeaponDependent = true;       ///< Only for combos with `LinkedWeapon`; else for all kills.
    Ref<GameHeroWeapon> LinkedWeapon;  ///< Default: the weapon on this object.
    std::vector<ComboEffectTrigger> comboEffectTriggers;

    void OnCombo(const GameComboControl::ComboInfo& comboInfo);
    void StopAllEffects() const;
    void OnPlayerDie(float /*deathTime*/) { StopAllEffects(); }
    void OnPlayerEnterVehicle(bool /*isIn*/) { StopAllEffects(); }
    void DisallowCombo(float cooldown);
    void AutoAllowCombo();

private:
    void OnStart() override;
    void OnFrame() override { AutoAllowCombo(); }

    std::string MeterName(const GameComboControl::ComboInfo& comboInfo) const;

    bool comboAllowed = true;
    float stopCDTime = 0;  ///< 0 while no cool-down runs.
};

}  // namespace Veltrane
