/*
 * Measures gaps, contact points and overlaps between shapes. `MeasureGap` serves convex pairs: a
 * round shape beside anything but a hull is solved by searching along its axis, and the rest goes
 * to Bullet's general method through `ConvexView`. `CollectTouches` and `Overlap` build on it,
 * feed it meshes triangle by triangle through `VisitConvexPieces`, and treat box pairs apart. A
 * gap's normal points from the second shape to the first, so code that swaps its arguments must
 * reverse what comes back.
 */
#include "engine/physics/detail/shape.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

#include "engine/physics/detail/bullet_math.h"

namespace Engine::Dynamics {
namespace {

using Kind = Shape::Kind;

// The least half size of a box, and the margin that Bullet is given for triangles and hulls.
constexpr float kThinnest = 1e-3f;

Bounds Placed(const Bounds& local, const Pose& pose) {
    const Vec3 half = local.HalfSize();
    const Quat turn = pose.rotation;
    // Along each world axis the box reaches as far as its three turned half sizes add up to. A
    // half size of 1 turned by 45 degrees about y reaches 1.41 along x. `Around` takes the full
    // size, hence the doubling.
    const Vec3 reach = Abs(turn * kRight) * half.x + Abs(turn * kUp) * half.y + Abs(turn * kForward) * half.z;
    return Bounds::Around(pose * local.Center(), reach * 2);
}

Bounds Scaled(const Bounds& bounds, Vec3 scale) {
    // A negative scale swaps the ends: 1 to 3 scaled by -2 is -6 to -2, which the minimum and
    // maximum put in order again.
    return {Min(bounds.min * scale, bounds.max * scale), Max(bounds.min * scale, bounds.max * scale)};
}

Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 run = to - from;
    // A sphere's axis has no length, and would divide zero by zero.
    return run.IsZero() ? from : Lerp(from, to, Dot(point - from, run) / run.LengthSquared());
}

// A point on the surface itself has no direction away from it, so the caller says which normal to
// use there.
Gap GapFromPoint(Vec3 point, Vec3 surface, Vec3 fallbackNormal) {
    const float distance = Distance(point, surface);
    return {distance, distance > kNoLength ? (point - surface) / distance : fallbackNormal, surface};
}

Gap PointToRound(Vec3 point, const Shape& round) {
    const Vec3 center = round.pose.position, axis = round.HalfAxis();
    const Gap gap = GapFromPoint(point, NearestOnSegment(center - axis, center + axis, point), kRight);
    // From the axis out to the skin: a point 2 from the axis of a capsule of radius 0.5 has a gap
    // of 1.5, and a point nearer than the radius gets a negative one.
    return {gap.distance - round.radius, gap.normal, gap.point + gap.normal * round.radius};
}

/// In the box's own frame.
Gap PointToBox(Vec3 point, Vec3 half) {
    const Vec3 nearest = Bounds{-half, half}.Nearest(point);
    if (!(nearest - point).IsZero()) return GapFromPoint(point, nearest, kUp);
    const Vec3 depth = half - Abs(point);
    // From inside, the way out is through the nearest face, and a tie goes to y first. In a box of
    // half size 1, the point (0.9, 0.2, 0) has depths 0.1, 0.8 and 1, so it leaves along +x with a
    // distance of -0.1.
    const int axis = depth.y <= depth.x && depth.y <= depth.z ? 1 : depth.x <= depth.z ? 0 : 2;
    Vec3 normal;
    normal[axis] = Sign(point[axis]);
    return {-depth[axis], normal, point + normal * depth[axis]};
}

// A triangle is a sheet without an inside, so the distance is not negative on either side of it.
Gap PointToTriangle(Vec3 point, const Vec3* corners) {
    const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
    Gap best{kInfinity, normal, corners[0]};
    bool above = !normal.IsZero();
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % 3];
        // Inside this edge, which then cannot be the nearest part. A triangle without area has a
        // zero normal, fails this for all three edges and is measured as its edges.
        if (Dot(Cross(to - from, point - from), normal) > 0) continue;
        above = false;
        const Gap gap = GapFromPoint(point, NearestOnSegment(from, to, point), normal);
        if (gap.distance < best.distance) best = gap;
    }
    if (!above) return best;
    const float height = Dot(point - corners[0], normal);
    // The normal is turned to the side that the point is on: a height of -0.2 gives a distance of
    // 0.2 and the reversed normal. A point in the plane keeps the normal of the corners' order.
    return {std::abs(height), normal * (height < -kNoLength ? -1.f : 1.f), point - normal * height};
}

