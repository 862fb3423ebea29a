// The street furniture that can be knocked over. Each stands on y = 0 and faces the road, +z.
#include "content/city/scenery/scenery.h"

namespace Content::City {
namespace {

using namespace Palette;

constexpr Color kIron = Hex(0x2c4a4a);

Shape Lamp() {
    Shape lamp = Lathe({{0.2f, 0}, {0.16f, 0.8f}, {0.08f, 1}, {0.06f, 5}}, 6);
    // Painting after the arm is added colours pole and arm together. The shade and the bulb come
    // later and so keep their own colours.
    lamp.Add(Tube({{0, 4.9f, 0}, {0, 5.6f, 0.35f}, {0, 5.7f, 1.2f}}, 0.05f, 4)).Paint(kIron);
    lamp.Add(Lathe({{0.38f, 0}, {0.06f, 0.3f}}, 6).Facet().Paint(kGold), {0, 5.42f, 1.25f});
    return lamp.Add(Lathe({{0, -0.25f}, {0.26f, 0}}, 6).Paint(kLamp), {0, 5.42f, 1.25f});
}

Shape Bench() {
    Shape bench = Box({1.8f, 0.07f, 0.5f}).Move({0, 0.46f, 0});
    for (const float y : {0.66f, 0.86f}) bench.Add(Box({1.8f, 0.14f, 0.05f}), {0, y, -0.26f});
    // The wood is painted before the iron is added, or it would cover the legs too. The legs end
    // at 0.43, just inside the seat, whose underside is at 0.425.
    bench.Paint(kWood).AddPair(Slab({0.7f, 0, -0.28f}, {0.78f, 0.43f, 0.22f}, kIron));
    return bench.AddPair(Slab({0.7f, 0.4f, -0.33f}, {0.78f, 0.95f, -0.28f}, kIron));
}

Shape Sign() {
    Shape sign = Cylinder(0.04f, 2.7f, 5).Move({0, 1.35f, 0}).Paint(kSteel);
    sign.Add(ExtrudeX(Oval(0.36f, 0.36f, 10), 0.1f).Paint(kRed), {0, 2.45f, 0});
    // The bar is 0.12 thick against the disc's 0.1, so it shows on both faces without sharing a
    // plane with them.
    return sign.Add(Box({0.12f, 0.12f, 0.5f}).Paint(kWhite), {0, 2.45f, 0});
}

Shape Parasol() {
    Shape cloth = Lathe({{1.5f, 2.1f}, {0, 2.7f}}, 8).Facet().Paint(kWhite);
    // Each face is coloured by the 45 degree sector that its centre lies in: a heading of 100
    // falls in sector 2 and turns coral, one of 140 in sector 3 and stays white. Eight sectors are
    // an even number, so the stripes also alternate where the circle closes.
    cloth.PaintWhere(kCoral, [](Vec3 center, Vec3) { return FloorInt(Wrap(Heading(center), 360) / 45) % 2 == 0; });
    return cloth.Add(Cylinder(0.04f, 2.2f, 4).Paint(kCloud), {0, 1.1f, 0});
}

Shape Crate() {
    Shape crate = Box(kOne).Move({0, 0.5f, 0}).Paint(kWood);
    for (const float y : {0.08f, 0.92f}) crate.Add(Box({1.05f, 0.17f, 1.05f}).Paint(Lighter(kWood)), {0, y, 0});
    // The brace's 1.04 lies between the crate's 1 and the bands' 1.05, so it stands out from the
    // boards without sharing a plane with the bands.
    return crate.Add(Beam({-0.42f, 0.1f, 0}, {0.42f, 0.9f, 0}, 1.04f, 0.15f).Paint(Lighter(kWood)));
}

Shape Billboard() {
    Shape board = Slab({-0.3f, 0, -0.2f}, {0.3f, 0.5f, 0.2f}, kIron);
    // Frame, panel and star are 0.16, 0.2 and 0.24 deep about the same middle, so each shows 0.02
    // in front of the last on both sides. The frame's lower edge is at 1.45 - 0.95 = 0.5, right on
    // top of the foot.
    board.Add(Box({1.3f, 1.9f, 0.16f}).Paint(kIron), {0, 1.45f, 0});
    board.Add(Box({1.1f, 1.7f, 0.2f}).Paint(Glowing(kNavy, 0.6f)), {0, 1.45f, 0});
    return board.Add(ExtrudeZ(Star(0.42f, 0.18f), 0.24f).Paint(Glowing(kYellow)), {0, 1.55f, 0});
}

}  // namespace

Shape ModelProp(PropKind kind) {
    switch (kind) {
        case PropKind::Lamp: return Lamp();
        case PropKind::Bin:
            return Lathe({{0.26f, 0}, {0.32f, 0.8f}}, 8)
                .Paint(kForest)
                .Add(Lathe({{0.36f, 0.8f}, {0.16f, 1}}, 8).Paint(kIron));
        case PropKind::Bench: return Bench();
        case PropKind::Hydrant:
            return Lathe({{0.2f, 0}, {0.13f, 0.12f}, {0.13f, 0.55f}, {0.18f, 0.58f}, {0, 0.8f}}, 7)
                .Paint(kRed)
                .Add(Rod({-0.23f, 0.42f, 0}, {0.23f, 0.42f, 0}, 0.07f, 5).Paint(kGold));
        case PropKind::Sign: return Sign();
        case PropKind::Mailbox:
            return ExtrudeZ({{-0.28f, 0.3f}, {-0.28f, 1}, {-0.15f, 1.2f}, {0.15f, 1.2f}, {0.28f, 1}, {0.28f, 0.3f}},
                            0.45f)
                .Paint(kYellow)
                .Add(Box({0.36f, 0.06f, 0.47f}).Paint(kInk), {0, 0.95f, 0})
                .Add(Slab({-0.15f, 0, -0.15f}, {0.15f, 0.3f, 0.15f}, kIron));
        case PropKind::Cone:
            // The foot needs no surface of its own, as the orange is painted over cone and foot
            // together. The white band is added after that and lies about 0.01 outside the cone,
            // whose radius at 0.32 is near 0.127 against the band's 0.135.
            return Lathe({{0.2f, 0}, {0.04f, 0.7f}}, 7)
                .Add(Slab({-0.26f, 0, -0.26f}, {0.26f, 0.05f, 0.26f}, {}))
                .Paint(kOrange)
                .Add(Lathe({{0.135f, 0.32f}, {0.105f, 0.46f}}, 7).Paint(kWhite));
        case PropKind::Barrel:
            return Lathe({{0.36f, 0}, {0.36f, 1}}, 9)
                .Paint(kBlue)
                .Add(Cylinder(0.375f, 0.25f, 9).Paint(kCloud), {0, 0.5f, 0});
        case PropKind::Crate: return Crate();
        case PropKind::Parasol: return Parasol();
        // Kinds without a case of their own come out as billboards, so a new one shows up as that
        // until it is given a case.
        default: return Billboard();
    }
}

}  // namespace Content::City
