/*
 * Implements the component interfaces without the features behind them. Most overrides go straight
 * to one helper that fails, so a caller cannot probe for a feature by calling it. The exceptions
 * keep a little state or drop what they get: stats ignores writes but fails when read, health and
 * mana work on a stat of their own until given another, and bullet movement remembers its lock.
 */
#pragma once

#include "game/devtools/actor/animation.h"
#include "game/devtools/actor/brain.h"
#include "game/devtools/actor/bullets.h"
#include "game/devtools/actor/finders.h"
#include "game/devtools/actor/movement.h"
#include "game/devtools/actor/skills.h"
#include "game/devtools/actor/vitals.h"

// Stand-ins for the features that an actor or a bullet lacks. They are not harmless: most calls to them fail.
namespace Quenfel::Framework {

// Because it is marked as never returning, overrides that must give a value can consist of this
// call alone. That holds only as long as `Fail` does not return either.
[[noreturn]] inline void NotImplemented() { Fail("The method or operation is not implemented."); }

// Queries fail just like moves, so not even `IsLocked` or `Moving` can be asked first.
class NullMovementComponent : public BaseComponent, public IMovementComponent {
public:
    void SetSpeed(float) override { NotImplemented(); }
    float Speed() const override { NotImplemented(); }
    bool IsLocked() const override { NotImplemented(); }
    bool IsMoving() const override { NotImplemented(); }
    Vec3 CurrentDirection() const override { NotImplemented(); }
    void MoveTo(Vec3) override { NotImplemented(); }
    void MoveDirection(Vec3) override { NotImplemented(); }
    Tween MoveTweening(Vec3, float, Action, bool, Ease) override { NotImplemented(); }
    Tween MoveTweeningX(float, float, Action, bool, Ease) override { NotImplemented(); }
    Tween MoveTweeningBaseSpeed(Vec3, float, Action, bool, Ease) override { NotImplemented(); }
    Tween MoveTweeningBaseSpeed_X(float, float, Action, bool, Ease) override { NotImplemented(); }
    void StopMove() override { NotImplemented(); }
    void Lock(bool) override { NotImplemented(); }
    bool Moving() const override { NotImplemented(); }
    void MovePhysics(Vec3) override { NotImplemented(); }
};

class NullBrainComponent : public BaseComponent, public IBrainComponent {};

// Unlike `StateComponent` it is no `IListener`, so it does not subscribe to the brain's events.
class NullStateComponent : public BaseComponent, public IStateComponent {
public:
    void Lock(bool) override { NotImplemented(); }
    void AddState(const StatePtr&) override { NotImplemented(); }
    StatePtr GetState(const std::string&) const override { NotImplemented(); }

private:
    // The non-virtual `ChangeState`, `ChangeStateIgnore` and `IsCurrentState` of the interface end
    // in these two private overrides and so fail here too; `IsCurrentState` does not answer false.
    void ChangeTo(const std::string&, bool) override { NotImplemented(); }
    StatePtr Current() const override { NotImplemented(); }
};

/// Ignores writes.
class NullStatsComponent : public BaseComponent, public IStatsComponent {
public:
    // Raises neither `OnInitHPComplete` nor `OnInitManaComplete`, so health and mana components
    // waiting for them keep the stat they already hold.
    void Init(const std::string&, float) override {}
    void SetStatsValue(const std::string&, float) override {}
    // Fails even for a name that was just written, where `StatsComponent` would log and give a
    // stat of 1.
    StatsPtr GetStatsValue(const std::string&) override { NotImplemented(); }
    void AddModifier(const std::string&, float, float, ModifierState) override {}
    void AddModifier(const std::string&, Modifier) override {}
};

/// Keeps whatever is written, and tells nobody.
class NullHealthComponent : public BaseComponent, public IHealthComponent {
public:
    void SetStats(StatsPtr stat) override { stats = std::move(stat); }
    StatsPtr Stats() const override { return stats; }
    float CurrentHealth() const override { return stats->Value(); }
    // Neither caps nor looks at `immortal`: with a maximum of 100, writing 150 reads back as 150.
    // The component announces nothing itself, but the write still raises `onStatsChanged` for
    // whoever listens to a shared stat.
    void SetCurrentHealth(float value) override { stats->SetValue(value); }
    float MaxHealth() const override { return stats->BaseValue(); }
    void SetMaxHealth(float value) override { stats->SetBaseValue(value); }
    bool Immortal() const override { return immortal; }
    void SetImmortal(bool value) override { immortal = value; }
    // Does not depend on the held stat: 50 of 100 also gives 0.
    float Percent() const override { return 0; }

private:
    // Starts as a fresh stat of 0, so the getters work before `SetStats` is called. `SetStats`
    // must get a real stat, since the getters use the pointer unchecked.
    HeldStats stats;
    bool immortal = false;
};

/// Keeps whatever is written, and tells nobody.
class NullManaComponent : public BaseComponent, public IManaComponent {
public:
    void SetStats(StatsPtr stat) override { stats = std::move(stat); }
    StatsPtr Stats() const override { return stats; }
    float CurrentMana() const override { return stats->Value(); }
    void SetCurrentMana(float value) override { stats->SetValue(value); }
    float MaxMana() const override { return stats->BaseValue(); }
    void SetMaxMana(float value) override { stats->SetBaseValue(value); }
    float Percent() const override { return 0; }

private:
    HeldStats stats;
};

class NullAnimComponent : public BaseComponent, public IAnimComponent {
public:
    SceneObject& AnimationTransform() const override { NotImplemented(); }
    void SetAnimation(const std::string&, float, bool, float, bool) override { NotImplemented(); }
    void FlipX(bool) override { NotImplemented(); }
};

// Has no `UpdateComponent`, so no cooldown runs here. `CastSkill` fails where `SkillComponent`
// would return false for an unknown key.
class NullSkillComponent : public BaseComponent, public ISkillComponent {
public:
    bool Locked() const override { NotImplemented(); }
    bool CoolDownLocked() const override { NotImplemented(); }
    bool CastSkill(const std::string&) override { NotImplemented(); }
    void Lock(bool) override { NotImplemented(); }
    void LockCoolDown(bool) override { NotImplemented(); }
    SkillPtr AddSkill(const std::string&, float, float) override { NotImplemented(); }
    SkillPtr GetSkill(const std::string&) const override { NotImplemented(); }
};

class NullFinderComponent : public BaseComponent, public IFinderComponent {
public:
    void AssignTarget(Ref<Framework::Actor>) override { NotImplemented(); }
    Ref<Framework::Actor> Target() const override { NotImplemented(); }
    void SetRadius(float) override { NotImplemented(); }
    float Radius() const override { NotImplemented(); }
    void SetAutoFindTarget(bool) override { NotImplemented(); }
    bool AutoFindTarget() const override { NotImplemented(); }
    // The type is written `Engine::LayerMask` because inside this class the plain name `LayerMask`
    // means this method.
    Engine::LayerMask LayerMask() const { NotImplemented(); }
    void SetLayerMask(Engine::LayerMask) { NotImplemented(); }
    void OnFindTarget(bool /*force*/) { NotImplemented(); }
};

/// Keeps its lock flag.
class NullBulletMovementComponent : public BaseBulletComponent, public IBulletMovementComponent {
public:
    void SetSpeed(float) override { NotImplemented(); }
    float Speed() const override { NotImplemented(); }
    bool Locked() const override { return locked; }
    void Lock(bool isLocked) override { locked = isLocked; }
    Tween MoveTweeningBaseSpeed(Vec3, Action, Ease) override { NotImplemented(); }
    Tween MoveTweening(Vec3, Action, Ease) override { NotImplemented(); }

private:
    bool locked = false;
};

// Missing damage is a failure and does not count as 0.
class NullBulletDamageComponent : public BaseBulletComponent, public IBulletDamageComponent {
public:
    float Damage() const override { NotImplemented(); }
    void SetDamage(float) override { NotImplemented(); }
};

}  // namespace Quenfel::Framework