/// The distance to a convex shape is convex along a segment, so its lowest point is where its slope changes sign.
template <class Measure>
Gap LowestAlong(Vec3 from, Vec3 to, Measure&& measure) {
    // Narrows the place down to 1/16384 of the segment, 0.06 mm on one a metre long.
    constexpr int kHalvings = 14;
    const Vec3 run = to - from;
    Gap low = measure(from);
    // The gap's normal is the way in which distance grows, so its dot product with `run` has the
    // sign of the slope. Where it does not fall at the start, the start is lowest. A sphere, whose
    // run is zero, ends here after one measurement.
    if (Dot(low.normal, run) >= 0) return low;
    Gap high = measure(to);
    if (Dot(high.normal, run) <= 0) return high;
    for (int i = 0; i < kHalvings; ++i) {
        const Vec3 middle = (from + to) / 2;
        const Gap gap = measure(middle);
        // Keeps the distance falling at `from` and not falling at `to`, so the lowest point stays
        // between them.
        const bool falling = Dot(gap.normal, run) < 0;
        (falling ? from : to) = middle;
        (falling ? low : high) = gap;
    }
    return low.distance < high.distance ? low : high;
}

/// Exact, which the general method is not beside very large boxes and triangles.
Gap RoundGap(const Shape& round, const Shape& other) {
    const Vec3 from = round.pose.position - round.HalfAxis(), to = round.pose.position + round.HalfAxis();
    Gap gap;
    if (other.kind == Kind::Box) {
        const Quat toBox = other.pose.rotation.Inverse();
        // The segment goes into the box's frame once, rather than each measured point. The turn
        // changes no distances, so the normal and point alone are taken back.
        gap = LowestAlong(toBox * (from - other.pose.position), toBox * (to - other.pose.position),
                          [&](Vec3 point) { return PointToBox(point, other.size); });
        gap = {gap.distance, other.pose.rotation * gap.normal, other.pose * gap.point};
    } else if (other.kind == Kind::Triangle) {
        gap = LowestAlong(from, to, [&](Vec3 point) { return PointToTriangle(point, other.corners); });
    } else {
        gap = LowestAlong(from, to, [&](Vec3 point) { return PointToRound(point, other); });
    }
    // The search ran on the bare axis. An axis 0.3 from a box, with a radius of 0.5, overlaps it
    // by 0.2; the normal and the point belong to the other shape and stay.
    gap.distance -= round.radius;
    return gap;
}

