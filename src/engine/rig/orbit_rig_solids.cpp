#include <array>
#include <queue>

#include "engine/kernel.h"
#include "engine/math/half_spaces.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/drawn_shape.h"
#include "engine/render/view.h"
#include "engine/rig/close_up_fade.h"
#include "engine/rig/orbit_rig.h"

// How the orbit rig keeps its camera out of the solids about it: the walls, the posts and fixtures, and the followed
// object's own body and drawn parts.

namespace Engine {
namespace {

/// The walls are first looked for from this share of the way up from the followed object's origin to the aim point,
/// within its body.
constexpr float kBodyMiddle = 0.5f;

/// The planes of the sides of `solid`, moved out by `margin` and facing out: a ball of that radius about a point in
/// front of any one of them keeps out of it. A box's own sides; for other shapes, those of their bounds. Both where the
/// searches find it.
std::array<Plane, 6> SidesOf(const Collider& solid, float margin) {
    const Bounds bounds = Physics::WorldBounds(solid);
    Vec3 center = bounds.Center(), half = bounds.HalfSize();
    Quat rotation;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&solid)) {
        const Physics::PlacedBox placed = Physics::Placed(*box);
        std::tie(center, half, rotation) = std::tuple(placed.pose.position, placed.halfSize, placed.pose.rotation);
    }
    std::array<Plane, 6> sides;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 along;
        along[axis] = 1;
        for (const float sign : {-1.f, 1.f}) {
            const Vec3 out = rotation * along * sign;
            sides[2 * axis + (sign > 0)] = Plane::Through(center + out * (half[axis] + margin), out);
        }
    }
    return sides;
}

/// Large in two directions, as a roof or a screen is and a post or a rail is not.
bool IsBroad(const Collider& collider) {
    constexpr float kBroadMetres = 1.2f;
    const Vec3 size = collider.WorldBounds().HalfSize() * 2;
    return (size.x > kBroadMetres) + (size.y > kBroadMetres) + (size.z > kBroadMetres) >= 2;
}

}  // namespace

std::vector<Ref<Collider>> OrbitRig::PostsAt(Vec3 point) const {
    std::vector<Ref<Collider>> posts = Physics::InSphere(point, wallClearance, Walls(fixtureLayers));
    std::erase_if(posts, [](const Ref<Collider>& post) { return IsBroad(*post); });
    return posts;
}

Vec3 OrbitRig::AroundPosts(Vec3 from, Vec3 position) const {
    const auto posts = [&](Vec3 point) { return PostsAt(point); };
    // Level, so that the camera slides round a post as the way past it turns, rather than over it.
    const Vec3 around = Clear(from, PushedOut(position, true, posts));
    if (PostsAt(around).empty()) return around;
    // A wall shuts the way round, as a car stopped along a low wall does: over the top of it instead.
    const Vec3 over = Clear(from, PushedOut(position, false, posts));
    return PostsAt(over).empty() ? over : around;
}

Plane OrbitRig::OutsideOf(const Collider& solid, Vec3 position, bool level) const {
    constexpr float kFarMetres = 10;
    const auto flatten = [&](Vec3 v) { return level ? v.Flat() : v; };
    // Where the searches that found it see it: on a moving body, where its last step left it, ahead of what is shown.
    Vec3 nearest = Physics::NearestPoint(solid, position);
    Vec3 away = flatten(position - nearest);
    if (away.LengthSquared() < Square(kNoLength)) {
        // Inside it: out across its thinnest way, on the side nearer the followed object. A rail or a low wall is
        // left across rather than along.
        const Bounds bounds = Physics::WorldBounds(solid);
        int thinnest = 0;
        for (const int axis : {1, 2})
            if ((!level || axis != 1) && bounds.Size()[axis] < bounds.Size()[thinnest]) thinnest = axis;
        away = {};
        away[thinnest] = closeUp[thinnest] < bounds.Center()[thinnest] ? -1 : 1;
        nearest = Physics::NearestPoint(solid, position + away * kFarMetres);
    }
    away = away.Normalized();
    return Plane::Through(nearest + away * (wallClearance + kSkinMetres), away);
}

