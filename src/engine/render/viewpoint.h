#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace Engine {

/// A place to look from and the volume seen from it: a camera's, the sun's or a decal's.
struct Viewpoint {
    Pose pose;
    bool orthographic = false;
    /// Half the picture's width and height: metres when orthographic, else at a distance of 1.
    Vec2 halfSize{1, 1};
    float nearClip = 0.1f, farClip = 100;

    static Viewpoint Perspective(const Pose& pose, float verticalDegrees, float aspect, float nearClip, float farClip);

    Mat4 WorldToClip() const;
    /// Viewport points run 0..1 from the bottom-left corner; their z is the distance ahead.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    /// Left, right, bottom, top, near and far, their normals pointing inward.
    std::array<Plane, 6> Planes() const;
    Bounds WorldBounds() const;
    /// At most how many pixels of a picture this many pixels high the box spans, measured across the sphere around
    /// it at its nearest; infinite for a box that reaches the near plane.
    float PixelsAcross(const Bounds& box, float pictureHeight) const;
};

/// False only when the box lies wholly outside one of the planes.
bool MayBeInside(const std::array<Plane, 6>& planes, const Bounds& box);

}  // namespace Engine
