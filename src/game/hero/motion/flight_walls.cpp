#include "game/hero/motion/flight_walls.h"

#include <algorithm>

namespace Veltrane {
namespace {

/// Two normals of one wall whose dot product is above this are of one face.
constexpr float kSameFace = 0.999f;
/// How far into a wall a direction may still point and count as clear of it.
constexpr float kClearance = 1e-4f;
/// A slide shorter than this is a flight that the walls stop: it is not blown up to full speed.
constexpr float kStopped = 1e-3f;

bool IntoNone(Vec3 direction, std::span<const Vec3> normals) {
    return std::ranges::all_of(normals, [&](Vec3 normal) { return Dot(direction, normal) >= -kClearance; });
}

}  // namespace

// The nearest direction that goes into no wall lies in the plane of one wall, on the crease of two, or is still: each
// such candidate is a projection of `direction`, and among those that go into no wall the longest is the nearest. The
// hero keeps his speed along the wall, so that direction is made a unit one.
Vec3 SlideAlongWalls(Vec3 direction, std::span<const Vec3> normals) {
    if (IntoNone(direction, normals)) return direction;
    Vec3 best;
    const auto consider = [&](Vec3 candidate) {
        if (candidate.LengthSquared() > best.LengthSquared() && IntoNone(candidate, normals)) best = candidate;
    };
    for (size_t i = 0; i < normals.size(); ++i) {
        consider(Across(direction, normals[i]));
        for (size_t j = i + 1; j < normals.size(); ++j) consider(Along(direction, Cross(normals[i], normals[j])));
    }
    return best.Length() < kStopped ? Vec3{} : best.Normalized();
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