Vec3 OrbitRig::PushedOut(Vec3 position, bool level,
                         const std::function<std::vector<Ref<Collider>>(Vec3)>& reached) const {
    // Each plane is that of a solid as the ball first met it. A move out of those met so far may reach into others, as
    // round a corner: they are met in turn, a few times over at most.
    constexpr int kMostRounds = 3;
    std::vector<Ref<Collider>> met;
    std::vector<Plane> outside;
    Vec3 moved = position;
    for (int round = 0; round < kMostRounds; ++round) {
        bool more = false;
        for (const Ref<Collider>& solid : reached(moved)) {
            if (Has(met, solid)) continue;
            met.push_back(solid);
            outside.push_back(OutsideOf(*solid, moved, level));
            more = true;
        }
        if (!more) break;
        moved = NearestInFront(position, outside);
    }
    return moved;
}

Vec3 OrbitRig::Start(Vec3 aim) const {
    // The followed object's body keeps walls at a distance, unless it is pressed into one, as a climber may be.
    const Vec3 middle = Mix(follow->Position(), aim, kBodyMiddle);
    const auto walls = [&](Vec3 point) { return WallsAt(point); };
    const Vec3 outOfWalls = PushedOut(middle, false, walls);
    // A close-up left behind by a teleport lies nowhere near him.
    const bool nearCloseUp = (closeUp - aim).LengthSquared() < Square(kTeleportMetres);
    const auto clear = [&](Vec3 start) { return WallsAt(start).empty(); };
    for (const Vec3 start : {middle, aim})
        if (clear(start)) return start;
    // Pressed into a wall, as a climber may be, it is pushed out of that before the last close-up is tried: each leg
    // builds on its start, and a close-up that lies against a wall, from which the way to the aim point runs a hair
    // into it, would have the rise and the shoulder stacked on it again in each frame.
    const bool pressed = std::ranges::none_of(
        WallsAt(middle), [&](const Ref<Collider>& wall) { return Physics::NearestPoint(*wall, middle) == middle; });
    if (pressed && clear(outOfWalls)) return outOfWalls;
    // Within a wall, as a ragdoll's limbs may pass into a building, or into the seam of two, or as a teleport may put
    // him, a push across its thinnest way may lead into the ground, into the next building or far over the roof: the
    // nearest way out of it and of those joined to it instead. It goes by where he is alone, so that it stays put while
    // he does, where a start from the last close-up would climb the front.
    if (const std::optional<Vec3> out = OutOfAll(middle, kTeleportMetres, walls)) return *out;
    if (nearCloseUp && clear(closeUp)) return closeUp;
    // With no way out near him: the way out that the camera stands on, from the close-up that rests against the wall,
    // rather than out through the floor or the far side of it.
    if (const Vec3 outside = PushedOut(closeUp, false, walls); nearCloseUp && clear(outside)) return outside;
    // Buried in something that lies on him, from which no cast would see it.
    const Vec3 over = OverTheTop(aim);
    return clear(over) ? over : outOfWalls;
}

