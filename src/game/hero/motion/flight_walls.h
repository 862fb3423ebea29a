#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// `direction` less the share that would go into any of the walls, each given by its unit normal facing the mover.
/// What is left is never longer than `direction`: a flight nearly head-on into a wall keeps only its small sideways
/// share, and one into a corner keeps only what runs along the crease.
Vec3 SlideAlongWalls(Vec3 direction, std::span<const Vec3> normals);

/// The faces of the walls that a flying hero is touching, kept for each wall until it lets go of him.
class FlightWalls {
public:
    /// Takes the faces of `contact` as the faces of its wall, in place of those seen before.
    void Touch(const Contact& contact);
    void Leave(const Contact& contact);
    void Clear();

    bool Empty() const { return normals.empty(); }
    Vec3 Slide(Vec3 direction) const { return SlideAlongWalls(direction, normals); }

private:
    std::vector<Ref<Collider>> walls;  ///< The wall of each face.
    std::vector<Vec3> normals;
};

}  // namespace Veltrane
