#pragma once

#include "engine/anim/anim_graph.h"
#include "engine/anim/animated.h"
#include "engine/anim/humanoid.h"
#include "engine/anim/ik.h"
#include "engine/anim/skeleton.h"
#include "engine/base/event.h"

namespace Engine {

/// How far the first layer's clips carried the character in one animation step, in world space.
struct RootMotion {
    Vec3 displacement;
    Vec3 velocity;  ///< Zero when no time passed.
    Quat turn;      ///< The change of rotation.
    Quat rotation;  ///< The object's rotation with that change.
};

/// Runs an AnimGraph on the objects below its own.
///
/// One step, after the frame's routines: states advance and send their events; behaviours update; each layer takes at
/// most one transition; root motion; the bones are posed, IK and `posed`, on every step near a camera and less often
/// far from one (`PoseRate`). A state is the current one from the moment its fade-in starts, and the state it replaces
/// still sends its events while it fades out.
///
/// Disabled, the player keeps its states and parameters and leaves the bones alone. Deactivating its object restarts
/// it.
class AnimPlayer : public Animated {
public:
    float speed = 1;

    /// Whether the player moves its object (through its body's velocity, if it has a dynamic one) by the root motion.
    /// It never does while `rootMoved` has listeners.
    bool movesObject = false;

    // Listeners are called whether or not they are enabled: subscribe in OnEnable, unsubscribe in OnDisable.
    Event<const RootMotion&> rootMoved;  ///< After every step, whatever `movesObject` says.
    Event<IkGoals&> ikPass;              ///< After the bones are posed; needs a humanoid skeleton.
    Event<> posed;                       ///< Last: listeners may overwrite bones.

    Ref<AnimGraph> Graph() const { return graph; }
    /// Another graph starts afresh, with default parameters; the same one plays on.
    void SetGraph(Ref<AnimGraph> newGraph);

    /// Plays `clip` wherever the graph has the clip called `slot`, on this player only.
    void OverrideClip(std::string_view slot, Ref<Clip> clip);

    /// Looks for bones below `model` from now on, instead of below its own object.
    void AdoptSkeleton(Ref<SceneObject> model);

    /// Starts afresh: first states, default parameters, and bones put at rest and looked up again.
    void Rebind();

    /// A humanoid bone; empty if the skeleton has none of that name.
    Ref<SceneObject> Bone(HumanBone bone);

    // Parameters. One that nothing has set reads 0.
    void Set(AnimKey key, float value);
    /// Moves the value toward `target`, most of the way within `dampSeconds`.
    void SetDamped(AnimKey key, float target, float dampSeconds, float deltaSeconds);
    void Set(AnimKey key, int value) { Set(key, float(value)); }
    void Set(AnimKey key, bool value) { Set(key, value ? 1.f : 0.f); }
    /// A trigger stays set until a transition takes it.
    void Fire(AnimKey key) { Set(key, 1.f); }
    void Cancel(AnimKey key) { Set(key, 0.f); }
    float Number(AnimKey key) const { return key.Index() < parameters.size() ? parameters[key.Index()] : 0; }
    bool Flag(AnimKey key) const { return Number(key) != 0; }

    /// The current state of a layer; nameless when there is no such layer.
    AnimStatus State(int layer = 0) const;
    bool IsFading(int layer = 0) const;

    /// Enters the first state of that name at the next step, at `progress` cycles. False if the graph has none.
    bool Play(AnimKey state, float progress = 0, float fadeSeconds = 0);

    void Advance(float seconds) override;

private:
    static constexpr std::size_t kMostFading = 4;

    /// A state that is current or still fading out.
    struct Playing {
        const AnimState* state = nullptr;
        float progress = 0;
        float weight = 1;
        float length = 0;
        bool fresh = true;  ///< Has not advanced yet, so an event at its very start is still due.
        bool backward = false;
        std::array<float, AnimMotion::kMostParts> shares{};  ///< Of the motion's parts.

        /// Where in its clips the state is at some progress.
        float Phase(float at) const { return backward ? 1 - at : at; }
    };
    struct Jump {
        const AnimState* state = nullptr;
        float progress = 0;
        float fadeSeconds = 0;
    };
    struct LayerRun {
        std::vector<Playing> playing;  ///< The last one is current.
        float fadeSeconds = 0;
        Jump asked;
    };
    struct BehaviourRun {
        AnimBehaviourMaker maker;
        std::shared_ptr<AnimBehaviour> copy;
    };
    /// Whatever belongs to one playback: a cloned player starts without it.
    struct Playback {
        std::vector<LayerRun> layers;
        std::vector<BehaviourRun> behaviours;
        Skeleton skeleton;
        float sincePosed = kInfinity;  ///< Game seconds since the bones were last posed.

        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) = delete;
    };
    /// A call into game code, held back until the machine is in a settled state.
    struct Notice {
        enum class Kind { Event, Enter, Update, Exit } kind;
        const AnimState* state = nullptr;
        AnimStatus info;
        ClipEvent event;
        float lateSeconds = 0;  ///< Of an event: since its time, at the end of the step.
    };
    struct Travel {
        Vec3 displacement;
        float yaw = 0;
    };

    void OnDisable() override;

    void Restart();
    void Begin();
    Skeleton& BoundSkeleton();
    const Clip* ClipOf(const AnimMotion::Part& part) const;
    float SpeedOf(const AnimState& state) const;
    /// Sets the shares of the state's clips and returns the length of their blend.
    float WeighParts(Playing& playing) const;
    void AdvanceLayer(int layer, float seconds, Travel& travel);
    void AdvanceState(Playing& playing, float seconds, Travel* travel);
    /// `cycleSeconds` is the game time that a cycle of `playing` takes.
    void NoteEvents(const std::vector<ClipEvent>& events, float length, bool loops, const Playing& playing, float from,
                    float cycleSeconds);
    void NoteBehaviours(Notice::Kind kind, int layer);
    void SendNotices();
    std::shared_ptr<AnimBehaviour> BehaviourOf(const AnimBehaviourMaker& maker);
    bool Allows(const AnimTransition& transition, const Playing& current) const;
    const AnimTransition* DueTransition(int layer) const;
    void TakeTransitions();
    void Enter(int layer, const Jump& jump);
    void MoveRoot(const Travel& travel, float seconds);
    /// Whether this step poses the bones, which `PoseRate` does less often for a figure far from the cameras.
    bool PoseDue(float seconds);
    void PoseBones();
    void SolveIk();

    Ref<AnimGraph> graph;
    Ref<SceneObject> skeletonRoot;
    std::vector<std::pair<std::string, Ref<Clip>>> overrides;
    std::vector<float> parameters;  ///< By AnimKey::Index.
    Playback run;
    std::vector<Notice> notices;
};

}  // namespace Engine
