// Every building is modelled about the middle of its footprint, with its front towards +z.
#include <array>

#include "content/city/scenery/model.h"
#include "content/city/scenery/textures.h"

namespace Content::City {
namespace {

using namespace Palette;

constexpr Color kTowerWalls[] = {kCloud, kSandstone, kSilver, Hex(0x5d6b86), kWhite, Hex(0xc98f6b), Hex(0x9fb4c7)};
constexpr Color kTownWalls[] = {kSandstone,    kCream,        Hex(0xd98d6a), Hex(0xa9c1cf),
                                Hex(0xe8b765), Hex(0xb9c7a4), Hex(0xd6a5a0), kCloud};
constexpr Color kBrickWalls[] = {Hex(0xc4634a), Hex(0xa85646), Hex(0xcf8a5c)};
constexpr Color kPastelWalls[] = {Hex(0xf6c96b), Hex(0xf09a7e), Hex(0x9fd3c3), kCream,
                                  Hex(0xeeb3bd), Hex(0x9dc3e6), Hex(0xe8835a), kWhite};
constexpr Color kResortWalls[] = {kWhite, Hex(0xffc9c0), Hex(0xb5ecdc), Hex(0xffe9b0)};
constexpr Color kShedWalls[] = {Hex(0x6f93ad), Hex(0xb8664a), Hex(0x7fa08c), kSilver, Hex(0xc9b27c)};
constexpr Color kTiles[] = {kTerracotta, kBrick, Hex(0xc2663f)};
constexpr Color kShingles[] = {kSlate, kBrick, Hex(0x56707a), Hex(0x7a5648), kTerracotta};
constexpr Color kRoofing[] = {Hex(0x8a8d96), Hex(0x9b948a), Hex(0x747a88), Hex(0xa58c7c),
                              Hex(0x555b66), Hex(0xd3d6d2), Hex(0x7d9a5c), Hex(0xb46a52)};
constexpr Color kCanvas[] = {kRed, kTeal, kForest, kOrange, kBlue, kWine, kYellow};
// BlueGlass is listed twice, which doubles its share in an even pick.
constexpr Storey kTowerStoreys[] = {Storey::BlueGlass, Storey::FinnedGlass, Storey::Ribbon, Storey::OfficeGrid,
                                    Storey::BlueGlass};

constexpr float kGroundFloor = Building::kGroundFloorHeight, kFloor = Building::kFloorHeight;

// The height at which a floor starts, which is also where the one below it ends. Floor 3 starts at
// kGroundFloor + 2 * kFloor, and LevelOf(plan.floors) is the height of the roof.
constexpr float LevelOf(int floor) { return floor == 0 ? 0 : kGroundFloor + static_cast<float>(floor - 1) * kFloor; }

// Builds one building into `model`. The constructor fixes the size, Build picks the method for the
// style, and that method chooses `wall` first where the shared parts need it, then adds walls,
// roof and trimmings. These draw from one `dice`, so adding, removing or reordering a draw changes
// the picks that follow it for the same seed.
class Architect {
public:
    explicit Architect(const Building& building) : plan(building), dice(building.seed) {
        const bool facesSideways = plan.front == Compass::East || plan.front == Compass::West;
        const Vec2 size{plan.footprint.Width(), plan.footprint.Depth()};
        // The footprint lies along the world's axes but the model's front faces +z, so a sideways
        // front swaps the two sizes: 20 wide by 12 deep facing East becomes half = {6, 10}.
        half = (facesSideways ? Vec2{size.y, size.x} : size) / 2;
        top = LevelOf(plan.floors);
    }

