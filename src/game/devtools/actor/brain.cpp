/*
 * Turns the class names written in a brain asset into live states and conditions, and lets these
 * drive an actor. A registry maps each name to a function that makes the object; Brain::Init fills
 * the asset from it, and BrainComponent takes the results over when its actor awakes. From then
 * on, while unlocked, it tests the transitions in each frame and hands the states of those that
 * hold to the actor.
 */
#include "game/devtools/actor/brain.h"

namespace Quenfel::Framework {
namespace {

RunStatic<OrderedMap<std::string, BrainClasses::Maker>> makers;

template <class... Classes>
void RegisterAll() {
    (BrainClasses::Register<Classes>(), ...);
}

template <class Kind>
std::shared_ptr<Kind> Create(const std::string& name) {
    // The framework's classes are registered at the first lookup; StateDefault being there stands
    // for the whole set.
    if (!makers->contains(ClassName(typeid(StateDefault)))) {
        RegisterAll<StateDefault, IdleState, MoveState, AttackState, AttackState_2, HitState, DeathState, FallState,
                    IntroState, SwingState, SkillState, AI_Idle, AI_Move>();
    }
    // An unknown name and an object of the wrong kind both end as null, so one check covers the
    // two.
    const auto made = makers->contains(name) ? std::dynamic_pointer_cast<Kind>(makers->at(name)()) : nullptr;
    if (!made) Fail(Format("\"{}\" names no class that is an {}", name, ClassName(typeid(Kind))));
    return made;
}

/// `settings` is a Brain or a Transition.
template <class Settings>
StatePtr CreateState(const std::string& name, const Settings& settings) {
    // IsTrigger is not copied here, as a Transition has no such setting: Brain sets it for all its
    // states.
    StatePtr state = Create<IState>(name);
    state->AnimationName = settings._animationName;
    state->Speed = settings._speed;
    state->Loop = settings._loop;
    state->NormalizedTime = settings._normalizedTime;
    return state;
}

}  // namespace

void BrainClasses::Register(const std::string& name, Maker make) { (*makers)[name] = make; }

void Transition::Init() {
    _state = CreateState(_stateRef, *this);
    // Without this, a second Init would add the conditions again to those of the first.
    _conditions.clear();
    for (const std::string& name : _conditionsRef) _conditions.push_back(Create<IAIBase>(name));
}

void Brain::Init() {
    _stateDefault = CreateState(_stateDefaultRef, *this);
    _stateDefault->IsTrigger = _isTrigger;
    for (Transition& transition : _transitions) transition.Init();
}

// Needs Init first, since it writes through each transition's state. That write also gives the
// states their trigger setting, so the call does more than read.
std::vector<StatePtr> Brain::GetListState() const {
    std::vector<StatePtr> states;
    for (const Transition& transition : _transitions) {
        if (!Has(states, transition._state)) states.push_back(transition._state);
        transition._state->IsTrigger = _isTrigger;
    }
    return states;
}

void BrainComponent::AwakeComponent(IActor& owner) {
    BaseComponent::AwakeComponent(owner);
    _brain->Init();
    // Copied after Init, so that the component holds the objects just built; the next actor's Init
    // replaces those in the asset and leaves these alone.
    transitions = _brain->_transitions;
    states = _brain->GetListState();
    for (const Transition& transition : transitions) {
        for (const auto& condition : transition._conditions) {
            // A condition may implement IAIBase directly and then has no actor to set.
            if (auto* aware = dynamic_cast<AIBase*>(condition.get())) aware->actor = owner;
        }
    }
}

void BrainComponent::OnFrame() {
    if (!_isLocked) ExcuteTransitionState();
}

void BrainComponent::ExcuteTransitionState() {
    for (int i = 0; i < Count(transitions); ++i) {
        if (CheckCondition(i)) OnSelectState(transitions[i]._state);
    }
}

bool BrainComponent::CheckCondition(int stateID) const {
    // A transition without conditions holds, as all_of is true for an empty list. An index out of
    // range throws.
    return std::ranges::all_of(transitions.at(stateID)._conditions, &IAIBase::IsCondition);
}

}  // namespace Quenfel::Framework
