/*
 * Finds where segments and rectangle edges cross in the plane, and rounds vectors to a number of
 * decimals. The rectangle search is built on the segment test, and both vector roundings on one
 * scalar helper.
 */
#include "game/core/util/fast_math.h"

namespace Veltrane {
namespace {

float Across(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float RoundTo(float value, int digits, Vector3Extension::Midpoint rounding) {
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    const bool toEven = rounding == Vector3Extension::Midpoint::ToEven;
    // With one digit, 0.25 scales to 2.5 and gives 0.2 to even but 0.3 away from zero.
    return static_cast<float>((toEven ? std::nearbyint(scaled) : std::round(scaled)) / scale);
}

}  // namespace

std::optional<Vec3> GameFastMathCore::Intersects(Vec3 a1, Vec3 a2, Vec2 b1, Vec2 b2) {
    const Vec2 d = (a2 - a1).XY(), e = b2 - b1, c = b1 - a1.XY();
    const float den = Across(d, e);
    if (den == 0) return std::nullopt;
    // These are the fractions along a and b. For (0,0)-(4,0) and (1,-1)-(1,1), den is 8, t is 0.25
    // and u is 0.5, so they cross at x = 1.
    const float t = Across(c, e) / den, u = Across(c, d) / den;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return Mix(a1, a2, t);
}

Vec3 GameFastMathCore::LineIntersectionRect(Vec3 start, Vec3 end, const Rect& rect) {
    const Vec2 low = rect.Min(), high = rect.Max(), topLeft{low.x, high.y}, bottomRight{high.x, low.y};
    // The order matters for a segment that cuts two edges: one going right through from left to
    // right yields the point on the right edge.
    const std::pair<Vec2, Vec2> edges[] = {{bottomRight, high}, {low, topLeft}, {topLeft, high}, {low, bottomRight}};
    for (const auto& [from, to] : edges)
        if (const auto crossing = Intersects(start, end, from, to)) return *crossing;
    return {};
}

bool GameFastMathCore::PointInRect(Vec3 point, const Rect& rect) {
    return point.x >= rect.x && point.x <= rect.Max().x && point.y >= rect.y && point.y <= rect.Max().y;
}

Vec3 Vector3Extension::Round(Vec3 v, int digits, Midpoint rounding) {
    return {RoundTo(v.x, digits, rounding), RoundTo(v.y, digits, rounding), RoundTo(v.z, digits, rounding)};
}

Vec2 Vector3Extension::Round(Vec2 v, int digits, Midpoint rounding) {
    return {RoundTo(v.x, digits, rounding), RoundTo(v.y, digits, rounding)};
}

}  // namespace Veltrane
