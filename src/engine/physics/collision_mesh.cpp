/*
 * Copies no triangles into Bullet: its tree reads the mesh's own vertex and index vectors in
 * place, so these must never be resized or reallocated once the tree exists. The constructor
 * checks every index and gathers the bounds before building it. Both queries then run the tree
 * with a small callback that turns Bullet's values back into engine ones.
 */
#include "engine/physics/collision_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/base/log.h"
#include "engine/physics/detail/bullet_math.h"

namespace Engine {

using Dynamics::FromBullet;
using Dynamics::ToBullet;

struct CollisionMesh::Index {
    Index(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices)
        : triangles(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()), 3 * sizeof(uint32_t),
                    static_cast<int>(vertices.size()), &vertices[0].x, sizeof(Vec3)),
          tree(&triangles, true) {}

    // Declared before the tree, which is built from a pointer to it and keeps using it.
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape tree;
};

CollisionMesh::CollisionMesh(std::vector<Vec3> meshVertices, std::vector<uint32_t> meshIndices)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {
    // Also guards `vertices[0]` above: one index that passes `at` proves there is a vertex. Four
    // indices make one triangle; the fourth is still checked and widens the bounds.
    if (indices.size() < 3) Fail("A collision mesh needs at least one triangle");
    for (uint32_t corner : indices) bounds.Include(vertices.at(corner));
    index = std::make_unique<Index>(vertices, indices);
}

CollisionMesh::~CollisionMesh() = default;

void CollisionMesh::VisitTriangles(const Bounds& region, const std::function<void(Vec3, Vec3, Vec3)>& visit) const {
    struct Relay : btTriangleCallback {
        const std::function<void(Vec3, Vec3, Vec3)>* visit = nullptr;
        void processTriangle(btVector3* corners, int, int) override {
            (*visit)(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
        }
    } relay;
    relay.visit = &visit;
    if (region.Overlaps(bounds)) index->tree.processAllTriangles(&relay, ToBullet(region.min), ToBullet(region.max));
}

std::optional<CollisionMesh::Crossing> CollisionMesh::FirstCrossing(Vec3 from, Vec3 to) const {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        std::optional<Crossing> crossing;
        // The returned fraction becomes the new limit, so only nearer hits are reported afterwards
        // and the last one stored is the nearest.
        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
            crossing = Crossing{fraction, FromBullet(normal)};
            return fraction;
        }
    } nearest(ToBullet(from), ToBullet(to), btTriangleRaycastCallback::kF_FilterBackfaces);
    index->tree.performRaycast(&nearest, ToBullet(from), ToBullet(to));
    return nearest.crossing;
}

}  // namespace Engine