std::optional<Vec3> OrbitRig::OutOfAll(Vec3 position, float reach,
                                       const std::function<std::vector<Ref<Collider>>(Vec3)>& reached) const {
    // Each way out keeps in front of one side of each solid met on the way, and over the floor that the followed
    // object stands on; where it leads into another solid, that one's sides are tried in turn. More sides never bring a
    // way nearer, so the nearest way that meets no more solids is the nearest point out of them all.
    constexpr int kMostWays = 96;
    struct Way {
        Vec3 at;
        float distance = 0;
        std::vector<Plane> sides;
        std::vector<Ref<Collider>> met;
    };
    const auto further = [](const Way& a, const Way& b) { return a.distance > b.distance; };
    std::priority_queue<Way, std::vector<Way>, decltype(further)> ways(further);
    const auto add = [&](Way way) {
        way.at = NearestInFront(position, way.sides);
        way.distance = Distance(position, way.at);
        // Sides that face one another closer than the ball leave no way between them.
        const bool inFront = std::ranges::all_of(
            way.sides, [&](const Plane& side) { return side.DistanceTo(way.at) > -kSkinMetres / 2; });
        if (inFront && way.distance <= reach) ways.push(std::move(way));
    };
    add({.sides = {Plane::Through(follow->Position(), kUp)}});
    for (int tried = 0; tried < kMostWays && !ways.empty(); ++tried) {
        const Way way = ways.top();
        ways.pop();
        std::vector<Ref<Collider>> solids = reached(way.at);
        std::erase_if(solids, [&](const Ref<Collider>& solid) { return Has(way.met, solid); });
        if (solids.empty()) return way.at;
        for (const Plane& side : SidesOf(*solids.front(), wallClearance + kSkinMetres)) {
            Way next = way;
            next.sides.push_back(side);
            next.met.push_back(solids.front());
            add(std::move(next));
        }
    }
    return std::nullopt;
}

std::vector<Ref<Collider>> OrbitRig::WallsAt(Vec3 point) const {
    std::vector<Ref<Collider>> walls = Physics::InSphere(point, wallClearance, Walls(wallLayers));
    for (Ref<Collider>& fixture : Physics::InSphere(point, wallClearance, Walls(fixtureLayers)))
        if (IsBroad(*fixture)) walls.push_back(std::move(fixture));
    return walls;
}

Vec3 OrbitRig::OverTheTop(Vec3 aim) const {
    // As high as a van that may have landed on him, and some.
    constexpr float kHighestPile = 4;
    const float reach = kHighestPile * follow->WorldScale().y;
    const Vec3 above = aim + kUp * reach;
    const auto top = Physics::CastSphere(above, wallClearance, -kUp, reach, Walls(wallLayers));
    return top ? above - kUp * std::max(top->distance - kSkinMetres, 0.f) : above;
}

std::optional<CastHit> OrbitRig::FirstWall(Vec3 from, Vec3 to) const {
    const float distance = Distance(from, to);
    if (distance < kNoLength) return std::nullopt;
    std::optional<CastHit> first = Physics::CastSphere(from, wallClearance, to - from, distance, Walls(wallLayers));
    const float reach = first ? first->distance : distance;
    for (const CastHit& hit : Physics::CastSphereAll(from, wallClearance, to - from, reach, Walls(fixtureLayers))) {
        if (!IsBroad(*hit.collider)) continue;
        // A ball that starts against one, as where the last leg stopped, may leave it but not go on into it.
        const bool into = hit.distance > 0 || Dot(to - from, Physics::NearestPoint(*hit.collider, from) - from) > 0;
        if (into && (!first || hit.distance < first->distance)) first = hit;
    }
    return first;
}

float OrbitRig::Room(Vec3 from, Vec3 to) const {
    const float distance = Distance(from, to);
    if (distance < kNoLength) return 0;
    const std::optional<CastHit> wall = FirstWall(from, to);
    return wall ? wall->distance : distance;
}

Physics::Filter OrbitRig::Walls(LayerMask layers) const { return Physics::Solids(layers).Except(ownBody); }

Vec3 OrbitRig::Clear(Vec3 from, Vec3 to) const {
    const float distance = Distance(from, to);
    return distance < kNoLength ? to : Mix(from, to, Room(from, to) / distance);
}

Vec3 OrbitRig::KeptClear(Vec3 position) const {
    if ((wallLayers | fixtureLayers) == 0 || !follow) return position;
    // By way of the rig's own shot, which sees the followed object: a blend from another rig's shot may come in past
    // what the close-up stands against, as the side of a vehicle that he has just got out of. Only from a shot clear of
    // the walls, though, since a cast that starts within reach of one would not see it.
    const Vec3 shown = Clear(closeUp, shot.pose.position);
    return ClearFrom(WallsAt(shown).empty() ? shown : closeUp, position);
}

