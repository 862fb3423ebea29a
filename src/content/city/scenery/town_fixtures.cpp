// Monuments, street structures and the army's equipment.
#include <array>

#include "content/city/scenery/model.h"
#include "content/city/scenery/textures.h"

namespace Content::City {
namespace {

using namespace Palette;

constexpr Surface kPoolWater = Glossy(Hex(0x4cc3d9), 0.8f);
constexpr Color kVerdigris = Hex(0x5cae9a);
// One head on the post and one near the end of the arm. The post's dark lamps and the lit ones are
// both placed from this table, so they stay in line.
constexpr Vec3 kSignalHeads[] = {{0, 2.7f, 0.2f}, {4.6f, 5.2f, 0.2f}};
constexpr float kSignalLampStep = 0.36f;

/// The town's emblem, standing on y = 0.
Shape Crescent(float radius, float depth) {
    // The outer arc has radius 1 and runs from 50 to 310 degrees; the inner one has radius 0.797
    // about x = 0.42 and runs back. Both pass through the horn tips, near (0.64, 0.77) and (0.64,
    // -0.77), so the second loop leaves out its first and last step to avoid doubled points.
    constexpr int kSteps = 12;
    Outline outline;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = Radians(Mix(50, 310, static_cast<float>(i) / kSteps));
        outline.push_back({std::cos(angle), std::sin(angle)});
    }
    for (int i = 1; i < kSteps; ++i) {
        const float angle = Radians(Mix(286, 74, static_cast<float>(i) / kSteps));
        outline.push_back({0.42f + 0.797f * std::cos(angle), 0.797f * std::sin(angle)});
    }
    // The order matters: the unit circle is tilted about its centre, lifted by 1 so that its
    // lowest point is at y = 0, and only then scaled. Depth is divided by the radius because the
    // scaling multiplies it again.
    Shape moon = ExtrudeZ(outline, depth / radius).Turn(Vec3{0, 0, 25}).Move(kUp).Scale(radius);
    return moon.Paint(Surface(kBrass, 0.7f, 0.35f));
}

Shape Faceted(const std::vector<Vec2>& profile, int sides, Surface surface) {
    return Lathe(profile, sides).Facet().Paint(surface);
}

// Lets a model describe just the side that faces +z and get the others as turned copies.
Shape FourWays(const Shape& shape) {
    Shape all;
    for (const Compass side : kCompass) all.Add(shape, {}, YawOf(side));
    return all;
}

// Builds one wall and one corner rib, then turns them round the tower. Each tier is narrower than
// the one below, so the flat roof laid at its top shows as a terrace round the next tier.
void AddSpireTier(Model& model, float half, float bottom, float top) {
    // Rounds to whole storeys and bays, then stretches them to fit: a tier from 0 to 14 gives 14 /
    // 3.4 = 4.1, so four floors of 3.5 each.
    const int floors = RoundInt((top - bottom) / 3.4f), bays = RoundInt(2 * half / kBayWidth);
    Shape wall, ribs;
    for (int floor = 0; floor < floors; ++floor) {
        const float low = Mix(bottom, top, static_cast<float>(floor) / floors), high = low + (top - bottom) / floors;
        // Only the tier that starts at 0 gets a lobby, on its lowest floor.
        const Storey storey = low == 0 ? Storey::Lobby : Storey::FinnedGlass;
        // Seen from +z, left is +x, hence the corner order. Starting three bays further on each
        // floor keeps the same windows from stacking up.
        AddTexturedQuad(wall, {half, low, half}, {-half, high, half}, FacadeRegion(storey, floor * 3, bays), kCream);
    }
    ribs.Add(Slab({half - 1.2f, bottom, half - 1.2f}, {half + 0.3f, top + 1.4f, half + 0.3f}, kCream));
    ribs.AddPair(Slab({2.7f, bottom, half}, {3.3f, top + 0.3f, half + 0.3f}, kGold));
    ribs.Add(BoxBetween({-half, top - 0.8f, half - 0.4f}, {half, top + 0.25f, half + 0.22f}).Paint(kGold));
    model.facades.Add(FourWays(wall));
    model.shell.Add(FourWays(ribs));
    LayFlat(model.shell, {-half, -half, half, half}, top, kPavement);
    model.Collide({-half, bottom, -half}, {half, top, half}, SolidKind::Building);
}

Model Spire() {
    // Heights in the model count from the pavement, so the pavement's own level is taken off the
    // roof level.
    constexpr float kRoof = kSpireRoofLevel - kPavementLevel;
    Model model;
    AddSpireTier(model, 18, 0, 14);
    AddSpireTier(model, 15, 14, 52);
    AddSpireTier(model, 12, 52, 79);
    AddSpireTier(model, 9, 79, kRoof);
    model.shell.Add(Faceted({{3.4f, 0}, {2.6f, 3}, {1.2f, 5}, {0.5f, 13}}, 8, kCream), {0, kRoof, 0});
    // The spike is solid up to its tip, in steps that stay inside its faces.
    constexpr float kSpikeSteps[][2] = {{3, 1.8f}, {5, 0.85f}, {9, 0.6f}, {13, 0.35f}};  ///< Top and half width.
    // Each step starts where the last one ended: the first solid spans 0 to 3 above the roof, the
    // second 3 to 5, and so on to 13.
    float bottom = 0;
    for (const auto& [top, half] : kSpikeSteps) {
        model.Collide({-half, kRoof + bottom, -half}, {half, kRoof + top, half}, SolidKind::Building);
        bottom = top;
    }
    model.shell.Add(Crescent(9, 2), {0, kRoof + 12, 0});
    model.shell.Add(BoxBetween({-7, 3.6f, 18}, {7, 6.2f, 18.6f}).Paint(kGold));
    // Stands 0.05 in front of the gold board. At 13.4 wide a sign is about 2.23 high, which leaves
    // a gold rim on a board of 14 by 2.6.
    model.Sign("BRASSLUNE", {0, 4.9f, 18.65f}, 13.4f);
    return model;
}

Model ClockTower() {
    Model model;
    model.Block({-3, 0, -3}, {3, 24, 3}, kSandstone, SolidKind::Building);
    for (const float y : {0.6f, 9.0f, 17.5f, 24.0f})
        model.shell.Add(Box({6.8f, y < 1 ? 1.2f : 0.5f, 6.8f}).Paint(kCream), {0, y, 0});
    // The rim, the dial and the hands lie 0.04 apart, starting 0.04 off the wall, so that no two
    // flat faces share a depth and flicker.
    Shape face = Plate(Oval(2.3f, 2.3f, 16)).Paint(kNavy).Move({0, 20.8f, 3.04f});
    face.Add(Plate(Oval(2, 2, 16)).Paint(Glowing(kWhite, 0.4f)), {0, 20.8f, 3.08f});
    // The long thin hand, then the short thick one. As +x is on the viewer's left, the clock shows
    // about five past ten.
    face.Add(Beam({0, 20.8f, 3.12f}, {-0.9f, 22.2f, 3.12f}, 0.1f, 0.18f).Paint(kInk));
    face.Add(Beam({0, 20.8f, 3.12f}, {1.0f, 21.3f, 3.12f}, 0.1f, 0.24f).Paint(kInk));
    const Outline slit{{-0.6f, 0}, {-0.6f, 2.6f}, {0, 3.3f}, {0.6f, 2.6f}, {0.6f, 0}};
    for (const float y : {3.5f, 11.5f}) face.Add(Plate(slit).Paint(kGlass), {0, y, 3.04f});
    model.shell.Add(FourWays(face));
    // The turn by 45 degrees brings the four-sided roof's edges in line with the walls. Its tip is
    // at 34.2, so the crescent placed at 33.8 sits over it without a gap.
    model.shell.Add(Faceted({{5, 0}, {2.2f, 3}, {0, 10}}, 4, kVerdigris), {0, 24.2f, 0}, 45);
    model.shell.Add(Crescent(1, 0.2f), {0, 33.8f, 0});
    return model;
}

Model Fountain() {
    Model model;
    model.shell = Faceted({{5.2f, 0}, {5.3f, 0.7f}, {4.7f, 0.7f}, {4.7f, 0.3f}}, 12, kCream);
    // The water is a little wider than the basin's inner radius of 4.7, so its edge is hidden in
    // the stone, and it lies below the rim at 0.7.
    model.shell.Add(Floor(Oval(4.75f, 4.75f, 12)).Paint(kPoolWater), {0, 0.52f, 0});
    model.shell.Add(Faceted({{1.2f, 0.3f}, {0.5f, 1.2f}, {0.6f, 1.9f}, {2.3f, 2.5f}, {2.3f, 2.7f}}, 10, kCream));
    model.shell.Add(Floor(Oval(2.1f, 2.1f, 10)).Paint(kPoolWater), {0, 2.73f, 0});
    model.shell.Add(Faceted({{0.5f, 2.7f}, {0.2f, 3.9f}}, 6, kCream)).Add(Crescent(1.1f, 0.35f), {0, 3.8f, 0});
    // Each jet leaves the upper bowl, arcs over its rim at 2.3 and ends at 0.5, just under the
    // lower water at 0.52.
    Shape jet = Tube({{0, 2.7f, 2.1f}, {0, 2.75f, 2.7f}, {0, 2.1f, 3.3f}, {0, 0.5f, 3.7f}}, 0.08f, 4);
    jet.Paint(Glowing(Hex(0xd9f6ff), 0.6f)).Sway(0.3f);
    for (int i = 0; i < 8; ++i) model.detail.Add(jet, {}, 45.0f * i);
    // Three square boxes, turned 30 degrees apart, stand in for the round basin. Their corners
    // reach 3.7 * 1.41 = 5.2 from the middle, which is the basin's radius at the ground.
    for (const float yaw : {0.0f, 30.0f, 60.0f})
        model.solids.push_back({SolidKind::Fixture, {{0, 0.3f, 0}, Quat::FromYaw(yaw)}, {7.4f, 0.6f, 7.4f}});
    model.Collide({-0.8f, 0, -0.8f}, {0.8f, 3, 0.8f});
    return model;
}

Model Statue() {
    Model model;
    model.Block({-1.5f, 0, -1.5f}, {1.5f, 0.7f, 1.5f}, kCream);
    // Five high and centred at 3.2, the shaft runs from the plinth's top at 0.7 up to 5.7, so the
    // crescent at 5.6 is slightly sunk into it.
    model.shell.Add(TaperBox({1.5f, 5, 1.5f}, {0.7f, 0.7f}).Paint(kSandstone), {0, 3.2f, 0});
    model.shell.Add(Crescent(1.2f, 0.35f), {0, 5.6f, 0});
    model.Collide({-0.7f, 0, -0.7f}, {0.7f, 5.6f, 0.7f});
    return model;
}

Model Kiosk(Dice& dice) {
    // One color serves both the counter and the roof. The dice are shared with the caller, so a
    // pick added, removed or moved here changes what later picks give.
    const Color color = dice.Pick(std::array{kRed, kTeal, kOrange, kBlue});
    Model model;
    model.Block({-1.7f, 0, -1.3f}, {1.7f, 2.7f, 1.3f}, kCream);
    model.detail = Slab({-1.75f, 0, -1.35f}, {1.75f, 1, 1.6f}, color);
    model.detail.Add(Plate(Rectangle(2.8f, 1.1f)).Paint(kCharcoal), {0, 1.6f, 1.32f});
    for (int i = 0; i < 5; ++i)
        model.detail.Add(Gem(0.17f).Paint(dice.Pick(std::array{kYellow, kLime, kPink})),
                         {0.55f * (i - 2), 1.15f, 1.45f});
    model.shell.Add(TaperBox({4.4f, 0.9f, 4}, {2, 0}).Paint(color), {0, 3.15f, 0.2f});
    // These texts have to match rows of the sign table exactly, since SignRegion fails for any
    // other.
    model.Sign(dice.Pick(std::array{"ICE CREAM", "COFFEE", "FRUIT"}), {0, 2.42f, 1.33f}, 2.9f);
    return model;
}

Model BusStop() {
    Model model;
    model.detail = BoxBetween({-1.9f, 2.45f, -0.9f}, {1.9f, 2.6f, 0.6f}).Paint(kTeal);
    model.detail.AddPair(Slab({1.7f, 0, -0.45f}, {1.82f, 2.45f, -0.33f}, kCharcoal));
    model.detail.Add(BoxBetween({-1.7f, 0.4f, -0.42f}, {1.7f, 2.2f, -0.38f}).Paint(Glossy(kSky, 0.9f)));
    model.detail.Add(BoxBetween({-1.3f, 0.45f, -0.35f}, {1.3f, 0.52f, 0.05f}).Paint(kWood));
    // Only the back wall is solid, so people can step under the roof and up to the bench.
    model.Collide({-1.8f, 0, -0.48f}, {1.8f, 2.5f, -0.3f});
    return model;
}

Model Bandstand() {
    Model model;
    model.shell = Faceted({{5, 0}, {5, 0.25f}}, 8, kCream);
    model.shell.Add(Faceted({{5.6f, 4}, {2, 5.5f}, {0, 7.4f}}, 8, kVerdigris))
        .Add(Gem(0.4f).Paint(kGold), {0, 7.6f, 0});
    for (int i = 0; i < 8; ++i) {
        const Vec3 foot = Quat::FromYaw(45.0f * i) * Vec3{0, 0, 4.5f};
        model.Block(foot - Vec3{0.14f, 0, 0.14f}, foot + Vec3{0.14f, 4, 0.14f}, kWhite);
    }
    // The floor and the roof get square solids whose corners reach 5.1, close to the octagon's
    // radius of 5. The space between them stays open apart from the posts.
    model.Collide({-3.6f, 0, -3.6f}, {3.6f, 0.2f, 3.6f});
    model.Collide({-3.6f, 4, -3.6f}, {3.6f, 4.8f, 3.6f});
    return model;
}

Model Ramp() {
    constexpr float kHalf = 6, kRise = 2.8f, kWidth = 6;
    Model model;
    model.shell = ExtrudeX({{-kHalf, 0}, {kHalf, kRise}, {kHalf, 0}}, kWidth).Paint(kOrange);
    for (const float z : {-4.0f, -1.0f, 2.0f})
        model.shell.Decal(SeenFrom::Top, {{-1.8f, z}, {0, z + 2}, {1.8f, z}}, kWhite, 0.02f);
    model.CollideSlope({0, 0, -kHalf}, {0, kRise, kHalf}, kWidth);
    // Fills the space under the high end. The slope is at 2.8 * 8 / 12 = 1.87 where this box
    // begins, so a top of 1.7 does not break through the driving surface.
    model.Collide({-kWidth / 2, 0, 2}, {kWidth / 2, 1.7f, kHalf});
    return model;
}

/// High enough for a car, too low for a robot.
Model Footbridge() {
    Model model;
    // The underside at 2.8 sets the headroom, and the legs below leave a gap of 7.2 between their
    // inner faces.
    model.Block({-4.5f, 2.8f, -3}, {4.5f, 3.2f, 3}, kConcrete, SolidKind::Building);
    for (const float side : {-1.0f, 1.0f}) {
        model.Block({side * 4 - 0.4f, 0, -3}, {side * 4 + 0.4f, 2.8f, 3}, kConcrete, SolidKind::Building);
        model.shell.Add(Box({9.1f, 0.3f, 0.1f}).Paint(kYellow), {0, 3, side * 3.02f});
    }
    return model;
}

Model Helipad() {
    Model model;
    // Yellow, slate and white lie 0.015 apart in height so that they do not flicker. The smaller
    // slate disc leaves a yellow ring 0.6 wide.
    model.shell.Add(Floor(Oval(7.8f, 7.8f, 20)).Paint(kYellow), {0, 0.04f, 0});
    model.shell.Add(Floor(Oval(7.2f, 7.2f, 20)).Paint(kSlate), {0, 0.055f, 0});
    for (const Area& bar : {Area{-2.4f, -3, -1.5f, 3}, Area{1.5f, -3, 2.4f, 3}, Area{-1.5f, -0.45f, 1.5f, 0.45f}})
        LayFlat(model.shell, bar, 0.07f, kWhite);
    return model;
}

Model PetrolCanopy() {
    Model model;
    model.Block({-7.5f, 5, -5}, {7.5f, 6, 5}, kWhite);
    model.shell.Add(Box({15.2f, 0.4f, 10.2f}).Paint(kRed), {0, 5.25f, 0});
    model.Sign("FUEL", {0, 6.5f, 5.02f}, 6);
    // Solid, as the name boards on the fronts are: the rope and the camera meet its face.
    model.Block({-3.1f, 6, 4.8f}, {3.1f, 7.1f, 5}, kCharcoal, SolidKind::Building);
    for (const float x : {-4.0f, 4.0f}) {
        model.Block({x - 0.25f, 0, -0.25f}, {x + 0.25f, 5, 0.25f}, kCloud);
        for (const float z : {-1.6f, 1.6f}) {
            model.Block({x - 0.3f, 0, z - 0.45f}, {x + 0.3f, 1.7f, z + 0.45f}, kRed);
            // Slightly wider than the pump, so the white panel shows on both of its x sides.
            model.detail.Add(Box({0.64f, 0.45f, 0.65f}).Paint(kWhite), {x, 1.3f, z});
        }
    }
    return model;
}

Model WatchTower() {
    Model model;
    // One leg and one brace that crosses the +z side. Turned four ways, they give every side its
    // diagonal.
    Shape leg = Beam({1.7f, 0, 1.7f}, {1.2f, 7, 1.2f}, 0.25f, 0.25f).Paint(kBark);
    leg.Add(Beam({1.6f, 1, 1.6f}, {-1.3f, 6, 1.3f}, 0.12f, 0.12f).Paint(kBark));
    model.shell = FourWays(leg.Add(Slab({1.4f, 8, 1.4f}, {1.55f, 9.6f, 1.55f}, kBark)));
    model.Block({-1.7f, 7, -1.7f}, {1.7f, 8.1f, 1.7f}, kOlive);
    model.shell.Add(TaperBox({4.2f, 1, 4.2f}, {0.2f, 0.2f}).Paint(Darker(kOlive)), {0, 10.1f, 0});
    // A solid core between the legs, so that nothing gets in under the platform.
    model.Collide({-1.3f, 0, -1.3f}, {1.3f, 7, 1.3f});
    return model;
}

Model Radar() {
    Model model;
    model.Block({-3, 0, -3}, {3, 7, 3}, kKhaki, SolidKind::Building);
    // The ball's lowest point is at 6.2, sunk 0.8 into the building, so no gap shows beneath it.
    model.shell.Add(Sphere(4.2f, 10).Facet().Paint(kWhite), {0, 10.4f, 0});
    model.Collide({-2.9f, 7, -2.9f}, {2.9f, 13.8f, 2.9f});
    return model;
}

Model Tent() {
    Model model;
    model.shell = ExtrudeZ({{-2.6f, 0}, {-2.4f, 1.7f}, {0, 3}, {2.4f, 1.7f}, {2.6f, 0}}, 7).Paint(kOlive);
    model.detail.Add(Plate({{-0.9f, 0}, {0, 2.3f}, {0.9f, 0}}).Paint(kCharcoal), {0, 0, 3.52f});
    model.Collide({-2.4f, 0, -3.5f}, {2.4f, 2.2f, 3.5f});
    return model;
}

// Phase 0 is the top lamp, 0.36 above the head's middle, 1 is the middle and 2 the bottom. The
// offset of 0.18 puts a lamp 0.03 in front of the housing, whose face is at 0.15.
Vec3 SignalLamp(Vec3 head, int phase) { return head + Vec3{0, kSignalLampStep * static_cast<float>(1 - phase), 0.18f}; }

}  // namespace

