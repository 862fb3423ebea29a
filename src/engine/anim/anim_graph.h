#pragma once

#include "engine/anim/anim_key.h"
#include "engine/anim/clip.h"
#include "engine/base/ref.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class AnimPlayer;

/// What a layer is playing.
struct AnimStatus {
    AnimKey name;
    float progress = 0;  ///< In cycles since the state was entered: it keeps counting past 1.
    float length = 0;    ///< Seconds of one cycle at speed 1; 0 for a state without a clip.
    int layer = 0;

    bool Is(AnimKey state) const { return name == state; }
};

/// Code that runs with a state. Each player has its own copy. A state that was entered gets at least one update.
class AnimBehaviour {
public:
    virtual ~AnimBehaviour() = default;
    virtual void OnEnter(AnimPlayer&, const AnimStatus&) {}
    virtual void OnUpdate(AnimPlayer&, const AnimStatus&) {}
    virtual void OnExit(AnimPlayer&, const AnimStatus&) {}
};

using AnimBehaviourMaker = std::shared_ptr<const std::function<std::unique_ptr<AnimBehaviour>()>>;

/// Copies of `prototype`. Give one maker to several states and they share one copy per player, as a sub-machine.
template <class T>
AnimBehaviourMaker Behaving(T prototype = {}) {
    return std::make_shared<AnimBehaviourMaker::element_type>([prototype] { return std::make_unique<T>(prototype); });
}

struct AnimCondition {
    enum class Test { Equal, Different, Above, Below, Trigger };
    AnimKey parameter;
    Test test = Test::Equal;
    float value = 0;
};
using AnimConditions = std::vector<AnimCondition>;

/// The conditions of transitions.
namespace When {
inline AnimCondition On(AnimKey flag) { return {flag, AnimCondition::Test::Different, 0}; }
inline AnimCondition Off(AnimKey flag) { return {flag, AnimCondition::Test::Equal, 0}; }
inline AnimCondition Is(AnimKey number, int value) { return {number, AnimCondition::Test::Equal, float(value)}; }
inline AnimCondition IsNot(AnimKey number, int value) { return {number, AnimCondition::Test::Different, float(value)}; }
inline AnimCondition Above(AnimKey number, float value) { return {number, AnimCondition::Test::Above, value}; }
inline AnimCondition Below(AnimKey number, float value) { return {number, AnimCondition::Test::Below, value}; }
/// Holds while the trigger is set; taking the transition clears it.
inline AnimCondition Fired(AnimKey trigger) { return {trigger, AnimCondition::Test::Trigger, 0}; }
}  // namespace When

/// What a state plays: nothing (lower layers show through), one clip, or clips blended in step by parameters.
struct AnimMotion {
    struct Part {
        Ref<Clip> clip;
        Vec2 at;          ///< The parameter values at which this clip plays alone.
        float speed = 1;  ///< Positive.
    };
    struct LinePart {
        float at = 0;
        Ref<Clip> clip;
        float speed = 1;
    };

    static constexpr std::size_t kMostParts = 16;

    AnimMotion() = default;
    AnimMotion(Ref<Clip> clip) : parts{{std::move(clip)}} {}

    /// Neighbours along one parameter; `parts` in rising order.
    static AnimMotion Blend(AnimKey x, const std::vector<LinePart>& parts);
    /// Clips placed anywhere on a plane of two parameters.
    static AnimMotion Blend(AnimKey x, AnimKey y, std::vector<Part> parts);

    std::vector<Part> parts;
    AnimKey x, y;
};

inline constexpr float kUsualFadeSeconds = 0.15f;

struct AnimTransition {
    AnimKey target;
    AnimConditions conditions;  ///< All must hold.
    float fadeSeconds = kUsualFadeSeconds;
    float minProgress = 0;  ///< Not before the state has played this many cycles.
    bool restarts = false;  ///< An any-state transition is taken from its own target too.
};

/// One state, with chainable setters. Its transitions are tried in the order given, after the layer's any-state ones.
struct AnimState {
    AnimState& To(AnimKey target, AnimConditions conditions, float fadeSeconds = kUsualFadeSeconds);
    /// Leaves by itself once `progress` cycles have played and the conditions hold.
    AnimState& Then(AnimKey target, float progress = 1, float fadeSeconds = kUsualFadeSeconds,
                    AnimConditions conditions = {});
    AnimState& Speed(float factor);
    /// Multiplies the speed by a parameter; a negative one plays backward from the end.
    AnimState& SpeedFrom(AnimKey parameter);
    /// Stretches the first clip to `seconds`, which is then the length of the state.
    AnimState& Lasting(float seconds);
    /// Moves only `bone` and what hangs from it, whatever the layer's mask. "" is the whole skeleton.
    AnimState& Mask(AnimKey bone);
    /// An event like a clip's, at a fraction of the cycle.
    AnimState& Sends(float fraction, std::string event, int number = 0);
    AnimState& With(AnimBehaviourMaker behaviour);
    /// Any-state transitions wait until this state has been left by its own.
    AnimState& Uninterrupted();

    AnimKey name;
    AnimMotion motion;
    float speed = 1;
    AnimKey speedParameter;
    AnimKey mask;
    bool interruptible = true;
    std::vector<ClipEvent> events;  ///< Times are fractions of the cycle.
    std::vector<AnimBehaviourMaker> behaviours;
    std::vector<AnimTransition> transitions;
};

/// One state machine. Later layers play over earlier ones; only the first gives root motion.
struct AnimLayer {
    /// Adds a state; the first is where the layer starts. References to states stay valid.
    AnimState& Add(AnimKey name, AnimMotion motion = {});
    /// A transition from every other state.
    AnimTransition& AnyTo(AnimKey target, AnimConditions conditions, float fadeSeconds = kUsualFadeSeconds);
    const AnimState* Find(AnimKey name) const;

    AnimKey mask;  ///< The bone below which the states added from now on play; empty for all.
    float weight = 1;
    std::deque<AnimState> states;
    std::vector<AnimTransition> anyState;
};

/// Animation state machines, shared by the players that run them. Parameters need no declaring: they start at 0 (off)
/// unless given a default. Do not add to a graph that is being played.
///
///     AnimLayer& base = graph->AddLayer();
///     base.Add("Walk", AnimMotion::Blend("Speed", {{0, idle}, {1, walk}})).To("Wave", {When::Fired("Greet")});
///     base.Add("Wave", wave).Sends(0.5f, "Hello").Then("Walk");
///     base.AnyTo("Dead", {When::On("Die")});
class AnimGraph : public Asset {
public:
    AnimLayer& AddLayer(AnimKey mask = {});
    void SetDefault(AnimKey parameter, float value) { defaults.emplace_back(parameter, value); }

    /// Every clip once, in the order of layers and states.
    std::vector<Ref<Clip>> Clips() const;

    /// The targets of transitions that name no state; empty in a sound graph.
    std::vector<std::string> MissingStates() const;

    std::deque<AnimLayer> layers;
    std::vector<std::pair<AnimKey, float>> defaults;
};

}  // namespace Engine
