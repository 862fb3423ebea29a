/*
 * Picks a target for an actor out of the colliders around it and keeps an ear on that target's
 * death. Requests arrive through the actor's events or from OnFrame, where a countdown spaces the
 * searches out. A search that finds someone goes through SetTarget, which stores the target, moves
 * the death listener and tells the actor. The two finders differ in when they search and in how
 * they subscribe.
 */
#include "game/devtools/actor/finders.h"

#include "engine/physics/physics.h"
#include "game/devtools/containers/distance_comparer.h"

namespace Quenfel::Framework {

void Finder::AwakeComponent(IActor& owner) {
    BaseComponent::AwakeComponent(owner);
    countUpdateFindTarget = maxUpdateFindTarget;
}

void Finder::Subscribe(IActor& owner) {
    owner.ActorAction().OnFindTarget.Add(this, &Finder::OnFindTarget);
    owner.ActorAction().OnSetTarget.Add(this, &Finder::OnSetTarget);
}

void Finder::Unsubscribe(IActor& owner) {
    owner.ActorAction().OnFindTarget.RemoveAllOf(*this);
    owner.ActorAction().OnSetTarget.RemoveAllOf(*this);
    Watch(nullptr);
}

void Finder::OnFindTarget(bool /*force*/) {
    std::vector<Ref<Collider>> around = Physics::InSphere(Object().Position(), radius, layer);
    std::stable_sort(around.begin(), around.end(), DistanceComparer(Object()));
    for (const Ref<Collider>& collider : around) {
        const Ref<Framework::Actor> candidate = collider->Get<Framework::Actor>();
        // The colliders are sorted by distance, so the first that passes is the nearest and ends
        // the search. It is announced even if it was the target already.
        if (collider->HasTag(tag) && candidate && candidate != actor) return SetTarget(candidate);
    }
}

void Finder::SetTarget(Ref<Framework::Actor> newTarget) {
    target = newTarget;
    // Done before the actor is told, so listeners already find the new target in place.
    Watch(target);
    actor->ActorAction().OnTargetChanged();
}

void Finder::Watch(const Ref<Framework::Actor>& newTarget) {
    // Leaving the old target first keeps one subscription at a time, also when the same target is
    // set again.
    if (watched) watched->ActorAction().OnDie.RemoveAllOf(*this);
    watched = newTarget;
    if (watched) watched->ActorAction().OnDie.Add(this, &Finder::OnDie);
}

void Finder::OnDie(IActor& dead) {
    // AssignTarget can change the target without moving the listener, so the dead actor may be
    // another one.
    if (removeTargetWhenKilled && target == Ref<IActor>(dead)) target = nullptr;
}

bool Finder::CountDown() {
    // With a maximum of 3, four calls lower the count from 3 to -1 and the fifth returns true.
    if (countUpdateFindTarget < 0) return true;
    --countUpdateFindTarget;
    return false;
}

void Finder::SearchOnCountdown() {
    if (!CountDown()) return;
    OnFindTarget(false);
    countUpdateFindTarget = maxUpdateFindTarget;
}

void FinderComponent::AwakeComponent(IActor& owner) {
    Finder::AwakeComponent(owner);
    Subscribe(owner);
}

void FinderComponent::OnDestroy() {
    if (actor) Unsubscribe(*actor);
    Watch(nullptr);  // Also when its actor went first.
}

void FinderComponent::OnFindTarget(bool force) {
    // Unless forced, a target it already has is kept, even when another candidate is nearer.
    if (force || !target) Finder::OnFindTarget(force);
}

void FinderComponent::ChangeTargetWhenTooFar() {
    if (target && Distance(actor->Trans().Position(), target->Trans().Position()) > radius) SetTarget(nullptr);
}

void FinderComponent::OnFrame() {
    if (!autoFindTarget) return;
    if (!target) {
        SearchOnCountdown();
    } else if (changeTargetWhenTooFar && CountDown()) {
        // The count is not refilled here. Once it has run out the distance is checked in each
        // frame, and a dropped target is followed by a search in the next one.
        ChangeTargetWhenTooFar();
    }
}

void FinderNearestComponent::OnFrame() {
    // Searching while it has a target is what lets it change to a nearer candidate.
    if (autoFindTarget && !(findWhenTargetNull && target)) SearchOnCountdown();
}

}  // namespace Quenfel::Framework
