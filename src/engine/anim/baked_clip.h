#pragma once

#include <vector>

#include "engine/anim/anim_key.h"
#include "engine/anim/clip.h"

namespace Engine {

/// A clip's bone tracks at evenly spaced frames, so that sampling is one blend of two neighbours and no search.
struct BakedClip {
    /// A channel has no samples, one (it is constant), or one for each frame.
    struct Track {
        AnimKey bone;
        std::vector<Vec4> rotation;  ///< Neighbours lie in the same hemisphere.
        std::vector<Vec3> position, scale;
    };

    int spans = 1;  ///< One fewer than the frames: the last frame lies at the clip's length.
    std::vector<Track> tracks;
    std::vector<AnimKey> valueObjects;  ///< For each of the clip's value tracks.
};

/// Straight lines through `keys`, held beyond the last. Before the first key the line runs from `atZero`.
template <class T>
T SampleLinear(const std::vector<ClipKey<T>>& keys, float time, T atZero) {
    ClipKey<T> before{0, atZero};
    for (const ClipKey<T>& key : keys) {
        if (time < key.time) return Mix(before.value, key.value, Fraction(before.time, key.time, time));
        before = key;
    }
    return before.value;
}

/// Calls `fire` for each event passed on the way from one progress to another, in cycles, in the order passed, with
/// the cycles by which `to` lies past it. `from` itself counts only when `inclusive`; `cycleLength` is the events'
/// time at progress 1.
void ForEventsPassed(const std::vector<ClipEvent>& events, float cycleLength, bool loops, float from, float to,
                     bool inclusive, const std::function<void(const ClipEvent&, float passedBy)>& fire);

/// Sends an event to the components of the animated object, which passed its time `lateSeconds` before the end of
/// the step that sends it.
void SendClipEvent(SceneObject& object, const ClipEvent& event, float lateSeconds);

constexpr Vec4 AsVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }
constexpr Quat AsQuat(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace Engine
