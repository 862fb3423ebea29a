// Roads, pavements, lawns, quays and the sea.
#include <algorithm>
#include <functional>

#include "content/city/scenery/model.h"

namespace Content::City {
namespace {

using namespace Palette;

// Turns the plan's patches, paint, streets and junctions into flat coloured layers, with solids to
// stand on or swim in. ModelGround handles a block: AddPatch lays each patch with its kerbs, tiles
// and quay walls, then paint goes on top. ForEachBorder finds where a patch meets road or water,
// and kerbs, walls and railings are all built from the stretches it reports. Layers sit whole
// multiples of the lift apart, because surfaces at equal height would flicker through each other;
// a new layer needs a height of its own. Streets, junctions, beaches and the sea's surface are
// modelled by separate calls.
constexpr float kLift = 0.012f;  ///< Between one layer of paint and the next.
constexpr float kDeckThickness = 0.8f, kKerbWidth = 0.3f, kHorizon = 3000;
constexpr Color kKerb = Hex(0xe2ded4), kQuay = Hex(0x9a9488), kRoadPaint = Hex(0xeeeae0);

// Only road lies at the lower level; decks and every other kind of ground share the pavement's.
float LevelOf(const Patch& patch) { return patch.ground == Ground::Road ? kRoadLevel : kPavementLevel; }
// A deck counts as wet because there is water under it. It therefore gets a water solid and a
// piece of sea as well as its own floor.
bool IsWet(const Patch& patch) { return patch.ground == Ground::Water || patch.isDeck; }

/// Calls `visit` for each stretch of a patch's edge along which the patch beyond passes `test`. The stretch begins at
/// the spot, which faces along it with the patch on its left.
void ForEachBorder(const Plan& plan, const Area& area, const std::function<bool(const Patch&, Vec3)>& test,
                   const std::function<void(const Spot&, float length)>& visit) {
    for (const Compass side : kCompass) {
        const float length = side == Compass::North || side == Compass::South ? area.Width() : area.Depth();
        // Moves from the middle of the side to the end where the walk begins, and turns to face
        // along it.
        const Spot corner = Offset(area.Edge(side), length / 2, 0, -90);
        const Pose frame = corner.ToPose();
        float run = 0;
        // Steps along the side one unit at a time, then takes one step more. That last step has no
        // neighbour, so it closes a run that reaches the corner. If the steps at 3, 4, 5 and 6
        // pass, the step at 7 reports a stretch of length 4 starting at 3. Sides are expected to
        // be whole units long.
        for (float along = 0; along < length + 0.5f; ++along) {
            // Samples half a unit outside and in the middle of the step, away from edges where two
            // patches meet. Where no patch is found, the stretch ends.
            const Vec3 beyond = frame * Vec3{0.5f, 0, along + 0.5f};
            const Patch* neighbour = along < length - 0.5f ? plan.PatchAt(beyond.x, beyond.z) : nullptr;
            if (neighbour && test(*neighbour, beyond)) {
                ++run;
            } else if (run > 0) {
                visit(Offset(corner, 0, along - run), run);
                run = 0;
            }
        }
    }
}

void AddKerbs(Model& model, const Plan& plan, const Patch& patch) {
    const auto isRoad = [](const Patch& other, Vec3) { return other.ground == Ground::Road; };
    ForEachBorder(plan, patch.area, isRoad, [&](const Spot& start, float length) {
        // Reaches 0.3 into the pavement and 0.02 over the road. Its top is two lifts up, one above
        // the tiles, so they do not show through it.
        model.detail.Add(Slab({-kKerbWidth, 0, 0}, {0.02f, kPavementLevel + 2 * kLift, length}, kKerb), start.position,
                         start.yaw);
    });
}

bool IsLanding(const Plan& plan, Vec3 point) {
    // The block is used without a check, so the point must lie in one. AddQuays asks only about
    // points at which a patch was found. Slipways are looked up in the block that holds the water,
    // not the one with the pavement.
    return std::ranges::any_of(plan.BlockAt(point.x, point.z)->fixtures, [&](const Fixture& fixture) {
        return fixture.kind == FixtureKind::Slipway && Distance(fixture.spot.position, point) < 4;
    });
}

// Runs along +z, with everything at negative x, which is the patch's side of the border. Posts
// stand every 3.3 from 0.2, so a length of 10 gets three and even a single unit gets one. One low
// box serves as the solid for the whole length.
Model Railing(float length) {
    constexpr float kHeight = 0.8f;
    Model railing;
    railing.detail = BoxBetween({-0.3f, kHeight - 0.1f, 0}, {-0.1f, kHeight, length}).Paint(kWhite);
    railing.detail.Add(BoxBetween({-0.23f, 0.36f, 0}, {-0.17f, 0.42f, length}).Paint(kWhite));
    for (float z = 0.2f; z < length; z += 3.3f)
        railing.detail.Add(Slab({-0.34f, 0, z - 0.14f}, {-0.06f, kHeight + 0.12f, z + 0.14f}, kTeal));
    railing.Collide({-0.35f, 0, 0}, {-0.05f, kHeight, length});
    return railing;
}

void AddQuays(Model& model, const Plan& plan, const Patch& patch) {
    const auto dropsToWater = [&](const Patch& other, Vec3) {
        // Land needs a wall beside a deck too, since the water goes on beneath it. A deck has a
        // side face only towards open water, and none where it meets another deck.
        return patch.isDeck ? other.ground == Ground::Water : IsWet(other);
    };
    ForEachBorder(plan, patch.area, dropsToWater, [&](const Spot& start, float length) {
        // A deck's face ends at its underside, while a quay wall goes on to one unit below the
        // water, so its foot is not seen from above.
        const float top = LevelOf(patch), foot = patch.isDeck ? -kDeckThickness : kWaterLevel - 1;
        Shape wall;
        wall.Face({{0, foot, 0}, {0, top, 0}, {0, top, length}, {0, foot, length}});
        model.shell.Add(wall.Gradient(Darker(kQuay, 0.5f), kQuay), start.position, start.yaw);
    });
    if (patch.ground != Ground::Pavement) return;
    const auto needsRailing = [&](const Patch& other, Vec3 point) {
        // Leaves the railing open around a slipway, so that swimmers can walk ashore there.
        return other.ground == Ground::Water && !IsLanding(plan, point);
    };
    ForEachBorder(plan, patch.area, needsRailing, [&](const Spot& start, float length) {
        model.Add(Railing(length), {start.position.WithY(kPavementLevel), start.yaw});
    });
}

/// Slabs, setts or tufts in a slightly different shade, which give the ground a scale. None lie under buildings.
void AddTiles(Model& model, const City::Block& block, const Patch& patch, Color color) {
    const bool isPaved = patch.ground == Ground::Pavement || patch.ground == Ground::Plaza;
    const float size = isPaved ? 2 : 5;
    const Area& area = patch.area;
    // Seeded from the patch's south-west corner, so the pattern depends on the place and not on
    // the order in which patches are modelled.
    Dice dice(static_cast<uint64_t>(RoundInt(area.west * 31 + area.south * 977)));
    // The 0.1 keeps rounding from adding a last row of slivers. Tiles at the far edges are cut to
    // the patch by the `min` calls below.
    for (float z = area.south; z < area.north - 0.1f; z += size) {
        for (float x = area.west; x < area.east - 0.1f; x += size) {
            const Area tile{x, z, std::min(x + size, area.east), std::min(z + size, area.north)};
            const auto covers = [&](const Building& b) { return b.footprint.Contains(x + size / 2, z + size / 2); };
            // The check pattern is counted from the world's origin instead of the patch's corner,
            // so that it can carry on from one aligned patch to the next.
            const bool isOdd = (FloorInt(x / size) + FloorInt(z / size)) % 2 != 0;
            // Paving takes every second square. Other ground takes about four in ten squares of 5
            // by 5. A building hides a tile if its footprint contains the middle of the square.
            if (!(isPaved ? isOdd : dice.Chance(0.4f)) || std::ranges::any_of(block.buildings, covers)) continue;
            const Color shade = color.Shaded(isPaved ? dice.Float(0.93f, 0.97f) : dice.Float(0.95f, 1.04f));
            if (isPaved || patch.ground == Ground::Yard) {
                LayFlat(model.detail, tile, kPavementLevel + kLift, shade);
            } else {
                const Outline blot = Oval(tile.Width() / 2, tile.Depth() / 2 * dice.Float(0.5f, 1), 7);
                model.detail.Add(Floor(blot).Paint(shade), tile.Center(kPavementLevel + kLift));
            }
        }
    }
}

void AddPatch(Model& model, const Plan& plan, const City::Block& block, const Patch& patch) {
    const Area& a = patch.area;
    if (IsWet(patch)) {
        // Water fills the space from the sea bed to the surface, and a slab four units thick
        // beneath it stops whatever sinks.
        model.Collide({a.west, kSeaBedLevel, a.south}, {a.east, kWaterLevel, a.north}, SolidKind::Water);
        model.Collide({a.west, kSeaBedLevel - 4, a.south}, {a.east, kSeaBedLevel, a.north}, SolidKind::Terrain);
    }
    // Open water ends here: its surface comes from ModelSea, and its edges are built by the
    // patches around it.
    if (patch.ground == Ground::Water) return;
    const Color color = ColorOf(patch.ground, block.district);
    // A deck's solid is only as thick as the deck, which leaves room to swim beneath it. Other
    // ground is solid down to the sea bed.
    const float foot = patch.isDeck ? -kDeckThickness : kSeaBedLevel;
    LayFlat(model.shell, a, LevelOf(patch), color);
    model.Collide({a.west, foot, a.south}, {a.east, LevelOf(patch), a.north},
                  patch.ground == Ground::Road ? SolidKind::Road : SolidKind::Terrain);
    // The floor is turned over to face down, since the deck can be seen from the water below.
    if (patch.isDeck)
        model.detail.Add(Floor(RectangleBetween({a.west, a.south}, {a.east, a.north})).Flip().Paint(kQuay),
                         {0, foot, 0});
    if (patch.ground == Ground::Pavement) AddKerbs(model, plan, patch);
    if (patch.ground != Ground::Road) AddTiles(model, block, patch, color);
    AddQuays(model, plan, patch);
}

void AddCourtLines(Model& model, const Area& court, float y) {
    const Area in = court.Grown(-1);
    const float middle = in.Center().x;
    // Each line is an area without width, grown by 0.06 to a stripe 0.12 wide. The ends grow too,
    // so the corners of the court are filled.
    for (const float x : {in.west, middle, in.east})
        LayFlat(model.detail, Area{x, in.south, x, in.north}.Grown(0.06f), y, kWhite);
    for (const float z : {in.south, in.north})
        LayFlat(model.detail, Area{in.west, z, in.east, z}.Grown(0.06f), y, kWhite);
}

}  // namespace

Color ColorOf(Ground ground, District district) {
    switch (ground) {
        case Ground::Water: return kSea;
        case Ground::Road: return kAsphalt;
        case Ground::Pavement: return district == District::OldTown ? Hex(0xd0b79c) : kPavement;
        case Ground::Plaza: return district == District::OldTown ? Hex(0xc79f7f) : Hex(0xd9cbb0);
        case Ground::Yard: return district == District::ArmyBase ? Hex(0xa39f7c) : kConcrete;
        case Ground::Grass: return kGrass;
        default: return kSand;
    }
}

Color ColorOf(PaintKind kind) {
    switch (kind) {
        case PaintKind::Path: return Hex(0xdcc69a);
        case PaintKind::Asphalt: return Lighter(kAsphalt, 0.08f);
        case PaintKind::Court: return Hex(0xc96a4c);
        case PaintKind::WhiteLine: return kRoadPaint;
        case PaintKind::YellowLine: return kYellow;
        case PaintKind::Inlay: return Hex(0xb9805f);
        default: return kGrass;
    }
}

void ModelGround(Model& model, const Plan& plan, const City::Block& block) {
    for (const Patch& patch : block.patches) AddPatch(model, plan, block, patch);
    for (const Paint& paint : block.paint) {
        const bool isLine = paint.kind == PaintKind::WhiteLine || paint.kind == PaintKind::YellowLine;
        // Counted in lifts above the pavement: tiles are at 1, broad paint at 2 and lines at 3.
        // Court lines also come to 3, one above the court they belong to.
        const float y = kPavementLevel + (isLine ? 3 : 2) * kLift;
        LayFlat(isLine ? model.detail : model.shell, paint.area, y, ColorOf(paint.kind));
        if (paint.kind == PaintKind::Court) AddCourtLines(model, paint.area, y + kLift);
    }
}

void ModelStreetMarkings(Model& model, const Street& street) {
    // Keeps the markings between the stop lines: they start one unit past the first, and kLast
    // mirrors that at the far end.
    constexpr float kFirst = kStopLineOffset + 1, kLast = kBlockPitch - kFirst, kLaneEdge = 3.55f;
    Dice dice(static_cast<uint64_t>(RoundInt(street.from.x * 13 + street.to.z * 571)));
    // Both are drawn along +z from the origin and turned into place at the end. The yellow dashes
    // go to the shell, the rest to the detail.
    Shape near, far;
    for (float z = kFirst; z < kLast; z += 5.9f) LayFlat(far, {-0.1f, z, 0.1f, z + 3}, 2 * kLift, kYellow);
    for (const float side : {-1.0f, 1.0f}) {
        LayFlat(near, Area{side * kLaneEdge, kFirst, side * kLaneEdge, kLast}.Grown(0.06f), 2 * kLift,
                kRoadPaint.Shaded(0.8f));
        // Stopping 8 short leaves room for the longest patch of asphalt. It is 1.8 wide, so it
        // spans 0.3 to 3.1 from the middle at the extremes, between the dashes and the edge line
        // at 3.55.
        const float z = dice.Float(kFirst, kLast - 8), x = side * dice.Float(1.2f, 2.2f);
        LayFlat(near, {x - 0.9f, z, x + 0.9f, z + dice.Float(3, 8)}, kLift, kAsphalt.Shaded(dice.Float(0.9f, 1.1f)));
        LayFlat(near, Area{side * 5.7f, 40 + side * 18, side * 5.7f, 40.5f + side * 18}.Grown(0.22f), kLift, kCharcoal);
    }
    // Two lifts up, so that it still shows where it falls on one of the asphalt patches at one
    // lift.
    near.Add(Floor(Oval(0.45f, 0.45f, 8)).Paint(kCharcoal), {1.8f, 2 * kLift, dice.Float(kFirst, kLast)});
    const float yaw = Heading(street.to - street.from);
    model.detail.Add(near, street.from, yaw);
    model.shell.Add(far, street.from, yaw);
}

void ModelJunctionMarkings(Model& model, const Junction& junction) {
    Shape arm;
    // Nine stripes from -5.2 to 5.2. The limit of 5.3 keeps rounding in the sum from dropping the
    // last.
    for (float x = -5.2f; x < 5.3f; x += 1.3f)
        LayFlat(arm, {x - 0.33f, kWalkOffset - 1.5f, x + 0.33f, kWalkOffset + 1.5f}, 2 * kLift, kRoadPaint);
    // Covers one half of the road only, the side on which traffic comes up to the junction.
    LayFlat(arm, {-5.6f, kStopLineOffset - 0.2f, -0.2f, kStopLineOffset + 0.2f}, 2 * kLift, kRoadPaint);
    for (const Compass side : kCompass)
        if (junction.arms[static_cast<int>(side)]) model.detail.Add(arm, junction.position, YawOf(side));
}

// The beach always falls from the north edge, at pavement level, to the south edge. The water
// level has to lie between the two heights for the strips to come out in order.
void ModelShallows(Model& model, const Area& a) {
    const Vec3 head{a.Center().x, kPavementLevel, a.north}, foot{head.x, kShallowsFoot, a.south};
    const float waterline = Fraction(head.y, foot.y, kWaterLevel);
    const auto strip = [&](float from, float to, Color upper, Color lower) {
        const Vec3 p = Mix(head, foot, from), q = Mix(head, foot, to);
        return Shape()
            .Face({q.WithX(a.west), p.WithX(a.west), p.WithX(a.east), q.WithX(a.east)})
            .Gradient(lower, upper);
    };
    // The strips break at fixed shares of the way to the waterline. If the water began halfway
    // down, dry sand would end at 0.3, wet sand at 0.465, and white would cover the rest.
    model.shell.Add(strip(0, waterline * 0.6f, kSand, kSand));
    model.shell.Add(strip(waterline * 0.6f, waterline * 0.93f, kSand, Hex(0xcdb484)));
    model.shell.Add(strip(waterline * 0.93f, 1, kWhite, kWhite));
    // Closes the triangle under each side of the slope. One order of points serves both sides, so
    // one of them would face inwards if it were not two-sided.
    for (const float x : {a.west, a.east})
        model.shell.Add(Shape().Face({head.WithX(x), foot.WithX(x), {x, foot.y, head.z}}, kSand).TwoSided());
    model.CollideSlope(foot, head, a.Width(), SolidKind::Terrain);
}

Shape ModelSea(const Plan& plan) {
    Shape sea;
    for (const City::Block& block : plan.blocks)
        for (const Patch& patch : block.patches)
            if (IsWet(patch)) LayFlat(sea, patch.area, kWaterLevel, kSea);
    // Takes the last block's east edge as the distance to all four sides, so the city must be a
    // square centred on the origin, with at least one block and the last of them at the east.
    const float edge = plan.blocks.back().cell.east;
    // Four rectangles frame that square: north and south run the full width, and west and east
    // fill in between them, so none overlap.
    for (const Area& open : {Area{-kHorizon, edge, kHorizon, kHorizon}, Area{-kHorizon, -kHorizon, kHorizon, -edge},
                             Area{-kHorizon, -edge, -edge, edge}, Area{edge, -edge, kHorizon, edge}})
        LayFlat(sea, open, kWaterLevel, kSea);
    for (Shape::Point& point : sea.points) {
        const auto touches = [&](const Area& area) {
            // Grown by one unit, so that corners lying exactly on the edge of the shallows are
            // coloured too.
            return area.Grown(1).Contains(point.position.x, point.position.z);
        };
        if (std::ranges::any_of(plan.shallows, touches)) point.surface.color = Hex(0x5fd6cf);
    }
    return sea;
}

}  // namespace Content::City
