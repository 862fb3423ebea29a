#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// `direction` less the share that would go into any of the walls, each given by its unit normal facing the mover, as a
/// unit direction: a flight into a wall slides along it, one into a corner runs along the crease, and one that the
/// walls leave no way on (head-on, or into a corner under a ceiling) stops. A direction into none is kept as it is.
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
