#pragma once

#include "engine/nav/navigation.h"

namespace Engine {

/// Plans the way from wherever its object is to a destination. By default it only advises: the owner moves the object
/// and reads `SteeringTarget` or `DesiredVelocity`. Planning is synchronous, and is repeated as the object moves, as
/// obstacles change and when a mesh arrives later. Disabled or off the mesh, it has no path and raises no error.
class NavAgent : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    NavTraveller traveller = NavTraveller::Walker;
    float speed = 3.5f;
    float stoppingDistance = 0;
    bool stopped = false;  ///< Zeroes the desired velocity; the path is kept and planning goes on.

    bool movesObject = false;  ///< Walks the object along the path each frame, on the mesh and facing the way.
    float turnDegreesPerSecond = 240;

    bool IsOnMesh() const;

    /// Cheap to call every step with much the same point. Returns `HasPath()`.
    bool SetDestination(Vec3 point);
    /// Plans from the object without following the result.
    NavPath PlanTo(Vec3 point) const;
    void Follow(NavPath path);
    /// Forgets path and destination, as disabling does.
    void ClearPath();

    bool HasPath();
    /// Whether a destination is waiting for a mesh under the agent.
    bool PathPending();
    /// The end of the path. This and `SteeringTarget` are the object's own position when there is none.
    Vec3 Destination();
    /// The next corner of the path.
    Vec3 SteeringTarget();
    /// Along the path; 0 without one.
    float RemainingDistance();
    /// Level, towards the steering target at `speed`; zero when stopped, arrived or without a path.
    Vec3 DesiredVelocity();
    /// The point that far along the path, or its end if that is nearer. Without a path it is the point under the
    /// agent; nothing off the mesh.
    std::optional<NavPoint> SampleAhead(float distance);

private:
    void OnFrame() override;
    void OnDisable() override;

    void Refresh();
    void Replan();
    void SkipReachedCorners();
    NavPath RemainingPath();

    std::optional<Vec3> goal;
    NavPath path;
    size_t nextCorner = 0;
    float plannedAt = 0;
};

}  // namespace Engine
