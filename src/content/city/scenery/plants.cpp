// Trees, shrubs, hedges and the other boundaries.
#include "content/city/scenery/model.h"

namespace Content::City {
namespace {

using namespace Palette;

// `kLeaf` fills two of the seven entries, so that plain green comes up more than the other
// colours.
constexpr Color kFoliage[] = {kLeaf, Hex(0x6fb046), Hex(0x3f8f55), Hex(0x8fbd48), kLeaf, Hex(0xe9a23f), Hex(0xf2a7c0)};
constexpr Color kBlooms[] = {kRed, kYellow, kPink, kViolet, kWhite, kOrange};
constexpr float kTreeScale = 1.35f;  ///< A park tree against a street tree.

Shape Clump(float radius, Color color, Dice& dice) {
    // The random turn comes before the flattening, so clumps differ in their facets but are all
    // squashed along the vertical.
    Shape clump = Gem(radius).Rotate(dice.Rotation()).Scale({1, 0.85f, 1}).Roughen(radius * 0.12f, dice.Bits());
    return clump.Gradient(Darker(color, 0.22f), Lighter(color, 0.15f)).Sway(0.5f);
}

// One colour is picked for all three clumps, so that a tree is of one kind. The trunk ends at 3.6,
// inside the main clump even at its smallest, whose underside is near 4.9 - 1.8 * 0.85 = 3.37.
Shape Broadleaf(Dice& dice) {
    const Color color = dice.Pick(kFoliage);
    Shape tree = Loft({RingAtY(Oval(0.24f, 0.24f, 5), 0), RingAtY(Oval(0.13f, 0.13f, 5), 3.6f)}, false).Paint(kBark);
    tree.Add(Clump(dice.Float(1.8f, 2.2f), color, dice), {0, 4.9f, 0});
    tree.Add(Clump(1.4f, color, dice), {1.2f, 3.9f, 0.4f});
    return tree.Add(Clump(1.3f, color, dice), {-1.0f, 4.1f, -0.6f});
}

// Three cones narrow from a radius of 2.5 through 1.9 to 1.3, with their bases at 1.7, 3.7 and
// 5.7. Each starts below the tip of the one before, the first of which is at 5.3, so no trunk
// shows between them. Sway grows from 0 at the lowest tier to 0.4 at the highest.
Shape Pine(Dice& dice) {
    Shape tree = Slab({-0.2f, 0, -0.2f}, {0.2f, 2, 0.2f}, kBark);
    for (int tier = 0; tier < 3; ++tier) {
        const float t = static_cast<float>(tier);
        tree.Add(
            Lathe({{2.5f - 0.6f * t, 0}, {0, 3.6f - 0.3f * t}}, 7).Facet().Gradient(kForest, kGreen).Sway(0.2f * t),
            {0, 1.7f + 2 * t, 0}, dice.Float(0, 50));
    }
    return tree;
}

Shape Palm(Dice& dice) {
    const float height = dice.Float(6, 8.5f);
    // The trunk leans towards +x by this much at the top but only by a quarter of it at half
    // height, which bends it. The fronds grow from this same point.
    const Vec3 crown{dice.Float(0.4f, 1.1f), height, 0};
    Shape tree = TaperTube({{}, {crown.x * 0.25f, height / 2, 0}, crown}, {0.26f, 0.17f, 0.13f}, 5).Paint(kWood);
    for (int i = 0; i < 8; ++i) {
        // Even fronds rise high and odd ones hang lower, with tips at -0.3 and -0.85 from the
        // crown.
        const float lift = i % 2 == 0 ? 1.0f : 0.45f;
        const Vec3 ridge{0, lift, 1.6f}, tip{0, lift - 1.3f, 3.3f};
        const Vec3 left{-0.55f, lift - 0.3f, 1.6f}, right = left.WithX(0.55f);
        Shape frond;
        frond.Face({{}, left, ridge}).Face({{}, ridge, right}).Face({left, tip, ridge}).Face({ridge, tip, right});
        // A frond is a single folded sheet, so it needs both sides to be seen from below. The
        // random turn of up to 15 degrees leaves 30 to 60 degrees between neighbours.
        tree.Add(frond.Paint(i % 2 == 0 ? Hex(0x6fb046) : kGreen).TwoSided().Sway(1), crown,
                 45.0f * i + dice.Float(0, 15));
    }
    return tree;
}

Model FlowerBed(Dice& dice) {
    Model bed;
    bed.detail = Lathe({{1.7f, 0}, {1.8f, 0.45f}}, 8).Facet().Paint(kCream);
    bed.detail.Add(Lathe({{1.55f, 0.45f}, {1.1f, 0.8f}, {0, 0.95f}}, 8).Facet().Paint(kLeaf));
    const Color bloom = dice.Pick(kBlooms);
    for (int i = 0; i < 12; ++i) {
        // Every third bloom stands in the inner ring, which makes four inner and eight outer ones.
        // The height set below falls with the reach, from 0.995 to about 0.83, to follow the mound
        // of leaves.
        const float reach = i % 3 == 0 ? 0.5f : 1.15f;
        bed.detail.Add(Lathe({{0, -0.12f}, {0.22f, 0.06f}, {0, 0.16f}}, 4)
                           .Facet()
                           .Paint(i % 4 == 0 ? kWhite : bloom)
                           .Move({0, 1.12f - reach * 0.25f, reach}),
                       {}, 30.0f * i);
    }
    // The square box is a compromise for a round bed of radius 1.8: its sides lie 0.4 within the
    // rim and its corners a little beyond it.
    bed.Collide({-1.4f, 0, -1.4f}, {1.4f, 0.75f, 1.4f});
    return bed;
}

// Only the trunk is solid, so bodies pass through the foliage. The box keeps its size however the
// shape was scaled.
Model Standing(Shape shape, bool isSeenFromAfar) {
    Model tree;
    (isSeenFromAfar ? tree.shell : tree.detail) = std::move(shape);
    tree.Collide({-0.22f, 0, -0.22f}, {0.22f, 4.5f, 0.22f}, SolidKind::Tree);
    return tree;
}

Shape Posts(float length, float spacing, Vec2 size, Color color) {
    Shape posts;
    // The spacing is an upper limit, and the step shrinks to make the last post end flush with
    // `length`. With length 12, spacing 5 and posts 0.6 wide there are three gaps of 3.8, and the
    // last post runs from 11.4 to 12. `length` must exceed `size.x`, or the step is not positive
    // and the loop does not end.
    const float step = (length - size.x) / std::ceil(length / spacing);
    for (float z = 0; z < length; z += step)
        posts.Add(Slab({-size.x / 2, 0, z}, {size.x / 2, size.y, z + size.x}, color));
    return posts;
}

}  // namespace

std::optional<Model> ModelPlant(FixtureKind kind, Dice& dice) {
    switch (kind) {
        case FixtureKind::Tree: return Standing(Broadleaf(dice).Scale(kTreeScale * dice.Float(0.85f, 1.2f)), true);
        case FixtureKind::StreetTree: {
            Shape tree = Broadleaf(dice);
            // The bed of earth lies slightly above y = 0, so that it does not flicker against the
            // ground.
            LayFlat(tree, {-0.55f, -0.55f, 0.55f, 0.55f}, 0.03f, kBark);
            return Standing(tree, false);
        }
        case FixtureKind::Pine: return Standing(Pine(dice).Scale(dice.Float(0.9f, 1.3f)), true);
        case FixtureKind::Palm: return Standing(Palm(dice), false);
        case FixtureKind::Bush: return Model{.detail = Clump(0.95f, dice.Pick(kFoliage), dice).Move({0, 0.5f, 0})};
        case FixtureKind::FlowerBed: return FlowerBed(dice);
        // No dice are thrown before giving up on a kind, so the next maker that FixtureModels
        // tries finds them as they were.
        default: return std::nullopt;
    }
}

Model ModelWall(WallKind kind, float length) {
    Model wall;
    // The cases change these two where they need to, and the solid at the end is made from them,
    // so a new kind of wall must set them to suit its looks.
    float height = 0.8f, half = 0.25f;
    switch (kind) {
        case WallKind::Hedge:
            half = 0.4f;
            wall.detail = TaperBox({0.9f, 0.85f, length}, {0.7f, length - 0.2f}).Move({0, 0.425f, length / 2});
            wall.detail.Gradient(kForest, kLeaf);
            break;
        case WallKind::Picket:
            half = 0.1f;
            for (float z = 0.1f; z < length; z += 0.4f)
                wall.detail.Add(Plate(Rectangle(0.2f, 0.85f)).TwoSided().Paint(kWhite), {0, 0.425f, z}, 90);
            wall.detail.Add(BoxBetween({-0.04f, 0.52f, 0}, {0.04f, 0.62f, length}).Paint(kCloud));
            break;
        // A high wall differs from a low one in this height alone. The bricks stop 0.1 below it
        // and the coping fills the rest, jutting out 0.07 on the sides and at the ends.
        case WallKind::HighWall: height = 1.3f; [[fallthrough]];
        case WallKind::LowWall:
            wall.detail = Slab({-half, 0, 0}, {half, height - 0.1f, length}, kBrick);
            wall.detail.Add(BoxBetween({-0.32f, height - 0.1f, -0.07f}, {0.32f, height, length + 0.07f}).Paint(kCream));
            break;
        case WallKind::Wire:
            height = 2.8f;
            wall.shell = Slab({-half, 0, 0}, {half, 1.6f, length}, kConcrete);
            // The posts are 0.1 wider than the concrete base, so they stand out 0.05 on either
            // side of it. The solid reaches their full height, which closes the gaps between the
            // wires to bodies.
            wall.detail = Posts(length, 5, {0.6f, height}, Darker(kConcrete, 0.15f));
            for (const float y : {1.95f, 2.3f, 2.65f})
                wall.detail.Add(BoxBetween({-0.03f, y, 0}, {0.03f, y + 0.06f, length}).Paint(kSlate));
            break;
    }
    wall.Collide({-half, 0, 0}, {half, height, length});
    return wall;
}

}  // namespace Content::City
