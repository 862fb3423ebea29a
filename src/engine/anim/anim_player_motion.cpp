// The half of AnimPlayer that turns states into motion: blend weights, root motion, the pose and IK.

#include <algorithm>

#include "engine/anim/anim_player.h"
#include "engine/anim/baked_clip.h"
#include "engine/anim/pose_rate.h"
#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// A clip with a smaller share of the pose is not worth sampling.
constexpr float kFaintest = 0.005f;
/// How long a cycle of a state without a clip takes, so that it can still time itself.
constexpr float kEmptyCycleSeconds = 1;

/// Each part keeps the least of its fall-offs toward every other part. On a line this blends the two neighbours.
void WeighByDistance(const std::vector<AnimMotion::Part>& parts, Vec2 at, std::span<float> shares) {
    // The share toward another part falls from 1 at this part to 0 at the other one. With parts at
    // 0, 1 and 3 on a line and the point at 2, they get 0, 0.5 and 0.5. `shares` must have room
    // for every part.
    float total = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        float share = 1;
        for (std::size_t other = 0; other < parts.size() && share > 0; ++other) {
            // Parts at the same spot would divide by zero, so they ignore each other and end up
            // with equal shares.
            const Vec2 toOther = parts[other].at - parts[i].at;
            if (toOther != Vec2{})
                share = std::min(share, 1 - Dot(at - parts[i].at, toOther) / toOther.LengthSquared());
        }
        // Faint shares are dropped before they are summed, so the remaining ones still add up to
        // 1.
        total += shares[i] = share < kFaintest ? 0 : share;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) shares[i] = total > 0 ? shares[i] / total : float(i == 0);
}

// In a loop of 2 s, phase 2.25 is 0.5 s and phase -0.25 is 1.5 s. A clip that does not loop stays
// at its first or last moment outside 0 to 1.
float TimeIn(const Clip& clip, float phase) {
    return (clip.loop ? phase - std::floor(phase) : Saturate(phase)) * clip.length;
}

/// The change of a root track between two phases, counting whole cycles of a loop.
template <class T>
T RootChange(const Clip& clip, const std::vector<ClipKey<T>>& keys, float from, float to) {
    if (keys.empty()) return {};
    const float cycles = clip.loop ? std::floor(to) - std::floor(from) : 0;
    // A loop that travels 3 m in 2 s, taken from phase 0.75 to 1.25, gives 0.75 - 2.25 + 3 = 1.5
    // m. Backward, the cycle count is -1 and the result is -1.5 m.
    return SampleLinear(keys, TimeIn(clip, to), T{}) - SampleLinear(keys, TimeIn(clip, from), T{}) +
           SampleLinear(keys, clip.length, T{}) * cycles;
}

// The table is built on the first call and indexed by the enumerator's value, so the names must
// stand in the enum's order.
AnimKey KeyOf(HumanBone bone) {
    static const std::vector<AnimKey> keys(kHumanBoneNames.begin(), kHumanBoneNames.end());
    return keys.at(static_cast<std::size_t>(bone));
}

using Chain = std::array<HumanBone, 3>;
// Each chain runs from its root to its tip, the order in which SolveChain hands the bones to the
// solver.
constexpr Chain kTorso{HumanBone::Spine, HumanBone::Chest, HumanBone::Head};
constexpr Chain kLeftArm{HumanBone::LeftUpperArm, HumanBone::LeftForearm, HumanBone::LeftHand};
constexpr Chain kRightArm{HumanBone::RightUpperArm, HumanBone::RightForearm, HumanBone::RightHand};

template <class Solver>
void SolveChain(Skeleton& skeleton, const Chain& chain, Solver solve) {
    const auto claim = [&](HumanBone bone) { return skeleton.Claim(KeyOf(bone)); };
    const Ref<SceneObject> first = claim(chain[0]), second = claim(chain[1]), third = claim(chain[2]);
    // The solver takes references, so a chain that lacks even one bone is left as the clips posed
    // it.
    if (first && second && third) solve(*first, *second, *third);
}

}  // namespace

