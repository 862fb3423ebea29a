/*
 * Answers casts and overlap tests against the world's fixtures. The trees offer candidates from
 * the groups that the filter allows, and an exact test on each shape then decides. `Prepare` must
 * come before a cast, as it changes the direction and reach that the rest uses. Results are
 * ordered by distance or serial, so they do not hang on the order in which the trees are walked.
 */
#include "engine/physics/detail/world.h"

namespace Engine::Dynamics {
namespace {

constexpr float kLongestCast = 10'000;

uint64_t GroupsOf(const Physics::Filter& filter) {
    return SolidsOn(filter.layers) | (filter.triggers ? TriggersOn(filter.layers) : 0);
}

// A fixture without a body is never skipped, even when the filter names no body.
bool IsSkipped(const Fixture& fixture, const Physics::Filter& filter) {
    return fixture.rigid && filter.skippedBody == &fixture.rigid->body;
}

struct Found {
    const Fixture* fixture = nullptr;
    Impact impact{};

    /// Ties go to the older collider, whatever the shape of the trees.
    bool operator<(const Found& other) const {
        return std::pair(impact.distance, fixture->serial) < std::pair(other.impact.distance, other.fixture->serial);
    }
    CastHit Hit() const { return {fixture->collider, impact.point, impact.normal, impact.distance}; }
};

std::optional<Found> Try(const Shape& moving, Vec3 direction, float reach, const Fixture& fixture,
                         const Physics::Filter& filter) {
    if (IsSkipped(fixture, filter)) return {};
    // A round shape with neither radius nor length is a point, so its cast is a plain ray.
    const bool isRay = moving.kind == Shape::Kind::Round && moving.radius == 0 && moving.halfLength == 0;
    const auto impact = isRay ? CastRay({moving.pose.position, direction}, reach, fixture.shape)
                              : CastShape(moving, direction, reach, fixture.shape);
    return impact ? std::optional(Found{&fixture, *impact}) : std::nullopt;
}

/// Normalises the direction and bounds the reach. False if there is nothing to cast.
bool Prepare(const Shape& moving, Vec3& direction, float& reach) {
    direction = direction.Normalized();
    // An endless reach becomes `kLongestCast`, while a NaN passes through and then fails the test
    // `reach > 0`.
    reach = std::min(reach, kLongestCast);
    return !direction.IsZero() && direction.IsFinite() && moving.pose.position.IsFinite() && reach > 0;
}

}  // namespace

std::vector<CastHit> World::CastAll(const Shape& moving, Vec3 direction, float reach,
                                    const Physics::Filter& filter) const {
    if (!Prepare(moving, direction, reach)) return {};
    std::vector<Found> all;
    VisitAlong(moving, direction, reach, GroupsOf(filter), [&](const Fixture& fixture) {
        if (const auto found = Try(moving, direction, reach, fixture, filter)) all.push_back(*found);
    });
    std::sort(all.begin(), all.end());
    std::vector<CastHit> hits;
    hits.reserve(all.size());
    for (const Found& found : all) hits.push_back(found.Hit());
    return hits;
}

std::optional<CastHit> World::CastFirst(const Shape& moving, Vec3 direction, float reach,
                                        const Physics::Filter& filter) const {
    if (!Prepare(moving, direction, reach)) return {};
    std::optional<Found> first;
    VisitAlong(moving, direction, reach, GroupsOf(filter), [&](const Fixture& fixture) {
        const auto found = Try(moving, direction, reach, fixture, filter);
        // At equal distance the lower serial wins: a hit at 3 with serial 4 replaces one at 3 with
        // serial 9. Each hit taken also shortens `reach`, so later fixtures are tried no further
        // than the nearest so far.
        if (!found || (first && *first < *found)) return;
        first = found;
        reach = found->impact.distance;
    });
    return first ? std::optional(first->Hit()) : std::nullopt;
}

std::vector<const Fixture*> World::Overlapping(const Shape& shape, const Physics::Filter& filter) const {
    std::vector<const Fixture*> found;
    VisitIn(shape.WorldBounds(), GroupsOf(filter), [&](const Fixture& fixture) {
        // The bounds only pick candidates; a shape may lie in the box without touching, so
        // `Overlap` has the last word.
        if (!IsSkipped(fixture, filter) && Overlap(shape, fixture.shape)) found.push_back(&fixture);
    });
    std::ranges::sort(found, {}, &Fixture::serial);
    return found;
}

}  // namespace Engine::Dynamics
