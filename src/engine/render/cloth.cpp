/*
 * Moves a sheet as knots, one for each vertex, joined by threads along the triangle edges. Each
 * late frame runs zero to two fixed steps: `Fall` moves the knots by their last displacement,
 * gravity and air, then `Tighten` restores lengths and pushes knots out of obstacles. `FollowPins`
 * and `Show` then write the result into the cloth's own copy of the mesh. `Weave` must have filled
 * the knots first, and does so after enabling or a teleport.
 */
#include "engine/render/cloth.h"

#include <algorithm>
#include <set>

#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
/// The sheet moves in steps of this length, so that it hangs and streams alike at any frame rate.
constexpr float kStepSeconds = 1.f / 60;
/// A frame moves it by two steps at most.
constexpr float kLongestFrame = 2 * kStepSeconds;
// Added before cutting to whole steps, so that a frame a hair short of 1/60 s still counts as one.
constexpr float kRounding = 1e-4f;
constexpr float kTeleportMetres = 4;
/// The air acts as if the object went no faster, in m/s; the rest of its motion simply carries the sheet.
constexpr float kFastestFelt = 9;
// Correcting one thread disturbs its neighbours, so several passes are needed to settle; more make
// a stiffer sheet.
constexpr int kTighteningPasses = 4;

}  // namespace

// Empty knots make the next `OnLateFrame` weave anew.
void Cloth::OnEnable() { knots.clear(); }

void Cloth::OnDisable() {
    if (const Ref<MeshView> view = Get<MeshView>(); view && modelled) view->mesh = modelled;
}

void Cloth::OnLateFrame() {
    if (Clock::Delta() <= 0) return;
    const bool restart = knots.empty() || Distance(lastPosition, Object().Position()) > kTeleportMetres;
    if (restart && !Weave()) return;
    // Time beyond two steps is dropped: after a frame of 0.1 s the sheet moves by 1/30 s.
    owed = std::min(owed + Clock::Delta(), kLongestFrame);
    const int steps = static_cast<int>((owed + kRounding) / kStepSeconds);
    owed -= static_cast<float>(steps) * kStepSeconds;
    // The object went evenly through the frame, so each of its steps feels a like share of the way.
    const Vec3 from = lastPosition, to = Object().Position();
    // Two steps feel the object at the halfway point and then at the end. Without a step
    // `lastPosition` stays, so the next step feels the whole way since.
    for (int step = 1; step <= steps; ++step) {
        Fall(kStepSeconds, Mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        for (int pass = 0; pass < kTighteningPasses; ++pass) Tighten();
    }
    // Also needed in frames without a step, or the pinned edge would trail the object.
    FollowPins();
    Show();
}

void Cloth::FollowPins() {
    for (std::size_t i = 0; i < knots.size(); ++i)
        if (knots[i].pinned) knots[i].position = Object().ToWorld(modelled->vertices[i].position);
}

bool Cloth::Weave() {
    const Ref<MeshView> view = Get<MeshView>();
    if (!view || !view->mesh) return false;
    // Kept from the first weaving only: on a restart after a teleport the view holds the deformed
    // copy.
    if (!modelled) modelled = view->mesh;
    view->mesh = *shown = std::make_shared<Mesh>(*modelled);

    knots.clear();
    for (const Vertex& vertex : modelled->vertices) {
        const Vec3 world = Object().ToWorld(vertex.position);
        // Equal positions mean that the knot starts at rest.
        knots.push_back({world, world, vertex.position.y >= pinnedAbove});
    }
    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    const std::vector<std::uint32_t>& indices = modelled->indices;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // The third corner links back to the first. Sorting each pair lets the set drop shared
        // edges: triangles 0 1 2 and 2 1 3 give 1-2 once.
        edges.insert(std::minmax(indices[i], indices.at(i % 3 == 2 ? i - 2 : i + 1)));
    }
    threads.clear();
    // Measured in world space, so the object's scale is included as it was when woven.
    for (const auto& [a, b] : edges) threads.push_back({a, b, Distance(knots.at(a).position, knots.at(b).position)});
    lastPosition = Object().Position();
    lastSeconds = kStepSeconds;
    owed = 0;
    return true;
}

void Cloth::Fall(float seconds, Vec3 at) {
    constexpr float kGustRadiansPerSecond = 13, kGustRadiansPerKnot = 0.9f;
    const Vec3 moved = at - std::exchange(lastPosition, at), behindNow = at - Object().Position();
    // At 12 m/s a step of 1/60 s covers 0.2 m: 0.15 is felt and 0.05 carried.
    const Vec3 felt = LimitLength(moved, kFastestFelt * seconds), carried = moved - felt;
    const Vec3 gust = (Object().Forward() + kUp) * (felt.Length() * flutter * airDrag * seconds);
    // Speed is stored as a displacement, so it is rescaled to this step's length and then damped:
    // a drag of 3 at 1/60 s keeps 1 / 1.05 of it.
    const float kept = seconds / std::exchange(lastSeconds, seconds) / (1 + airDrag * seconds);
    for (std::size_t i = 0; i < knots.size(); ++i) {
        Knot& knot = knots[i];
        if (knot.pinned) {
            knot.position = Object().ToWorld(modelled->vertices[i].position) + behindNow;
            continue;
        }
        const float phase = Clock::Now() * kGustRadiansPerSecond + static_cast<float>(i) * kGustRadiansPerKnot;
        const Vec3 step = (knot.position - knot.previous) * kept + kGravity * Square(seconds) + gust * std::sin(phase);
        // Shifting both positions by `carried` keeps it out of the displacement that the next step
        // reads as speed.
        knot.previous = knot.position + carried;
        knot.position = knot.previous + step;
    }
}

void Cloth::Tighten() {
    for (const Thread& thread : threads) {
        Knot &a = knots[thread.a], &b = knots[thread.b];
        const Vec3 span = b.position - a.position;
        // Two free ends share the correction; beside a pinned end the free one takes it all. A
        // thread of length 1 stretched to 1.2 moves each free end by 0.1, and one that is too
        // short pushes them apart.
        const Vec3 excess = (span - span.Normalized() * thread.length) * (a.pinned || b.pinned ? 1 : 0.5f);
        if (!a.pinned) a.position += excess;
        if (!b.pinned) b.position -= excess;
    }
    // Comes after the threads, so each pass ends with the free knots pushed out of the obstacles.
    for (const Obstacle& obstacle : obstacles) {
        if (!obstacle.center) continue;
        const Vec3 center = obstacle.center->Position();
        for (Knot& knot : knots) {
            const Vec3 offset = knot.position - center;
            if (knot.pinned || offset.LengthSquared() >= Square(obstacle.radius)) continue;
            knot.position = center + offset.Normalized() * obstacle.radius;
        }
    }
}

void Cloth::Show() {
    Mesh& mesh = **shown;
    for (std::size_t i = 0; i < knots.size(); ++i) mesh.vertices[i].position = Object().ToLocal(knots[i].position);
    mesh.ComputeNormals();
}

}  // namespace Engine
