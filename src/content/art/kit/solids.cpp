/*
 * Makes the basic solids from flat outlines and rings of points. An outline is placed in space as
 * a ring, Loft joins successive rings with Bridge and closes the ends with Fill, and most round
 * shapes then have their normals smoothed. Joined rings need the same number of corners, since
 * corner i is tied to corner i. Callers need not care about winding: Loft measures the swept
 * volume and flips a solid that came out inside out, and FlatFigure reverses a ring that looks the
 * wrong way.
 */
#include "content/art/kit/solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Content {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
// Sides that meet at less than this look round. A lathe with 6 sides turns 60 degrees at each edge
// and is smoothed, one with 5 turns 72 and stays angular; a tube with 5 sides is still smoothed.
constexpr float kRoundCreaseDegrees = 62, kTubeCreaseDegrees = 80;

/// Twice the area of a ring, along its front normal.
Vec3 AreaOf(const Ring& ring) {
    Vec3 area;
    // A fan from the first corner. Its triangles carry a sign, so the parts that stick out of a
    // hollow ring cancel.
    for (std::size_t i = 2; i < ring.size(); ++i) area += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return area;
}

bool IsConvex(const Ring& ring, Vec3 normal) {
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        // The turn at each corner must agree with the ring's normal. The small tolerance lets
        // corners on a straight line pass.
        if (Dot(Cross(ring[(i + 1) % n] - ring[i], ring[(i + 2) % n] - ring[(i + 1) % n]), normal) < -1e-9f)
            return false;
    }
    return true;
}

bool IsEar(const Ring& ring, std::size_t tip, Vec3 normal) {
    const std::size_t n = ring.size();
    const Vec3 a = ring[(tip + n - 1) % n], b = ring[tip], c = ring[(tip + 1) % n];
    const auto leftOf = [normal](Vec3 from, Vec3 to, Vec3 p) { return Dot(Cross(to - from, p - from), normal); };
    // A hollow or straight tip cannot be cut off as a triangle.
    if (leftOf(a, b, c) <= 0) return false;
    // Visits all corners but the three of the ear itself. One that lies on an edge of the ear also
    // rules it out.
    for (std::size_t k = 2; k + 1 < n; ++k) {
        const Vec3 p = ring[(tip + k) % n];
        if (leftOf(a, b, p) >= 0 && leftOf(b, c, p) >= 0 && leftOf(c, a, p) >= 0) return false;
    }
    return true;
}

/// Fills any simple ring, by clipping ears until what is left is convex.
void Fill(Shape& shape, Ring ring) {
    const Vec3 normal = AreaOf(ring);
    // A convex rest goes in as one face. An L of six corners loses two ears and ends as a single
    // quad.
    while (ring.size() > 3 && !IsConvex(ring, normal)) {
        const std::size_t n = ring.size();
        std::size_t tip = 0;
        while (tip < n && !IsEar(ring, tip, normal)) ++tip;
        // Without an ear to clip the loop could not end, so the rest is added as it stands.
        if (tip == n) break;
        shape.Face({ring[(tip + n - 1) % n], ring[tip], ring[(tip + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    shape.Face(ring);
}

/// Joins two rings with quads, or with triangles where one of them has shrunk to a point.
void Bridge(Shape& shape, const Ring& from, const Ring& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        // Points closer than a millionth of a unit count as one, which is how the tip of a cone or
        // the pole of a sphere gets triangles.
        const auto same = [](Vec3 a, Vec3 b) { return Dot(a - b, a - b) < 1e-12f; };
        if (same(from[i], from[next])) {
            shape.Face({from[i], to.at(next), to.at(i)});
        } else if (same(to.at(i), to.at(next))) {
            shape.Face({from[i], from[next], to[i]});
        } else {
            shape.Face({from[i], from[next], to[next], to[i]});
        }
    }
}

/// Positive when the rings wind so that Bridge looks outward.
float SweptVolume(const std::vector<Ring>& rings) {
    float volume = 0;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        // The mean area of two rings times the way between them. Constant factors are left in,
        // because Loft looks at the sign alone.
        volume += Dot(AreaOf(rings[i - 1]) + AreaOf(rings[i]), CentreOf(rings[i]) - CentreOf(rings[i - 1]));
    }
    return volume;
}

Outline Inset(const Outline& outline, float distance) {
    const float winding = AreaOf(RingAtZ(outline, 0)).z > 0 ? 1 : -1;
    const auto inward = [winding](Vec2 from, Vec2 to) {
        return Vec2{from.y - to.y, to.x - from.x}.Normalized() * winding;
    };
    Outline inset;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vec2 before = inward(outline[(i + n - 1) % n], outline[i]),
                   after = inward(outline[i], outline[(i + 1) % n]);
        // Moves both neighbouring edges in by `distance`: at a square corner the product is 0 and
        // the corner moves by the full distance along each normal, while on a straight line the
        // sum of two equal normals is halved. The lower limit of 0.4 keeps very sharp corners from
        // shooting far inward.
        inset.push_back(outline[i] + (before + after) * (distance / std::max(0.4f, 1 + Dot(before, after))));
    }
    return inset;
}

Shape Extrude(const Outline& outline, float depth, float bevel, Ring (*place)(const Outline&, float)) {
    const float half = depth / 2;
    if (bevel <= 0) return Loft({place(outline, -half), place(outline, half)});
    const Outline end = Inset(outline, bevel);
    // With a depth of 1 and a bevel of 0.1 the rings stand at -0.5, -0.4, 0.4 and 0.5, the outer
    // two drawn in.
    return Loft({place(end, -half), place(outline, bevel - half), place(outline, half - bevel), place(end, half)});
}

/// The part of a circle's profile from `fromTurn` (in turns above the horizon) to the pole.
std::vector<Vec2> ArcToPole(float radius, float fromTurn, int steps) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            kFullTurn * (fromTurn + (0.25f - fromTurn) * static_cast<float>(i) / static_cast<float>(steps));
        const float across = radius * std::cos(angle);
        // The cosine at a pole is not exactly 0 in floats. Snapping it makes the ring a single
        // point, which Bridge can recognise.
        profile.push_back({across < 1e-6f ? 0 : across, radius * std::sin(angle)});
    }
    return profile;
}