Ref<SceneObject> AnimPlayer::Bone(HumanBone bone) { return BoundSkeleton().Find(KeyOf(bone)); }

// The root is compared on every call, so a change of `skeletonRoot` takes effect at the next use
// without an explicit rebind.
Skeleton& AnimPlayer::BoundSkeleton() {
    const Ref<SceneObject> root = skeletonRoot ? skeletonRoot : Ref(Object());
    if (!run.skeleton.IsBoundTo(root)) run.skeleton.Bind(root);
    return run.skeleton;
}

// The first override with a matching name wins, and its clip is not looked up again under its own
// name. The result may be null, which the callers here treat as a part without a clip.
const Clip* AnimPlayer::ClipOf(const AnimMotion::Part& part) const {
    const Clip* clip = part.clip.Ptr();
    for (const auto& [slot, replacement] : overrides)
        if (clip && clip->AssetName() == slot) return replacement.Ptr();
    return clip;
}

// A speed parameter that nothing has set reads 0, so such a state stands still until it is set.
float AnimPlayer::SpeedOf(const AnimState& state) const {
    return state.speedParameter.Empty() ? state.speed : state.speed * Number(state.speedParameter);
}

float AnimPlayer::WeighParts(Playing& playing) const {
    const AnimMotion& motion = playing.state->motion;
    WeighByDistance(motion.parts, {Number(motion.x), Number(motion.y)}, playing.shares);

    // Rates are blended, not lengths: a long idle would otherwise hold back the first steps of a walk.
    float cyclesPerSecond = 0;
    for (std::size_t i = 0; i < motion.parts.size(); ++i) {
        const Clip* clip = playing.shares[i] > 0 ? ClipOf(motion.parts[i]) : nullptr;
        // Half a 4 s idle and half a 1 s walk make 0.125 + 0.5 = 0.625 cycles a second, a cycle of
        // 1.6 s, where blended lengths would give 2.5 s.
        if (clip && clip->length > 0) cyclesPerSecond += playing.shares[i] * motion.parts[i].speed / clip->length;
    }
    return cyclesPerSecond > 0 ? 1 / cyclesPerSecond : 0;
}

// All clips of a state share one progress, counted in cycles, so clips of different lengths stay
// in step. Progress is not wrapped here: its whole part tells RootChange how many cycles went by.
void AnimPlayer::AdvanceState(Playing& playing, float seconds, Travel* travel) {
    const AnimState& state = *playing.state;
    playing.length = WeighParts(playing);
    const float from = playing.progress;
    // With speed -1 and `backward` set, progress rises from 0 to 0.25 while the phase falls from 1
    // to 0.75.
    const float pace = playing.backward ? -SpeedOf(state) : SpeedOf(state);
    const float cycle = playing.length > 0 ? playing.length : kEmptyCycleSeconds;
    playing.progress += seconds * pace / cycle;
    const float cycleSeconds = pace != 0 ? cycle / std::abs(pace) : 0;
    const float fromPhase = playing.Phase(from), toPhase = playing.Phase(playing.progress);

    bool loops = false;
    for (std::size_t i = 0; i < state.motion.parts.size(); ++i) {
        const Clip* clip = playing.shares[i] > 0 ? ClipOf(state.motion.parts[i]) : nullptr;
        if (!clip) continue;
        loops |= clip->loop;
        NoteEvents(clip->events, clip->length, clip->loop, playing, from, cycleSeconds);
        if (!travel) continue;
        // Only the fade and the part's share count here; the layer's own weight does not scale
        // root motion.
        const float weight = playing.weight * playing.shares[i];
        travel->displacement += RootChange(*clip, clip->rootPosition, fromPhase, toPhase) * weight;
        travel->yaw += RootChange(*clip, clip->rootYaw, fromPhase, toPhase) * weight;
    }
    // The state's own events are noted once, not per clip, with a length of 1 in place of a clip's
    // seconds. They repeat if any clip with a share loops.
    NoteEvents(state.events, 1, loops, playing, from, cycleSeconds);
    // Cleared only now, so that the clips' events and the state's both see the first step as
    // fresh.
    playing.fresh = false;
}

