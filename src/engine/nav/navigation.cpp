/*
 * Keeps lists of the enabled surfaces and obstacles and puts each query to the surfaces' meshes.
 * `Sample` compares the answers of all meshes, while `FindPath` takes the first path it gets, in
 * the order in which the surfaces were enabled. Obstacles are no part of the bake: their boxes are
 * gathered afresh for each path query, so moving one needs no call here.
 */
#include "engine/nav/navigation.h"

#include "engine/base/run_static.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

RunStatic<std::vector<Ref<NavSurface>>> surfaces;
RunStatic<std::vector<Ref<NavObstacle>>> obstacles;

std::vector<NavMesh*> ActiveMeshes() {
    std::vector<NavMesh*> meshes;
    for (const Ref<NavSurface>& surface : *surfaces) {
        // A surface may be enabled before it is baked, and has no mesh until then.
        if (surface && surface->Baked()) meshes.push_back(surface->Baked());
    }
    return meshes;
}

std::vector<NavGeometry::Box> CutOuts() {
    std::vector<NavGeometry::Box> boxes;
    for (const Ref<NavObstacle>& obstacle : *obstacles) {
        if (!obstacle) continue;
        const SceneObject& object = obstacle->Object();
        // Keeps only the yaw, so a tilted obstacle is cut out as an upright box.
        const Pose pose{object.ToWorld(obstacle->center), Quat::FromYaw(Heading(object.Forward()))};
        // A mirrored object has a negative scale, and the box needs a positive size.
        boxes.push_back({pose, Abs(obstacle->size * object.WorldScale()), NavArea::Blocked});
    }
    return boxes;
}

}  // namespace

float NavPath::Length() const {
    float length = 0;
    // Starts at the second corner, so an empty path has length 0.
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

// The new mesh is built before the old one is let go, so for a moment both take memory.
void NavSurface::Bake(NavGeometry geometry) { mesh = std::make_shared<NavMesh>(std::move(geometry)); }
void NavSurface::OnEnable() { surfaces->push_back(this); }
void NavSurface::OnDisable() { std::erase(*surfaces, Ref(this)); }

void NavObstacle::OnEnable() { obstacles->push_back(this); }
void NavObstacle::OnDisable() { std::erase(*obstacles, Ref(this)); }

std::optional<NavPoint> Navigation::Sample(Vec3 position, float reach) {
    std::optional<NavPoint> nearest;
    for (NavMesh* mesh : ActiveMeshes()) {
        // The reach spans a cube, not a ball: with 1, a point in its corner may be about 1.73
        // away.
        const auto point = mesh->Sample(position, kOne * reach);
        if (point && (!nearest || Distance(point->position, position) < Distance(nearest->position, position)))
            nearest = point;
    }
    return nearest;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to, NavTraveller traveller) {
    const std::vector<NavGeometry::Box> cutOuts = CutOuts();
    for (NavMesh* mesh : ActiveMeshes()) {
        if (NavPath path = mesh->FindPath(from, to, cutOuts, traveller)) return path;
    }
    return {};
}

int64_t Navigation::HeldBytes() {
    int64_t bytes = 0;
    for (const NavMesh* mesh : ActiveMeshes()) bytes += mesh->HeldBytes();
    return bytes;
}

}  // namespace Engine