Shape FlatFigure(Ring ring, Vec3 front, Vec2 (*flatten)(Vec3)) {
    // Either winding is accepted; the figure is made to look toward `front` before it is filled.
    if (Dot(AreaOf(ring), front) < 0) std::ranges::reverse(ring);
    Shape shape;
    Fill(shape, ring);
    const Bounds extent = shape.Extent();
    const Vec2 a = flatten(extent.min), b = flatten(extent.max);
    // `flatten` may negate an axis, as Plate's does, so the smaller value can come from either end
    // of the extent.
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)}, size{std::abs(b.x - a.x), std::abs(b.y - a.y)};
    for (Shape::Point& point : shape.points) {
        const Vec2 place = flatten(point.position) - low;
        point.uv = {place.x / size.x, place.y / size.y};
    }
    return shape;
}

}  // namespace

Outline Rectangle(float width, float height) {
    return RectangleBetween({-width / 2, -height / 2}, {width / 2, height / 2});
}

Outline RectangleBetween(Vec2 corner, Vec2 opposite) {
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

Outline Chamfered(float width, float height, float corner) { return Rounded(Rectangle(width, height), corner); }

Outline Oval(float radiusX, float radiusY, int sides, float squareness) {
    const auto squared = [squareness](float v) {
        // Full squareness raises to the power 0.2, which would blow a rounding error of 1e-7 up to
        // about 0.04. Values that small are therefore taken as 0.
        return std::abs(v) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(v), 1 - squareness * 0.8f), v);
    };
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = kFullTurn * static_cast<float>(i) / static_cast<float>(sides);
        // Starts at the top, where the sine is 0, and goes round by way of +x.
        outline.push_back({radiusX * squared(std::sin(angle)), radiusY * squared(std::cos(angle))});
    }
    return outline;
}

Outline Star(float outerRadius, float innerRadius, int spikes) {
    Outline outline = Oval(1, 1, spikes * 2);
    // Even corners are the spikes, and as the oval starts at the top, so does the first spike.
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] = outline[i] * (i % 2 == 0 ? outerRadius : innerRadius);
    return outline;
}

Outline Shifted(Outline outline, Vec2 offset) {
    for (Vec2& corner : outline) corner += offset;
    return outline;
}

Outline Mirrored(Outline outline) {
    for (Vec2& corner : outline) corner.x = -corner.x;
    return outline;
}

Outline Symmetric(const Outline& rightHalf) {
    Outline outline = rightHalf;
    for (auto corner = rightHalf.rbegin(); corner != rightHalf.rend(); ++corner) {
        // Walking back down the right half keeps the outline in one direction round. A corner
        // exactly on the axis is its own mirror image and is not repeated.
        if (corner->x != 0) outline.push_back({-corner->x, corner->y});
    }
    return outline;
}

Outline CutLevel(const Outline& outline, float y, bool keepAbove) {
    const auto kept = [&](Vec2 corner) { return keepAbove ? corner.y >= y : corner.y <= y; };
    Outline part;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % n];
        if (kept(from)) part.push_back(from);
        // One end is kept and the other is not, so their heights differ and the divisor is not 0.
        // From 0 to 4, a level of 1 cuts at 0.25.
        if (kept(from) != kept(to)) part.push_back(Mix(from, to, (y - from.y) / (to.y - from.y)));
    }
    return part;
}