Vec3 OrbitRig::ClearFrom(Vec3 from, Vec3 position) const {
    const Vec3 solid = KeptOffPosts(OutOfSolids(from, position));
    if (!ownBody) return solid;
    // The drawn parts are kept off last, and only where that leaves the camera out of the solids. Where it does not,
    // as in a gap between a wall and a body that stands out of its colliders toward it, the camera comes in on its
    // way from `from` until it is clear of both.
    const std::vector<Ref<MeshView>>& parts = OwnDrawnParts();
    const Vec3 off = OffOwnDrawn(solid, parts);
    if (OwnOrWallsAt(off).empty()) return off;
    return InOffOwnDrawn(from, solid, parts).value_or(solid);
}

const std::vector<Ref<MeshView>>& OrbitRig::OwnDrawnParts() const {
    const int64_t frame = Clock::FrameNumber();
    if (ownDrawn.frame == frame && ownDrawn.of == ownBody) {
        // A part destroyed since it was looked for is out of it at once.
        std::erase_if(ownDrawn.parts, [](const Ref<MeshView>& part) { return !part || !part->IsShown(); });
        return ownDrawn.parts;
    }
    ownDrawn = {ownBody->Object().GetAllBelow<MeshView>(), ownBody, frame};
    std::erase_if(ownDrawn.parts, [&](const Ref<MeshView>& part) {
        // What thins out as the camera comes close, as a rotor's blades that sweep by, is left to do so.
        return dynamic_cast<const SkinnedView*>(part.Ptr()) || !part->IsShown() ||
               !InMask(wallLayers, part->Object().Layer()) || part->Object().GetAbove<CloseUpFaded>();
    });
    return ownDrawn.parts;
}

std::optional<DrawnPoint> OrbitRig::NearestOwnDrawn(Vec3 position, const std::vector<Ref<MeshView>>& parts) const {
    std::optional<DrawnPoint> nearest;
    for (const Ref<MeshView>& part : parts)
        if (const auto on = DrawnNearest(*part, position, nearest ? Distance(position, nearest->point) : DrawnKeep()))
            nearest = on;
    return nearest;
}

float OrbitRig::ClearanceAt(Vec3 eye) const {
    if (!ownBody || (wallLayers | fixtureLayers) == 0) return wallClearance;
    const std::optional<DrawnPoint> nearest = NearestOwnDrawn(eye, OwnDrawnParts());
    return nearest ? std::min(wallClearance, Distance(eye, nearest->point)) : wallClearance;
}

float OrbitRig::DrawnKeep() const { return wallClearance + kSkinMetres; }

Vec3 OrbitRig::OffOwnDrawn(Vec3 position, const std::vector<Ref<MeshView>>& parts) const {
    // Off one part may be onto another: a few times over at most.
    constexpr int kMostRounds = 3;
    const float keep = DrawnKeep();
    Vec3 moved = position;
    for (int round = 0; round < kMostRounds; ++round) {
        const std::optional<DrawnPoint> nearest = NearestOwnDrawn(moved, parts);
        if (!nearest) break;
        // From behind what it draws, as from within a boom, out across the face that it lies behind.
        const Vec3 away = moved - nearest->point;
        const bool behind = Dot(away, nearest->normal) < 0 || away.LengthSquared() < Square(kNoLength);
        moved = nearest->point + (behind ? nearest->normal : away.Normalized()) * keep;
    }
    return moved;
}

