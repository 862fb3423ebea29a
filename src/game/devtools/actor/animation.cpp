/*
 * Learns when animations begin and end by planting two events in each clip of the animator's
 * graph, one at time 0 and one at the clip's length, which come back through OnMessage.
 * SetAnimation opens a cycle that these marks carry from newAnimation to start to complete, so one
 * request gives at most one start and one completion. ClipAnimComponent feeds the actor's state
 * changes into the cycle and hands completions and clip events back to the actor.
 */
#include "game/devtools/actor/animation.h"

#include "game/devtools/actor/states.h"

namespace Quenfel::Framework {

void ClipEventExtension::AddAnimationEvent(Clip& clip, float time, const std::string& functionName,
                                           const std::string& stringParameter) {
    if (time < 0) {
        Log::Error("Event time must be greater >= than 0.0f seconds");
    } else if (time > clip.length) {
        Log::Error("Event time must be less <= than the clip duration: {}f seconds", clip.length);
    }
    clip.events.push_back({.time = time, .name = functionName, .text = stringParameter});
}

// Matches by name alone, so all events of that name go, whoever added them.
void ClipEventExtension::RemoveAnimationEvent(Clip& clip, std::string_view functionName) {
    std::erase_if(clip.events, [functionName](const ClipEvent& event) { return event.name == functionName; });
}

std::vector<Ref<Clip>> ClipAnimator::Clips() const {
    if (animator && animator->Graph()) return animator->Graph()->Clips();
    Log::Warning("The animation controller of \"{}\" is missing", Object().Name());
    return {};
}

void ClipAnimator::RemoveMarks(Clip& clip) {
    ClipEventExtension::RemoveAnimationEvent(clip, OnStartValue);
    ClipEventExtension::RemoveAnimationEvent(clip, OnCompleteValue);
}

// Old marks go first, so enabling again, or a second animator sharing the clip, leaves one pair
// and not two.
void ClipAnimator::AddEventToClip() {
    for (const Ref<Clip>& clip : Clips()) {
        RemoveMarks(*clip);
        ClipEventExtension::AddAnimationEvent(*clip, 0, OnStartValue, clip->AssetName());
        ClipEventExtension::AddAnimationEvent(*clip, clip->length, OnCompleteValue, clip->AssetName());
    }
}

// Clips can be shared, so marks go only from those that no other live animator has in its graph.
// With clips A, B and C here and B also used elsewhere, A and C lose their marks.
void ClipAnimator::OnDisable() {
    std::vector<Ref<Clip>> unused = Clips();
    for (const Ref<ClipAnimator>& other : Scenes::FindAll<ClipAnimator>()) {
        // The graph is tested before Clips() is called, which would log a warning for the other
        // animator.
        if (other == this || !other->IsLive() || !other->animator || !other->animator->Graph()) continue;
        for (const Ref<Clip>& clip : other->Clips()) RemoveFirst(unused, clip);
    }
    for (const Ref<Clip>& clip : unused) RemoveMarks(*clip);
}

void ClipAnimator::SetAnimation(const std::string& name, float normalizedTime, bool isTrigger) {
    currentAnimation = name;
    // Even a repeat of the same name opens a new cycle; without this its start mark would be
    // ignored.
    animationState = AnimationState::newAnimation;
    if (isTrigger) {
        animator->Fire(name);
    } else {
        animator->Play(name, normalizedTime);
    }
}

void ClipAnimator::OnMessage(const Message& message) {
    if (message.name == OnStartValue) OnStart(message.text);
    if (message.name == "OnEvent") OnEvent(message.text);
    if (message.name == OnCompleteValue) OnComplete(message.text);
}

// A looping clip passes its start mark in each round, but just the first one after SetAnimation is
// reported.
void ClipAnimator::OnStart(const std::string& animationName) {
    if (animationState != AnimationState::newAnimation) return;
    animationState = AnimationState::start;
    animationInfo.Init(animationName);
    onStart(animationInfo);
}

void ClipAnimator::OnEvent(const std::string& eventName) {
    eventInfo.Init(eventName);
    onEvent(animationInfo, eventInfo);
}

// The name test keeps the end of a clip that is being left from counting as the end of the new
// animation.
void ClipAnimator::OnComplete(const std::string& animationName) {
    if (animationState != AnimationState::start || animationName != currentAnimation) return;
    animationState = AnimationState::complete;
    animationInfo.Init(animationName);
    onComplete(animationInfo);
}

void ClipAnimComponent::SetAnimation(const std::string& animationName, float, bool, float normalizedTime,
                                     bool isTrigger) {
    _anim->SetAnimation(animationName, normalizedTime, isTrigger);
}

// Working from the absolute value makes repeated calls harmless: an x of -2 becomes 2 for true and
// stays -2 for false.
void ClipAnimComponent::FlipX(bool value) {
    const Vec3 scale = actor->Trans().LocalScale();
    actor->Trans().SetLocalScale(scale.WithX(value ? std::abs(scale.x) : -std::abs(scale.x)));
}

void ClipAnimComponent::OnAddListener(IActor& owner) {
    owner.ActorAction().OnStateChanged.Add(this, &ClipAnimComponent::OnStateChanged);
    _anim->onComplete.Add(this, &ClipAnimComponent::PassCompletion);
    _anim->onEvent.Add(this, &ClipAnimComponent::PassEvent);
}

void ClipAnimComponent::OnRemoveListener(IActor& owner) {
    owner.ActorAction().OnStateChanged.RemoveAllOf(*this);
    // The actor's event is released before this test, so that happens even without an animator.
    if (!_anim) return;
    _anim->onComplete.RemoveAllOf(*this);
    _anim->onEvent.RemoveAllOf(*this);
}

void ClipAnimComponent::OnStateChanged(const StatePtr& state) {
    _anim->SetAnimation(state->AnimationName, state->NormalizedTime, state->IsTrigger);
}

}  // namespace Quenfel::Framework
