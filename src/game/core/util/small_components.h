#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// Passes the text of its object's "OnEvent" clip events on to whoever has set `onEvent`.
class AnimatorEventConfig : public Component {
public:
    Callback<void(const std::string&)> onEvent;

    void OnEvent(const std::string& name) { onEvent(name); }

private:
    void OnMessage(const Message& message) override;
};

/// Keeps its object where `target` is.
class FollowPosition : public Component {
public:
    Ref<SceneObject> target;

private:
    void OnLateFrame() override;
};

/// A sphere that draws bodies towards a point.
class Gravity : public Component {
public:
    float gravityRadius = 1;  ///< Replaced by the radius of the object's sphere collider.

    bool Stop() const { return stop; }
    void SetStop(bool value) { stop = value; }
    void DisableSphere();
    void EnableSphere();
    /// A frame from now, sends the body of `other`, if it has one, towards `target`.
    void AddGravity(const Ref<Collider>& other, Vec3 target, float speed);

private:
    void OnCreate() override;
    Routine Pull(Ref<Collider> other, Vec3 target, float speed);

    bool stop = false;
    Ref<Collider> sphere;
    Vec3 tempVelocity;
};

}  // namespace Veltrane