    Model Build() {
        switch (plan.style) {
            case BuildingStyle::Tower: Tower(); break;
            case BuildingStyle::Office: Office(); break;
            case BuildingStyle::Apartments: Apartments(); break;
            case BuildingStyle::Terrace: Terrace(); break;
            case BuildingStyle::House: House(); break;
            case BuildingStyle::Warehouse: Warehouse(); break;
            case BuildingStyle::Hotel: Hotel(); break;
            case BuildingStyle::Barracks: Barracks(); break;
            case BuildingStyle::Hangar: Hangar(); break;
        }
        // The model is moved out, so an Architect is good for one Build.
        return std::move(model);
    }

private:
    /// The walls and the solid of the floors from `first` up to `end`. Ground floors darken towards the pavement.
    void Walls(int first, int end, Storey upper, Storey street = Storey::Lobby, Storey back = Storey::Lobby) {
        // The order of the corners makes side 0 the front and side 2 the back, which the choice of
        // storey below relies on.
        const Vec3 ring[] = {{half.x, 0, half.y}, {-half.x, 0, half.y}, {-half.x, 0, -half.y}, {half.x, 0, -half.y}};
        for (int side = 0; side < 4; ++side) {
            const Vec3 left = ring[side], right = ring[(side + 1) % 4];
            // The wall is divided into whole bays, stretched or squeezed to fit: a length of 2.6
            // bays gets 3. Even a very short wall gets one.
            const int bays = std::max(1, RoundInt(Distance(left, right) / kBayWidth));
            for (int floor = first; floor < end; ++floor) {
                // `street` covers the front and both flanks of the ground floor, `back` only the
                // rear. Neither is used when `first` is above 0.
                const Storey storey = floor > 0 ? upper : side == 2 ? back : street;
                // Ground floors and corrugated walls start at a multiple of four bays in the
                // texture, other floors at any drawn bay, so that storeys stacked on each other do
                // not all look the same.
                const int firstBay = floor == 0 || upper == Storey::Corrugated ? 4 * dice.Int(0, 2) : dice.Int(0, 8);
                AddTexturedQuad(model.facades, left.WithY(LevelOf(floor)), right.WithY(LevelOf(floor + 1)),
                                FacadeRegion(storey, firstBay, bays), wall);
                if (floor > 0) continue;
                // Points at the four corners just added, of which 0 and 3 are the lower ones. The
                // pointer must not be kept, since the next quad may move the points.
                Shape::Point* quad = &model.facades.points.back() - 3;
                quad[0].surface.color = quad[3].surface.color = Darker(wall, 0.2f);
            }
        }
        model.Collide({-half.x, LevelOf(first), -half.y}, {half.x, LevelOf(end), half.y}, SolidKind::Building);
        // Applies to the solid that the line above has just added, so nothing may come between
        // them.
        model.solids.back().blocksView = true;
    }

    /// A ledge all round the building.
    void Band(Shape& shape, float y, float height, float overhang, Color color) const {
        const Vec3 reach{half.x + overhang, 0, half.y + overhang};
        // The ledge hangs down from `y`: with y = 5 and height = 0.7 it fills 4.3 to 5. It is one
        // box through the whole building, of which only the overhang shows, and it adds no solid.
        shape.Add(BoxBetween((-reach).WithY(y - height), reach.WithY(y)).Paint(color));
    }

    /// A flat roof at `y` inside a low rim.
    void FlatRoof(float y, Color trim, float overhang = 0.3f) {
        constexpr float kRim = 0.3f, kRimWidth = 0.45f;
        const auto ring = [&](float grow, float height) {
            return RingAtY(Rectangle(2 * (half.x + grow), 2 * (half.y + grow)), height);
        };
        // The profile starts at the wall 0.6 below the roof, slopes out to the overhang, rises to
        // the top of the rim and runs inwards over it.
        model.shell.Add(
            Loft({ring(0, y - 0.6f), ring(overhang, y - 0.3f), ring(overhang, y + kRim), ring(-kRimWidth, y + kRim)},
                 false)
                .Paint(trim));
        // The rim's inner face, flipped so that it is seen from the roof. The roof adds no solid
        // of its own; the top of the solid from Walls lies at the same height.
        model.shell.Add(
            Loft({ring(-kRimWidth, y), ring(-kRimWidth, y + kRim)}, false).Flip().Paint(Darker(trim, 0.15f)));
        LayFlat(model.shell, {-half.x, -half.y, half.x, half.y}, y, dice.Pick(kRoofing));
    }

