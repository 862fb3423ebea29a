/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and screen. The
 * world conversions, rays and planes go through `ViewpointFor`, which is built afresh from the
 * fields and the object's pose on each call, so changes count at once. Screen points differ from
 * viewport points only by a factor of `PixelSize`.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/base/run_static.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/screen.h"

namespace Engine {
namespace {

// In the order they were enabled. The pointers own nothing; `OnDisable` has to take each one out
// again.
RunStatic<std::vector<Camera*>> liveCameras;

}  // namespace

void Camera::OnEnable() { liveCameras->push_back(this); }

void Camera::OnDisable() { std::erase(*liveCameras, this); }

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(*liveCameras, &Camera::isMain);
    return found == liveCameras->end() ? nullptr : *found;
}

std::vector<Camera*> Camera::Active() {
    std::vector<Camera*> cameras = *liveCameras;
    // False sorts before true, so a camera with a target and order 5 still comes before a screen
    // camera of order -1. Equal ones stay in the order they were enabled.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    return cameras;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2{static_cast<float>(target->Width()), static_cast<float>(target->Height())} : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Viewpoint Camera::ViewpointFor(float aspect) const {
    const Pose& pose = Object().WorldPose();
    // The size is half the height, so half the width is that times the aspect: 5 at an aspect of 2
    // gives 10.
    if (orthographic) return {pose, true, {orthographicSize * aspect, orthographicSize}, nearClip, farClip};
    return Viewpoint::Perspective(pose, fieldOfView, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const { return ViewpointFor(Aspect()).WorldToViewport(world); }

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 viewport = WorldToViewport(world);
    const Vec2 screen = ViewportToScreen(viewport.XY());
    // z is a distance in metres, so it is not scaled to pixels.
    return {screen.x, screen.y, viewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const { return ViewpointFor(Aspect()).ViewportToWorld(viewport); }

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec2 viewport = ScreenToViewport(screen.XY());
    return ViewportToWorld({viewport.x, viewport.y, screen.z});
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
    const Vec2 size = PixelSize();
    return {screen.x / size.x, screen.y / size.y};
}

Vec2 Camera::ViewportToScreen(Vec2 viewport) const { return viewport * PixelSize(); }

Ray Camera::ViewportRay(Vec2 viewport) const {
    // Worked out around the origin, where a direction loses no precision to the camera's place in the world.
    Viewpoint local = ViewpointFor(Aspect());
    // Takes the pose out and leaves a default one behind; the return line applies it again, whole
    // to the start but only its rotation to the direction.
    const Pose pose = std::exchange(local.pose, {});
    // Orthographic rays are all parallel. In perspective the camera sits at the origin here, so a
    // point 1 ahead is itself the direction.
    const Vec3 direction = orthographic ? kForward : local.ViewportToWorld({viewport.x, viewport.y, 1}).Normalized();
    return {pose * local.ViewportToWorld({viewport.x, viewport.y, nearClip}), pose.rotation * direction};
}

Ray Camera::ScreenRay(Vec2 screen) const { return ViewportRay(ScreenToViewport(screen)); }

std::array<Plane, 6> Camera::FrustumPlanes() const { return ViewpointFor(Aspect()).Planes(); }

}  // namespace Engine
