#include "game/hero/motion/flight_walls.h"

#include <algorithm>

#include "engine/math/half_spaces.h"

namespace Veltrane {
namespace {

/// Two normals of one wall whose dot product is above this are of one face.
constexpr float kSameFace = 0.999f;
/// A slide shorter than this is a flight that the walls stop: it is not blown up to full speed.
constexpr float kStopped = 1e-3f;

}  // namespace

// The nearest direction that goes into no wall is the nearest point to `direction` in front of the walls' planes laid
// through the origin. The hero keeps his speed along the wall, so that direction is made a unit one.
Vec3 SlideAlongWalls(Vec3 direction, std::span<const Vec3> normals) {
    std::vector<Plane> faces;
    faces.reserve(normals.size());
    for (const Vec3 normal : normals) faces.push_back({normal, 0});
    const Vec3 slide = NearestInFront(direction, faces);
    if (slide == direction) return direction;
    return slide.Length() < kStopped ? Vec3{} : slide.Normalized();
}

void FlightWalls::Touch(const Contact& contact) {
    Leave(contact);
    const size_t first = normals.size();
    for (const ContactPoint& point : contact.points) {
        const Vec3 normal = point.normal.Normalized();
        const auto same = [&](Vec3 kept) { return Dot(kept, normal) > kSameFace; };
        if (normal.IsZero() || std::any_of(normals.begin() + first, normals.end(), same)) continue;
        walls.push_back(contact.other);
        normals.push_back(normal);
    }
}

void FlightWalls::Leave(const Contact& contact) {
    for (size_t face = normals.size(); face-- > 0;) {
        if (walls[face] != contact.other) continue;
        walls.erase(walls.begin() + face);
        normals.erase(normals.begin() + face);
    }
}

void FlightWalls::Clear() {
    walls.clear();
    normals.clear();
}

}  // namespace Veltrane