    /// A roof whose ridge runs along x, or along z with `gableToStreet`.
    void PitchedRoof(float rise, Color tiles, bool gableToStreet, float eaves = 0.5f) {
        const float span = gableToStreet ? half.x : half.y, length = 2 * (gableToStreet ? half.y : half.x);
        // The eaves carry the slope on beyond the wall, so they end below its top: rise 3, span 6
        // and eaves 0.5 give a reach of 6.5 and a drop of 0.25.
        const float reach = span + eaves, drop = rise * eaves / span;
        Model roof;
        // The gable ends in a shade of the wall colour. The tiles are a thin slab over them,
        // longer by half of `eaves` at each end.
        roof.shell = ExtrudeX({{-span, 0}, {0, rise}, {span, 0}}, length).Paint(wall.Shaded(0.93f));
        roof.shell.Add(ExtrudeX({{-reach, -drop},
                                 {0, rise},
                                 {reach, -drop},
                                 {reach, 0.22f - drop},
                                 {0, rise + 0.25f},
                                 {-reach, 0.22f - drop}},
                                length + eaves)
                           .Paint(tiles));
        for (const float side : {-1.0f, 1.0f}) {
            // The solid slopes are raised by 0.2, into the thickness of the tiles, so that they
            // lie close to the surface that is seen.
            roof.CollideSlope({0, 0.2f, side * span}, {0, rise + 0.2f, 0}, length, SolidKind::Building);
            // Five dark strips on each slope, at t = 0.14, 0.31, 0.48, 0.65 and 0.82. They float
            // 0.02 to 0.03 above the tiles, since faces in the same plane would flicker.
            for (float t = 0.14f; t < 0.95f; t += 0.17f) {
                const Vec3 course{length / 2 + eaves / 2, Mix(0.25f - drop, rise + 0.27f, t), side * reach * (1 - t)};
                const Vec3 next = course + Vec3{0, rise + drop, -side * reach} * 0.03f;
                // Multiplying x by `side` reverses the order of the corners on one slope, so that
                // the strips on both face outwards.
                roof.detail.Add(Shape().Face({course.WithX(-side * course.x), course.WithX(side * course.x),
                                              next.WithX(side * course.x), next.WithX(-side * course.x)},
                                             Darker(tiles, 0.16f)));
            }
        }
        // The roof was built with its ridge along x and its foot at height 0; only here is it
        // raised to the wall tops and, for a gable to the street, turned.
        model.Add(roof, {{0, top, 0}, gableToStreet ? 90.0f : 0});
    }

    void Chimney(float rise) {
        // The stack starts at the wall tops, inside the roof, and comes out through the slope.
        // `rise` must be the one given to PitchedRoof, so that it ends 0.8 above the ridge.
        const Vec3 foot{half.x * (dice.Chance(0.5f) ? 0.6f : -0.6f), top, -half.y * 0.3f};
        model.shell.Add(Slab(foot - Vec3{0.4f, 0, 0.4f}, foot + Vec3{0.4f, rise + 0.8f, 0.4f}, kBrick));
        model.detail.Add(Box({1, 0.2f, 1}).Paint(kCream), foot + kUp * (rise + 0.85f));
    }

