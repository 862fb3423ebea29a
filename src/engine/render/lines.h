#pragma once

#include <span>
#include <vector>

#include "engine/render/view.h"

namespace Engine {

/// An unlit ribbon that faces the camera. A texture's u runs along it from start to end, and v across.
class RibbonView : public View {
public:
    float startWidth = 0.1f, endWidth = 0.1f;  ///< Metres, whatever the object's scale.
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};

protected:
    Bounds BoundsAround(std::span<const Vec3> worldPoints) const;
    /// Adds to the list's current run of quads.
    void AddRibbon(DrawList& list, std::span<const Vec3> worldPoints, float widthScale = 1, float alpha = 1) const;
};

/// A line through points: rope, laser, route.
class LineView : public RibbonView {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  ///< False: the points are in the object's space.

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    std::vector<Vec3> WorldPoints() const;
};

/// The path that its object took lately. It starts at the object, and is forgotten when the view is switched off.
class TrailView : public RibbonView {
public:
    float seconds = 0.3f;     ///< Game time for which a point lasts.
    float minSpacing = 0.1f;  ///< Metres between recorded points.
    bool emitting = true;

    /// Forgets the path: call it after a teleport.
    void Clear();
    int PointCount() const { return static_cast<int>(points.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    void OnLateFrame() override;
    void OnDisable() override;

private:
    std::vector<Vec3> Path() const;

    struct Point {
        Vec3 position;
        float time = 0;
    };
    std::vector<Point> points;  ///< Oldest first.
};

/// Forked, flickering lightning between two points. Without a material it glows additively.
class BoltView : public RibbonView {
public:
    float seconds = 0.45f;     ///< Game time for which a strike shows.
    float jaggedness = 0.09f;  ///< Sideways wander, as a share of the length.
    int forks = 3;

    BoltView();

    /// Shows a bolt between two world points, in place of any that still shows.
    void Strike(Vec3 from, Vec3 to);
    bool IsShowing() const { return secondsLeft > 0; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    void OnFrame() override;

private:
    Vec3 start, end;
    float secondsLeft = 0;
    std::uint32_t strikes = 0;
};

}  // namespace Engine
