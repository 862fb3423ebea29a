#pragma once

#include "engine/anim/anim_graph.h"
#include "game/combat/weapons/weapon.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// Fists, blades and clubs. An attack is an animation: its state calls `MeleeAttack`, which arms the damage volumes on
/// a timetable. The three `Attack` forms do nothing.
class GameMeleeWeapon : public GameHeroWeapon {
public:
    using MeleeWeaponType = Veltrane::MeleeWeaponType;

    struct MeleeAnim {
        HeroMeleeAttackStateCore AnimationState{};
        Ref<GameMeleeDameTrigger> DamageTrigger;
        float AnimationLength = 0;  ///< Seconds; the volume is armed for the last four fifths of it.
    };

    static constexpr int AlarmRange = 5;

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

    void OnCreate() override;
    void Init() override;
    void DeInit() override;
    void Attack(Ref<GameActor>) override {}
    void Attack(Ref<GameActor>, Vec3) override {}
    void Attack(Ref<GameActor>, Ref<GameActor>) override {}

    /// A random one of its attacks; `Idle` on cooldown, `None` if it has none.
    HeroMeleeAttackStateCore GetMeleeAttackState();
    /// Arms the volumes of all entries, whichever attack is playing.
    void MeleeAttack(int attackState);
    /// Applies the hero's attack speed if it has risen.
    void UpdateStats(Ref<Player> hero);
    void SetDamage(float newDamage);
    void HitAlarm() const;
    Routine TriggerController(Ref<GameMeleeDameTrigger> trigger, float timer, bool status);

private:
    /// A pooled weapon changes hands, so its volumes and its speed are set anew for each use.
    void BindOwner(Ref<GameActor> owner);
    void ApplyAttackSpeed(float speed);

    int animationRandom = 0;
    float meleeWeaponPlayerAttackSpeed = 1;
    float baseDelay = 0;
    std::optional<std::vector<float>> animationsLength;  ///< Before any attack speed; unset until first activation.
    Ref<Player> player;
};

/// A melee weapon's damage volume: hits each actor that it touches once for each swing.
class GameMeleeDameTrigger : public Component {
public:
    bool DebugLog = false;
    Ref<Collider> DamageTrigger;  ///< Default: the collider on this object.
    float Damage = 0;

    void Init(Ref<GameMeleeWeapon> weapon);
    void SetAttackStatus(bool status);
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<GameActor> owner;
    Ref<GameMeleeWeapon> parentWeapon;
    std::vector<Ref<GameActor>> hitedObjectsList;
};

/// For the hero's melee states: performs one attack on each pass through the state.
class GameMeleeHitAssistant : public AnimBehaviour {
public:
    void OnEnter(AnimPlayer& animator, const AnimStatus&) override;
    void OnUpdate(AnimPlayer& animator, const AnimStatus&) override;
    void WeaponControllerInitialize(AnimPlayer& animator);

private:
    Ref<GameHeroWeaponController> weaponController;
    int previousInteger = 0;
    int meleeAttackState = 0;
};

}  // namespace Veltrane