    /// Plant and tanks in the roof's corners. Its middle stays clear.
    void RoofClutter() {
        const auto corner = [&](float x, float z) { return Vec3{x * (half.x - 3), top, z * (half.y - 3)}; };
        const float flip = dice.Chance(0.5f) ? 1 : -1;
        // The stairs take a back corner and the fans the opposite side in x, so on a wide enough
        // roof they stay apart wherever the fans are drawn along z.
        const Vec3 stairs = corner(flip, -1), fans = corner(-flip, dice.Float(-1, 1));
        model.shell.Add(Slab(stairs - Vec3{1.6f, 0, 1.6f}, stairs + Vec3{1.6f, 2.6f, 1.6f}, Darker(wall, 0.1f)));
        model.Collide(stairs - Vec3{1.6f, 0, 1.6f}, stairs + Vec3{1.6f, 2.6f, 1.6f}, SolidKind::Building);
        model.detail.Add(Plate(Rectangle(1, 2)).Paint(kSlate), stairs + Vec3{0, 1, 1.62f});
        model.shell.Add(Slab(fans - Vec3{0.8f, 0, 1.5f}, fans + Vec3{0.8f, 1, 1.5f}, kSilver));
        model.Collide(fans - Vec3{0.8f, 0, 1.5f}, fans + Vec3{0.8f, 1, 1.5f});
        for (const float z : {-0.7f, 0.7f})
            model.detail.Add(Floor(Oval(0.55f, 0.55f, 8)).Paint(kCharcoal), fans + Vec3{0, 1.02f, z});
        // The style is tested first, so other styles do not use up a draw here. The tank stands on
        // the stair house, hence the offset of 2.6, that box's height.
        if (plan.style != BuildingStyle::Apartments || !dice.Chance(0.4f)) return;
        model.shell.Add(Lathe({{0.9f, 0}, {1.3f, 0.6f}, {1.3f, 2.8f}}, 7).Paint(kWood), stairs + kUp * 2.6f);
        model.shell.Add(Lathe({{1.5f, 2.8f}, {0, 3.7f}}, 7).Facet().Paint(kSlate), stairs + kUp * 2.6f);
    }

    /// A board on the front, solid like the wall it hangs on: a climber or a camera meets its face.
    void NameBoard(std::string_view text, float y, float width, float x = 0) {
        const float height = width / kSignAspect;
        const Vec3 board{width + 0.2f, height + 0.2f, 0.24f};
        model.detail.Add(Box(board).Paint(kCharcoal), {x, y, half.y + 0.1f});
        // The board's face is 0.22 in front of the wall, while the solid and the lettering reach
        // 0.25, which keeps the letters clear of the board.
        model.Collide({x - board.x / 2, y - board.y / 2, half.y}, {x + board.x / 2, y + board.y / 2, half.y + 0.25f},
                      SolidKind::Building);
        model.Sign(text, {x, y, half.y + 0.25f}, width);
    }

    void RoofHoarding(std::string_view text) {
        // The sign leaves 1.5 free at each end of the front but never exceeds 15: half.x = 6 gives
        // 9, and half.x = 12 gives 15 rather than 21.
        const float width = std::min(2 * half.x - 3, 15.0f), height = width / kSignAspect, z = half.y - 1;
        model.shell.Add(Box({width + 0.4f, height + 0.4f, 0.3f}).Paint(kCharcoal), {0, top + 1.5f + height / 2, z});
        model.shell.AddPair(Slab({width * 0.35f, top, z - 0.3f}, {width * 0.35f + 0.3f, top + 1.5f, z}, kCharcoal));
        model.Sign(text, {0, top + 1.5f + height / 2, z + 0.22f}, width);
    }

    /// A striped cloth over the pavement, solid down to its valance: somebody walking under it passes clear, a jumper
    /// or a camera meets it.
    void Awning(float x, float width, Color color) {
        constexpr int kStripes = 7;
        constexpr float kHigh = 3.1f, kLow = 2.6f, kReach = 1.3f, kValance = 0.25f;
        const float z = half.y, step = width / kStripes;
        for (int i = 0; i < kStripes; ++i) {
            const float left = x - width / 2 + step * i, right = left + step;
            // With an odd number of stripes both outer ones get the colour.
            const Color stripe = i % 2 == 0 ? color : kWhite;
            Shape cloth;
            cloth.Face({{left, kHigh, z}, {left, kLow, z + kReach}, {right, kLow, z + kReach}, {right, kHigh, z}},
                       stripe);
            // The cloth is a single sheet, so it needs both sides to be seen from below as well.
            model.detail.Add(cloth.TwoSided());
            model.detail.Add(Plate(Rectangle(step, kValance)).Paint(stripe),
                             {left + step / 2, kLow - kValance / 2, z + kReach});
        }
        // At the outer edge the solid reaches down to 2.6 - 0.25 = 2.35, the lower edge of the
        // valance.
        model.CollideLeanTo({x, kHigh, z}, {x, kLow, z + kReach}, width, SolidKind::Building, kValance);
    }

