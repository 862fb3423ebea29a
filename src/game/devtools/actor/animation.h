#pragma once

#include "engine/anim/anim_player.h"
#include "game/devtools/actor/actor.h"

namespace Quenfel::Framework {

enum class AnimationState : int { newAnimation, start, complete };

struct AnimationInfo {
    std::string animationName;
    void Init(std::string name) { animationName = std::move(name); }
};

struct EventInfo {
    std::string eventName;
    void Init(std::string name) { eventName = std::move(name); }
};

namespace ClipEventExtension {
/// A time outside the clip is logged, and the event is still added.
void AddAnimationEvent(Clip& clip, float time, const std::string& functionName, const std::string& stringParameter);
void RemoveAnimationEvent(Clip& clip, std::string_view functionName);
}  // namespace ClipEventExtension

/// Plays states of the AnimPlayer on its object and reports their start, their end and the "OnEvent" events of their
/// clips. To hear the first two it marks the clips, which keep the marks for as long as any enabled one uses them. An
/// end is reported only where a clip has the name of its state.
class ClipAnimator : public Component {
public:
    Event<const AnimationInfo&> onStart, onComplete;
    Event<const AnimationInfo&, const EventInfo&> onEvent;

    void SetAnimation(const std::string& name, float normalizedTime, bool isTrigger);
    void AddEventToClip();

    void OnStart(const std::string& animationName);
    void OnEvent(const std::string& eventName);
    void OnComplete(const std::string& animationName);

private:
    static constexpr const char *OnStartValue = "OnStart", *OnCompleteValue = "OnComplete";

    using Component::OnStart;
    void OnCreate() override { animator = Object().Require<AnimPlayer>(); }
    void OnEnable() override { AddEventToClip(); }
    void OnDisable() override;
    void OnMessage(const Message& message) override;

    /// None, with a warning, if there is no graph.
    std::vector<Ref<Clip>> Clips() const;
    static void RemoveMarks(Clip& clip);

    Ref<AnimPlayer> animator;
    AnimationInfo animationInfo;
    EventInfo eventInfo;
    AnimationState animationState = AnimationState::newAnimation;
    std::string currentAnimation;
};

class IAnimComponent : public Interface {
public:
    virtual SceneObject& AnimationTransform() const = 0;
    /// `speed` and `isLoop` are not applied.
    virtual void SetAnimation(const std::string& animationName, float speed, bool isLoop, float normalizedTime,
                              bool isTrigger) = 0;
    /// False mirrors the actor.
    virtual void FlipX(bool value) = 0;
};

/// Plays the animation of each new state of its actor, and passes the animator's reports on.
class ClipAnimComponent : public BaseComponent, public IAnimComponent, public IListener {
public:
    Ref<ClipAnimator> _anim;

    SceneObject& AnimationTransform() const override { return _anim->Object(); }
    void SetAnimation(const std::string& animationName, float speed, bool isLoop, float normalizedTime,
                      bool isTrigger) override;
    void FlipX(bool value) override;

    void OnAddListener(IActor& owner) override;
    void OnRemoveListener(IActor& owner) override;

private:
    void OnStateChanged(const StatePtr& state);
    void PassCompletion(const AnimationInfo& info) { actor->ActorAction().OnAnimationComplete(info); }
    void PassEvent(const AnimationInfo& info, const EventInfo& event) {
        actor->ActorAction().OnAnimationEvent(info, event);
    }
};

}  // namespace Quenfel::Framework