// Gives nullopt for a kind that is not modelled here, which is an answer and not a failure. Only
// the kiosk draws from the dice.
std::optional<Model> ModelTownFixture(FixtureKind kind, Dice& dice) {
    switch (kind) {
        case FixtureKind::Spire: return Spire();
        case FixtureKind::ClockTower: return ClockTower();
        case FixtureKind::Fountain: return Fountain();
        case FixtureKind::Statue: return Statue();
        case FixtureKind::Kiosk: return Kiosk(dice);
        case FixtureKind::BusStop: return BusStop();
        case FixtureKind::Bandstand: return Bandstand();
        case FixtureKind::Ramp: return Ramp();
        case FixtureKind::Footbridge: return Footbridge();
        case FixtureKind::Helipad: return Helipad();
        case FixtureKind::PetrolCanopy: return PetrolCanopy();
        case FixtureKind::WatchTower: return WatchTower();
        case FixtureKind::Radar: return Radar();
        case FixtureKind::Tent: return Tent();
        default: return std::nullopt;
    }
}

Model ModelMetroEntrance(const MetroStation& station) {
    constexpr int kSteps = 16;
    constexpr float kDepth = MetroStation::kDepth, kRun = MetroStation::kStairRun;
    const float half = station.well.Width() / 2, length = station.well.Depth();
    Model model;
    for (int step = 0; step < kSteps; ++step) {
        // Treads sit half a step down, so the straight slope used for collision crosses each one
        // at its middle. With 16 steps, the first tread is at -kDepth / 32.
        const float z = kRun * step / kSteps, y = -kDepth * (step + 0.5f) / kSteps;
        model.detail.Add(Slab({-half, y - 0.4f, z}, {half, y, z + kRun / kSteps}, Darker(kConcrete, 0.03f * step)));
    }
    // People walk on this smooth slope; the steps above are only drawn.
    model.CollideSlope({0, -kDepth, kRun}, {}, 2 * half, SolidKind::Terrain);
    model.Block({-half, -kDepth - 1, 0}, {half, -kDepth, length}, kSlate, SolidKind::Terrain);
    for (const float side : {-1.0f, 1.0f}) {
        // The walls reach 0.02 into the well, which closes the seam along its edge, and rise 0.9
        // above the street as a parapet.
        model.Block({side * (half - 0.02f), -kDepth, 0}, {side * (half + 0.3f), 0.9f, length}, kCream);
        model.Block({side * half, 0.9f, 0}, {side * (half + 0.3f), 3.3f, 0.3f}, kForest);
        model.detail.Add(Box({0.42f, 0.12f, length}).Paint(kForest), {side * (half + 0.15f), 0.95f, length / 2});
        model.detail.Add(Sphere(0.3f, 8).Paint(kLamp), {side * (half + 0.15f), 3.85f, 0.15f});
    }
    model.Block({-half - 0.3f, -kDepth, length - 0.02f}, {half + 0.3f, 0.9f, length + 0.3f}, kCream);
    model.detail.Add(Plate(Rectangle(2.8f, 2.5f)).Paint(kInk), {0, 1.25f - kDepth, length - 0.05f}, 180);
    model.shell.Add(BoxBetween({-half - 0.3f, 2.75f, 0}, {half + 0.3f, 3.6f, 0.3f}).Paint(kForest));
    Model board;
    board.Sign("METRO", {0, 3.17f, 0.17f}, 2 * half + 0.2f);
    // Both boards turn about the middle of the beam, which is 0.3 thick. The sign is 0.17 from
    // there, so each copy stands 0.02 clear of its own face.
    model.Add(board, {{0, 0, 0.15f}, 180});
    model.Add(board, {{0, 0, 0.15f}, 0});
    return model;
}