    /// A name and often an awning for every two bays of the front.
    void ShopFronts() {
        // Each x is the middle of a pair of bays, counted from the +x end. A front of four bays
        // gets two shops, one of three gets one. The 0.1 keeps rounding from dropping a last pair
        // that fits exactly.
        for (float x = half.x - kBayWidth; x >= kBayWidth - half.x - 0.1f; x -= 2 * kBayWidth) {
            NameBoard(AnyShopName(dice), 3.52f, 4.2f, x);
            if (dice.Chance(0.55f)) Awning(x, 5.4f, dice.Pick(kCanvas));
        }
    }

    void Canopy(Color color) {
        const Vec3 corner{-3.5f, 3.3f, half.y}, opposite{3.5f, 3.6f, half.y + 2.2f};
        model.detail.Add(BoxBetween(corner, opposite).Paint(color));
        model.Collide(corner, opposite, SolidKind::Building);
    }

    /// Solid like the front they stand out from.
    void Balcony(Shape& shape, Vec3 center, Vec3 size, Color color) {
        shape.Add(Box(size).Paint(color), center);
        model.Collide(center - size / 2, center + size / 2, SolidKind::Building);
    }

    void Balconies(float x, float width, Color color) {
        // Starts at 1 because the ground floor has no balcony. Half the depth of 0.9 is added to
        // half.y, so that the back of each touches the wall.
        for (int floor = 1; floor < plan.floors; ++floor)
            Balcony(model.detail, {x, LevelOf(floor) + 0.45f, half.y + 0.45f}, {width, 0.95f, 0.9f}, color);
    }

    void Tower() {
        wall = dice.Pick(kTowerWalls);
        const Storey storey = dice.Pick(kTowerStoreys);
        const Color trim = dice.Chance(0.3f) ? kBrass : Lighter(wall, 0.35f);
        const int tiers = dice.Int(1, 4);
        // The canopy and the band belong to the ground floor, so they must be added before the
        // loop shrinks `half`.
        Canopy(trim);
        Band(model.shell, kGroundFloor + 0.3f, 0.7f, 0.25f, trim);
        for (int tier = 0, first = 0; tier < tiers; ++tier) {
            // Every tier but the last takes some tenths of the floors that are left: of 20 floors,
            // a draw of 6 gives it 12. The last takes the rest, so the tower always ends at
            // plan.floors.
            const int end = tier == tiers - 1 ? plan.floors : first + (plan.floors - first) * dice.Int(3, 8) / 10;
            // Half a bay comes off each side, so every wall gets one bay shorter and the bays keep
            // their width from tier to tier.
            if (tier > 0) half -= Vec2{1, 1} * (kBayWidth / 2);
            Walls(first, end, storey);
            for (const float z : {-half.y, half.y}) {
                const Vec3 pier{0.45f, 0, 0.45f}, foot{half.x - 0.25f, LevelOf(first), z - Sign(z) * 0.25f};
                const Vec3 low = foot - pier, high = (foot + pier).WithY(LevelOf(end) - 0.3f);
                model.shell.AddPair(Slab(low, high, wall));
                // What of it stands out of the walls, along the side and along the front, is solid: nobody walks into
                // it, and the camera that keeps out of the walls keeps out of it too, rather than showing nothing but
                // its inside.
                model.Collide(low.WithX(half.x), high, SolidKind::Building);
                model.Collide(low.WithZ(z), Vec3{half.x, high.y, z > 0 ? high.z : low.z}, SolidKind::Building);
            }
            FlatRoof(LevelOf(end), trim);
            first = end;
        }
        // `half` now holds the size of the topmost tier, so the clutter, hoarding and mast fit the
        // roof they stand on.
        RoofClutter();
        if (dice.Chance(0.4f)) return RoofHoarding(AnyBrandName(dice));
        const Vec3 mast{0, top, 3 - half.y};
        const float height = dice.Float(7, 14);
        model.shell.Add(Lathe({{0.45f, 0}, {0.08f, height}}, 5).Paint(kCloud), mast);
        model.shell.Add(Gem(0.35f).Paint(Glowing(kRed)), mast + kUp * height);
    }

