/*
 * Builds the state machines that `AnimPlayer` runs. The chainable setters fill in a state or
 * append to its lists, and the order of the calls is kept because transitions are tried in it.
 * Adding a state checks its name and the size of its blend at once, while a transition may name a
 * state that comes later; `MissingStates` finds those that never came.
 */
#include "engine/anim/anim_graph.h"

#include <algorithm>

namespace Engine {

// A line is a plane blend with every y at 0: a part at 1 becomes the point (1, 0), and the y
// parameter stays the empty key.
AnimMotion AnimMotion::Blend(AnimKey x, const std::vector<LinePart>& parts) {
    AnimMotion motion;
    motion.x = x;
    for (const LinePart& part : parts) motion.parts.push_back({part.clip, {part.at, 0}, part.speed});
    return motion;
}

AnimMotion AnimMotion::Blend(AnimKey x, AnimKey y, std::vector<Part> parts) {
    AnimMotion motion;
    motion.parts = std::move(parts);
    motion.x = x;
    motion.y = y;
    return motion;
}

// With a progress of 0 the state may be left as soon as the conditions hold.
AnimState& AnimState::To(AnimKey target, AnimConditions conditions, float fadeSeconds) {
    return Then(target, 0, fadeSeconds, std::move(conditions));
}

AnimState& AnimState::Then(AnimKey target, float progress, float fadeSeconds, AnimConditions conditions) {
    transitions.push_back({target, std::move(conditions), fadeSeconds, progress});
    return *this;
}

AnimState& AnimState::Speed(float factor) {
    speed = factor;
    return *this;
}

AnimState& AnimState::SpeedFrom(AnimKey parameter) {
    speedParameter = parameter;
    return *this;
}

AnimState& AnimState::Lasting(float seconds) {
    // A clip of 2 s asked to last 4 s gets speed 0.5. Needs a part with a clip, and `seconds`
    // above 0; `at` throws when the motion is empty. Other parts keep their speed.
    AnimMotion::Part& first = motion.parts.at(0);
    first.speed = first.clip->length / seconds;
    return *this;
}

AnimState& AnimState::Mask(AnimKey bone) {
    mask = bone;
    return *this;
}

AnimState& AnimState::Sends(float fraction, std::string event, int number) {
    events.push_back({fraction, std::move(event), number, {}});
    return *this;
}

AnimState& AnimState::With(AnimBehaviourMaker behaviour) {
    behaviours.push_back(std::move(behaviour));
    return *this;
}

AnimState& AnimState::Uninterrupted() {
    interruptible = false;
    return *this;
}

AnimState& AnimLayer::Add(AnimKey name, AnimMotion motion) {
    if (Find(name)) Fail(Format("The animation layer already has a state \"{}\"", name.Name()));
    if (motion.parts.size() > AnimMotion::kMostParts) Fail(Format("\"{}\" blends too many clips", name.Name()));
    AnimState& state = states.emplace_back();
    state.name = name;
    state.motion = std::move(motion);
    // A copy, so changing the layer's mask later leaves this state alone, and `AnimState::Mask`
    // replaces it for this state only.
    state.mask = mask;
    return state;
}

AnimTransition& AnimLayer::AnyTo(AnimKey target, AnimConditions conditions, float fadeSeconds) {
    anyState.push_back({target, std::move(conditions), fadeSeconds});
    // Use the reference at once, for instance to set `restarts`: the next `AnyTo` may move the
    // vector.
    return anyState.back();
}

const AnimState* AnimLayer::Find(AnimKey name) const {
    const auto found = std::ranges::find(states, name, &AnimState::name);
    return found == states.end() ? nullptr : &*found;
}

AnimLayer& AnimGraph::AddLayer(AnimKey mask) {
    // A deque, so references to earlier layers survive this.
    layers.emplace_back().mask = mask;
    return layers.back();
}

std::vector<Ref<Clip>> AnimGraph::Clips() const {
    std::vector<Ref<Clip>> clips;
    for (const AnimLayer& layer : layers)
        for (const AnimState& state : layer.states)
            for (const AnimMotion::Part& part : state.motion.parts)
                if (part.clip && std::ranges::find(clips, part.clip) == clips.end()) clips.push_back(part.clip);
    return clips;
}

std::vector<std::string> AnimGraph::MissingStates() const {
    std::vector<std::string> missing;
    for (const AnimLayer& layer : layers) {
        const auto check = [&](const std::vector<AnimTransition>& transitions) {
            // Targets are looked up in their own layer only, and a name missed by two transitions
            // is listed twice.
            for (const AnimTransition& transition : transitions)
                if (!layer.Find(transition.target)) missing.push_back(transition.target.Name());
        };
        check(layer.anyState);
        for (const AnimState& state : layer.states) check(state.transitions);
    }
    return missing;
}

}  // namespace Engine
