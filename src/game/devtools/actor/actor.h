#pragma once

#include "game/devtools/fwd.h"

namespace Quenfel::Framework {

/// The events through which the components of one actor talk to each other and to the outside.
struct ActorAction {
    Event<const std::vector<StatePtr>&> OnBrainAddState;
    Event<> OnBrainAddStateComplete;
    Event<const StatePtr&> OnBrainChangeState, OnStateChanged;
    Event<const StatsPtr&> OnInitHPComplete, OnInitManaComplete;
    Event<IHealthComponent&> OnHealthChanged;
    Event<IManaComponent&> OnManaChanged;
    Event<const AnimationInfo&, const EventInfo&> OnAnimationEvent;
    Event<const AnimationInfo&> OnAnimationComplete;
    Event<Vec3> OnMove;
    Event<bool> OnFindTarget;  ///< Whether to search even with a target.
    Event<Ref<Actor>> OnSetTarget;
    Event<IActor&> OnDie;  ///< For outside code to raise: the framework detects no death.
    Event<> OnTargetChanged;
};

/// The base of the framework's interfaces, which components implement beside their own base.
class Interface {
public:
    virtual ~Interface() = default;
};

class IActor : public Interface {
public:
    virtual SceneObject& Trans() const = 0;
    virtual bool IsDie() const = 0;
    virtual void SetIsDie(bool value) = 0;
    /// Handlers stay on the record that they were added to.
    virtual void SetActorAction(std::shared_ptr<Framework::ActorAction> record) = 0;
    virtual Framework::ActorAction& ActorAction() = 0;

    virtual Ref<IMovementComponent> MovementComponent() const = 0;
    virtual Ref<IBrainComponent> BrainComponent() const = 0;
    virtual Ref<IStateComponent> StateComponent() const = 0;
    virtual Ref<IStatsComponent> StatsComponent() const = 0;
    virtual Ref<IHealthComponent> HealthComponent() const = 0;
    virtual Ref<IAnimComponent> AnimComponent() const = 0;
    virtual Ref<ISkillComponent> SkillComponent() const = 0;
    virtual Ref<IFinderComponent> FinderComponent() const = 0;
};

// The moments that an actor relays to the components that were on its object when it was created.

struct IAwake : Interface {
    virtual void AwakeComponent(IActor& actor) = 0;
};
struct IEnable : Interface {
    virtual void EnableComponent(IActor& actor) = 0;
};
struct IStart : Interface {
    virtual void StartComponent(IActor& actor) = 0;
};
struct IUpdate : Interface {
    virtual void UpdateComponent() = 0;
};
struct IDisable : Interface {
    virtual void DisableComponent(IActor& actor) = 0;
};
struct IDestroy : Interface {
    virtual void DestroyComponent(IActor& actor) = 0;
};
/// Added after every `AwakeComponent`, and removed before any `DestroyComponent`.
struct IListener : Interface {
    virtual void OnAddListener(IActor& actor) = 0;
    virtual void OnRemoveListener(IActor& actor) = 0;
};

/// Calls `method` on those of the components that still exist, in order.
template <class T, class Method, class... Args>
void Relay(const std::vector<Ref<T>>& components, Method method, Args&&... args) {
    for (const Ref<T>& component : components) {
        if (T* live = component.Ptr()) (live->*method)(args...);
    }
}

/// The first component of `object` with a feature, or else a new stand-in.
template <class Feature, class StandIn>
Ref<Feature> FeatureOr(SceneObject& object) {
    const Ref<Feature> found = object.Get<Feature>();
    return found ? found : Ref<Feature>(object.Add<StandIn>());
}

/// Finds its features among the components of its own object, and adds a null component for each that is missing.
class Actor : public Component, public IActor {
public:
    /// Before its components, so that they know their actor in their own hooks and outlive its last calls.
    static constexpr int kOrder = -1;

    SceneObject& Trans() const override { return Object(); }
    bool IsDie() const override { return isDie; }
    void SetIsDie(bool value) override { isDie = value; }
    void SetActorAction(std::shared_ptr<Framework::ActorAction> record) override { *_actorAction = std::move(record); }
    Framework::ActorAction& ActorAction() override;

    Ref<IMovementComponent> MovementComponent() const override { return movementComponent; }
    Ref<IBrainComponent> BrainComponent() const override { return brainComponent; }
    Ref<IStateComponent> StateComponent() const override { return stateComponent; }
    Ref<IStatsComponent> StatsComponent() const override { return statsComponent; }
    Ref<IHealthComponent> HealthComponent() const override { return healthComponent; }
    Ref<IManaComponent> ManaComponent() const { return manaComponent; }
    Ref<IAnimComponent> AnimComponent() const override { return animComponent; }
    Ref<ISkillComponent> SkillComponent() const override { return skillComponent; }
    Ref<IFinderComponent> FinderComponent() const override { return finderComponent; }

protected:
    void OnCreate() override;
    void OnEnable() override { Relay(EnableComponents, &IEnable::EnableComponent, *this); }
    void OnStart() override { Relay(StartComponents, &IStart::StartComponent, *this); }
    void OnFrame() override { Relay(UpdateComponents, &IUpdate::UpdateComponent); }
    void OnDisable() override { Relay(DisableComponents, &IDisable::DisableComponent, *this); }
    void OnDestroy() override;

private:
    void FindFeatures();
    void FindAllComponent();

    NotCloned<std::shared_ptr<Framework::ActorAction>> _actorAction;
    Ref<IMovementComponent> movementComponent;
    Ref<IBrainComponent> brainComponent;
    Ref<IStateComponent> stateComponent;
    Ref<IStatsComponent> statsComponent;
    Ref<IHealthComponent> healthComponent;
    Ref<IManaComponent> manaComponent;
    Ref<IAnimComponent> animComponent;
    Ref<ISkillComponent> skillComponent;
    Ref<IFinderComponent> finderComponent;

    std::vector<Ref<IAwake>> AwakeComponents;
    std::vector<Ref<IEnable>> EnableComponents;
    std::vector<Ref<IStart>> StartComponents;
    std::vector<Ref<IUpdate>> UpdateComponents;
    std::vector<Ref<IDisable>> DisableComponents;
    std::vector<Ref<IDestroy>> DestroyComponents;
    std::vector<Ref<IListener>> ListenerComponents;
    bool isDie = false;
};

struct IBaseComponent : Interface {
    virtual void SetActor(Ref<IActor> value) = 0;
    virtual Ref<IActor> Actor() const = 0;
};

/// The base of an actor's features. The engine's own hooks reach it too, apart from what the actor relays.
class BaseComponent : public Component, public IBaseComponent, public IAwake {
public:
    void SetActor(Ref<IActor> value) override { actor = value; }
    Ref<IActor> Actor() const override { return actor; }
    void AwakeComponent(IActor& owner) override { actor = owner; }

protected:
    Ref<IActor> actor;
};

struct IInputComponent : Interface {};

/// A base for whatever steers an actor.
class InputComponent : public BaseComponent, public IInputComponent, public IUpdate {
public:
    void UpdateComponent() override {}
};

}  // namespace Quenfel::Framework
