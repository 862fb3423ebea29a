#pragma once

#include "game/devtools/actor/actor.h"

namespace Quenfel::Framework {

class IFinderComponent : public Interface {
public:
    /// Stores it and no more: nobody is told, and its death goes unheard.
    virtual void AssignTarget(Ref<Actor> value) = 0;
    virtual Ref<Actor> Target() const = 0;
    virtual void SetRadius(float value) = 0;
    virtual float Radius() const = 0;
    virtual void SetAutoFindTarget(bool value) = 0;
    virtual bool AutoFindTarget() const = 0;
};

/// What the two finders share. A candidate is another actor whose own object has a collider and the tag.
class Finder : public BaseComponent, public IFinderComponent {
public:
    Ref<Framework::Actor> target;
    bool removeTargetWhenKilled = false;
    float radius = 0;
    Engine::LayerMask layer = kAllLayers;
    std::string tag;
    bool autoFindTarget = false;
    int maxUpdateFindTarget = 0;  ///< It searches every this many frames, and two more.

    void AssignTarget(Ref<Framework::Actor> value) override { target = value; }
    Ref<Framework::Actor> Target() const override { return target; }
    void SetRadius(float value) override { radius = value; }
    float Radius() const override { return radius; }
    void SetAutoFindTarget(bool value) override { autoFindTarget = value; }
    bool AutoFindTarget() const override { return autoFindTarget; }

    /// Takes the nearest candidate. With none, the target stays.
    virtual void OnFindTarget(bool force);
    void SetTarget(Ref<Framework::Actor> newTarget);
    void OnSetTarget(Ref<Framework::Actor> newTarget) { SetTarget(newTarget); }
    void OnDie(IActor& dead);

    void AwakeComponent(IActor& owner) override;

protected:
    void Subscribe(IActor& owner);
    void Unsubscribe(IActor& owner);
    void Watch(const Ref<Framework::Actor>& newTarget);
    /// True once the countdown has run out; until then each call lowers it.
    bool CountDown();
    void SearchOnCountdown();

private:
    int countUpdateFindTarget = 0;
    Ref<Framework::Actor> watched;  ///< Whose death it listens for.
};

/// Keeps its target until that dies or, if asked, gets too far away.
class FinderComponent : public Finder {
public:
    bool changeTargetWhenTooFar = false;

    Engine::LayerMask LayerMask() const { return layer; }
    void SetLayerMask(Engine::LayerMask value) { layer = value; }
    void OnFindTarget(bool force) override;
    void ChangeTargetWhenTooFar();

    void AwakeComponent(IActor& owner) override;

private:
    void OnFrame() override;
    void OnDestroy() override;
};

/// Follows whichever candidate is nearest.
class FinderNearestComponent : public Finder, public IListener {
public:
    bool findWhenTargetNull = false;  ///< Searches only while it has no target.

    void OnAddListener(IActor& owner) override { Subscribe(owner); }
    void OnRemoveListener(IActor& owner) override { Unsubscribe(owner); }

private:
    void OnFrame() override;
};

}  // namespace Quenfel::Framework