Model ModelSignalPost() {
    Model model;
    model.detail = Cylinder(0.09f, 5.9f, 5).Move({0, 2.95f, 0});
    // The paint covers the post and the arm together, so it has to come before the brass heads are
    // added.
    model.detail.Add(Beam({0, 5.8f, 0}, {4.8f, 5.8f, 0}, 0.12f, 0.12f)).Paint(kCharcoal);
    for (const Vec3 head : kSignalHeads) {
        model.detail.Add(Box({0.42f, 1.2f, 0.3f}).Paint(kBrass), head);
        for (int phase = 0; phase < 3; ++phase)
            model.detail.Add(Plate(Oval(0.15f, 0.15f, 6)).Paint(kInk), SignalLamp(head, phase) - kForward * 0.02f);
    }
    model.Collide({-0.1f, 0, -0.1f}, {0.1f, 5.9f, 0.1f});
    return model;
}

// Takes a phase from 0 to 2, as SignalLamp does. These discs are larger than the dark ones on the
// post and 0.02 further forward, so they cover them when shown.
Shape ModelSignalLamps(int phase) {
    constexpr Color kLights[] = {Hex(0xff3b30), Hex(0xffd23a), Hex(0x38f27a)};
    Shape lamps;
    for (const Vec3 head : kSignalHeads)
        lamps.Add(Plate(Oval(0.17f, 0.17f, 8)).Paint(Glowing(kLights[phase])), SignalLamp(head, phase));
    return lamps;
}

}  // namespace Content::City
