#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/nav_geometry.h"
#include "engine/scene/component.h"

namespace Engine {

class NavMesh;

struct NavPoint {
    Vec3 position;
    NavArea area = NavArea::Walkable;
};

struct NavPath {
    /// From the start to the end; empty when there is no path.
    std::vector<Vec3> corners;
    /// False when the goal cannot be reached and the path ends as near to it as it can.
    bool complete = false;

    explicit operator bool() const { return !corners.empty(); }
    float Length() const;
};

/// Gives the world a navigation mesh while it is active. Each level has its own, and paths do not lead from one to
/// another. The mesh lies where its geometry says, wherever the object is.
class NavSurface : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    /// Returns at once. A background thread bakes the tiles, and a query that is ahead of it bakes those it needs, so
    /// answers never depend on timing.
    void Bake(NavGeometry geometry);

    NavMesh* Baked() const { return mesh.get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<NavMesh> mesh;
};

/// While active, cuts an upright box out of the mesh for the paths planned near it. It follows its object.
class NavObstacle : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Vec3 center;  ///< In the object's own axes, like `size`.
    Vec3 size = kOne;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Synchronous queries over all active surfaces. With none they find nothing, which is no error.
namespace Navigation {

/// The nearest point of any mesh within about `reach` metres.
std::optional<NavPoint> Sample(Vec3 position, float reach = 2);

/// There is no path when either end is more than a few metres from the mesh. A goal just off the mesh, such as a car
/// door or a spot against a wall, is still the last corner.
NavPath FindPath(Vec3 from, Vec3 to, NavTraveller traveller = NavTraveller::Walker);

/// The heap that the active meshes' tiles take; see `NavMesh::HeldBytes`.
int64_t HeldBytes();

}  // namespace Navigation
}  // namespace Engine
