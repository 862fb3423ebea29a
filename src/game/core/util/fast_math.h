#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// Plane geometry for screen markers. Only x and y take part; z is interpolated.
namespace GameFastMathCore {
/// Where the segments a1-a2 and b1-b2 cross; parallel ones never do.
std::optional<Vec3> Intersects(Vec3 a1, Vec3 a2, Vec2 b1, Vec2 b2);
/// The crossing with the first edge crossed of right, left, top and bottom; zero when there is none.
Vec3 LineIntersectionRect(Vec3 start, Vec3 end, const Rect& rect);
/// All four edges count as inside.
bool PointInRect(Vec3 point, const Rect& rect);
inline Vec3 SetVectorLength(Vec3 vector, float size) { return vector.Normalized() * size; }
}  // namespace GameFastMathCore

namespace Vector3Extension {
enum class Midpoint { ToEven, AwayFromZero };

/// `epsilon` limits the squared distance.
inline bool Compare(Vec3 first, Vec3 second, double epsilon) { return (first - second).LengthSquared() <= epsilon; }
inline bool InsideCircle(Vec3 v, Vec3 centre, float radius) { return (v - centre).LengthSquared() <= Square(radius); }
Vec3 Round(Vec3 v, int digits, Midpoint rounding = Midpoint::ToEven);
Vec2 Round(Vec2 v, int digits, Midpoint rounding = Midpoint::ToEven);
}  // namespace Vector3Extension

}  // namespace Veltrane
