/*
 * Assembles pieces of the city from smaller models, boxes and slabs, keeping what is drawn apart
 * from what is solid. Drawn geometry goes into the model's four shapes, while solids collect in
 * one list of posed boxes. Block feeds both from the same two corners, and the slope methods add
 * only to the list. The free functions at the end build plain painted shapes that know nothing of
 * solids.
 */
#include "content/city/scenery/model.h"

#include "content/city/scenery/textures.h"

namespace Content::City {

void Model::Add(const Model& other, const Spot& spot) {
    shell.Add(other.shell, spot.position, spot.yaw);
    facades.Add(other.facades, spot.position, spot.yaw);
    detail.Add(other.detail, spot.position, spot.yaw);
    signs.Add(other.signs, spot.position, spot.yaw);
    // Solids carry a pose of their own within `other`, so the spot's pose goes on the left to
    // place them in this model.
    const Pose pose = spot.ToPose();
    for (const Solid& solid : other.solids)
        solids.push_back({solid.kind, pose * solid.pose, solid.size, solid.blocksView});
}

void Model::Collide(Vec3 corner, Vec3 opposite, SolidKind kind) {
    solids.push_back({kind, {(corner + opposite) / 2, {}}, Abs(opposite - corner)});
}

void Model::Block(Vec3 corner, Vec3 opposite, Surface surface, SolidKind kind) {
    shell.Add(BoxBetween(corner, opposite).Paint(surface));
    Collide(corner, opposite, kind);
}

void Model::CollideSlope(Vec3 from, Vec3 to, float width, SolidKind kind, float thickness) {
    const Quat rotation = Quat::Facing(to - from);
    // The given line is the slab's top, so the centre drops half the thickness along the slab's
    // own up. A level run from (0, 2, 0) to (0, 2, 4), 1 thick, centres on (0, 1.5, 2).
    const Vec3 center = (from + to) / 2 - rotation * kUp * (thickness / 2);
    solids.push_back({kind, {center, rotation}, {width, thickness, Distance(from, to)}});
}

void Model::CollideLeanTo(Vec3 from, Vec3 to, float width, SolidKind kind, float thickness) {
    // The slab's back end is square to its slope, so its lower edge lies further back than its upper one by as much as
    // the slab leans: the slab starts as far down the slope as that edge would reach into the wall.
    const Vec3 down = (to - from).Normalized(), under = Quat::Facing(down) * -kUp;
    // For a slope with `down` (0, -0.6, 0.8) and thickness 1 this is 0.6, and the slab starts 0.75
    // along the slope, which is 0.6 out from the wall. `to` must lie further out than `from`, or
    // `down.z` is no divisor.
    const float intoWall = thickness * -under.z;
    CollideSlope(from + down * (intoWall / down.z), to, width, kind, thickness);
}

void Model::Sign(std::string_view text, Vec3 center, float width) {
    const float height = width / kSignAspect;
    const Vec3 half{width / 2, height / 2, 0};
    AddTexturedQuad(signs, center + Vec3{half.x, -half.y, 0}, center + Vec3{-half.x, half.y, 0}, SignRegion(text),
                    Glowing(Colors::kWhite, 0.45f));
}

Shape Slab(Vec3 corner, Vec3 opposite, Surface surface) {
    // Sorting the corners lets callers give them in either order and still keeps the sides turned
    // the same way.
    const Vec3 a = Min(corner, opposite), b = Max(corner, opposite);
    Shape slab;
    LayFlat(slab, {a.x, a.z, b.x, b.z}, b.y, surface);
    const Vec2 ring[] = {{a.x, a.z}, {b.x, a.z}, {b.x, b.z}, {a.x, b.z}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = ring[i], q = ring[(i + 1) % 4];
        slab.Face({{p.x, a.y, p.y}, {p.x, b.y, p.y}, {q.x, b.y, q.y}, {q.x, a.y, q.y}}, surface);
    }
    return slab;
}

void LayFlat(Shape& shape, const Area& a, float y, Surface surface) {
    shape.Face({{a.west, y, a.south}, {a.west, y, a.north}, {a.east, y, a.north}, {a.east, y, a.south}}, surface);
}

}  // namespace Content::City