Outline Rounded(const Outline& outline, float distance) {
    Outline rounded;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        for (Vec2 neighbour : {outline[(i + n - 1) % n], outline[(i + 1) % n]}) {
            const Vec2 edge = neighbour - outline[i];
            // Each corner gives way to two points, one toward each neighbour. The cap of 0.45
            // leaves at least a tenth of every edge between its two cuts.
            rounded.push_back(outline[i] + edge * std::min(0.45f, distance / edge.Length()));
        }
    }
    return rounded;
}

Ring RingAtX(const Outline& zy, float x) {
    Ring ring;
    // The outline's first coordinate becomes z here, matching the sides of SeenFrom that look
    // along x.
    for (Vec2 corner : zy) ring.push_back({x, corner.y, corner.x});
    return ring;
}

Ring RingAtY(const Outline& xz, float y) {
    Ring ring;
    for (Vec2 corner : xz) ring.push_back({corner.x, y, corner.y});
    return ring;
}

Ring RingAtZ(const Outline& xy, float z) {
    Ring ring;
    for (Vec2 corner : xy) ring.push_back({corner.x, corner.y, z});
    return ring;
}

Vec3 CentreOf(const Ring& ring) {
    // The mean of the corners, which lies inside any convex ring. The ring must not be empty.
    return std::accumulate(ring.begin(), ring.end(), Vec3{}) / static_cast<float>(ring.size());
}

Shape Box(Vec3 size) { return BoxBetween(size * -0.5f, size * 0.5f); }

Shape BoxBetween(Vec3 corner, Vec3 opposite) {
    // Sorted on each axis, so any two opposite corners will do and the faces below still wind
    // outward.
    const auto [x0, x1] = std::minmax(corner.x, opposite.x);
    const auto [y0, y1] = std::minmax(corner.y, opposite.y);
    const auto [z0, z1] = std::minmax(corner.z, opposite.z);
    Shape box;
    box.points.reserve(24);
    box.indices.reserve(36);
    box.Face({{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}});
    box.Face({{x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}});
    box.Face({{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}});
    box.Face({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}});
    box.Face({{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}});
    box.Face({{x0, y0, z1}, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}});
    return box;
}

Shape BevelBox(Vec3 size, float bevel) {
    // At most 0.45 of the shortest side, so that bevels from opposite sides never meet.
    bevel = std::min(bevel, 0.45f * std::min({size.x, size.y, size.z}));
    const Outline waist = Chamfered(size.x, size.z, bevel);
    // A chamfered rectangle has eight corners whatever its size, so the end and the waist can be
    // joined corner by corner.
    const Outline end = Chamfered(size.x - 2 * bevel, size.z - 2 * bevel, bevel * 0.4f);
    const float top = size.y / 2;
    return Loft({RingAtY(end, -top), RingAtY(waist, bevel - top), RingAtY(waist, top - bevel), RingAtY(end, top)});
}

Shape TaperBox(Vec3 size, Vec2 topSize, Vec2 topShift) {
    // A top of size 0 makes a pyramid: Bridge draws triangles to the tip, and Face drops the cap,
    // which has no area.
    return Loft({RingAtY(Rectangle(size.x, size.z), -size.y / 2),
                 RingAtY(Shifted(Rectangle(topSize.x, topSize.y), topShift), size.y / 2)});
}

Shape Beam(Vec3 from, Vec3 to, float width, float height) {
    const Vec3 along = to - from;
    // A beam that runs almost straight up cannot take +y as its up direction as well, so it takes
    // +z.
    const bool upright = std::abs(along.Normalized().y) > 0.999f;
    Shape beam = Box({width, height, along.Length()});
    beam.Rotate(Quat::Facing(along, upright ? Vec3{0, 0, 1} : Vec3{0, 1, 0})).Move((from + to) / 2);
    return beam;
}

Shape Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    // Each step of the profile is a radius and a height. A radius of 0 shrinks the ring to a point
    // on the axis.
    for (Vec2 step : profile) rings.push_back(RingAtY(Oval(step.x, step.x, sides), step.y));
    Shape solid = Loft(rings);
    solid.Smooth(kRoundCreaseDegrees);
    return solid;
}

Shape Cylinder(float radius, float height, int sides) { return Cone(radius, radius, height, sides); }

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, sides);
}

Shape Sphere(float radius, int sides) {
    // Runs from the lower pole to the upper one, with three steps for every five sides: 20 sides
    // give 12.
    Shape sphere = Lathe(ArcToPole(radius, -0.25f, std::max(3, sides * 3 / 5)), sides);
    // The shape is still centred on the origin, so a point's own direction is its exact normal,
    // better than the smoothed one.
    for (Shape::Point& point : sphere.points) point.normal = point.position / radius;
    return sphere;
}

