// What stands by the water or floats on it.
#include "content/city/scenery/model.h"

namespace Content::City {
namespace {

using namespace Palette;

// Builds the models of harbour and seaside fixtures from simple solids. ModelHarbourFixture picks
// the builder by kind; each works around its own origin, puts the main body in the shell and fine
// parts in the detail, and adds plain boxes or slopes to collide with. Builders that vary draw
// from the caller's dice, so the order of draws decides how they look. The Ferris wheel comes in
// pieces: a fixed frame here, and a rim and cabins from separate functions that share FerrisRim
// for their positions. The bridge is modelled by a call of its own.
constexpr Color kBrightPaints[] = {kRed, kBlue, kOrange, kTeal, kYellow, kGreen, kCloud, kRust};
constexpr Vec3 kContainerSize{2.5f, 2.6f, 12};
// Height of the water as seen from a fixture whose origin is at pavement level. Hulls are measured
// from it, so they keep their draught if either level changes.
constexpr float kAfloat = kWaterLevel - kPavementLevel;

// `foot` is the middle of the underside. The ribs stand 0.02 off the walls, as they would flicker
// if they lay in the same plane.
void AddContainer(Model& model, Vec3 foot, Color color, bool ribbed) {
    const Vec3 half = kContainerSize.Flat() / 2;
    model.shell.Add(Slab(foot - half, foot + half + kUp * kContainerSize.y, color));
    if (!ribbed) return;
    Shape ribs;
    for (float z = 0.6f - half.z; z < half.z; z += 0.9f)
        ribs.Add(Plate(Rectangle(0.3f, 2.25f)), {half.x + 0.02f, 1.3f, z}, 90);
    for (const float x : {-0.5f, 0.0f, 0.5f}) ribs.Add(Plate(Rectangle(0.08f, 2.3f)), {x, 1.3f, half.z + 0.02f});
    ribs.Paint(Darker(color, 0.2f));
    // The ribs cover one long side and one end; the second copy, turned half round, covers the
    // opposite two.
    model.detail.Add(ribs, foot).Add(ribs, foot, 180);
}

Model Containers(Dice& dice) {
    Model model;
    for (const float x : {-4.0f, -1.35f, 1.35f, 4.0f}) {
        const int count = dice.Int(1, 4);
        for (int level = 0; level < count; ++level)
            AddContainer(model, {x, kContainerSize.y * level, 0}, dice.Pick(kBrightPaints), true);
        // One box per stack, as high as the stack: three containers give 7.8. The boxes are
        // slightly wider than the containers, which narrows the gaps between stacks to 0.1 or
        // less, too little to get caught in.
        model.Collide({x - 1.3f, 0, -6}, {x + 1.3f, kContainerSize.y * count, 6}, SolidKind::Building);
    }
    return model;
}

Model Crane() {
    Model model;
    for (const float x : {-7.0f, 7.0f}) {
        for (const float z : {-6.0f, 6.0f})
            model.Block({x - 0.6f, 0, z - 0.6f}, {x + 0.6f, 26, z + 0.6f}, kRed, SolidKind::Building);
        // On each side, a sloping brace and a level beam tie the two legs together, and a strut
        // rises to the peak at height 38 from which the boom's stays hang.
        model.shell.Add(Beam({x, 12, -6}, {x, 25, 6}, 0.5f, 0.5f).Paint(kRed));
        model.shell.Add(Beam({x, 12, -6}, {x, 12, 6}, 0.8f, 0.8f).Paint(kRed));
        model.shell.Add(Beam({x, 26, 6}, {0, 38, 3}, 0.6f, 0.6f).Paint(kRed));
    }
    for (const float z : {-6.0f, 6.0f}) model.Block({-7, 24.6f, z - 0.6f}, {7, 26, z + 0.6f}, kRed);
    model.Block({-1.6f, 26, -16}, {1.6f, 27.6f, 52}, kWhite, SolidKind::Building);
    model.Block({-3, 27.6f, -15}, {3, 31, -7}, kRed);
    for (const float z : {-14.0f, 28.0f, 48.0f})
        model.shell.Add(Rod({0, 38, 3}, {0, 27.6f, z}, 0.14f, 4).Paint(kSlate));
    // The cab is 2.2 high and centred at 24.9, so its roof touches the underside of the boom at
    // 26.
    model.shell.Add(Box({2.6f, 2.2f, 3}).Paint(kGlass), {0, 24.9f, 14});
    model.shell.AddPair(Rod({1, 26, 34}, {1, 18, 34}, 0.08f, 4).Paint(kCharcoal));
    // Its top comes to 18.1, just above the lower ends of the cables at 18, so that they run into
    // it.
    model.shell.Add(Box({8, 0.6f, 2.4f}).Paint(kYellow), {0, 17.8f, 34});
    return model;
}

Model Silo() {
    Model model;
    model.shell = Lathe({{5, 0}, {5, 11}, {0.8f, 12.6f}}, 14).Paint(kCloud);
    // The band is 0.06 wider than the wall, or it would be hidden in it.
    model.shell.Add(Cylinder(5.06f, 1.4f, 14).Paint(kOrange), {0, 8.5f, 0});
    model.detail = Slab({-0.35f, 0, 4.9f}, {0.35f, 11.6f, 5.15f}, kSlate);
    // Three square columns, each turned 30 degrees from the last, stand in for the round wall.
    // Their corners reach 3.6 times the root of 2, or 5.09, just past the radius of 5.
    for (const float yaw : {0.0f, 30.0f, 60.0f})
        model.solids.push_back({SolidKind::Building, {{0, 5.7f, 0}, Quat::FromYaw(yaw)}, {7.2f, 11.4f, 7.2f}});
    return model;
}

/// A hull from `bottom` to `top`, with its bow towards +z.
Shape Hull(float halfBeam, float halfLength, float bottom, float top, float flare) {
    const auto deck = [&](float scale, float y) {
        // The bottom outline shrinks less in length than in width. With a flare of 0.7 it keeps
        // 70% of the beam but 91% of the length.
        const float x = halfBeam * scale, z = halfLength * Mix(scale, 1, 0.7f);
        return RingAtY(
            {{-x * 0.8f, -z}, {-x, -z * 0.8f}, {-x, z * 0.6f}, {0, z}, {x, z * 0.6f}, {x, -z * 0.8f}, {x * 0.8f, -z}},
            y);
    };
    return Loft({deck(flare, bottom), deck(1, top)});
}

Model Ship(Dice& dice) {
    Model model;
    model.shell = Hull(9, 52, kAfloat - 1, kAfloat + 1.6f, 0.95f).Paint(kWine);
    // The upper hull begins where the lower one ends. Its foot is 9.6 times 0.94, or 9.02 in half
    // beam, which meets the lower hull's 9.
    model.shell.Add(Hull(9.6f, 54, kAfloat + 1.6f, 5, 0.94f).Paint(kNavy));
    // Finds the deck as the faces that look up above height 4. It has to run before the
    // superstructure is added, or the roofs would be painted as well.
    model.shell.PaintWhere(kRust, [](Vec3 center, Vec3 normal) { return normal.y > 0.9f && center.y > 4; });
    // Stops at 38, well short of the bow at 54, since a box cannot follow the taper and would
    // block open water beside it.
    model.Collide({-9.2f, kAfloat - 3, -52}, {9.2f, 5, 38}, SolidKind::Building);
    model.Block({-7, 5, -48}, {7, 17, -38}, kWhite, SolidKind::Building);
    model.shell.Add(Box({18, 2.6f, 7}).Paint(kWhite), {0, 18.3f, -42})
        .Add(Box({17, 1.1f, 7.1f}).Paint(kGlass), {0, 18.5f, -42});
    // Each band is 0.1 wider than the block but shorter, so it shows as windows on the two sides
    // and stays hidden at front and back.
    for (const float y : {8.0f, 11.0f, 14.0f}) model.shell.Add(Box({14.1f, 0.8f, 8}).Paint(kGlass), {0, y, -43});
    model.shell.Add(Cylinder(1.8f, 6, 8).Paint(kBrass), {0, 21, -46.5f});
    // Five rows, 13 apart for containers 12 long, with six stacks across the deck in each.
    for (float z = -28; z < 30; z += 13) {
        for (float x = -6.5f; x < 7; x += 2.6f)
            for (int level = dice.Int(1, 3); level >= 0; --level)
                AddContainer(model, {x, 5 + kContainerSize.y * level, z}, dice.Pick(kBrightPaints), false);
        // Covers the two layers that every stack has; whatever is stacked higher has no solid.
        model.Collide({-7.8f, 5, z - 6}, {7.8f, 5 + 2 * kContainerSize.y, z + 6}, SolidKind::Building);
    }
    return model;
}

Model Boat(Dice& dice) {
    const Color color = dice.Pick(kBrightPaints);
    Model model;
    model.shell = Hull(1.7f, 5, kAfloat - 0.3f, kAfloat + 1, 0.7f).Paint(kWhite);
    // Painted while the model is still only a hull, so that the cabin roof added next keeps its
    // own colour.
    model.shell.PaintWhere(kWood, [](Vec3, Vec3 normal) { return normal.y > 0.9f; });
    model.shell.Add(TaperBox({2, 0.8f, 3}, {1.6f, 2.2f}).Paint(color), {0, kAfloat + 1.4f, -0.8f});
    model.shell.Add(Rod({0, kAfloat, 1}, {0, 10, 1}, 0.08f, 4).Paint(kCloud));
    // Sails are single triangles, so they need both faces to be seen from either side.
    model.shell.Add(Shape().Face({{0, 0.9f, 0.9f}, {0, 9.8f, 0.9f}, {0.6f, 0.9f, -4}}, kWhite).TwoSided().Sway(0.6f));
    model.shell.Add(Shape().Face({{0, 0.2f, 1.3f}, {0, 8.5f, 1.1f}, {0, -0.4f, 4.8f}}, color).TwoSided().Sway(0.6f));
    // Only the hull is solid, and not its tip: the mast and sails let things pass.
    model.Collide({-1.5f, kAfloat - 1, -4.6f}, {1.5f, kAfloat + 1, 3.6f});
    return model;
}

Model Lighthouse() {
    constexpr int kBands = 6;
    constexpr float kHeight = 27;
    Model model;
    for (int band = 0; band < kBands; ++band) {
        // Neighbouring bands work out the same radius at the height they share. Band 0 narrows
        // from 4 to 3.73 over 4.5 units, and band 1 starts at 3.73.
        const float low = static_cast<float>(band) / kBands, high = low + 1.0f / kBands;
        model.shell.Add(Lathe({{Mix(4, 2.4f, low), low * kHeight}, {Mix(4, 2.4f, high), high * kHeight}}, 12)
                            .Paint(band % 2 == 0 ? kWhite : kRed));
    }
    model.shell.Add(Cylinder(3.6f, 0.6f, 12).Paint(kCharcoal), {0, kHeight, 0});
    model.shell.Add(Cylinder(1.7f, 2.8f, 8).Paint(kLamp), {0, kHeight + 1.7f, 0});
    model.shell.Add(Lathe({{2.4f, 0}, {0, 2.2f}}, 8).Facet().Paint(kRed), {0, kHeight + 3.1f, 0});
    // The box's top matches that of the gallery, 27.3, so one can stand there. Its corners reach
    // 3.82 from the middle, still within the tower's foot.
    model.Collide({-2.7f, 0, -2.7f}, {2.7f, kHeight + 0.3f, 2.7f}, SolidKind::Building);
    return model;
}

// Car 0 is at the top. The index may equal kFerrisCars, a full turn back to the top, which lets
// callers close the ring with `car + 1`.
Vec3 FerrisRim(int car, float radius) { return Quat::Around(kForward, 360.0f * car / kFerrisCars) * kUp * radius; }

/// The frame: the wheel itself turns, and is modelled apart.
Model FerrisWheel() {
    const Vec3 hub = kUp * kFerrisHubHeight;
    Model model;
    for (const float z : {-1.3f, 1.3f})
        model.shell.AddPair(Beam({8, 0, z * 3}, hub + kForward * z * 1.4f, 0.6f, 0.6f).Paint(kTeal));
    model.shell.Add(Rod(hub - kForward * 2.2f, hub + kForward * 2.2f, 1.3f, 10).Paint(kGold));
    model.Block({-9, 0, -4.6f}, {9, 0.75f, 4.6f}, kWood);
    model.Collide(hub - Vec3{1.3f, 1.3f, 2.2f}, hub + Vec3{1.3f, 1.3f, 2.2f}, SolidKind::Building);
    return model;
}

Model Pier() {
    constexpr float kLength = 48, kHalf = 3.5f;
    Model model;
    // The walking surface is at height 0 and runs out along +z from the origin, which is the
    // landward end.
    model.Block({-kHalf, -0.4f, 0}, {kHalf, 0, kLength}, kWood, SolidKind::Terrain);
    for (float z = 0; z < kLength; z += 1.2f)
        LayFlat(model.detail, {-kHalf, z, kHalf, z + 0.6f}, 0.012f, Lighter(kWood, 0.1f));
    for (float z = 2; z < kLength; z += 5)
        model.shell.AddPair(Slab({kHalf - 0.3f, -4, z}, {kHalf + 0.1f, 1, z + 0.4f}, kBark));
    model.shell.AddPair(BoxBetween({kHalf - 0.18f, 0.75f, 2}, {kHalf - 0.02f, 0.85f, kLength - 1}).Paint(kWhite));
    // Two high and centred at 4.4, so the roof's underside rests on the posts below, which end at
    // 3.4.
    model.shell.Add(TaperBox({8.4f, 2, 8}, {0.3f, 0.3f}).Paint(kCoral), {0, 4.4f, kLength - 3.5f});
    for (const float z : {kLength - 6, kLength - 1})
        model.shell.AddPair(Slab({kHalf - 0.22f, 1, z}, {kHalf - 0.02f, 3.4f, z + 0.2f}, kWhite));
    return model;
}

Model LifeguardTower() {
    Model model;
    for (const float z : {-1.0f, 1.0f})
        model.shell.AddPair(Beam({1.4f, 0, z * 1.4f}, {1, 2.2f, z}, 0.18f, 0.18f).Paint(kWhite));
    model.Block({-1.3f, 2.2f, -1.3f}, {1.3f, 4.3f, 1.3f}, kRed);
    // Stands out by 0.02 at the sides and the front, where it shows as windows; the back stays
    // plain.
    model.shell.Add(Box({2.64f, 0.8f, 2}).Paint(kGlass), {0, 3.6f, 0.32f});
    model.shell.Add(TaperBox({3.4f, 0.7f, 3.4f}, {0.4f, 0.4f}).Paint(kWhite), {0, 4.65f, 0});
    // One box fills the space between the legs, so nobody can walk in under the cabin.
    model.Collide({-1.1f, 0, -1.1f}, {1.1f, 2.2f, 1.1f});
    return model;
}

Model BeachHut(Dice& dice) {
    Model model;
    model.shell = ExtrudeZ({{-1.5f, 0}, {-1.5f, 2.3f}, {0, 3.3f}, {1.5f, 2.3f}, {1.5f, 0}}, 3)
                      .Paint(Lighter(dice.Pick(kBrightPaints)));
    // Falls 1.2 over 1.8, the same slope as the gable's 1 over 1.5, so the roof lies evenly above
    // it and juts out past the wall.
    model.shell.AddPair(Beam({0, 3.38f, 0}, {1.8f, 2.18f, 0}, 3.5f, 0.14f).Paint(kWhite));
    model.detail = Slab({-0.5f, 0, 1.5f}, {0.5f, 2, 1.55f}, kWhite);
    model.Collide({-1.5f, 0, -1.5f}, {1.5f, 2.7f, 1.5f});
    return model;
}

/// A way out of the water for swimmers.
Model Slipway() {
    // Drops 4.2 over 14, about 17 degrees. The wedge and the solid slope use the same numbers and
    // must keep doing so, or feet would sink or float. AddQuays leaves the railing open near this
    // fixture.
    constexpr float kLength = 14, kFoot = -4.2f, kWidth = 7;
    Model model;
    model.shell = ExtrudeX({{0, 0}, {kLength, kFoot}, {0, kFoot}}, kWidth).Gradient(kForest, kConcrete);
    model.CollideSlope({0, kFoot, kLength}, {}, kWidth, SolidKind::Terrain);
    return model;
}

}  // namespace

// Modelled around the hub, with no height added, so that it can be turned about its own origin.
Shape ModelFerrisRim() {
    Shape rim;
    for (const float z : {-1.3f, 1.3f}) {
        const Vec3 side = kForward * z;
        for (int car = 0; car < kFerrisCars; ++car) {
            const Vec3 outer = FerrisRim(car, kFerrisRadius) + side, next = FerrisRim(car + 1, kFerrisRadius) + side;
            rim.Add(Beam(side, outer, 0.16f, 0.16f).Paint(kWhite));
            rim.Add(Beam(outer, next, 0.35f, 0.35f).Paint(kCoral));
            rim.Add(Beam(FerrisRim(car, 10) + side, FerrisRim(car + 1, 10) + side, 0.16f, 0.16f).Paint(kWhite));
        }
    }
    return rim;
}

// Lies midway between the two rings, relative to the hub, for a wheel that has not turned.
Vec3 FerrisCabinPivot(int car) { return FerrisRim(car, kFerrisRadius); }

Shape ModelFerrisCabin(int car) {
    Shape cabin = Lathe({{0.8f, -2.6f}, {1.15f, -1.6f}}, 6).Add(Lathe({{1.25f, -0.7f}, {0, 0}}, 6));
    cabin.Facet()
        .Paint(kBrightPaints[car % kFerrisCabinLooks])
        .Add(Cylinder(0.95f, 0.9f, 6).Paint(kGlass), {0, -1.15f, 0});
    return cabin;
}

// An empty result means that the kind is not built here, which is different from an empty model.
std::optional<Model> ModelHarbourFixture(FixtureKind kind, Dice& dice) {
    switch (kind) {
        case FixtureKind::Containers: return Containers(dice);
        case FixtureKind::Crane: return Crane();
        case FixtureKind::Silo: return Silo();
        case FixtureKind::Ship: return Ship(dice);
        case FixtureKind::Boat: return Boat(dice);
        case FixtureKind::Lighthouse: return Lighthouse();
        case FixtureKind::FerrisWheel: return FerrisWheel();
        case FixtureKind::Pier: return Pier();
        case FixtureKind::LifeguardTower: return LifeguardTower();
        case FixtureKind::BeachHut: return BeachHut(dice);
        case FixtureKind::Slipway: return Slipway();
        default: return std::nullopt;
    }
}

Model ModelBridge() {
    // The pylons are 1.8 wide, so the extra 0.9 puts their inner faces exactly at kLotOffset and
    // keeps them off the roadway.
    constexpr float kPylon = 30, kSide = kLotOffset + 0.9f, kMiddle = kBlockPitch / 2;
    Model model;
    for (const float x : {-kSide, kSide}) {
        model.Block({x - 0.9f, kSeaBedLevel, kMiddle - 1.2f}, {x + 0.9f, kPylon, kMiddle + 1.2f}, kCoral,
                    SolidKind::Building);
        model.shell.Add(TaperBox({1.8f, 2.5f, 2.4f}, {0, 0}).Paint(kGold), {x, kPylon + 1.25f, kMiddle});
        // The higher a stay is fixed, the farther out it lands: the first runs from 20.2 to 5.8
        // units away, the fifth from 29 to 29 units away. `way` repeats each on both sides of the
        // pylon.
        for (int stay = 1; stay <= 5; ++stay)
            for (const float way : {-1.0f, 1.0f})
                model.shell.Add(Rod({x, kPylon - 12 + 2.2f * stay, kMiddle},
                                    {Sign(x) * kLotOffset, 0, kMiddle + way * 5.8f * stay}, 0.11f, 4)
                                    .Paint(kWhite));
    }
    // The lower crossbeam starts at 14, which is the headroom over the bridge.
    for (const float y : {14.0f, kPylon - 4})
        model.Block({-kSide, y, kMiddle - 0.8f}, {kSide, y + 1.8f, kMiddle + 0.8f}, kCoral, SolidKind::Building);
    return model;
}

}  // namespace Content::City
