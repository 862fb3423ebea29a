#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Upright, opaque boxes that spare the cameras of its object's layer from drawing what is wholly behind them. Each
/// counts as solid all the way down to an opaque ground, so list the tiers of buildings but never a bridge.
class Occluders : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    struct Box {
        std::array<Vec2, 4> corners;  ///< World x and z, in order around it.
        float top = 0;
    };
    std::vector<Box> boxes;

    /// A box in world space, turned only about the vertical.
    void Add(const Pose& center, Vec3 size);

    void OnEnable() override;
    void OnDisable() override;
};

/// The skyline that the live occluders make around an eye, and what it hides.
class Horizon {
public:
    /// Of the occluders that come within `reach` of the eye, over the ground: one further hides only what lies
    /// beyond it.
    Horizon(Vec3 eye, LayerMask layers, float reach = kInfinity);

    /// Never true for a box of which anything shows. Ask by rising `GroundDistance`: the skyline is built up on the
    /// way.
    bool Hides(const Bounds& box);
    float GroundDistance(const Bounds& box) const;
    /// From the eye again, for another walk out by rising distance, as for the shadows of what the same eye sees.
    void Restart();

private:
    static constexpr int kSectors = 1024;

    /// How something lies around the eye, seen from above.
    struct Bearing {
        float from = 0, to = 0;  ///< In sectors; they may lie outside 0..kSectors.
        float nearest = 0, furthest = 0;
    };
    struct Wall {
        Bearing bearing;
        float slope = 0;  ///< The least rise of its top over distance.
    };

    /// Of a box's footprint, or of a piece of wall between two corners.
    Bearing BearingOf(std::span<const Vec2> corners) const;
    /// The sides of `box` that face the eye, in pieces, each as a wall as high as the box: a piece's furthest point is
    /// much nearer than the box's, so it hides what stands nearer behind it.
    void AddFacingSides(const Occluders::Box& box);
    /// As high as `top`, all the way down.
    void AddWall(const Bearing& bearing, float top);
    float& SlopeAt(int sector) { return slopes[(sector + kSectors) % kSectors]; }

    Vec3 eye;
    std::vector<Wall> walls;  ///< The nearest first.
    std::size_t raised = 0;   ///< The walls in `slopes` so far.
    std::array<float, kSectors> slopes;
};

}  // namespace Engine