    void Office() {
        const bool isNamed = !plan.sign.empty();
        wall = isNamed ? kWhite : dice.Pick(kTowerWalls);
        // A building with a sign is white with red trim, or blue for "POLICE"; without one, the
        // trim is a lighter shade of the wall.
        const Color trim = !isNamed ? Lighter(wall, 0.4f) : plan.sign == "POLICE" ? kBlue : kRed;
        Walls(0, plan.floors, isNamed || dice.Chance(0.5f) ? Storey::Ribbon : Storey::OfficeGrid);
        Band(model.detail, kGroundFloor + 0.2f, 0.5f, 0.2f, trim);
        Canopy(trim);
        FlatRoof(top, trim);
        RoofClutter();
        if (isNamed) NameBoard(plan.sign, 5.4f, 12);
        if (isNamed || dice.Chance(0.25f)) RoofHoarding(isNamed ? plan.sign : AnyBrandName(dice));
    }

    void Apartments() {
        const bool isBrick = dice.Chance(0.35f);
        wall = isBrick ? dice.Pick(kBrickWalls) : dice.Pick(kTownWalls);
        const Color trim = isBrick ? kCream : Lighter(wall, 0.6f);
        Walls(0, plan.floors, isBrick ? Storey::BrickArches : Storey::Flats, Storey::Shops, Storey::Doors);
        Band(model.detail, kGroundFloor + 0.15f, 0.3f, 0.18f, trim);
        ShopFronts();
        if (!isBrick && dice.Chance(0.6f)) {
            const Color color = dice.Chance(0.5f) ? trim : Darker(wall, 0.3f);
            // A bay and a half in from each end is the middle of the second bay.
            for (const float x : {-1.0f, 1.0f}) Balconies(x * (half.x - 1.5f * kBayWidth), 2.4f, color);
        }
        FlatRoof(top, trim, 0.45f);
        RoofClutter();
        if (dice.Chance(0.1f)) RoofHoarding(AnyBrandName(dice));
    }

    void Terrace() {
        wall = dice.Pick(kPastelWalls);
        const bool hasShop = dice.Chance(0.4f);
        Walls(0, plan.floors, Storey::Shutters, hasShop ? Storey::Shops : Storey::Doors, Storey::Doors);
        Band(model.detail, kGroundFloor + 0.1f, 0.22f, 0.12f, kWhite);
        Band(model.detail, top, 0.3f, 0.2f, kWhite);
        if (hasShop) ShopFronts();
        const float rise = dice.Float(2.6f, 3.8f);
        // Only a front narrower than 14 can turn its gable to the street; a wider one keeps its
        // ridge along the front.
        PitchedRoof(rise, dice.Pick(kTiles), half.x < 7 && dice.Chance(0.4f));
        Chimney(rise);
    }

    void House() {
        wall = Lighter(dice.Pick(kPastelWalls), 0.2f);
        const Color shingles = dice.Pick(kShingles);
        Walls(0, plan.floors, Storey::Siding, Storey::HouseFront, Storey::HouseFront);
        const float rise = dice.Float(2.4f, 3.2f), z = half.y;
        PitchedRoof(rise, shingles, dice.Chance(0.5f), 0.7f);
        Chimney(rise);
        model.detail.Add(Slab({-0.95f, 0, z}, {0.95f, 2.85f, z + 0.08f}, kWhite));
        // The door stands 0.04 further out than its white frame, so that it shows in front. Door,
        // porch roof and posts are only drawn and add no solids.
        model.detail.Add(Slab({-0.55f, 0.1f, z}, {0.55f, 2.3f, z + 0.12f}, dice.Pick(kCanvas)));
        model.detail.Add(ExtrudeZ({{-1.7f, 2.8f}, {0, 3.8f}, {1.7f, 2.8f}}, 1.6f).Paint(shingles), {0, 0, z + 0.8f});
        model.detail.AddPair(Slab({1.25f, 0, z + 1.3f}, {1.42f, 2.8f, z + 1.47f}, kWhite));
    }

