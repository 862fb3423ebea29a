#pragma once

#include "game/devtools/actor/states.h"

namespace Quenfel::Framework {

struct IAIBase : Interface {
    virtual bool IsCondition() = 0;
};

class AIBase : public IAIBase {
public:
    Ref<IActor> actor;  ///< Whose brain asks.
};

struct AI_Idle : AIBase {
    bool IsCondition() override { return true; }
};
struct AI_Move : AIBase {
    bool IsCondition() override { return false; }
};

/// The classes of states and conditions that brains may name. The framework's own are always there.
namespace BrainClasses {

using Maker = std::shared_ptr<Interface> (*)();
void Register(const std::string& name, Maker make);

template <class T>
void Register() {
    Register(ClassName(typeid(T)), []() -> std::shared_ptr<Interface> { return std::make_shared<T>(); });
}

}  // namespace BrainClasses

/// A state, and the conditions under which to be in it.
struct Transition {
    std::string _stateRef;
    std::string _animationName;
    float _speed = 1;
    bool _loop = false;
    float _normalizedTime = 0;
    std::vector<std::string> _conditionsRef;

    StatePtr _state;
    std::vector<std::shared_ptr<IAIBase>> _conditions;

    /// Makes the objects anew. An unknown class, or one of the wrong kind, fails.
    void Init();
};

class Brain : public Asset {
public:
    /// The default state is built, but nothing enters it.
    std::string _stateDefaultRef;
    std::string _animationName;
    float _speed = 1;
    bool _loop = false;
    float _normalizedTime = 0;
    bool _isTrigger = false;  ///< Of all the states.
    std::vector<Transition> _transitions;
    StatePtr _stateDefault;

    void Init();
    /// The transitions' states.
    std::vector<StatePtr> GetListState() const;
};

class IBrainComponent : public Interface {};

/// Asks in every frame for the state of each transition that holds, in order, so that the last of them wins.
class BrainComponent : public BaseComponent, public IBrainComponent {
public:
    bool _isLocked = true;
    Ref<Brain> _brain;

    bool IsLocked() const { return _isLocked; }
    void Lock(bool isLocked) { _isLocked = isLocked; }
    void ExcuteTransitionState();
    bool CheckCondition(int stateID) const;
    void OnSelectState(const StatePtr& state) { actor->ActorAction().OnBrainChangeState(state); }

    void AwakeComponent(IActor& owner) override;

private:
    void OnStart() override { actor->ActorAction().OnBrainAddState(states); }
    void OnFrame() override;

    // What the asset built for this actor: it builds new ones for the next.
    std::vector<Transition> transitions;
    std::vector<StatePtr> states;
};

}  // namespace Quenfel::Framework