// Scale corrects the normals for unequal radii. It returns a reference, and the move saves copying
// the shape behind it.
Shape Ellipsoid(Vec3 radii, int sides) { return std::move(Sphere(1, sides).Scale(radii)); }

Shape Dome(float radius, int sides) { return Lathe(ArcToPole(radius, 0, std::max(2, sides / 3)), sides); }

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    std::vector<Ring> rings;
    for (Vec2 outward : Oval(1, 1, sides)) {
        Ring& ring = rings.emplace_back();
        for (Vec2 p : Oval(thickness, thickness, tubeSides)) {
            // `radius` reaches to the middle of the tube: 1 with a thickness of 0.2 spans 0.8 to
            // 1.2 from the axis.
            ring.push_back({outward.x * (radius + p.x), p.y, outward.y * (radius + p.x)});
        }
    }
    // The first ring comes again at the end to close the circle, which is also why the loft has no
    // caps.
    rings.push_back(rings.front());
    return std::move(Loft(rings, false).Smooth(kTubeCreaseDegrees));
}

Shape Gem(float radius) {
    // Puts all twelve corners at `radius` from the centre: the belt is about 0.894 of it across
    // and half that, 0.447, up or down.
    const float belt = radius * 2 / std::sqrt(5.0f);
    const Outline rim = Oval(belt, belt, 10);
    const auto corner = [&](int i) { return Vec3{rim[i % 10].x, i % 2 == 0 ? belt / 2 : -belt / 2, rim[i % 10].y}; };
    Shape gem;
    // Five rounds of four faces make the twenty of an icosahedron. Even corners lie on the upper
    // belt and odd ones on the lower, and the modulo by 10 closes the circle.
    for (int i = 0; i < 10; i += 2) {
        gem.Face({{0, radius, 0}, corner(i), corner(i + 2)}).Face({corner(i), corner(i + 1), corner(i + 2)});
        gem.Face({{0, -radius, 0}, corner(i + 3), corner(i + 1)}).Face({corner(i + 1), corner(i + 3), corner(i + 2)});
    }
    return gem;
}

Shape Loft(const std::vector<Ring>& rings, bool capped) {
    Shape loft;
    for (std::size_t i = 1; i < rings.size(); ++i) Bridge(loft, rings[i - 1], rings[i]);
    if (capped) {
        // Reversed, so that the first cap looks away from the second.
        Fill(loft, Ring(rings.at(0).rbegin(), rings.at(0).rend()));
        Fill(loft, rings.back());
    }
    // Comes after the caps, so that they turn over together with the sides.
    if (SweptVolume(rings) < 0) loft.Flip();
    return loft;
}

Shape ExtrudeX(const Outline& zy, float width, float bevel) { return Extrude(zy, width, bevel, RingAtX); }
Shape ExtrudeY(const Outline& xz, float height, float bevel) { return Extrude(xz, height, bevel, RingAtY); }
Shape ExtrudeZ(const Outline& xy, float depth, float bevel) { return Extrude(xy, depth, bevel, RingAtZ); }

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
    return TaperTube(path, std::vector<float>(path.size(), radius), sides);
}

Shape TaperTube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    std::vector<Ring> rings;
    Vec3 across;  // Carried from ring to ring, so that the tube does not twist.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i] - path[i == 0 ? 0 : i - 1],
                   after = path[std::min(i + 1, path.size() - 1)] - path[i];
        // An inner ring stands midway between its two segments: at a right-angled bend it is
        // tilted by 45 degrees.
        const Vec3 along = (before.Normalized() + after.Normalized()).Normalized();
        // Any start will do that is not nearly parallel to the path, as the next step would leave
        // almost nothing of it.
        if (i == 0) across = std::abs(along.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
        // Takes out the part that runs along the path, so the ring stays square to it while
        // turning as little as it can.
        across = (across - along * Dot(across, along)).Normalized();
        Ring& ring = rings.emplace_back();
        // Needs a radius for every point of the path; `at` throws if there are fewer.
        for (Vec2 p : Oval(radii.at(i), radii.at(i), sides))
            ring.push_back(path[i] + across * p.x + Cross(along, across) * p.y);
    }
    return std::move(Loft(rings).Smooth(kTubeCreaseDegrees));
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) { return Tube({from, to}, radius, sides); }

Shape Plate(const Outline& xy) {
    // The x is negated so that the texture is not mirrored for a viewer on the +z side, for whom x
    // runs leftward.
    return FlatFigure(RingAtZ(xy, 0), {0, 0, 1}, [](Vec3 p) { return Vec2{-p.x, p.y}; });
}

Shape Floor(const Outline& xz) {
    return FlatFigure(RingAtY(xz, 0), {0, 1, 0}, [](Vec3 p) { return Vec2{p.x, p.z}; });
}

}  // namespace Content
