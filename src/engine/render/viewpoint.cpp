/*
 * Converts points between world, viewport and clip space, and derives the planes, bounds and pixel
 * sizes of a viewed volume. All of it follows from the pose, the half size and the clip distances.
 * In perspective the half size holds at distance 1 and grows with the distance ahead; in an
 * orthographic view it is the same at every depth.
 */
#include "engine/render/viewpoint.h"

#include <algorithm>

namespace Engine {

Viewpoint Viewpoint::Perspective(const Pose& pose, float verticalDegrees, float aspect, float nearClip, float farClip) {
    // The clamp keeps the tangent positive and finite; 90 degrees gives a half height of 1.
    const float halfHeight = std::tan(Radians(Clamp(verticalDegrees, 0.01f, 179.f)) / 2);
    return {pose, false, {halfHeight * aspect, halfHeight}, nearClip, farClip};
}

Mat4 Viewpoint::WorldToClip() const {
    const Mat4 lens =
        orthographic
            ? Mat4::Orthographic(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearClip, farClip)
            : Mat4::Perspective(2 * Degrees(std::atan(halfSize.y)), halfSize.x / halfSize.y, nearClip, farClip);
    const Pose inverse = pose.Inverse();
    return lens * Mat4::Compose(inverse.position, inverse.rotation);
}

Vec3 Viewpoint::WorldToViewport(Vec3 world) const {
    const Vec3 local = pose.rotation.Inverse() * (world - pose.position);
    // Level with the eye the picture has no size to divide by. Points behind it come back with a
    // negative z, and with x and y mirrored.
    if (!orthographic && local.z == 0) return {};
    const Vec2 size = halfSize * (orthographic ? 2 : 2 * local.z);
    return {local.x / size.x + 0.5f, local.y / size.y + 0.5f, local.z};
}

Vec3 Viewpoint::ViewportToWorld(Vec3 viewport) const {
    const Vec2 size = halfSize * (orthographic ? 2 : 2 * viewport.z);
    return pose * Vec3{(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, viewport.z};
}

std::array<Plane, 6> Viewpoint::Planes() const {
    const auto plane = [this](Vec3 point, Vec3 normal) { return Plane::Through(pose * point, pose.rotation * normal); };
    const auto side = [&](Vec3 inward, float half) {
        // Perspective sides pass through the eye. With a half width of 1 the left normal is right
        // plus forward, so a point 2 ahead and 2 to the left lies exactly on the plane.
        return orthographic ? plane(inward * -half, inward) : plane({}, inward + kForward * half);
    };
    return {side(kRight, halfSize.x),
            side(-kRight, halfSize.x),
            side(kUp, halfSize.y),
            side(-kUp, halfSize.y),
            plane(kForward * nearClip, kForward),
            plane(kForward * farClip, -kForward)};
}

Bounds Viewpoint::WorldBounds() const {
    Bounds bounds = Bounds::Empty();
    for (const float distance : {nearClip, farClip}) {
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
            bounds.Include(ViewportToWorld({corner.x, corner.y, distance}));
        }
    }
    return bounds;
}

float Viewpoint::PixelsAcross(const Bounds& box, float pictureHeight) const {
    const float radius = box.HalfSize().Length();
    const float perMetre = pictureHeight / (2 * halfSize.y);
    if (orthographic) return 2 * radius * perMetre;
    const float nearest = Dot(box.Center() - pose.position, pose.rotation * kForward) - radius;
    // With radius 1, half height 1 and a picture 1000 pixels high, a sphere whose nearest point is
    // 10 ahead spans 100 pixels.
    return nearest > nearClip ? 2 * radius * perMetre / nearest : kInfinity;
}

bool MayBeInside(const std::array<Plane, 6>& planes, const Bounds& box) {
    const Vec3 center = box.Center(), half = box.HalfSize();
    // Adding the box's extent along the normal tests its most inward corner. A box outside the
    // volume can still pass all six planes near an edge, so true means only perhaps.
    return std::ranges::all_of(
        planes, [&](const Plane& plane) { return plane.DistanceTo(center) + Dot(Abs(plane.normal), half) >= 0; });
}

}  // namespace Engine