void AnimPlayer::MoveRoot(const Travel& travel, float seconds) {
    if (!rootMoved && !movesObject) return;
    SceneObject& object = Object();
    RootMotion motion;
    // The travel is in the character's own axes, so it is scaled first and then turned by the
    // rotation held before this step's turn.
    motion.displacement = object.Rotation() * (travel.displacement * object.WorldScale());
    motion.velocity = seconds > 0 ? motion.displacement / seconds : Vec3{};
    motion.turn = Quat::FromYaw(travel.yaw);
    motion.rotation = (object.Rotation() * motion.turn).Normalized();
    // Listeners take over the movement entirely, and they are called even when no time passed.
    if (rootMoved) return rootMoved(motion);
    if (seconds <= 0) return;

    if (travel.yaw != 0) object.SetRotation(motion.rotation);
    const Ref<Body> body = object.Get<Body>();
    if (body && !body->Kinematic())
        body->SetVelocity(motion.velocity.WithY(body->Velocity().y));
    else if (motion.displacement != Vec3{})
        object.SetPosition(object.Position() + motion.displacement);
}

bool AnimPlayer::PoseDue(float seconds) {
    const float step = std::abs(seconds), interval = PoseRate::IntervalAt(Object().Position());
    // The first pose is never put off. The count then starts at a staggered part of the interval
    // instead of 0, which shifts when the next pose is due.
    if (run.sincePosed == kInfinity) {
        run.sincePosed = PoseRate::Stagger() * interval;
        return true;
    }
    // At an interval of 0.1 s and steps of 0.03 s the limit is 0.085, so the third step poses, at
    // 0.09.
    run.sincePosed += step;
    // Half a step's grace, so that 30 poses a second are every other step at 60 frames a second, not every third.
    if (run.sincePosed < interval - step / 2) return false;
    run.sincePosed = 0;
    return true;
}

// Uses the shares and progress that AdvanceState left behind, so the layers must have advanced
// first. `run.layers` and `graph->layers` are matched by index.
void AnimPlayer::PoseBones() {
    Skeleton& skeleton = BoundSkeleton();
    skeleton.BeginPose();
    for (std::size_t layer = 0; layer < run.layers.size(); ++layer) {
        bool mixed = false;
        for (const Playing& playing : run.layers[layer].playing) {
            const std::vector<AnimMotion::Part>& parts = playing.state->motion.parts;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const float weight = graph->layers[layer].weight * playing.weight * playing.shares[i];
                const Clip* clip = weight > 0 ? ClipOf(parts[i]) : nullptr;
                if (!clip) continue;
                skeleton.Mix(*clip, TimeIn(*clip, playing.Phase(playing.progress)), weight, playing.state->mask);
                mixed = true;
            }
        }
        // A layer in which no clip had any weight is not closed, since it mixed nothing.
        if (mixed) skeleton.EndLayer();
    }
    skeleton.Apply();
}

// The goals start empty on each pass, so a listener has to set them again every time.
void AnimPlayer::SolveIk() {
    IkGoals goals;
    ikPass(goals);
    Skeleton& skeleton = BoundSkeleton();
    // The torso goes before the arms: turning the spine or chest afterwards would carry along the
    // arms below and pull the hands off their goals.
    if (goals.look)
        SolveChain(skeleton, kTorso, [&](SceneObject& spine, SceneObject& chest, SceneObject& head) {
            SolveLook(Object().Rotation(), spine, chest, head, *goals.look);
        });
    const auto reach = [&](const Chain& arm, const HandGoal& goal) {
        SolveChain(skeleton, arm, [&](SceneObject& upper, SceneObject& lower, SceneObject& hand) {
            SolveLimb(upper, lower, hand, goal);
        });
    };
    if (goals.leftHand) reach(kLeftArm, *goals.leftHand);
    if (goals.rightHand) reach(kRightArm, *goals.rightHand);
}

}  // namespace Engine
