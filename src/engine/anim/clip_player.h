#pragma once

#include "engine/anim/animated.h"
#include "engine/anim/clip.h"
#include "engine/anim/skeleton.h"
#include "engine/base/event.h"

namespace Engine {

/// Plays one named clip at a time, with no state machine: for props, demo figures and screens. Disabled, it holds
/// still.
class ClipPlayer : public Animated {
public:
    enum class Repeat { AsClip, Once, Loop };

    std::vector<Ref<Clip>> clips;
    bool playOnStart = false;  ///< Plays the first clip whenever the object becomes active.
    Repeat repeat = Repeat::AsClip;
    float speed = 1;  ///< Not negative; 0 holds the pose.

    /// The name of a clip that reached its end (a loop: each time). A listener may start the next clip.
    Event<const std::string&> completed;

    /// Starts the clip unless it is already running. False if there is none of that name.
    bool Play(std::string_view name);
    /// Starts the clip from its beginning, running or not.
    bool Replay(std::string_view name);
    void Stop() { current = {}; }

    bool IsPlaying() const { return bool(current); }
    bool IsPlaying(std::string_view name) const;
    /// Seconds into the running clip.
    float Time() const { return time; }

    void Advance(float seconds) override;

private:
    void OnEnable() override;

    Ref<Clip> current;
    float time = 0;
    bool fresh = true;
    Skeleton skeleton;
};

/// Resamples now every clip that the clip players and graph players on `root` or below it, inactive ones included, can
/// play, so that playing one of them later resamples nothing.
void BakeClipsBelow(const SceneObject& root);
/// The same for the animators of every scene, also one being built.
void BakeClipsInScenes();

}  // namespace Engine
