#include "game/devtools/actor/states.h"

namespace Quenfel::Framework {

void StateComponent::AddState(const StatePtr& state) {
    if (!_dicState.contains(KeyOf(*state))) _dicState[KeyOf(*state)] = state;
}

StatePtr StateComponent::GetState(const std::string& name) const {
    return _dicState.contains(name) ? _dicState.at(name) : nullptr;
}

void StateComponent::OnAddListener(IActor& owner) {
    owner.ActorAction().OnBrainAddState.Add(this, &StateComponent::OnBrainAddState);
    owner.ActorAction().OnBrainChangeState.Add(this, &StateComponent::OnBrainChangeState);
}

void StateComponent::OnRemoveListener(IActor& owner) {
    owner.ActorAction().OnBrainAddState.RemoveAllOf(*this);
    owner.ActorAction().OnBrainChangeState.RemoveAllOf(*this);
}

void StateComponent::ChangeTo(const std::string& key, bool evenIfCurrent) {
    const StatePtr state = GetState(key);
    if (locked || !state || (state == currentState && !evenIfCurrent)) return;
    currentState = state;
    actor->ActorAction().OnStateChanged(state);
}

void StateComponent::OnBrainAddState(const std::vector<StatePtr>& states) {
    for (const StatePtr& state : states) AddState(state);
    actor->ActorAction().OnBrainAddStateComplete();
}

// The brain asks every frame, and may ask with another object of the current state's class: announcing that again
// would restart the state's clip in every frame.
void StateComponent::OnBrainChangeState(const StatePtr& state) { ChangeTo(KeyOf(*state), false); }

}  // namespace Quenfel::Framework