std::optional<Vec3> OrbitRig::InOffOwnDrawn(Vec3 from, Vec3 position, const std::vector<Ref<MeshView>>& parts) const {
    // In steps of half the distance kept: no gap that the camera would fit in is passed over.
    const int steps = static_cast<int>(std::ceil(Distance(from, position) / (DrawnKeep() / 2)));
    for (int step = 1; step <= steps; ++step) {
        const Vec3 at = Mix(position, from, static_cast<float>(step) / static_cast<float>(steps));
        if (!NearestOwnDrawn(at, parts) && OwnOrWallsAt(at).empty()) return at;
    }
    return std::nullopt;
}

Vec3 OrbitRig::KeptOffPosts(Vec3 position) const {
    if (PostsAt(position).empty()) return position;
    const Vec3 off = AroundPosts(position, position);
    if (PostsAt(off).empty() && OwnOrWallsAt(off).empty()) return off;
    // Hemmed in by the walls as well, as beside a tree with a wreck fallen over him: the nearest point out of them all.
    const auto reached = [&](Vec3 point) {
        std::vector<Ref<Collider>> solids = OwnOrWallsAt(point);
        for (Ref<Collider>& post : PostsAt(point)) solids.push_back(std::move(post));
        return solids;
    };
    return OutOfAll(position, kTeleportMetres, reached).value_or(position);
}

Vec3 OrbitRig::OutOfSolids(Vec3 from, Vec3 position) const {
    const Vec3 cleared = AroundPosts(from, position);
    if (!ownBody) return cleared;
    // Out of the followed object's own solids and of the walls at once: the way out of the one may lead into the
    // other, as out of a vehicle parked along a building. Where no point near is out of both, it goes up over the
    // followed object's solids as far as the walls let it, or else out past another of their sides.
    const auto reached = [&](Vec3 point) { return OwnOrWallsAt(point); };
    const Vec3 out = PushedOut(cleared, false, reached);
    if (reached(out).empty()) return out;
    float top = cleared.y;
    for (const Ref<Collider>& own : OwnAt(cleared))
        top = std::max(top, Physics::WorldBounds(*own).max.y + wallClearance + kSkinMetres);
    const Vec3 over = Clear(cleared, {cleared.x, top, cleared.z});
    if (reached(over).empty()) return over;
    if (const std::optional<Vec3> past = PastOwnSides(from, cleared)) return *past;
    // Shut in on every side, as a vehicle that fills a garage is: the nearest point out of them all, though past a
    // wall, rather than within them.
    return OutOfAll(cleared, kTeleportMetres, reached).value_or(out);
}

std::optional<Vec3> OrbitRig::PastOwnSides(Vec3 from, Vec3 position) const {
    const auto reached = [&](Vec3 point) { return OwnOrWallsAt(point); };
    std::optional<Vec3> nearest;
    for (const Ref<Collider>& own : OwnAt(position)) {
        const Bounds past = Physics::WorldBounds(*own).Grown(wallClearance + kSkinMetres);
        for (int axis = 0; axis < 3; ++axis)
            for (const float end : {past.min[axis], past.max[axis]}) {
                Vec3 beyond = position;
                beyond[axis] = end;
                // By way of `from`, which sees the followed object, so that it never ends up past a wall.
                const Vec3 out = PushedOut(Clear(from, beyond), false, reached);
                if (reached(out).empty() &&
                    (!nearest || (out - position).LengthSquared() < (*nearest - position).LengthSquared()))
                    nearest = out;
            }
    }
    return nearest;
}

std::vector<Ref<Collider>> OrbitRig::OwnAt(Vec3 point) const {
    std::vector<Ref<Collider>> own = Physics::InSphere(point, wallClearance, Physics::Solids(wallLayers));
    std::erase_if(own, [&](const Ref<Collider>& solid) { return solid->AttachedBody() != ownBody; });
    return own;
}

std::vector<Ref<Collider>> OrbitRig::OwnOrWallsAt(Vec3 point) const {
    std::vector<Ref<Collider>> reached = OwnAt(point);
    for (Ref<Collider>& wall : WallsAt(point)) reached.push_back(std::move(wall));
    return reached;
}

}  // namespace Engine
