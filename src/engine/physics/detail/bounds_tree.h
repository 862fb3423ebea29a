#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"

namespace Engine::Dynamics {

struct Fixture;

/// The stretch of a ray that lies inside a box; empty when `enter` is beyond `leave`.
struct RaySpan {
    float enter, leave;
};

/// A ray prepared for many box tests.
class RaySlabs {
public:
    explicit RaySlabs(const Ray& ray) : origin(ray.origin) {
        constexpr float kParallel = 1e-20f;
        for (int axis = 0; axis < 3; ++axis)
            inverse[axis] = 1 / (std::abs(ray.direction[axis]) < kParallel ? kParallel : ray.direction[axis]);
    }

    RaySpan Through(const Bounds& box) const {
        const Vec3 a = (box.min - origin) * inverse, b = (box.max - origin) * inverse;
        const Vec3 low = Min(a, b), high = Max(a, b);
        return {std::max({low.x, low.y, low.z}), std::min({high.x, high.y, high.z})};
    }

private:
    Vec3 origin, inverse;
};

/// A balanced tree of boxes. Every leaf has group bits, and a search enters only branches that hold a wanted group.
/// Visitors must not change the tree.
class BoundsTree {
public:
    static constexpr int kNone = -1;
    static constexpr int kMaxHeight = 128;  ///< What a walk's list of branches still to enter has room for.

    /// A leaf of a `kin` other than 0 can be passed over by a search for others (see `Search`).
    int Insert(const Bounds& bounds, uint64_t groups, Fixture* fixture, int kin = 0);
    void Remove(int leaf);
    const Bounds& BoundsOf(int leaf) const { return nodes[leaf].bounds; }

    /// Leaves of `skippedKin`, if that is not 0, are not visited.
    template <class Visit>
    void Search(const Bounds& region, uint64_t groups, Visit&& visit, int skippedKin = 0) const {
        Walk(
            groups, [&](const Bounds& bounds) { return bounds.Overlaps(region); },
            [&](const Bounds&, Fixture& fixture) { visit(fixture); }, skippedKin);
    }

    /// Visits what a box of `halfSize` meets along the ray. The visitor may shorten `reach` as it goes.
    template <class Visit>
    void SearchAlong(const Ray& ray, Vec3 halfSize, const float& reach, uint64_t groups, Visit&& visit) const {
        SearchLeavesAlong(ray, halfSize, reach, groups, [&](const Bounds&, Fixture& fixture) { visit(fixture); });
    }

    // As those, but the visitor is also given the leaf's box.

    template <class Visit>
    void SearchLeaves(const Bounds& region, uint64_t groups, Visit&& visit) const {
        Walk(groups, [&](const Bounds& bounds) { return bounds.Overlaps(region); }, visit);
    }

    /// Nearer branches are entered first, so that a visitor that shortens `reach` passes over more of the farther
    /// ones; what it is given is the same in any order.
    template <class Visit>
    void SearchLeavesAlong(const Ray& ray, Vec3 halfSize, const float& reach, uint64_t groups, Visit&& visit) const {
        struct Pending {
            int node;
            float enter;  ///< Where the ray enters the node's box, grown by `halfSize`.
        };
        const RaySlabs slabs(ray);
        const auto consider = [&](int index) -> std::optional<Pending> {
            const Node& node = nodes[index];
            if (!(node.groups & groups)) return {};
            const RaySpan span = slabs.Through({node.bounds.min - halfSize, node.bounds.max + halfSize});
            const float enter = std::max(span.enter, 0.f);
            if (!(enter <= std::min(span.leave, reach))) return {};
            return Pending{index, enter};
        };
        Pending pending[kMaxHeight];
        int count = 0;
        if (root != kNone)
            if (const auto first = consider(root)) pending[count++] = *first;
        while (count > 0) {
            const Pending next = pending[--count];
            if (!(next.enter <= reach)) continue;  // The visitor has shortened it since.
            const Node& node = nodes[next.node];
            if (node.fixture) {
                visit(node.bounds, *node.fixture);
                continue;
            }
            auto near = consider(node.children[0]), far = consider(node.children[1]);
            if (near && far && far->enter < near->enter) std::swap(near, far);
            if (far) pending[count++] = *far;
            if (near) pending[count++] = *near;
        }
    }

private:
    /// A cache line each: a walk reads a node's box, groups and children together, and a node that straddled two lines
    /// would cost two fetches.
    struct alignas(64) Node {
        Bounds bounds;
        uint64_t groups = 0;
        Fixture* fixture = nullptr;  ///< Set on leaves only.
        int parent = kNone;
        int children[2] = {kNone, kNone};
        int height = 0;
        int kin = 0;  ///< Of a leaf.
    };

    template <class Test, class Visit>
    void Walk(uint64_t groups, Test&& test, Visit&& visit, int skippedKin = 0) const {
        int pending[kMaxHeight];
        int count = 0;
        if (root != kNone) pending[count++] = root;
        while (count > 0) {
            const Node& node = nodes[pending[--count]];
            if (!(node.groups & groups) || !test(node.bounds)) continue;
            if (node.fixture) {
                if (skippedKin == 0 || node.kin != skippedKin) visit(node.bounds, *node.fixture);
                continue;
            }
            pending[count++] = node.children[0];
            pending[count++] = node.children[1];
        }
    }

    int Allocate();
    int CheapestSibling(const Bounds& bounds) const;
    void Replace(int child, int replacement);
    void Refit(int index);
    void Tighten(int index);
    int Balance(int index);
    void RepairUpwards(int index);
    void ShrinkUpwards(int index);

    std::vector<Node> nodes;
    std::vector<int> freeNodes;
    int root = kNone;
};

}  // namespace Engine::Dynamics
