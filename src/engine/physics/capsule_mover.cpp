/*
 * Moves an upright capsule by casting its shape ahead and stopping a thin gap short of what it
 * meets. `Move` first leaves any overlap, then rises for a step if one is in the way, slides
 * along, slides down and finally looks for ground to keep to. The last move's `grounded` decides
 * whether a step may be climbed and how far down that search goes. `Advance` wraps all this for
 * callers that steer by velocity.
 */
#include "engine/physics/capsule_mover.h"

#include "engine/physics/detail/world.h"

namespace Engine {
namespace {

/// The gap that it keeps to every surface.
constexpr float kSkin = 0.01f;
constexpr int kMostSlides = 4;

// Reads the size off the world bounds, which works only while the capsule is upright: half sizes
// of 0.5 and 1 give a radius of 0.5 and a half length of 0.5. The offset lets it be tried at
// places where the object is not.
Dynamics::Shape ShapeOf(const CapsuleCollider& capsule, Vec3 position) {
    const Vec3 half = capsule.WorldBounds().HalfSize();
    const Vec3 offset = capsule.WorldBounds().Center() - capsule.Object().Position();
    return Dynamics::Shape::Round({position + offset}, half.x, std::max(half.y - half.x, 0.f));
}

Physics::Filter ObstaclesOf(const CapsuleCollider& capsule, const Ref<Body>& body) {
    return Physics::Solids(Physics::LayersMeeting(capsule.Layer())).Except(body);
}

}  // namespace

void CapsuleMover::OnCreate() {
    capsule = Object().Require<CapsuleCollider>();
    body = Object().Require<Body>();
    body->SetKinematic(true);
}

void CapsuleMover::Move(Vec3 offset) {
    Dynamics::World::Current().CatchUp();
    const bool wasGrounded = std::exchange(grounded, false);
    Vec3 position = PushedOut(Object().Position());

    // Going over a step is going up, along, and down again.
    float lift = 0;
    const auto blocker = wasGrounded ? Cast(position, offset.Flat()) : std::nullopt;
    if (blocker && blocker->point.y - capsule->WorldBounds().min.y <= stepHeight) {
        const auto ceiling = Cast(position, kUp * stepHeight);
        // The gap is kept to the ceiling too: one found at 0.2 allows a lift of 0.19.
        lift = ceiling ? std::max(ceiling->distance - kSkin, 0.f) : stepHeight;
    }
    position = Slide(position + kUp * lift, offset.Flat(), false);
    // Takes the lift back along with the caller's own vertical motion, so a level move over a step
    // ends on the step.
    position = Slide(position, kUp * (offset.y - lift), true);

    // One who walks keeps to the ground down slopes and steps.
    if (!grounded && offset.y <= 0) {
        // Only one who stood on the ground is drawn down by as much as a step; one who falls must
        // nearly touch it. A rising move skips this, or a jump would be pulled back.
        const auto floor = Cast(position, -kUp * (wasGrounded ? stepHeight : kSkin));
        grounded = floor && CanStandOn(*floor);
        if (grounded) position.y -= std::max(floor->distance - kSkin, 0.f);
    }
    Object().SetPosition(position);
}

void CapsuleMover::Advance(float seconds) {
    if (seconds <= 0) seconds = Clock::Delta();
    if (seconds <= 0) return;
    const Vec3 from = Object().Position();
    Move(velocity * seconds);
    // What was really covered replaces the wish, so a wall takes its part of the speed. The limits
    // keep a push out of an overlap or a lift onto a step from adding any.
    const Vec3 reached = (Object().Position() - from) / seconds;
    velocity =
        LimitLength(reached.Flat(), velocity.Flat().Length()).WithY(grounded ? 0 : std::min(velocity.y, reached.y));
}

void CapsuleMover::TurnToward(Vec3 direction, float maxDegrees, bool yawOnly) {
    if (yawOnly) direction = direction.Flat();
    if (!direction.IsZero()) Object().SetRotation(Approach(Object().Rotation(), Quat::Facing(direction), maxDegrees));
}

std::optional<CastHit> CapsuleMover::Cast(Vec3 position, Vec3 offset) const {
    // Looks a little past the offset, so that a surface just beyond its end still gets its gap.
    return Dynamics::World::Current().CastFirst(ShapeOf(*capsule, position), offset, offset.Length() + 2 * kSkin,
                                                ObstaclesOf(*capsule, body));
}

Vec3 CapsuleMover::PushedOut(Vec3 position) const {
    const Dynamics::Shape start = ShapeOf(*capsule, position);
    for (const Dynamics::Fixture* fixture :
         Dynamics::World::Current().Overlapping(start, ObstaclesOf(*capsule, body))) {
        VisitConvexPieces(fixture->shape, start.WorldBounds(), [&](const Dynamics::Shape& piece) {
            // Measured from the position as pushed so far, so an earlier push that already cleared
            // this piece is not repeated. A depth of 0.05 moves it by 0.06.
            const Dynamics::Gap gap = MeasureGap(ShapeOf(*capsule, position), piece);
            if (gap.distance < 0) position += gap.normal * (kSkin - gap.distance);
        });
    }
    return position;
}

Vec3 CapsuleMover::Slide(Vec3 position, Vec3 offset, bool vertical) {
    for (int slide = 0; slide < kMostSlides && !offset.IsZero(); ++slide) {
        const auto hit = Cast(position, offset);
        if (!hit) return position + offset;
        const Vec3 free = LimitLength(offset, std::max(hit->distance - kSkin, 0.f));
        position += free;
        const bool floor = CanStandOn(*hit);
        // Coming down on ground ends the slide, or a standing capsule would creep down every
        // slope.
        if (vertical && floor) {
            grounded = true;
            break;
        }
        // On the level, ground too steep to stand on acts as an upright wall because its normal is
        // flattened. Walkable slopes keep theirs and lead the move uphill.
        offset = Across(offset - free, vertical || floor ? hit->normal : hit->normal.Flat());
    }
    return position;
}

/// On the edge of a step the touch leans, but the face just beyond the edge is level.
bool CapsuleMover::CanStandOn(const CastHit& hit) const {
    if (AngleBetween(hit.normal, kUp) <= maxSlopeDegrees) return true;
    if (hit.normal.y <= kSkin) return false;
    // Starts one skin above the touch and one skin further in over the step, so the ray down meets
    // the tread and not the riser.
    const Vec3 beyond = hit.point + (kUp - hit.normal.Flat().Normalized()) * kSkin;
    const auto face = Physics::CastRay(beyond, -kUp, 2 * kSkin, ObstaclesOf(*capsule, body));
    return face && AngleBetween(face->normal, kUp) <= maxSlopeDegrees &&
           hit.point.y - capsule->WorldBounds().min.y <= stepHeight;
}

}  // namespace Engine