/// Shows any convex shape to Bullet's general distance method.
class ConvexView : public btConvexInternalShape {
public:
    // Holds a reference, so the shape must outlive the view. Bullet measures between the cores and
    // takes the margins off: a round shape is all margin around its axis, a box is drawn in by its
    // margin to keep its size, and a triangle or hull comes out thicker by `kThinnest`.
    explicit ConvexView(const Shape& shape) : shape(shape) {
        constexpr float kSkin = 0.01f;
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = shape.kind == Kind::Round ? shape.radius
                            : shape.kind == Kind::Box ? std::min(kSkin, shape.InnerRadius() / 2)
                                                      : kThinnest;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& towards) const override {
        const Vec3 way = FromBullet(towards);
        const Vec3 signs{Sign(way.x), Sign(way.y), Sign(way.z)};
        if (shape.kind == Kind::Round) return {0, signs.y * shape.halfLength, 0};
        if (shape.kind == Kind::Box) return ToBullet(signs * (shape.size - kOne * m_collisionMargin));
        // The corners are in the world, while Bullet expects them about the pose. That is enough
        // because `VisitConvexPieces` gives triangles a pose without rotation.
        if (shape.kind == Kind::Triangle) return ToBullet(Farthest({shape.corners, 3}, way) - shape.pose.position);
        // Scaling the direction ranks the unscaled vertices as scaling every vertex would, so just
        // the winner has to be scaled.
        return ToBullet(Farthest(shape.mesh->Vertices(), way * shape.size) * shape.size);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* ways, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(ways[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "ConvexView"; }

private:
    // `points` must not be empty, for the result is dereferenced unchecked.
    static Vec3 Farthest(std::span<const Vec3> points, Vec3 way) {
        return *std::ranges::max_element(points, {}, [&](Vec3 point) { return Dot(point, way); });
    }

    const Shape& shape;
};

/// Measured about the first shape's position, where floats are finest.
btDiscreteCollisionDetectorInterface::ClosestPointInput RelativeInput(const Shape& a, const Shape& b) {
    // Answers come back about the same origin, so callers add the first shape's position to the
    // points.
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ToBullet(Pose{{}, a.pose.rotation});
    input.m_transformB = ToBullet(Pose{b.pose.position - a.pose.position, b.pose.rotation});
    return input;
}

Gap GeneralGap(const Shape& a, const Shape& b) {
    const ConvexView viewA(a), viewB(b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btPointCollector found;
    btGjkPairDetector(&viewA, &viewB, &simplex, &penetration).getClosestPoints(RelativeInput(a, b), found, nullptr);
    // Without an answer the shapes count as just touching, with a push upwards.
    if (!found.m_hasResult) return {0, kUp, a.pose.position};
    return {found.m_distance, FromBullet(found.m_normalOnBInWorld), a.pose.position + FromBullet(found.m_pointInWorld)};
}

void CollectBoxTouches(const Shape& a, const Shape& b, std::vector<Gap>& touches) {
    struct Collector : btDiscreteCollisionDetectorInterface::Result {
        std::vector<Gap>* touches = nullptr;
        Vec3 origin;
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
            touches->push_back({distance, FromBullet(normal), origin + FromBullet(point)});
        }
    } collector;
    collector.touches = &touches;
    collector.origin = a.pose.position;
    const btBoxShape boxA(ToBullet(a.size)), boxB(ToBullet(b.size));
    btBoxBoxDetector(&boxA, &boxB).getClosestPoints(RelativeInput(a, b), collector, nullptr);
}

/// A capsule that lies on something needs a point under each cap.
void CollectCapTouches(const Shape& round, const Shape& other, const Gap& nearest, float margin,
                       std::vector<Gap>& touches) {
    constexpr float kSamePoint = 0.05f, kSameFace = 0.9f;
    for (const Vec3 offset : {round.HalfAxis(), -round.HalfAxis()}) {
        // Each cap is measured as a ball of its own. It adds a point if that is not the one
        // already found and its normal is within about 26 degrees of the first, so that it rests
        // on the same face. A capsule lying flat gains its other end; one standing upright gains
        // nothing.
        const Gap gap = MeasureGap(Shape::Round({round.pose.position + offset}, round.radius), other);
        if (gap.distance < margin && Distance(gap.point, nearest.point) > kSamePoint &&
            Dot(gap.normal, nearest.normal) > kSameFace)
            touches.push_back(gap);
    }
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    const Pose relative{a.pose.rotation.Inverse() * (b.pose.position - a.pose.position),
                        a.pose.rotation.Inverse() * b.pose.rotation};
    const Vec3 axesA[] = {kRight, kUp, kForward};
    const Vec3 axesB[] = {relative.rotation * kRight, relative.rotation * kUp, relative.rotation * kForward};
    // Two boxes are apart if their shadows on some axis are. The three face normals of each and
    // the nine cross products of their edges are enough to try. Parallel edges give an axis of
    // about zero length, where both sides vanish and `kNoLength` keeps rounding from parting the
    // boxes.
    const auto separates = [&](Vec3 axis) {
        const Vec3 alongB{Dot(axis, axesB[0]), Dot(axis, axesB[1]), Dot(axis, axesB[2])};
        const float reach = Dot(Abs(axis), a.size) + Dot(Abs(alongB), b.size);
        return std::abs(Dot(axis, relative.position)) > reach + kNoLength;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (const Vec3 axisB : axesB)
            if (separates(Cross(axesA[i], axisB))) return false;
    }
    return true;
}

}  // namespace

Shape Shape::Round(const Pose& pose, float radius, float halfLength) {
    return {.kind = Kind::Round, .pose = pose, .radius = std::max(radius, 0.f), .halfLength = halfLength};
}

Shape Shape::Capsule(Vec3 capA, Vec3 capB, float radius) {
    // Ends that coincide give no direction to turn to, and make a sphere.
    const Quat rotation = (capB - capA).IsZero() ? Quat{} : Quat::Between(kUp, capB - capA);
    return Round({(capA + capB) / 2, rotation}, radius, Distance(capA, capB) / 2);
}

Shape Shape::Box(const Pose& pose, Vec3 halfSize) {
    // Takes mirrored sizes, and gives a flat box some thickness: a half size of 0 becomes 0.001.
    return {.kind = Kind::Box, .pose = pose, .size = Max(Abs(halfSize), kOne * kThinnest)};
}

Bounds Shape::LocalBounds() const {
    if (kind == Kind::Round) return Bounds::Around({}, {0, 2 * halfLength, 0}).Grown(radius);
    if (kind == Kind::Box) return {-size, size};
    if (kind != Kind::Triangle) return Scaled(mesh->LocalBounds(), size);
    Bounds bounds = Bounds::Empty();
    for (int i = 0; i < 3; ++i) bounds.Include(corners[i] - pose.position);
    return bounds;
}

Bounds Shape::WorldBounds() const {
    // Grown from the axis, since turning the local box would make the bounds of a ball change with
    // its rotation, up to 1.41 times its radius at 45 degrees about one axis.
    if (kind == Kind::Round) return Bounds::Around(pose.position, Abs(HalfAxis()) * 2).Grown(radius);
    return Placed(LocalBounds(), pose);
}

float Shape::InnerRadius() const {
    if (kind == Kind::Round) return radius;
    const Vec3 half = LocalBounds().HalfSize();
    // A hull or mesh need not fill its bounds, so half of the least half size is taken.
    return std::min({half.x, half.y, half.z}) * (kind == Kind::Box ? 1 : 0.5f);
}

void VisitConvexPieces(const Shape& shape, const Bounds& region, const std::function<void(const Shape&)>& visit) {
    if (shape.kind != Kind::Mesh) return visit(shape);
    // `region` goes from the world into the mesh's own unscaled frame, so no component of the
    // scale may be zero.
    const Vec3 shrink{1 / shape.size.x, 1 / shape.size.y, 1 / shape.size.z};
    shape.mesh->VisitTriangles(Scaled(Placed(region, shape.pose.Inverse()), shrink), [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 corners[] = {shape.pose * (a * shape.size), shape.pose * (b * shape.size),
                                shape.pose * (c * shape.size)};
        const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3;
        // The piece points at `corners` on this stack frame, so `visit` must not keep it. The
        // middle becomes its position, about which `ConvexView` gives its corners.
        visit({.kind = Kind::Triangle, .pose = {middle}, .corners = corners});
    });
}

Gap MeasureGap(const Shape& a, const Shape& b) {
    if (a.kind == Kind::Round && b.kind != Kind::Hull) return RoundGap(a, b);
    // `RoundGap` wants the round shape first, so the pair is swapped and the answer turned back.
    if (b.kind == Kind::Round && a.kind != Kind::Hull) return RoundGap(b, a).Reversed();
    return GeneralGap(a, b);
}

void CollectTouches(const Shape& a, const Shape& b, float margin, std::vector<Gap>& touches) {
    if (a.kind == Kind::Box && b.kind == Kind::Box) return CollectBoxTouches(a, b, touches);
    if (a.kind == Kind::Mesh && b.kind == Kind::Mesh) return;
    // Brings a mesh to second place and a round shape to first, where its caps get their points.
    // The swapped pair does not meet this condition again, so the call recurses once.
    if (a.kind == Kind::Mesh || (b.kind == Kind::Round && a.kind != Kind::Round)) {
        const size_t first = touches.size();
        CollectTouches(b, a, margin, touches);
        // Starts at `first`, because earlier entries came from other pairs and already face the
        // right way.
        for (size_t i = first; i < touches.size(); ++i) touches[i] = touches[i].Reversed();
        return;
    }
    const auto collect = [&](const Shape& piece) {
        const Gap gap = MeasureGap(a, piece);
        if (gap.distance >= margin) return;
        touches.push_back(gap);
        if (a.halfLength > 0) CollectCapTouches(a, piece, gap, margin, touches);
    };
    if (b.kind == Kind::Mesh)
        VisitConvexPieces(b, a.WorldBounds().Grown(margin), collect);
    else
        collect(b);
}

Vec3 NearestPoint(const Shape& shape, Vec3 point) {
    if (shape.kind == Shape::Kind::Mesh) return shape.WorldBounds().Nearest(point);
    // A ball of no radius stands for the point.
    const Gap gap = MeasureGap(Shape::Round({point}, 0), shape);
    return gap.distance > 0 ? gap.point : point;
}

bool Overlap(const Shape& a, const Shape& b) {
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    // Two meshes never overlap, and a single one goes second. Its triangles are sheets, so a shape
    // wholly within a closed mesh that reaches none of them does not overlap it.
    if (a.kind == Kind::Mesh) return b.kind != Kind::Mesh && Overlap(b, a);
    if (b.kind != Kind::Mesh) return MeasureGap(a, b).distance <= 0;
    bool found = false;
    // The visit cannot be stopped early, so once one piece overlaps the rest skip the test.
    VisitConvexPieces(b, a.WorldBounds(), [&](const Shape& piece) { found = found || Overlap(a, piece); });
    return found;
}

}  // namespace Engine::Dynamics
