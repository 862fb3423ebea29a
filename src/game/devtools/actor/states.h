#pragma once

#include "game/devtools/actor/actor.h"

namespace Quenfel::Framework {

/// The animation to play while an actor is in a state. A state is known by the name of its class.
class IState : public Interface {
public:
    std::string AnimationName;
    float Speed = 1;    ///< Carried, but not applied.
    bool Loop = false;  ///< Likewise.
    float NormalizedTime = 0;
    bool IsTrigger = false;  ///< Fires the trigger of that name instead of playing the state.

    /// For outside code: the state component never calls these.
    virtual void OnEnter() = 0;
    virtual void OnUpdate(float dt) = 0;
    virtual void OnExit() = 0;
};

/// The base of the states, which differ only in their class.
class State : public IState {
public:
    void OnEnter() override {}
    void OnUpdate(float /*dt*/) override {}
    void OnExit() override {}

protected:
    State() = default;
};

class StateDefault : public State {};
class IdleState : public State {};
class MoveState : public State {};
class AttackState : public State {};
class AttackState_2 : public State {};
class HitState : public State {};
class DeathState : public State {};
class FallState : public State {};
class IntroState : public State {};
class SwingState : public State {};
class SkillState : public State {};

/// Keeps one state of each class. Changes to a class that it lacks, and all changes while it is locked, are ignored.
class IStateComponent : public Interface {
public:
    virtual void Lock(bool isLocked) = 0;
    /// The first of a class stays.
    virtual void AddState(const StatePtr& state) = 0;
    /// These two announce the state even if it was current already.
    void ChangeState(const StatePtr& state) { ChangeTo(KeyOf(*state), true); }
    template <class T>
    void ChangeState() {
        ChangeTo(ClassName(typeid(T)), true);
    }
    template <class T>
    void ChangeStateIgnore() {
        ChangeTo(ClassName(typeid(T)), false);
    }
    /// Whether that very object is current.
    bool IsCurrentState(const StatePtr& state) const { return Current() == state; }
    template <class T>
    bool IsCurrentState() const {
        const StatePtr current = Current();
        return current && KeyOf(*current) == ClassName(typeid(T));
    }
    virtual StatePtr GetState(const std::string& name) const = 0;

protected:
    static const std::string& KeyOf(const IState& state) { return ClassName(typeid(state)); }

    virtual void ChangeTo(const std::string& key, bool evenIfCurrent) = 0;
    virtual StatePtr Current() const = 0;
};

class StateComponent : public BaseComponent, public IStateComponent, public IListener {
public:
    bool locked = false;

    bool IsLocked() const { return locked; }
    void Lock(bool isLocked) override { locked = isLocked; }
    void AddState(const StatePtr& state) override;
    StatePtr GetState(const std::string& name) const override;

    void OnAddListener(IActor& owner) override;
    void OnRemoveListener(IActor& owner) override;

private:
    void ChangeTo(const std::string& key, bool evenIfCurrent) override;
    StatePtr Current() const override { return currentState; }
    void OnBrainAddState(const std::vector<StatePtr>& states);
    void OnBrainChangeState(const StatePtr& state);

    OrderedMap<std::string, StatePtr> _dicState;
    StatePtr currentState;
};

}  // namespace Quenfel::Framework
