#pragma once

#include "engine/math/math.h"
#include "engine/scene/library.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
struct BakedClip;

/// A value at a moment of a clip, in seconds. The keys of a track are in time order; they need not be evenly spaced.
template <class T>
struct ClipKey {
    float time = 0;
    T value{};
};

/// Drives the local pose of one object below the animated one. A channel without keys is left at rest.
struct BoneTrack {
    /// A bare name ("forearm.R") is the first descendant of that name, depth first; a name with slashes is a path from
    /// the animated object; "" is the animated object itself. A track that finds no object is skipped.
    std::string bone;
    std::vector<ClipKey<Quat>> rotation;
    std::vector<ClipKey<Vec3>> position;
    std::vector<ClipKey<Vec3>> scale;
};

/// Drives any one number, such as a panel's alpha. Linear between keys.
struct ValueTrack {
    std::string object;  ///< Found like BoneTrack::bone.
    void (*apply)(SceneObject& object, float value) = nullptr;
    std::vector<ClipKey<float>> keys;
};

/// Sent as a Message to the components of the animated object when playback passes `time`. None is ever skipped, and
/// events at 0 and at the clip's length fire too.
struct ClipEvent {
    float time = 0;  ///< Seconds.
    std::string name;
    int number = 0;
    std::string text;
};

/// A piece of motion, shared by everything that plays it. Tracks are resampled at first playback and must not change
/// afterwards; events may change at any time.
///
/// Humanoid clips assume the skeleton of humanoid.h, in which every bone's rest rotation is the identity.
class Clip : public Asset {
public:
    float length = 1;    ///< Seconds.
    bool loop = false;   ///< A loop runs from its last key back to its first: no closing key is needed.
    bool smooth = true;  ///< A spline through the bone keys, so that a few key poses look fluent; else straight lines.
    std::vector<BoneTrack> bones;
    std::vector<ValueTrack> values;
    std::vector<ClipEvent> events;

    /// Root motion: how far the whole character has travelled and turned (degrees) since the clip began, in the axes
    /// it began with. Linear between keys, from zero at time 0. The bones themselves play on the spot.
    std::vector<ClipKey<Vec3>> rootPosition;
    std::vector<ClipKey<float>> rootYaw;

    /// The track of `bone`, added if there is none yet. The reference lasts until the next track is added.
    BoneTrack& Track(std::string_view bone);

    /// Gives the clip steady root motion (m/s, degrees/s). Set `length` first.
    void Travel(Vec3 velocity, float yawPerSecond = 0);

    /// The resampled tracks, for the players.
    const BakedClip& Baked() const { return *SharedBaked(); }
    /// The same, for a player that keeps what it worked out from them: what it holds cannot give way to another clip's.
    const std::shared_ptr<const BakedClip>& SharedBaked() const;

private:
    /// A copy of a clip may still be edited, so it is resampled for itself.
    struct Cache {
        std::shared_ptr<const BakedClip> baked;

        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            baked = nullptr;
            return *this;
        }
    };
    mutable Cache cache;
};

}  // namespace Engine
