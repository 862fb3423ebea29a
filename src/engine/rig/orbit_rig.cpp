#include "engine/rig/orbit_rig.h"

#include <array>

#include "engine/kernel.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/rig/view_angles.h"

namespace Engine {
namespace {

/// What is left of a lag after its damping time.
constexpr float kLagLeft = 0.01f;
/// Seconds in which the camera returns to its orbit once a wall is out of the way.
constexpr float kWallReleaseSeconds = 0.8f;
constexpr float kMiddleElevation = 0.5f;
/// Past less than this share of the way past a shoulder, the camera stands over the followed object's head rather
/// than beside it.
constexpr float kBlockedShoulder = 0.5f;
/// The camera looks past the other shoulder where walls leave less than this share of the way past the one it should,
/// and more past the other: any closer, it would have to hide the followed object that it stands beside.
constexpr float kCrampedShoulder = 0.9f;
/// Seconds in which it goes over to the other shoulder: from beside his head along the wall at his back to as far
/// along it on the other side, which glides rather than leaps.
constexpr float kShoulderSwapSeconds = 0.9f;
/// Seconds in which the view makes up two thirds of the way as it turns toward the followed object beside it: going
/// over to the other shoulder turns it round by some hundred degrees, and that pans rather than whips.
constexpr float kFramingTurnSeconds = 0.8f;
/// Degrees of the way left to the framing turn's goal by which its ease takes that much less time again: far off, as
/// just over at the other shoulder, it makes up the way quicker.
constexpr float kFramingGapDegrees = 20;
/// Degrees a second at which the framing turn, as it eases or pans, and the steering together turn the view at most: a
/// glance, not a whip. Held on the followed object, it turns as quick as a steering that would take him out of view.
constexpr float kMostTurnSpeed = 110;
/// Degrees by which a view held on the followed object beside it may have turned off him and still be held: one
/// held only partly lies just off the edge.
constexpr float kFramedSlackDegrees = 1;
/// Steered to look down from the top orbit, the camera stands this many times as far aside and back past the
/// shoulder: from any closer, his shoulder and body would fill the picture that it looks down on.
constexpr float kAsideLookingDown = 2;
/// Steered to look down by more than this many degrees, the view beside the followed object turns on toward him, the
/// more by as many again, until it frames him this share of the way from the edge of the picture to its middle.
constexpr float kLevelDownDegrees = 20, kLookingDownDegrees = 30, kNearerLookingDown = 0.5f;
/// Beside the followed object by less than this share, as on the way over behind his head to the other shoulder, the
/// view is not held on him as it turns: the side on which he stands in the picture changes on the way.
constexpr float kHeldBeside = 0.5f;
constexpr float kStraightDownDegrees = 90;
/// Steered to look up by this many degrees beside the followed object, the view no longer looks down on him to frame
/// him: from the level up to there it lets go of that evenly, rather than at once.
constexpr float kFramedUpToDegrees = 10;
/// Over his head on the way over to the other shoulder, the camera comes down beside it at its full pace only once the
/// view has turned to within this many degrees of framing him there; never slower than `kSlowestComingDown` of it,
/// which is slow enough that, with the view turning onto him at its most, he stays in the picture as it comes down.
constexpr float kTurnLeftDegrees = 60, kSlowestComingDown = 0.05f;
/// Seconds in which the view goes over from looking down on him as steeply as beside him to as steeply as over his
/// head.
constexpr float kOverHeadSeconds = 0.5f;
/// Seconds in which the camera past a shoulder makes up nearly all of the way down under a ceiling that slopes down
/// over the way aside, as an awning does, and back up once out from under it.
constexpr float kShoulderDipSeconds = 0.4f;
/// Share of the way past a shoulder by which the one that the camera went over from must have more room than the other
/// before it goes back: where both are cramped, and the rooms come and go by a few centimetres as he drifts, it stays
/// at the one it is at rather than going back and forth over his head.
constexpr float kShoulderSwapMargin = 0.15f;
/// A rig that settles takes so many shots of so many seconds each in place: time for each of its eases to run its
/// course, and for those that wait on another, as a shoulder on the framing turn, to follow.
constexpr int kSettlingPasses = 4;
constexpr float kSettlingSeconds = 5;

RunStatic<std::vector<Ref<OrbitRig>>> enabledRigs;

float CaughtUp(float dampingSeconds, float seconds) {
    return dampingSeconds > 0 ? 1 - std::pow(kLagLeft, seconds / dampingSeconds) : 1;
}

/// The parabola through three values at 0, 0.5 and 1.
float Through(float low, float middle, float high, float t) {
    return low * (1 - t) * (1 - 2 * t) + middle * 4 * t * (1 - t) + high * t * (2 * t - 1);
}

/// Follows a share that walls leave at once while it shrinks, and eases back as it grows, never faster than the whole
/// way in `kWallReleaseSeconds`, so that the camera never stands further out than the walls allow now, nor leaps out.
float Tighten(float share, float free, float seconds) {
    if (free < share) return free;
    return std::min(Mix(share, free, CaughtUp(kWallReleaseSeconds, seconds)), share + seconds / kWallReleaseSeconds);
}

/// The view pitched as little as it takes for a ball of `radius` at `toSubject` from the eye to lie within `halfField`
/// degrees of its middle, up or down, and no higher than `highest` of the picture's height from its bottom. It keeps
/// its heading, which is the way that a player steering by it means.
Quat KeptInView(Vec3 forward, Vec3 toSubject, float radius, float halfField, float highest = 1) {
    // Kept off the edge of the picture, and never turned straight down.
    constexpr float kMarginDegrees = 4, kSteepestDegrees = 80;
    const Vec3 level = forward.Flat().Normalized();
    const float distance = toSubject.Length();
    if (distance < kNoLength || level.IsZero()) return Quat::Facing(forward);
    const float spread = distance > radius ? Degrees(std::asin(radius / distance)) : 90;
    const float within = std::max(halfField - spread - kMarginDegrees, 0.f);
    const float over = Degrees(std::atan((2 * highest - 1) * std::tan(Radians(halfField))));
    const float above = std::min(within, std::max(over - spread, 0.f));
    // In the upright plane of the view, which alone sets how high in the picture the subject lies.
    const float pitch = Degrees(std::atan2(forward.y, forward.Flat().Length()));
    const float subjectPitch = Degrees(std::atan2(toSubject.y, std::max(Dot(toSubject, level), 0.f)));
    const float kept =
        Radians(Clamp(Clamp(pitch, subjectPitch - above, subjectPitch + within), -kSteepestDegrees, kSteepestDegrees));
    return Quat::Facing(level * std::cos(kept) + kUp * std::sin(kept));
}

/// The view pitched up to look down by no more than `degrees`; its heading stays.
Quat LookingDownAtMost(Quat rotation, float degrees) {
    const Vec3 forward = rotation * kForward;
    return -Pitch(forward) <= degrees || forward.Flat().Normalized().IsZero() ? rotation : Pitched(forward, -degrees);
}

/// The turns about the upright, in degrees, by which a view along `forward` keeps the point at `toSubject` from the eye
/// within `halfWidth` degrees of its middle, left or right, and the fewest of them, which puts the subject near the
/// edge of the picture, or `nearer` of the way from there to the middle. Never more than still looks on the way that
/// the view was steered, which looking down is the ground about the subject: as much again by `nearer`.
struct FramingTurns {
    float least = 0, lowest = 0, highest = 0;
};

FramingTurns TurnToFrame(Vec3 forward, Vec3 toSubject, float halfWidth, float nearer) {
    // The fewest keeps it this far in from the edge; the others keep it only just within.
    constexpr float kMarginDegrees = 6, kLeastMarginDegrees = 2, kMostTurnDegrees = 55;
    if (toSubject.Flat().Length() < kNoLength || forward.Flat().IsZero()) return {};
    const float off = TurnBetween(Heading(forward), Heading(toSubject));
    const float within = std::max(halfWidth - kMarginDegrees, 0.f) * (1 - nearer),
                inside = std::max(halfWidth - kLeastMarginDegrees, 0.f);
    const float most = kMostTurnDegrees * (1 + nearer);
    const auto kept = [&](float turn) { return Clamp(turn, -most, most); };
    return {kept(off - Clamp(off, -within, within)), kept(off - inside), kept(off + inside)};
}

/// Where `value` is after `seconds` of easing by `easeSeconds` after a goal that went evenly from `from` to `to`
/// meanwhile: the same at any frame rate, for a goal that moves as well as for one that stands.
float Follow(float value, float from, float to, float seconds, float easeSeconds) {
    if (seconds <= 0) return value;
    const float lag = easeSeconds * (to - from) / seconds;
    return to - lag + (value - from + lag) * std::exp(-seconds / easeSeconds);
}

/// As far from `from` toward `to` as the framing turn goes in `seconds`, beside a steering that turns the view by
/// `steering` degrees a second: the two together never turn it quicker than `kMostTurnSpeed`.
float Paced(float from, float to, float steering, float seconds) {
    const float way = to - from;
    const float most = Clamp(kMostTurnSpeed - (way < 0 ? -steering : steering), 0.f, kMostTurnSpeed) * seconds;
    return from + Clamp(way, -most, most);
}

}  // namespace

float Recentering::Step(float value, float home, float deltaSeconds) {
    if (!enabled) return value;
    idleSeconds += deltaSeconds;
    return idleSeconds < waitSeconds ? value : Damp(value, home, velocity, seconds, deltaSeconds, maxSpeed);
}

Ref<OrbitRig> OrbitRig::Live() { return enabledRigs->empty() ? nullptr : enabledRigs->back(); }

Quat OrbitRig::Steered(Quat rotation) {
    const Ref<OrbitRig> live = Live();
    return live ? Quat::FromYaw(-live->turnToFrame - live->hold.Turn()) * rotation : rotation;
}

void OrbitRig::OnEnable() {
    enabledRigs->emplace_back(this);
    Restart();
}

void OrbitRig::Settle() {
    Restart();
    settling = true;
}

void OrbitRig::Restart() {
    anchored = false;
    freeShare = riseShare = side = shoulderRoom = 1;
    roomVelocity = turnToFrame = turnWanted = shoulderDip = 0;
    sideWanted = 1;
    headingSteered = heading;
    framing = false;
    turnLeft = overHead = carriedPast = 0;
    hold.Release();
}

void OrbitRig::OnDisable() { RemoveFirst(*enabledRigs, this); }

void OrbitRig::ForcePose(Vec3 position, Quat rotation) {
    shot.pose = {position, rotation};
    heading = Heading(rotation * kForward);
    elevation = kMiddleElevation;
    anchored = false;
    turnToFrame = turnWanted = 0;
    headingSteered = heading;
    framing = false;
    hold.Release();
}

void OrbitRig::Steer(Vec2 change) {
    if (change == Vec2{}) return;
    heading = Wrap(heading + change.x, 360);
    elevation = Saturate(elevation + change.y);
    headingRecentering.Cancel();
    elevationRecentering.Cancel();
}

const Shot& OrbitRig::Advance(float seconds) {
    shot.fieldOfView = fieldOfView;
    if (!follow) return shot;
    // Its eases run their course with the followed object held where it stands; the heading stays as it was set.
    if (std::exchange(settling, false))
        for (int pass = 0; pass < kSettlingPasses; ++pass) TakeShot(kSettlingSeconds);
    Recenter(seconds);
    if (elevation < leastElevation) elevation = std::min(elevation + raiseRate * seconds, leastElevation);
    return TakeShot(seconds);
}

const Shot& OrbitRig::TakeShot(float seconds) {
    const bool boarded = TakeOwnBody();
    FollowTarget(seconds);

    const float size = follow->WorldScale().y;
    const Vec3 target = (lookAt ? lookAt : follow)->Position() + (aimOffset + kUp * lift) * size;
    aimPoint = target;
    // Looking at him through the vehicle that he has just got into, from beyond it, the camera cuts to his side of it.
    // The framing turn that kept him in the picture from beyond it has nothing to do with the view from his side.
    if (const std::optional<float> side = boarded ? SideOfCarrier(target, OnOrbit(target).position) : std::nullopt) {
        heading = headingSteered = *side;
        turnToFrame = turnWanted = 0;
        framing = false;
    }
    const auto [position, rotation] = OnOrbit(target);

    const Vec3 eye = AvoidWalls(target, position, seconds);
    shot.pose = {eye, KeepInView(rotation, eye, position, target, seconds)};
    // Beside his head, a steep look down would look onto his own shoulder and body.
    if (const float beside = PulledIn(eye, position) * PastShoulder(); beside > 0)
        shot.pose.rotation =
            LookingDownAtMost(shot.pose.rotation, Mix(kStraightDownDegrees, steepestDownBeside, beside));
    shot.pose.rotation = KeptOnHim(shot.pose.rotation, eye, position, target, seconds);
    Object().SetPose(shot.pose.position, shot.pose.rotation);
    return shot;
}

Pose OrbitRig::OnOrbit(Vec3 target) const {
    const Orbit orbit = OrbitNow();
    const float size = follow->WorldScale().y;
    const Vec3 aim = target + (anchor - follow->Position());
    Vec3 position = anchor + Quat::FromYaw(heading) * Vec3{0, orbit.height + lift, -orbit.radius} * size;
    const Quat rotation = Quat::Facing(aim - position) * Quat::FromAngles(-orbit.tilt, 0, 0);
    if (const Ref<RigOffset> shift = Get<RigOffset>(); shift && shift->Enabled())
        position += rotation * shift->offset * size;
    return {position, KeptLow(rotation, position, aim)};
}

std::optional<float> OrbitRig::SideOfCarrier(Vec3 aim, Vec3 wanted) const {
    const Ref<Body> carrier = Carrier();
    if (!carrier || !CarrierBetween(aim, wanted)) return std::nullopt;
    const Vec3 across = (carrier->WorldCenterOfMass() - aim).Flat();
    return across.IsZero() ? std::nullopt : std::optional(Heading(across));
}

bool OrbitRig::CarrierBetween(Vec3 from, Vec3 to) const {
    const Ref<Body> carrier = Carrier();
    const float distance = Distance(from, to);
    if (!carrier || distance < kNoLength) return false;
    return std::ranges::any_of(
        Physics::CastSphereAll(from, wallClearance, to - from, distance, Physics::Solids(wallLayers)),
        [&](const CastHit& hit) { return hit.collider->AttachedBody() == carrier; });
}

Quat OrbitRig::KeptLow(Quat rotation, Vec3 position, Vec3 aim) const {
    if (middleHeight <= 0) return rotation;
    // Raised over the aim point no further than leaves his middle halfway up the lower third of the picture.
    constexpr float kMiddleLow = 2.f / 3;
    const Vec3 middle = follow->Position() + kUp * ((middleHeight + lift) * follow->WorldScale().y);
    const float lowest = Degrees(std::atan(std::tan(Radians(fieldOfView / 2)) * kMiddleLow));
    const Vec3 forward = rotation * kForward;
    const float highest = std::max(Pitch(middle - position) + lowest, Pitch(aim - position));
    return Pitch(forward) > highest ? Pitched(forward, highest) : rotation;
}

Orbit OrbitRig::OrbitNow() const {
    const auto blend = [&](float Orbit::* part) { return Through(bottom.*part, middle.*part, top.*part, elevation); };
    const Orbit& outer = elevation < kMiddleElevation ? bottom : top;
    const float outward = Square(2 * (elevation - kMiddleElevation));
    return {blend(&Orbit::height), blend(&Orbit::radius), Mix(middle.tilt, outer.tilt, outward)};
}

void OrbitRig::Recenter(float seconds) {
    const Vec3 facing = follow->Forward().Flat();
    const float turn = facing.IsZero() ? 0 : TurnBetween(heading, Heading(facing));
    if (std::abs(turn) <= recenterWithin)
        heading = headingRecentering.Step(heading, heading + turn, seconds);
    else
        headingRecentering.Cancel();
    elevation = elevationRecentering.Step(elevation, kMiddleElevation, seconds);
}

void OrbitRig::FollowTarget(float seconds) {
    const Vec3 lag = follow->Position() - anchor;
    if (!std::exchange(anchored, true) || lag.LengthSquared() > Square(kTeleportMetres)) {
        anchor = follow->Position();
        return;
    }
    const Quat view = Quat::FromYaw(heading);
    const Vec3 share{CaughtUp(damping.x, seconds), CaughtUp(damping.y, seconds), CaughtUp(damping.z, seconds)};
    anchor += view * (view.Inverse() * lag * share);
    anchor = follow->Position() + LimitLength(anchor - follow->Position(), maxLag);
}

Vec3 OrbitRig::AvoidWalls(Vec3 aim, Vec3 wanted, float seconds) {
    if ((wallLayers | fixtureLayers) == 0) return closeUp = wanted;
    // Each leg starts where the last one ended, clear of walls: from within the followed object up to the aim point,
    // on up over it, and out to the orbit. A cast that started inside a wall would not see it. Past a shoulder that
    // has room the camera stays low, beside the head; it rises over the head as far as walls leave it no room there.
    const Vec3 start = Start(aim);
    // Where nothing near is clear, as in a gap narrower than the ball, no leg from there would see the walls that the
    // ball already reaches into: the camera stays where the push-out left it, least far within them.
    if (!WallsAt(start).empty()) return closeUp = start;
    const Vec3 pivot = Clear(start, aim);
    const float size = follow->WorldScale().y;
    const float wantedRise = ShoulderRise() * size;
    shoulderDip = Mix(shoulderDip, wantedRise - OpenRise(pivot, size), CaughtUp(kShoulderDipSeconds, seconds));
    const float besideRise = wantedRise - shoulderDip;
    const Vec3 aside = Aside(Clear(pivot, pivot + kUp * besideRise), size, seconds);
    const float highest = std::max(overheadRise, shoulderRise) * size;
    if (highest > 0) riseShare = Tighten(riseShare, Room(pivot, pivot + kUp * highest) / highest, seconds);
    const float rise = Mix(overheadRise * size, besideRise, PastShoulder());
    const Vec3 raised = Clear(pivot, pivot + kUp * std::min(rise, highest * riseShare));
    const Vec3 beside = Clear(raised, raised + aside);
    // What a wall takes of the way back is made up aside, along it, as far as walls leave room there: the camera keeps
    // its distance from the followed object, which it would otherwise look at from too close.
    const float reach = std::abs(ShoulderSide() * size);
    const Vec3 back = Quat::FromYaw(heading) * kForward * -reach;
    const std::optional<CastHit> behind = reach > 0 ? FirstWall(beside, beside + back) : std::nullopt;
    const float lost = behind ? 1 - behind->distance / reach : 0;
    const Vec3 along = behind ? aside - behind->normal * std::min(Dot(aside, behind->normal), 0.f) : aside;
    const Vec3 further = Clear(beside, beside + along * lost);
    carriedPast = CarriedPast(raised, further, size);
    closeUp = OffTheHead(pivot, Clear(further, further + back));

    const float distance = Distance(closeUp, wanted);
    if (distance < kNoLength) return wanted;
    const Vec3 goal = OutOfPocket(pivot, wanted);
    freeShare = Tighten(freeShare, Room(closeUp, goal) / distance, seconds);
    return ClearFrom(closeUp, Mix(closeUp, goal, freeShare));
}

Vec3 OrbitRig::OutOfPocket(Vec3 pivot, Vec3 wanted) {
    // Wedged where almost none of the way out to the orbit is open, as between a front, the cloth of an awning that
    // slopes down over it and the followed object, the camera would stay beside his head with him out of the picture.
    // It goes out from the aim point instead, level or a little below it where that leaves the way out mostly open,
    // and looks at him from there. Never steeply below it: that would take it under a wall that overhangs his feet
    // and out beyond it, rather than being stopped by it.
    constexpr float kWedgedShare = 0.1f, kOpenShare = 0.8f;
    constexpr std::array kDropDegrees{0.f, 15.f};
    const float distance = Distance(closeUp, wanted);
    const Vec3 out = (wanted - closeUp).Flat().Normalized();
    if (out.IsZero() || Room(closeUp, wanted) >= kWedgedShare * distance) return wanted;
    for (const float drop : kDropDegrees) {
        const Vec3 way = out * std::cos(Radians(drop)) - kUp * std::sin(Radians(drop));
        const Vec3 goal = pivot + way * distance;
        if (Room(pivot, goal) >= kOpenShare * distance) {
            closeUp = pivot;
            return goal;
        }
    }
    return wanted;
}

Vec3 OrbitRig::OffTheHead(Vec3 pivot, Vec3 position) const {
    const float keep = std::hypot(shoulderSide, shoulderRise) * follow->WorldScale().y;
    const Vec3 off = position - pivot;
    const float level = off.Flat().Length();
    if (keep <= 0 || off.LengthSquared() >= Square(keep)) return position;
    // Round the head, over it from above the pivot and under it from below.
    const float height = std::sqrt(Square(keep) - Square(level)) * (off.y < 0 ? -1.f : 1.f);
    return Clear(position, {position.x, pivot.y + height, position.z});
}

float OrbitRig::PulledIn(Vec3 eye, Vec3 wanted) const {
    const float reach = Distance(closeUp, wanted);
    return reach < kNoLength ? 0 : 1 - Saturate(Distance(closeUp, eye) / reach);
}

Quat OrbitRig::KeepInView(Quat rotation, Vec3 eye, Vec3 wanted, Vec3 subject, float seconds) {
    const float pulledIn = framedRadius > 0 ? PulledIn(eye, wanted) : 0;
    // Over his head the view tilts to frame him; past a shoulder, where he stands beside the view, it keeps its pitch
    // and turns toward him until his head and that shoulder come into the edge of the picture, less as it stands
    // aside by less. The turn is eased, so that going over to the other shoulder does not whip the view round.
    const float overhead = shoulderSide != 0 ? 1 - Saturate(shoulderRoom / kBlockedShoulder) : 1;
    const float tilt = pulledIn * overhead, radius = framedRadius * follow->WorldScale().y;
    const Quat pitched =
        tilt > 0 ? Slerp(rotation, KeptInView(rotation * kForward, subject - eye, radius, fieldOfView / 2), tilt)
                 : rotation;
    const float halfWidth = Degrees(std::atan(std::tan(Radians(fieldOfView / 2)) * aspect));
    // Where the way past the shoulder glances off the wall at his back, the walls leave little of it, yet the camera
    // is carried on along that wall, out beside him as far: once over at that shoulder, it frames him from there as
    // from beside him, rather than as from over his head, which would leave him beside the picture.
    const float carried = side * sideWanted > 0 && std::abs(side) >= 1 ? carriedPast : 0;
    const float aside = Saturate(std::max(PastShoulder(), carried) / kBlockedShoulder);
    const float beside = pulledIn * aside;
    // Looking down beside him, the picture is of the ground about him: he stands nearer its middle.
    const float lookingDown = Smooth((-Pitch(rotation * kForward) - kLevelDownDegrees) / kLookingDownDegrees);
    const float nearer = Mix(framedAside, std::max(framedAside, kNearerLookingDown), lookingDown);
    const FramingTurns turns = TurnToFrame(pitched * kForward, subject - eye, halfWidth, nearer);
    // Eased, but once beside him with him in the picture never so far behind that he leaves it, as when the view is
    // turned away from the wall quicker than the ease follows. Going over his head to the other shoulder, it lets go
    // of the turn toward the one that it leaves as it leaves it, and eases in on him again beside the other one: the
    // quicker the further it has to go, and where he is out of the picture there, it pans in on him at its full pace.
    // Where it looks down on him over his head, it turns onto him beside the other one in full as soon as it is past
    // the middle of the way, while the camera waits over him for that.
    const bool leaving = side * sideWanted < 0, arriving = !leaving && std::abs(side) < 1 && steepestOverHead > 0;
    const float goal = turns.least * (leaving ? pulledIn * Square(Sideways()) : arriving ? pulledIn : beside);
    const float easeSeconds = kFramingTurnSeconds / (1 + std::abs(goal - turnToFrame) / kFramingGapDegrees);
    const float steering = seconds > 0 ? TurnBetween(std::exchange(headingSteered, heading), heading) / seconds : 0;
    if (std::abs(steering) > kMostTurnSpeed) hold.Engage();
    const float followed = Follow(turnToFrame, std::exchange(turnWanted, goal), goal, seconds, easeSeconds);
    float eased = Paced(turnToFrame, followed, steering, seconds);
    if (!framing && turns.lowest < turns.highest && beside > kHeldBeside) {
        const auto outside = [&](float turn) { return std::abs(turn - Clamp(turn, turns.lowest, turns.highest)); };
        const float panned = Paced(turnToFrame, Clamp(turnToFrame, turns.lowest, turns.highest), steering, seconds);
        if (outside(panned) < outside(eased)) eased = panned;
    }
    const float held = Clamp(eased, turns.lowest, turns.highest);
    turnToFrame = framing ? Mix(eased, held, Saturate((beside - kHeldBeside) / (1 - kHeldBeside))) : eased;
    // Where no turn frames him, as with him behind the camera on the way over, it is not held on him.
    framing = turns.lowest < turns.highest && turnToFrame >= turns.lowest - kFramedSlackDegrees &&
              turnToFrame <= turns.highest + kFramedSlackDegrees;
    // Over his head on the way over, the camera waits while the view still turns onto him beside the other shoulder.
    turnLeft = arriving && turns.lowest < turns.highest
                   ? std::max({turns.lowest - turnToFrame, turnToFrame - turns.highest, 0.f})
                   : 0;
    const Quat turned = Quat::FromYaw(turnToFrame) * pitched;
    // Pulled in by the walls, the view keeps its steered pitch only as far as the followed object stays within the
    // picture's height: from beside his head, or pushed up and out past a shoulder by something beside him, a look up
    // or down would leave him under or over it. It comes back toward the level for that; steered down, never past it,
    // so that it goes on looking along the way it was steered, but steered up, on past it as far as it must where the
    // camera stands over him, as on its way up over his head to the other shoulder, where a level view would still
    // leave him under the picture. Unless looking up, it also looks down on him as far as it takes to frame him from
    // the head down, rather than show his head alone at its bottom edge; steered up from the level, it lets go of that
    // evenly.
    const Vec3 forward = turned * kForward;
    if (pulledIn <= 0) return turned;
    // With him behind the view, as on the way over, there is no pitch that keeps him within its height.
    const bool ahead = Dot(forward.Flat(), (subject - eye).Flat()) > 0;
    const float steered = Pitch(forward),
                kept = ahead ? Pitch(KeptInView(forward, subject - eye, radius, fieldOfView / 2, framedTop) * kForward)
                             : steered;
    const float level = Mix(steered, steered > 0 ? std::min(kept, steered) : Clamp(kept, steered, 0.f), pulledIn);
    // The look down goes by how far the walls pull the camera in, not by how far past a shoulder it stands: over his
    // head on the way to the other shoulder it goes on looking down on him rather than nodding up and down again.
    const float down = pulledIn * (1 - Saturate(steered / kFramedUpToDegrees));
    const float pitch = Mix(level, std::min(level, FramedPitch(subject - eye)), down);
    // Right over his head on the way over, no turn of that view keeps him in the picture: it goes over to looking down
    // on him more steeply, however it was steered, and back again as it comes down beside the other shoulder.
    overHead = Approach(overHead, OverHisHead(eye, subject) * pulledIn, seconds / kOverHeadSeconds);
    return Pitched(forward, Mix(pitch, std::min(pitch, -steepestOverHead), overHead));
}

Quat OrbitRig::KeptOnHim(Quat rotation, Vec3 eye, Vec3 wanted, Vec3 subject, float seconds) {
    const float pulledIn = framedRadius > 0 && steepestOverHead > 0 ? PulledIn(eye, wanted) : 0;
    const float halfWidth = Degrees(std::atan(std::tan(Radians(fieldOfView / 2)) * aspect));
    const FramedBall ball{subject - eye, framedRadius * follow->WorldScale().y, halfWidth, fieldOfView / 2};
    return hold.Hold(rotation, ball, pulledIn, side == sideWanted, steepestOverHead, seconds);
}

float OrbitRig::OverHisHead(Vec3 eye, Vec3 subject) const {
    return shoulderSide != 0 && steepestOverHead > 0 && eye.y > subject.y ? 1 - std::abs(Sideways()) : 0;
}

float OrbitRig::FramedPitch(Vec3 toSubject) const {
    if (framedHigh <= 0) return kStraightDownDegrees;
    // By how far below the eye the subject lies for how far off it is across the ground: the same wherever he stands
    // across the picture, or beside it while the view turns toward him, so that the pitch never swings with the turn.
    const float over = Degrees(std::atan((2 * framedHigh - 1) * std::tan(Radians(fieldOfView / 2))));
    return std::max(Pitch(toSubject) - over, -steepestDownBeside);
}

float OrbitRig::ShoulderSide() const {
    return shoulderSide * Mix(1.f, kAsideLookingDown, Saturate(elevation / kMiddleElevation - 1));
}

float OrbitRig::OpenRise(Vec3 pivot, float size) const {
    // From as high as it is steered to be down to the level of the aim point, in even steps.
    constexpr int kSteps = 3;
    const float wanted = ShoulderRise() * size;
    const Vec3 shoulder = Quat::FromYaw(heading) * kRight * (shoulderSide * size);
    const float reach = shoulder.Length();
    if (wanted <= 0 || reach < kNoLength) return wanted;
    float best = wanted, mostRoom = -1;
    for (int step = 0; step <= kSteps; ++step) {
        const float rise = wanted * (1 - static_cast<float>(step) / kSteps);
        const Vec3 low = Clear(pivot, pivot + kUp * rise);
        // The other way only where this one is cramped, as in the open it seldom is.
        const float here = Room(low, low + shoulder);
        if (here >= kCrampedShoulder * reach) return rise;
        const float room = std::max(here, Room(low, low - shoulder));
        if (room >= kCrampedShoulder * reach) return rise;
        if (room > mostRoom + kSkinMetres) std::tie(best, mostRoom) = std::tuple(rise, room);
    }
    return best;
}

float OrbitRig::ShoulderRise() const {
    return Mix(-shoulderDrop, shoulderRise, Saturate(elevation / kMiddleElevation));
}

float OrbitRig::Sideways() const { return 2 * Smooth((side + 1) / 2) - 1; }

float OrbitRig::CarriedPast(Vec3 raised, Vec3 further, float size) const {
    const float reach = std::abs(shoulderSide * size);
    if (reach < kNoLength || side == 0) return 0;
    const Vec3 out = Quat::FromYaw(heading) * kRight * (Sign(shoulderSide) * Sign(side));
    return Saturate(Dot(further - raised, out) / reach);
}

float OrbitRig::PastShoulder() const { return shoulderSide != 0 ? shoulderRoom * std::abs(Sideways()) : 0; }

Vec3 OrbitRig::Aside(Vec3 low, float size, float seconds) {
    const Vec3 shoulder = Quat::FromYaw(heading) * kRight * (shoulderSide * size);
    const float reach = shoulder.Length();
    if (reach < kNoLength) return {};
    // Past the other shoulder, where walls leave more room there than past most of this one, and back only once this
    // one has nearly all of its room, or clearly more. Which shoulder, and how far past it, goes by the room beside his
    // head; further aside, to look down, goes as far as walls leave room.
    const float room = Room(low, low + shoulder);
    const bool cramped = room < kCrampedShoulder * reach;
    const float otherRoom = cramped ? Room(low, low - shoulder) : 0;
    const float margin = kShoulderSwapMargin * reach;
    const bool swaps = sideWanted > 0 ? cramped && otherRoom > room : cramped && otherRoom + margin >= room;
    sideWanted = swaps ? -1.f : 1.f;
    // Past the middle of the way over to the other shoulder, it comes down beside him there as the view turns onto
    // him: until then, it stays over him, where he is in the picture below it whichever way it looks.
    const float pace = side * sideWanted > 0 ? std::max(1 - turnLeft / kTurnLeftDegrees, kSlowestComingDown) : 1;
    side = Approach(side, sideWanted, 2 * seconds / kShoulderSwapSeconds * pace);
    shoulderRoom =
        Damp(shoulderRoom, std::max(room, otherRoom) / reach, roomVelocity, kShoulderSwapSeconds / 4, seconds);
    return shoulder * (Sideways() * ShoulderSide() / shoulderSide);
}

Ref<Body> OrbitRig::OwnBody() const {
    Ref<Body> outermost;
    for (Ref<SceneObject> object = follow; object; object = object->Parent())
        if (const Ref<Body> body = object->Get<Body>()) outermost = body;
    return outermost;
}

Ref<Body> OrbitRig::Carrier() const {
    if (!follow || !ownBody) return nullptr;
    for (Ref<SceneObject> object = follow; object; object = object->Parent())
        if (const Ref<Body> body = object->Get<Body>()) return body == ownBody ? nullptr : ownBody;
    return nullptr;
}

bool OrbitRig::TakeOwnBody() {
    const Ref<Body> body = OwnBody();
    if (std::exchange(ownBody, body) == body) return false;
    // What pulled the camera in may be part of what it follows now, as a vehicle that it boards: the camera goes out
    // at once as far as the walls leave room, rather than easing out through it.
    freeShare = riseShare = 1;
    return true;
}

}  // namespace Engine