    void Warehouse() {
        wall = dice.Pick(kShedWalls);
        Walls(0, plan.floors, Storey::Corrugated, Storey::LoadingBays, Storey::LoadingBays);
        PitchedRoof(2.2f, dice.Pick(kRoofing), false);
        // Vents along the ridge, 8 apart: half.x = 12 puts them at -8, 0 and 8. Their height of
        // 2.2 repeats the rise given to PitchedRoof and has to change with it.
        for (float x = 4 - half.x; x < half.x; x += 8)
            model.shell.Add(Lathe({{0.5f, 0}, {0.5f, 0.9f}, {0.8f, 0.9f}, {0, 1.4f}}, 6).Facet().Paint(kSilver),
                            {x, top + 2.2f, 0});
        NameBoard(plan.sign.empty() ? "CARGO" : plan.sign, 5.6f, plan.sign.empty() ? 7 : 12);
    }

    void Hotel() {
        wall = dice.Pick(kResortWalls);
        const Color accent = dice.Pick(std::array{kTeal, kCoral, kSky, kPink});
        Walls(0, plan.floors, Storey::Balconies);
        // One long balcony per upper floor, 1.5 short of each end of the front, in the accent
        // colour on odd floors and white on even ones.
        for (int floor = 1; floor < plan.floors; ++floor)
            Balcony(model.shell, {0, LevelOf(floor) + 0.45f, half.y + 0.5f}, {2 * half.x - 3, 0.9f, 1},
                    floor % 2 == 1 ? accent : kWhite);
        Canopy(accent);
        FlatRoof(top, accent, 0.6f);
        RoofClutter();
        RoofHoarding(dice.Pick(std::array{"TIDEWATER", "HOTEL CORAL", "SEA BREEZE"}));
    }

    void Barracks() {
        wall = kKhaki;
        // Just the ground floor is built, whatever plan.floors says, while the roof sits at `top`;
        // the two meet when plan.floors is 1.
        Walls(0, 1, Storey::Blank, Storey::HouseFront, Storey::HouseFront);
        PitchedRoof(1.8f, kOlive, true);
    }

    void Hangar() {
        constexpr int kRibs = 8;
        Outline arch;
        // Nine points of a half ellipse from +x to -x, springing from 3 above the ground. The
        // crown, at i = 4, is at top + 2.5. The two points added next bring the sides down to the
        // ground.
        for (int i = 0; i <= kRibs; ++i)
            arch.push_back({half.x * std::cos(kPi * i / kRibs), 3 + (top - 0.5f) * std::sin(kPi * i / kRibs)});
        arch.insert(arch.end(), {{-half.x, 0}, {half.x, 0}});
        model.shell.Add(ExtrudeZ(arch, 2 * half.y).Paint(kOlive));
        for (float z = 0.5f - half.y; z < half.y; z += (2 * half.y - 1.01f) / 4)
            model.shell.Add(ExtrudeZ(arch, 0.5f).Scale({1.02f, 1.02f, 1}).Paint(Darker(kOlive)), {0, 0, z});
        model.shell.AddPair(Slab({0.1f, 0, half.y}, {half.x * 0.62f, 6.5f, half.y + 0.2f}, kSteel));
        model.shell.Add(Slab({-half.x * 0.66f, 6.5f, half.y}, {half.x * 0.66f, 7, half.y + 0.3f}, kYellow));
        // Two boxes stand in for the curve: a broad one up to 4.5 and a narrower, taller one under
        // the crown.
        model.Collide({-half.x, 0, -half.y}, {half.x, 4.5f, half.y}, SolidKind::Building);
        model.Collide({-half.x * 0.7f, 0, -half.y}, {half.x * 0.7f, top + 1.8f, half.y}, SolidKind::Building);
    }

    // Only referred to, so the building must outlive the Architect.
    const Building& plan;
    Dice dice;
    Model model;
    Vec2 half;  ///< Of the tier being built.
    float top = 0;
    // Must be chosen before Walls, PitchedRoof or RoofClutter runs, since they paint with it or a
    // shade of it.
    Color wall;
};

}  // namespace

Model ModelBuilding(const Building& building) { return Architect(building).Build(); }

}  // namespace Content::City
