/*
 * Keeps a path from the object to its goal and turns it into steering. The path getters go through
 * `HasPath`, which first replans an old path and moves `nextCorner` past the corners already
 * reached, so merely asking can change the state. A failed plan keeps the goal, and later
 * refreshes try again. `OnFrame` uses the same steering to move the object, if it is told to.
 */
#include "engine/nav/nav_agent.h"

#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kReplanSeconds = 0.55f;
constexpr float kSameGoalDistance = 0.2f;
constexpr float kCornerReach = 0.3f;

}  // namespace

bool NavAgent::IsOnMesh() const { return IsLive() && Navigation::Sample(Object().Position()); }

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsLive()) return false;
    // Compares with the goal last planned for, not the last point given, so slow drift adds up: at
    // 0.15 a call, the second call is 0.3 away and replans.
    if (!goal || Distance(*goal, point) > kSameGoalDistance) {
        goal = point;
        Replan();
    }
    return HasPath();
}

NavPath NavAgent::PlanTo(Vec3 point) const {
    return IsLive() ? Navigation::FindPath(Object().Position(), point, traveller) : NavPath{};
}

void NavAgent::Follow(NavPath planned) {
    if (!planned || !IsLive()) return ClearPath();
    // Read before the move below empties `planned`. Later refreshes plan to this point again.
    goal = planned.corners.back();
    path = std::move(planned);
    nextCorner = 0;
    plannedAt = Clock::Now();
}

void NavAgent::ClearPath() {
    goal.reset();
    path = {};
}

void NavAgent::Replan() {
    path = PlanTo(*goal);
    nextCorner = 0;
    plannedAt = Clock::Now();
}

void NavAgent::Refresh() {
    if (goal && Clock::Now() - plannedAt >= kReplanSeconds) Replan();
    SkipReachedCorners();
}

void NavAgent::SkipReachedCorners() {
    const Vec3 here = Object().Position();
    // Stops short of the last corner, so `nextCorner` stays a valid index while there is a path.
    for (; nextCorner + 1 < path.corners.size(); ++nextCorner) {
        if (nextCorner == 0) continue;  // Where the path was planned from.
        const Vec3 corner = path.corners[nextCorner], beyond = (here - corner).Flat();
        // Past the corner as seen along the leg that leads to it. This catches an agent that cut
        // the corner wide and never came within kCornerReach.
        const bool passed = Dot(beyond, corner - path.corners[nextCorner - 1]) > 0;
        if (!passed && beyond.Length() > kCornerReach) return;
    }
}

bool NavAgent::HasPath() {
    Refresh();
    return static_cast<bool>(path);
}

bool NavAgent::PathPending() { return !HasPath() && goal && !IsOnMesh(); }

Vec3 NavAgent::Destination() { return HasPath() ? path.corners.back() : Object().Position(); }

Vec3 NavAgent::SteeringTarget() { return HasPath() ? path.corners[nextCorner] : Object().Position(); }

NavPath NavAgent::RemainingPath() {
    NavPath rest{{Object().Position()}};
    if (HasPath()) rest.corners.insert(rest.corners.end(), path.corners.begin() + nextCorner, path.corners.end());
    return rest;
}

float NavAgent::RemainingDistance() { return RemainingPath().Length(); }

Vec3 NavAgent::DesiredVelocity() {
    // Even with a `stoppingDistance` of 0, the agent counts as arrived within kCornerReach, so it
    // doesn't jitter about the end.
    if (stopped || RemainingDistance() < std::max(stoppingDistance, kCornerReach)) return {};
    return (SteeringTarget() - Object().Position()).Flat().Normalized() * speed;
}

std::optional<NavPoint> NavAgent::SampleAhead(float distance) {
    if (!IsLive()) return {};
    const NavPath rest = RemainingPath();
    Vec3 point = rest.corners.front();
    for (Vec3 corner : rest.corners) {
        // Spends the distance leg by leg: 5 over legs of 3 and 4 ends 2 into the second. Once it
        // is spent, the clamp keeps the point still.
        const Vec3 next = Approach(point, corner, std::max(distance, 0.f));
        distance -= Distance(point, next);
        point = next;
    }
    return Navigation::Sample(point);
}

void NavAgent::OnFrame() {
    const Vec3 velocity = movesObject ? DesiredVelocity() : Vec3{};
    if (velocity.IsZero()) return;
    SceneObject& object = Object();
    const Vec3 next = object.Position() + velocity * Clock::Delta();
    const auto ground = Navigation::Sample(next);
    // Takes only the height from the mesh, as the sampled point may also lie off to the side.
    object.SetPosition(ground ? next.WithY(ground->position.y) : next);
    object.SetRotation(Approach(object.Rotation(), Quat::Facing(velocity), turnDegreesPerSecond * Clock::Delta()));
}

void NavAgent::OnDisable() { ClearPath(); }

}  // namespace Engine
