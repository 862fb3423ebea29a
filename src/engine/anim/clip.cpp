/*
 * Turns a clip's unevenly spaced keys into even samples, and finds the events that a stretch of
 * playback passes. SharedBaked sends each bone track through a KeyCurve once and caches the
 * samples, so later changes to the tracks have no effect on them. The event search keeps no state:
 * it works on the list and the range of progress it is given.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <climits>

#include "engine/anim/baked_clip.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kFramesPerSecond = 30;
constexpr int kFewestSpans = 12;

/// One channel's keys as a curve: a loop gets its neighbours from the cycles before and after.
template <class T>
class KeyCurve {
public:
    KeyCurve(std::vector<ClipKey<T>> source, const Clip& clip) : keys(std::move(source)), smooth(clip.smooth) {
        // The keys are repeated before the signs are fixed, so that the seam between cycles is
        // covered too. A quaternion and its negative are the same rotation, but blending between
        // opposite signs would go the long way round.
        if (clip.loop) WrapAround(clip.length);
        if constexpr (std::is_same_v<T, Vec4>)
            for (size_t i = 1; i < keys.size(); ++i)
                if (Dot(AsQuat(keys[i - 1].value), AsQuat(keys[i].value)) < 0) keys[i].value = keys[i].value * -1;
    }

    // Needs at least one key, which Resample ensures. `next` is strictly later than `time` and the
    // key before it is not, so `span` is above 0.
    T At(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey<T>::time);
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;

        const size_t i = static_cast<size_t>(next - keys.begin()) - 1;
        const T from = keys[i].value, change = next->value - from;
        const float span = next->time - keys[i].time, t = (time - keys[i].time) / span;
        if (!smooth || next->value == from) return from + change * t;
        // A cubic Hermite curve. Slopes are per second, so `span` scales them: with slopes 1 and
        // 0, a span of 2 s and t = 0.5 they add 0.5 * 0.25 * 2 = 0.25. At t = 0 and 1 they add
        // nothing, so the curve meets its keys.
        return from + change * Smooth(t) + (Slope(i) * (1 - t) - Slope(i + 1) * t) * (t * (1 - t) * span);
    }

private:
    void WrapAround(float length) {
        std::vector<ClipKey<T>> cycle = std::move(keys);
        // With length 1 and keys at 0, 0.5 and 1, the key at 1 would coincide with the next
        // cycle's key at 0, so it is dropped.
        if (cycle.size() > 1 && cycle.back().time - cycle.front().time >= length) cycle.pop_back();
        keys.clear();
        // The last copy gives a key that falls exactly at `length` a later neighbour; without it
        // that key would be the last and its slope level.
        for (const float shift : {-length, 0.f, length, 2 * length})
            for (const ClipKey<T>& key : cycle) keys.push_back({key.time + shift, key.value});
    }

    /// Level at the ends and beside a held pose, so that the spline eases in and never drifts off a hold.
    T Slope(size_t i) const {
        if (i == 0 || i + 1 == keys.size()) return {};
        const ClipKey<T>&before = keys[i - 1], &after = keys[i + 1];
        if (before.value == keys[i].value || after.value == keys[i].value || after.time <= before.time) return {};
        // Keys of 0 at 0 s, 1 at 0.5 s and 3 at 1.5 s give the middle one a slope of 3 / 1.5 = 2
        // per second.
        return (after.value - before.value) * (1 / (after.time - before.time));
    }

    std::vector<ClipKey<T>> keys;
    bool smooth;
};

template <class T>
std::vector<T> Resample(const std::vector<ClipKey<T>>& keys, const Clip& clip, int spans) {
    if (keys.empty()) return {};
    if (std::ranges::all_of(keys, [&](const ClipKey<T>& key) { return key.value == keys.front().value; }))
        return {keys.front().value};

    const KeyCurve<T> curve(keys, clip);
    std::vector<T> samples;
    // Both ends are sampled, so 12 spans make 13 samples.
    for (int frame = 0; frame <= spans; ++frame) samples.push_back(curve.At(clip.length * float(frame) / float(spans)));
    return samples;
}

BakedClip::Track BakeTrack(const BoneTrack& track, const Clip& clip, int spans) {
    // Rotations are resampled as plain vectors, which can be added and scaled; the results are no
    // longer of unit length and are normalized below.
    std::vector<ClipKey<Vec4>> turns;
    for (const ClipKey<Quat>& key : track.rotation) turns.push_back({key.time, AsVec4(key.value)});

    BakedClip::Track baked{track.bone, Resample(turns, clip, spans), Resample(track.position, clip, spans),
                           Resample(track.scale, clip, spans)};
    for (Vec4& turn : baked.rotation) turn = AsVec4(AsQuat(turn).Normalized());
    return baked;
}

}  // namespace

BoneTrack& Clip::Track(std::string_view bone) {
    const auto found = std::ranges::find(bones, bone, &BoneTrack::bone);
    if (found != bones.end()) return *found;
    bones.emplace_back().bone = bone;
    return bones.back();
}

// One key at the end is enough, because root tracks start from zero. At 1.5 m/s and a length of 2
// s it holds 3 m. Earlier root keys are replaced.
void Clip::Travel(Vec3 velocity, float yawPerSecond) {
    rootPosition = {{length, velocity * length}};
    rootYaw = {{length, yawPerSecond * length}};
}

const std::shared_ptr<const BakedClip>& Clip::SharedBaked() const {
    if (cache.baked) return cache.baked;
    auto result = std::make_shared<BakedClip>();
    // A clip of 2 s gets 60 spans; one of 0.2 s would get 6 and is raised to 12.
    result->spans = std::max(kFewestSpans, CeilInt(length * kFramesPerSecond));
    for (const BoneTrack& track : bones) result->tracks.push_back(BakeTrack(track, *this, result->spans));
    for (const ValueTrack& track : values) result->valueObjects.emplace_back(track.object);
    cache.baked = std::move(result);
    return cache.baked;
}

void ForEventsPassed(const std::vector<ClipEvent>& events, float cycleLength, bool loops, float from, float to,
                     bool inclusive, const std::function<void(const ClipEvent&, float passedBy)>& fire) {
    const auto [low, high] = std::minmax(from, to);
    // An event at the clip's end lies on the next whole number: from progress 2, the end of cycle
    // 1 is at 2 as well, so the search starts a cycle early. From 0 upward it does not, or an end
    // event would fire at the very start.
    const int firstCycle = loops ? std::max(FloorInt(low) - 1, low < 0 ? INT_MIN : 0) : 0;
    const int lastCycle = loops ? FloorInt(high) : 0;

    std::vector<std::pair<float, const ClipEvent*>> passed;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
        for (const ClipEvent& event : events) {
            const float at = float(cycle) + Fraction(0, cycleLength, event.time);
            // An event exactly at `from` was already passed by the step that ended there.
            if (at >= low && at <= high && (inclusive || at != from)) passed.emplace_back(std::abs(at - from), &event);
        }
    // Sorting by distance from the start also puts backward playback in order; events at the same
    // moment keep their order in the list.
    std::ranges::stable_sort(passed, {}, &std::pair<float, const ClipEvent*>::first);
    const float way = std::abs(to - from);
    // From 0.9 to 1.3, an event at 1 is passed by 0.3 cycles. `passed` points into `events`, so
    // `fire` must not change that list.
    for (const auto& [distance, event] : passed) fire(*event, way - distance);
}

void SendClipEvent(SceneObject& object, const ClipEvent& event, float lateSeconds) {
    object.Send({.name = event.name, .number = event.number, .text = event.text, .lateSeconds = lateSeconds});
}

}  // namespace Engine
