/*
 * Connects an actor to the components on its own object and passes its creation and destruction on
 * to them. Creation has a fixed order: features are settled, the relay lists are filled,
 * components are awakened, and then listeners are added. Destruction undoes the last two in
 * reverse.
 */
#include "game/devtools/actor/actor.h"

#include "game/devtools/actor/null_components.h"

namespace Quenfel::Framework {

ActorAction& Actor::ActorAction() {
    // Made on first use, so a component can subscribe before the actor's own creation has run.
    // Setting an empty record leads to a new one here.
    if (!*_actorAction) *_actorAction = std::make_shared<Framework::ActorAction>();
    return **_actorAction;
}

void Actor::OnCreate() {
    FindFeatures();
    FindAllComponent();
    Relay(AwakeComponents, &IAwake::AwakeComponent, *this);
    Relay(ListenerComponents, &IListener::OnAddListener, *this);
}

void Actor::OnDestroy() {
    Relay(ListenerComponents, &IListener::OnRemoveListener, *this);
    Relay(DestroyComponents, &IDestroy::DestroyComponent, *this);
}

void Actor::FindFeatures() {
    movementComponent = FeatureOr<IMovementComponent, NullMovementComponent>(Object());
    brainComponent = FeatureOr<IBrainComponent, NullBrainComponent>(Object());
    stateComponent = FeatureOr<IStateComponent, NullStateComponent>(Object());
    statsComponent = FeatureOr<IStatsComponent, NullStatsComponent>(Object());
    healthComponent = FeatureOr<IHealthComponent, NullHealthComponent>(Object());
    manaComponent = FeatureOr<IManaComponent, NullManaComponent>(Object());
    animComponent = FeatureOr<IAnimComponent, NullAnimComponent>(Object());
    skillComponent = FeatureOr<ISkillComponent, NullSkillComponent>(Object());
    finderComponent = FeatureOr<IFinderComponent, NullFinderComponent>(Object());
}

void Actor::FindAllComponent() {
    // A component enters one list for each interface it implements: an `InputComponent` is both
    // awakened and updated.
    AwakeComponents = Object().GetAll<IAwake>();
    EnableComponents = Object().GetAll<IEnable>();
    StartComponents = Object().GetAll<IStart>();
    UpdateComponents = Object().GetAll<IUpdate>();
    DisableComponents = Object().GetAll<IDisable>();
    DestroyComponents = Object().GetAll<IDestroy>();
    ListenerComponents = Object().GetAll<IListener>();
}

}  // namespace Quenfel::Framework
