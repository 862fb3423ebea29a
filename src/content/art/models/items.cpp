/*
 * Supplies the makers for small objects, in three lists that are joined at the end. Shape
 * functions build the geometry round the origin, and most entries wrap one in a maker through
 * Item, so nothing is modelled until a maker is run. Helpers with measurements as parameters serve
 * several entries, which is why a change to the ammunition box also alters the cigars. The crate
 * is the exception that returns a whole Model, because its lid is a part of its own. Three of the
 * accessories borrow shapes made for a character's head and bring them back to the origin first.
 */
#include "content/art/cast/look.h"
#include "content/art/kit/catalogue.h"
#include "content/art/models/makers.h"

// Pick-ups, prizes, quest items and the hero's accessories.
namespace Content {
namespace {

using namespace Palette;

// The third measure follows the depth, so thin and thick emblems keep the same look: a depth of
// 0.1 gives 0.03.
Shape Emblem(const Outline& outline, float depth, Surface surface) {
    return std::move(ExtrudeZ(outline, depth, depth * 0.3f).Paint(surface));
}

// Lists the right half from top to bottom and lets Symmetric supply the left. The arm must be
// longer than half, or the notches vanish: equal values would give a plain square.
Outline PlusSign(float arm, float half) {
    return Symmetric({{half, arm}, {half, half}, {arm, half}, {arm, -half}, {half, -half}, {half, -arm}});
}

// The corners are a complete outline at unit size, since a bolt has no mirror line. They are
// scaled in place through the reference, so a size of 0.3 reaches from -0.3 to 0.3 in height.
Outline Bolt(float size) {
    Outline bolt = {{-0.3f, 1}, {0.55f, -0.15f}, {0.1f, -0.15f}, {0.3f, -1}, {-0.55f, 0.2f}, {-0.08f, 0.2f}};
    for (Vec2& corner : bolt) corner *= size;
    return bolt;
}

// Each Vec4 packs a position and, in w, a yaw in degrees. The piece is added once per entry, and
// an empty list gives an empty shape.
Shape Heap(const Shape& piece, const std::vector<Vec4>& placesAndYaws) {
    Shape heap;
    for (Vec4 place : placesAndYaws) heap.Add(piece, place.XYZ(), place.w);
    return heap;
}

// Three blocks share one centre and differ in height, 0.1, 0.106 and 0.116, so that the upper
// colours stand clear of the one below and no faces coincide. The lime block is smaller than the
// green one, which leaves a green border.
Shape Banknotes() {
    Shape wad =
        Block({}, {0.46f, 0.1f, 0.24f}, kGreen, 0.01f).Add(Block({}, {0.39f, 0.106f, 0.18f}, Lighter(kLime, 0.3f)));
    return std::move(wad.Add(Block({}, {0.1f, 0.116f, 0.25f}, kCream)));
}

// The profile is radius and height. It is lathed upright and then turned so that the faces look
// along z. The crescent is 0.07 deep and centred, so it comes out 0.035 on both faces, level with
// the raised rim.
Shape Coin() {
    Shape coin =
        Lathe({{0.17f, -0.02f}, {0.19f, -0.035f}, {0.22f, -0.025f}, {0.22f, 0.025f}, {0.19f, 0.035f}, {0.17f, 0.02f}},
              16)
            .Turn({90, 0, 0})
            .Paint(kGold);
    return std::move(coin.Add(ExtrudeZ(CrescentOutline(0.13f), 0.07f).Paint(Glossy(Lighter(kYellow)))));
}

// The profile starts at radius 0 for the lower point, is widest at 0.23 and ends in a flat top of
// 0.14.
Shape Jewel() {
    Shape jewel = Lathe({{0, -0.22f}, {0.23f, 0.06f}, {0.14f, 0.18f}}, 8).Facet().Paint({kViolet, 0.8f, 0.3f});
    return std::move(jewel.Gradient(Hex(0x8a3df0), Hex(0xf58cff)));
}

// Every measure is a fraction of the width, so one function serves both sizes. The cross runs
// right through the case and shows on both faces: at width 0.6 the case is 0.21 deep and the cross
// 0.228, which leaves 0.009 proud on each side.
Shape MedicalCase(float width) {
    Shape kit = Block({}, {width, width * 0.75f, width * 0.35f}, kWhite, width * 0.07f)
                    .Add(ExtrudeZ(PlusSign(width * 0.26f, width * 0.09f), width * 0.38f).Paint(Glowing(kGreen, 0.4f)));
    // The ring's centre is just above the top of the case, at 0.38 against 0.375 of the width, so
    // its lower half is buried and the rest reads as a handle.
    return std::move(
        kit.Add(Torus(width * 0.16f, width * 0.035f, 8, 4).Turn({90, 0, 0}).Move({0, width * 0.38f, 0}).Paint(kSlate)));
}

Shape Cell() {
    // The gold core is longer than the glowing tube and is raised by 0.02. It ends flush with the
    // lower cap at -0.23 and pokes 0.04 out of the upper one as a terminal.
    Shape cell =
        Cylinder(0.13f, 0.34f).Paint(Glowing(kCyan, 0.7f)).Add(Cylinder(0.05f, 0.5f).Move({0, 0.02f, 0}).Paint(kGold));
    for (float y : {-0.19f, 0.19f}) cell.Add(Cylinder(0.145f, 0.08f).Move({0, y, 0}).Paint(kGunmetal));
    // At 0.28 deep the bolt passes through the tube of radius 0.13 and stands out 0.01 at the
    // front and back.
    return std::move(cell.Add(ExtrudeZ(Bolt(0.13f), 0.28f).Paint(kNavy)));
}

Shape Crown() {
    Shape crown = Cone(0.18f, 0.2f, 0.12f).Paint(kGold).Add(Dome(0.17f).Move({0, 0.05f, 0}).Paint(kWine));
    // The spike is flattened before it leans outwards and moves to the rim. The gem joins after
    // those steps, so it keeps its round form and its place on the band, and then each turn of 60
    // degrees carries spike and gem together.
    const Shape point = Cone(0.085f, 0, 0.2f, 4)
                            .Scale({1, 1, 0.35f})
                            .Turn({14, 0, 0})
                            .Move({0, 0.15f, 0.2f})
                            .Paint(kGold)
                            .Add(Gem(0.035f).Move({0, 0, 0.19f}).Paint(kRed));
    for (int i = 0; i < 6; ++i) crown.Add(point, {}, 60.f * static_cast<float>(i));
    return crown;
}

Shape Trophy() {
    Shape cup =
        Lathe({{0.1f, -0.18f}, {0.03f, -0.13f}, {0.03f, -0.03f}, {0.13f, 0.06f}, {0.16f, 0.25f}, {0.13f, 0.23f}});
    // Paint applies to the whole cup here, bowl and handles alike. The base has to be added after
    // it to keep its own colour.
    cup.AddPair(Torus(0.075f, 0.016f, 8, 4).Turn({90, 0, 0}).Move({0.17f, 0.14f, 0})).Paint(kGold);
    return std::move(cup.Add(Block({0, -0.215f, 0}, {0.26f, 0.07f, 0.26f}, kBark)));
}

Shape Gift() {
    Shape gift =
        Block({}, {0.36f, 0.32f, 0.36f}, kRed).Add(Block({0, 0.14f, 0}, {0.4f, 0.08f, 0.4f}, Lighter(kRed, 0.12f)));
    // One band serves both directions by turning a quarter. It is 0.41 deep against the lid's 0.4
    // and ends 0.007 above the lid, so the ribbon shows on top and on all four sides.
    for (float yaw : {0.f, 90.f}) gift.Add(Block({0, 0.012f, 0}, {0.08f, 0.35f, 0.41f}, kYellow), {}, yaw);
    return std::move(gift.AddPair(Torus(0.055f, 0.024f, 8, 4).Turn({90, 0, 0}).Move({0.07f, 0.24f, 0}).Paint(kYellow)));
}

// The same outline is used twice. The blue one shrinks to 0.78 to leave a chrome border, and its
// depth of 0.09 after scaling stands 0.015 out of each face of the 0.06 plate.
Shape Shield() {
    const Outline outline = Symmetric({{0, 0.26f}, {0.21f, 0.19f}, {0.19f, -0.06f}, {0, -0.27f}});
    return std::move(
        Emblem(outline, 0.06f, kChrome).Add(Emblem(outline, 0.1f, Glossy(kBlue, 0.3f)).Scale({0.78f, 0.78f, 0.9f})));
}

// Girth is the radius of the belly. The neck stays at 0.035 whatever the girth, so one cork fits
// all bottles; the label is 0.004 wider than the glass and lies within the straight part of the
// wall, between -0.2 and 0.02.
Shape Bottle(float girth, Surface glass, Surface label) {
    Shape bottle =
        Lathe({{girth * 0.8f, -0.24f}, {girth, -0.2f}, {girth, 0.02f}, {0.035f, 0.12f}, {0.035f, 0.22f}}).Paint(glass);
    return std::move(bottle.Add(Cylinder(girth + 0.004f, 0.12f, 12).Move({0, -0.09f, 0}).Paint(label))
                         .Add(Cylinder(0.042f, 0.05f).Move({0, 0.235f, 0}).Paint(kWood)));
}

Model WeaponCrate() {
    Shape box = Block({0, -0.08f, 0}, {1, 0.6f, 0.7f}, kOlive, 0.04f)
                    .Add(ExtrudeZ(Star(0.2f, 0.085f), 0.72f).Move({0, -0.08f, 0}).Paint(Glowing(kYellow, 0.5f)));
    box.AddPair(Block({0.36f, -0.08f, 0}, {0.09f, 0.62f, 0.73f}, kGunmetal));
    const Shape lid = Block({0, 0.3f, 0}, {1.05f, 0.16f, 0.75f}, Lighter(kOlive, 0.12f), 0.04f)
                          .AddPair(Block({0.36f, 0.3f, 0}, {0.1f, 0.18f, 0.78f}, kGold));
    // The lid's pivot is its lower back edge, at the height of 0.22 where box and lid meet, so it
    // opens like a hinged lid.
    return std::move(Model().Add("Body", box).Add("Lid", lid, {0, 0.22f, -0.37f}));
}

// The tip starts at the end of the centred casing and scales with the radius. With radius 0.05 and
// length 0.14 it begins at 0.07, narrows to 0.035 at 0.13 and comes to a point at 0.17.
Shape Cartridge(float radius, float length, Surface casing, Surface tip) {
    return std::move(
        Cylinder(radius, length, 8)
            .Paint(casing)
            .Add(
                Lathe({{radius, length / 2}, {radius * 0.7f, length / 2 + radius * 1.2f}, {0, length / 2 + radius * 2}},
                      8)
                    .Paint(tip)));
}

Shape AmmoBox(Color color, const Shape& round) {
    Shape box = Block({0, -0.13f, 0}, {0.44f, 0.2f, 0.2f}, color, 0.015f)
                    .Add(Block({0, -0.13f, 0}, {0.26f, 0.08f, 0.206f}, kCream));
    // Rounds stand 0.135 apart, so a radius above 0.0675 would make neighbours overlap. Their
    // centres are 0.05 above the top of the box, so a round must be longer than 0.1 to be seated
    // in it; the grenades, at 0.12, go 0.01 deep.
    for (float x : {-0.135f, 0.f, 0.135f}) box.Add(round, {x, 0.02f, 0});
    return box;
}

Shape Cog() {
    Outline teeth = Oval(1, 1, 32);
    // Of each four points, two are pushed out to the tip radius and two drawn in to the root, so
    // 32 points give eight teeth. The point count must stay a multiple of four for even teeth.
    for (std::size_t i = 0; i < teeth.size(); ++i) teeth[i] *= i % 4 < 2 ? 0.26f : 0.195f;
    // The dark middle is a disc that stands out further than the gold hub, 0.05 against 0.045, so
    // the hole is painted on and not cut.
    return std::move(ExtrudeZ(teeth, 0.07f)
                         .Paint(kChrome)
                         .Add(Pipe(0.12f, -0.045f, 0.045f, kGold, 12))
                         .Add(Pipe(0.055f, -0.05f, 0.05f, kInk)));
}

Shape Seashell() {
    Shape shell = Block({0, -0.19f, 0}, {0.18f, 0.07f, 0.05f}, kCoral);
    // Seven ribs fan out from one base in steps of 17 degrees. The square shortens them equally on
    // both sides, from 0.42 in the middle to 0.312 at 51 degrees.
    for (int rib = -3; rib <= 3; ++rib) {
        const float length = 0.42f - 0.012f * static_cast<float>(rib * rib);
        // The ribs are turned while their foot is at the origin and moved afterwards, which keeps
        // the feet together. Testing the remainder against 0 also works for the negative ribs, as
        // -3 % 2 is -1.
        shell.Add(TaperTube({{}, {0, length * 0.85f, 0}, {0, length, 0}}, {0.015f, 0.058f, 0.025f})
                      .Turn({0, 0, 17.f * static_cast<float>(rib)})
                      .Move({0, -0.19f, 0})
                      .Paint(rib % 2 == 0 ? kPink : kCream));
    }
    return shell;
}

/// A flat thing with a panel on its face.
Shape Tablet(Vec3 size, Surface body, Vec2 panelSize, float panelHeight, Surface panel) {
    // The panel is as deep as the body and only shifted forward by 0.004, so it shows on the front
    // and stays sunk at the back.
    return std::move(
        Block({}, size, body, 0.012f).Add(Block({0, panelHeight, 0.004f}, {panelSize.x, panelSize.y, size.z}, panel)));
}

Shape Page() {
    Shape page = Block({}, {0.34f, 0.46f, 0.008f}, kWhite);
    // The lines are thicker than the sheet and share its middle, so they can be read from both
    // sides.
    for (float y : {0.15f, 0.08f, 0.01f, -0.06f}) page.Add(Block({0, y, 0}, {0.24f, 0.018f, 0.012f}, kSlate));
    return std::move(page.Add(Pipe(0.04f, -0.008f, 0.008f, kRed).Move({-0.07f, -0.15f, 0})));
}

Shape Hamster() {
    Shape hamster = Ellipsoid({0.18f, 0.2f, 0.17f})
                        .Paint(kTerracotta)
                        .Add(Ellipsoid({0.13f, 0.14f, 0.1f}, 8).Move({0, -0.04f, 0.09f}).Paint(kCream));
    hamster.AddPair(Ellipsoid({0.05f, 0.05f, 0.02f}, 6).Move({0.11f, 0.19f, 0.02f}).Paint(kPink))
        .AddPair(Gem(0.022f).Move({0.065f, 0.1f, 0.135f}).Paint(kInk));
    return std::move(hamster.Add(Gem(0.022f).Move({0, 0.055f, 0.175f}).Paint(kPink))
                         .AddPair(Gem(0.04f).Move({0.09f, -0.18f, 0.1f}).Paint(kPink)));
}

Shape Dynamite() {
    Shape bundle = Cylinder(0.115f, 0.07f, 6)
                       .Paint(kInk)
                       .Add(Tube({{0, 0.2f, 0}, {0.02f, 0.29f, 0}, {0.1f, 0.32f, 0}}, 0.008f, 3).Paint(kCream));
    // The oval's points are used as x and z because the sticks stand upright. Their centres are
    // about 0.095 apart, less than a stick's thickness of 0.104, so the bundle has no gaps.
    for (Vec2 at : Oval(0.055f, 0.055f, 3)) bundle.Add(Cylinder(0.052f, 0.42f, 8).Move({at.x, 0, at.y}).Paint(kRed));
    return bundle;
}

Shape Capsule() {
    Shape half = Lathe({{0.1f, 0}, {0.1f, 0.12f}, {0.07f, 0.19f}, {0, 0.22f}});
    // The red end is a copy taken before half is turned over, so the two ends meet at the origin.
    // The last Turn tilts the joined capsule.
    return std::move(Shape(half).Paint(kRed).Add(half.Turn({180, 0, 0})).Turn({0, 0, 35}));
}

Shape Handle(float height) {
    return std::move(
        Tube({{-0.08f, height, 0}, {-0.06f, height + 0.07f, 0}, {0.06f, height + 0.07f, 0}, {0.08f, height, 0}}, 0.014f,
             4)
            .Paint(kInk));
}

/// Moves something modelled on a head at rest to the origin of an anchor at `anchor`.
Shape FromHead(Shape shape, Vec3 anchor) { return std::move(shape.Move(-anchor).Scale(1.14f)); }

ModelMaker Item(std::string_view name, std::function<Shape()> shape) {
    return Simple(name, Framing::Item, std::move(shape));
}

std::vector<ModelMaker> Prizes() {
    return {
        Item("Money", [] { return Banknotes().Turn({35, 0, 0}); }),
        Item("MoneyPile",
             [] {
                 // Two wads lie side by side, two lie across them and one goes on top. The layers
                 // are 0.11 apart, a little less than the 0.116 of a wad's band, so they rest in
                 // each other without a gap.
                 return Heap(Banknotes(), {{0, -0.1f, 0.13f, 0},
                                           {0, -0.1f, -0.13f, 0},
                                           {0.12f, 0.01f, 0, 85},
                                           {-0.13f, 0.01f, 0, 95},
                                           {0, 0.12f, 0, 15}});
             }),
        Item("Coin", Coin),
        Item("Gem", Jewel),
        Item("GemPile",
             [] {
                 return Heap(Jewel().Scale(0.7f),
                             {{-0.17f, -0.08f, 0.08f, 0}, {0.17f, -0.08f, 0.08f, 20}, {0, 0.12f, -0.04f, 10}});
             }),
        Item("HealthSmall", [] { return Emblem(PlusSign(0.17f, 0.06f), 0.1f, Glowing(kGreen, 0.4f)); }),
        Item("HealthMedium", [] { return MedicalCase(0.42f); }),
        Item("HealthLarge", [] { return MedicalCase(0.6f); }),
        Item("Energy", [] { return ExtrudeZ(Bolt(0.3f), 0.08f).Paint(Glowing(kYellow, 0.6f)); }),
        Item("Star", [] { return Emblem(Star(0.28f, 0.14f), 0.1f, Glossy(kYellow)); }),
        Item("Crown", Crown),
        Item("Trophy", Trophy),
        Item("Gift", Gift),
        Item("Shield", Shield),
        Item("Potion", [] { return Bottle(0.16f, Glowing(kPink, 0.4f), kCream); }),
        {"WeaponCrate", Framing::Item, WeaponCrate},
        Item("Arrow",
             [] {
                 // Crossed like a dart's fins, so that it reads as an arrow from the side as well as from above.
                 const Shape flat =
                     ExtrudeY(Symmetric({{0, 0.4f}, {0.28f, 0.04f}, {0.11f, 0.04f}, {0.11f, -0.35f}}), 0.09f, 0.02f);
                 // Turning about z keeps the second copy pointing the same way. Painting comes
                 // last so that it covers both.
                 return std::move(Shape(flat).Add(Shape(flat).Turn({0, 0, 90})).Paint(Glowing(kYellow, 0.6f)));
             }),
        Item("AmmoPistol", [] { return AmmoBox(kBlue, Cartridge(0.05f, 0.14f, kGold, kTerracotta)); }),
        Item("AmmoRifle", [] { return AmmoBox(kOlive, Cartridge(0.042f, 0.32f, kGold, kTerracotta)); }),
        Item("AmmoShells",
             [] {
                 return AmmoBox(kCharcoal, Cylinder(0.055f, 0.26f, 8)
                                               .Paint(kRed)
                                               .Add(Cylinder(0.06f, 0.07f, 8).Move({0, 0.12f, 0}).Paint(kGold)));
             }),
        Item("AmmoRockets", [] { return AmmoBox(kForest, Cartridge(0.062f, 0.34f, kCloud, kRed)); }),
        Item("AmmoGrenades", [] { return AmmoBox(kRust, Cartridge(0.064f, 0.12f, kSteel, kOlive)); }),
        Item("AmmoCells", Cell),
        Item("Crescent", [] { return ExtrudeZ(CrescentOutline(0.28f), 0.09f).Paint({kBrass, 0.7f, 0.35f}); }),
        Item("Cog", Cog),
        Item("Seashell", Seashell),
    };
}

std::vector<ModelMaker> QuestItems() {
    return {
        Item("Phone", [] { return Tablet({0.24f, 0.46f, 0.04f}, kCharcoal, {0.2f, 0.36f}, 0.01f, Glowing(kSky)); }),
        Item("Drug", Capsule),
        Item("Alcohol", [] { return Bottle(0.09f, Glossy(kForest), kCream); }),
        Item("Ball",
             [] {
                 // The product is positive in two opposite quarters round the upright axis, which
                 // gives four segments in alternating colours.
                 return Sphere(0.22f, 12).Paint(kWhite).PaintWhere(kOrange,
                                                                   [](Vec3 at, Vec3) { return at.x * at.z > 0; });
             }),
        Item("Book",
             [] {
                 // The pages are shifted to the left: they show 0.005 past the covers on that side
                 // and end 0.025 short of them on the right, which leaves a spine.
                 return Tablet({0.34f, 0.46f, 0.1f}, kWine, {0.2f, 0.1f}, 0.09f, kGold)
                     .Add(Block({-0.015f, 0, 0}, {0.32f, 0.465f, 0.07f}, kCream));
             }),
        Item("CameraItem",
             [] {
                 return Block({}, {0.42f, 0.26f, 0.14f}, kCharcoal, 0.025f)
                     .Add(Pipe(0.1f, 0, 0.18f, kSilver, 12))
                     .Add(Pipe(0.075f, 0, 0.185f, kGlass, 12))
                     .Add(Block({0.12f, 0.15f, 0}, {0.1f, 0.06f, 0.08f}, kLamp));
             }),
        Item("Case",
             [] {
                 return Block({}, {0.52f, 0.36f, 0.12f}, kRust, 0.025f)
                     .Add(Handle(0.18f))
                     .AddPair(Block({0.15f, 0.13f, 0}, {0.05f, 0.07f, 0.13f}, kGold));
             }),
        Item("Cigars",
             [] {
                 return AmmoBox(kWood, Cylinder(0.045f, 0.38f, 8)
                                           .Paint(kBark)
                                           .Add(Cylinder(0.048f, 0.05f, 8).Move({0, 0.08f, 0}).Paint(kGold)));
             }),
        Item("CrossItem",
             [] {
                 return Block({}, {0.09f, 0.5f, 0.05f}, kGold, 0.012f)
                     .Add(Block({0, 0.09f, 0}, {0.32f, 0.09f, 0.05f}, kGold, 0.012f))
                     .Add(Gem(0.045f).Move({0, 0.09f, 0}).Paint(kRed));
             }),
        Item("DocumentsFolder",
             [] {
                 // The sheet is centred higher than the folder and reaches 0.21 against 0.17, so a
                 // strip of paper sticks out at the top.
                 return Tablet({0.48f, 0.34f, 0.05f}, kBrass, {0.22f, 0.07f}, 0, kRed)
                     .Add(Block({0, 0.05f, 0}, {0.42f, 0.32f, 0.02f}, kWhite));
             }),
        Item("Dynamics", Dynamite),
        Item("FlashCard",
             [] {
                 return Tablet({0.17f, 0.32f, 0.07f}, kBlue, {0.05f, 0.05f}, -0.08f, Glowing(kLime))
                     .Add(Block({0, 0.21f, 0}, {0.12f, 0.12f, 0.045f}, kChrome));
             }),
        Item("Hamster", Hamster),
        Item("KeyCard",
             [] {
                 return Tablet({0.46f, 0.29f, 0.03f}, kWhite, {0.44f, 0.06f}, 0.07f, kTeal)
                     .Add(Block({0.13f, -0.05f, 0}, {0.09f, 0.08f, 0.04f}, kGold));
             }),
        Item("Nipple",
             [] {
                 return Cylinder(0.17f, 0.035f, 12)
                     .Paint(kSky)
                     .Add(Ellipsoid({0.07f, 0.12f, 0.07f}, 8).Move({0, 0.12f, 0}).Paint(kSand))
                     .Add(Torus(0.09f, 0.02f, 10, 4).Turn({90, 0, 0}).Move({0, -0.11f, 0}).Paint(kPink));
             }),
        Item("Note_book",
             [] {
                 // The upright tablet is the screen. The base starts at its lower edge and runs
                 // forward, and the dark key area is raised just enough to clear the base's upper
                 // face.
                 return Tablet({0.48f, 0.32f, 0.025f}, kSilver, {0.42f, 0.26f}, 0, Glowing(kBlue))
                     .Add(Block({0, -0.16f, 0.15f}, {0.48f, 0.025f, 0.32f}, kSilver))
                     .Add(Block({0, -0.145f, 0.12f}, {0.4f, 0.006f, 0.16f}, kCharcoal));
             }),
        Item("Paper", Page),
    };
}

std::vector<ModelMaker> Accessories() {
    // Points on a head at rest, as FromHead expects them. It subtracts the anchor before it scales
    // by 1.14, so the growth is centred on the anchor: a point at height 1.91 on a hat ends up
    // 0.114 above the origin.
    constexpr Vec3 kCrown{0, 1.81f, 0}, kEyes{0, 1.725f, 0.005f}, kMouth{0, 1.64f, 0.01f};
    return {
        Item("TopHat",
             [] {
                 // The band joins before the stretch along z, so that it turns oval together with
                 // the hat and still fits.
                 return Lathe({{0.19f, 0}, {0.19f, 0.012f}, {0.125f, 0.02f}, {0.14f, 0.24f}})
                     .Paint(kCharcoal)
                     .Add(Cylinder(0.132f, 0.05f, 12).Move({0, 0.05f, 0}).Paint(kGold))
                     .Scale({1, 1, 1.15f});
             }),
        Item("CowboyHat", [=] { return FromHead(HatShape(Hat::Cowboy, kWood, kWine), kCrown); }),
        Item("Halo", [] { return Torus(0.13f, 0.016f).Move({0, 0.16f, 0}).Paint(Glowing(kYellow)); }),
        Item("Horns",
             [] {
                 return Shape().AddPair(
                     TaperTube({{0.07f, -0.02f, 0.04f}, {0.16f, 0.04f, 0.06f}, {0.15f, 0.19f, 0.08f}},
                               {0.04f, 0.032f, 0})
                         .Paint(Glossy(kRed)));
             }),
        Item("Goggles",
             [] {
                 return Torus(0.125f, 0.014f, 12, 4)
                     .Paint(kBark)
                     .AddPair(Pipe(0.043f, 0.1f, 0.145f, kGold)
                                  .Add(Pipe(0.032f, 0.1f, 0.148f, Glowing(kOrange)))
                                  .Move({0.048f, 0, 0}));
             }),
        Item("Shades", [=] { return FromHead(ShadesShape(), kEyes); }),
        Item("Respirator",
             [] {
                 // Each filter is modelled straight ahead and then turned about the origin, which
                 // swings it round to the side of the face.
                 return Block({0, 0, 0.105f}, {0.1f, 0.1f, 0.08f}, kSlate, 0.025f)
                     .AddPair(Pipe(0.04f, 0.1f, 0.165f, kYellow).Turn({12, 36, 0}));
             }),
        Item("Bandana", [=] { return FromHead(FaceCloth(kRed), kMouth); }),
        Item("Bracer",
             [] {
                 return Cone(0.066f, 0.082f, 0.13f)
                     .Paint(kChrome)
                     .Add(Torus(0.078f, 0.012f, 10, 4).Paint(Glowing(kCyan)));
             }),
        Item("Holster",
             [] {
                 return TaperBox({0.04f, 0.2f, 0.07f}, {0.05f, 0.12f})
                     .Paint(kRust)
                     .Add(Block({0, 0.08f, 0}, {0.06f, 0.06f, 0.13f}, kBark))
                     .Add(Block({0, 0.14f, -0.03f}, {0.03f, 0.08f, 0.045f}, kGold));
             }),
        Item("Claws",
             [] {
                 // A lower radius of 0 makes the cones point down. Their tops end at -0.03, inside
                 // the block, whose underside is at -0.04.
                 return Heap(Cone(0, 0.02f, 0.12f, 4).Paint(kGold), {{0, -0.09f, -0.03f, 0}, {0, -0.09f, 0.03f, 0}})
                     .Add(Block({0, -0.02f, 0}, {0.085f, 0.04f, 0.12f}, kGunmetal, 0.01f));
             }),
        Item("JetBoot",
             [] {
                 // The flame is attached to the nozzle before the pair is tilted and moved, so it
                 // stays in line with it and points down and back.
                 return Block({0, 0.03f, -0.04f}, {0.15f, 0.04f, 0.15f}, kGunmetal, 0.01f)
                     .AddPair(Cone(0.035f, 0.022f, 0.12f, 8)
                                  .Paint(kChrome)
                                  .Add(Cone(0, 0.028f, 0.05f, 6).Move({0, -0.085f, 0}).Paint(Glowing(kCyan)))
                                  .Turn({25, 0, 0})
                                  .Move({0.085f, 0.06f, -0.08f}));
             }),
    };
}

}  // namespace

std::vector<ModelMaker> ItemMakers() { return Joined({Prizes(), QuestItems(), Accessories()}); }

}  // namespace Content
