/*
 * Dresses a body according to a Look and joins head, neck, trunk, arms and legs into one shape.
 * Garments are layers of the same forms as the skin, pushed outward by a few millimetres, and trim
 * is patched onto them at greater lifts so that it shows on top. BodyOf collects parts whose
 * points already have bones: each builder binds its own pieces before returning them. Pieces that
 * cover both sides join only after the right limb has been mirrored.
 */
#include "content/art/cast/look.h"

namespace Content {
namespace {

using namespace Palette;

// These heights are also slices of the trunk and arm forms, and should move with them.
constexpr float kWaist = 1.04f, kCollar = 1.555f, kShoulderTop = 1.518f, kWrist = 0.9f;
constexpr float kCloth = 0.008f;  ///< How far a garment stands off the skin.

bool WearsOuterLayer(const Look& look) { return look.top == Top::Jacket || look.top == Top::Coat; }

/// The neckline and what is printed, pinned or tied on the chest.
Shape ChestTrim(const Look& look, const Shape& torso) {
    Shape trim;
    // Lift counts from the garment, and overlapping pieces need rising values: 0.003 for the
    // lapels, 0.006 for the shirt between them and 0.009 for the tie.
    const auto front = [&](const Outline& outline, Surface surface, float lift) {
        trim.Add(torso.Patch(SeenFrom::Front, outline, surface, lift));
    };
    const auto frontAndBack = [&](const Outline& outline, Surface surface) {
        for (SeenFrom side : {SeenFrom::Front, SeenFrom::Back}) trim.Add(torso.Patch(side, outline, surface, 0.003f));
    };
    if (WearsOuterLayer(look)) {
        front({{-0.115f, 1.55f}, {0.115f, 1.55f}, {0.1f, 1.42f}, {0, 1.17f}, {-0.1f, 1.42f}},
              Darker(look.topColor, 0.25f), 0.003f);
        front({{-0.068f, 1.56f}, {0.068f, 1.56f}, {0, 1.23f}}, look.shirt, 0.006f);
        front(RectangleBetween({-0.004f, 0.95f}, {0.004f, 1.18f}), Darker(look.topColor, 0.45f), 0.003f);
    } else {
        const float depth = look.top == Top::Vest ? 1.42f : 1.485f;
        front({{-0.07f, 1.56f}, {0.07f, 1.56f}, {0.035f, depth}, {-0.035f, depth}},
              look.top == Top::Shirt ? Lighter(look.topColor, 0.3f) : look.skin, 0.003f);
    }
    if (look.Has(kTie))
        front({{-0.012f, 1.53f}, {0.012f, 1.53f}, {0.024f, 1.29f}, {0, 1.25f}, {-0.024f, 1.29f}}, look.accent, 0.009f);
    if (look.Has(kBadge))
        front(Shifted(Oval(0.024f, 0.03f, 5), {-0.1f, 1.39f}), kGold, look.Has(kArmour) ? 0.03f : 0.008f);
    if (look.Has(kStripes)) {
        for (float y : {1.2f, 1.31f}) frontAndBack(RectangleBetween({-0.3f, y}, {0.3f, y + 0.05f}), look.accent);
    }
    if (look.Has(kBraces)) {
        // Each x is a strap's left edge. With a width of 0.04 they span -0.11 to -0.07 and 0.07 to
        // 0.11, evenly about the middle.
        for (float x : {-0.11f, 0.07f})
            frontAndBack(RectangleBetween({x, 1.25f}, {x + 0.04f, 1.55f}), look.bottomColor);
        frontAndBack(RectangleBetween({-0.11f, 1}, {0.11f, 1.3f}), look.bottomColor);
    }
    return trim;
}

Shape Armour(const Form& trunk, Color color) {
    Shape armour = trunk.Layer(1.12f, 1.46f, color, 0.026f);
    // The plates are placed from the trunk's own front, centre plus radius, so they move out with
    // a larger belly.
    const Section belly = trunk.At(1.2f);
    for (float x : {-0.085f, 0.f, 0.085f}) {
        armour.Add(
            Box({0.07f, 0.1f, 0.04f}).Move({x, 1.2f, belly.z + belly.radiusZ + 0.03f}).Paint(Lighter(color, 0.12f)));
    }
    return std::move(armour.AddPair(
        Tube({{0.11f, 1.44f, 0.115f}, {0.11f, 1.535f, 0.04f}, {0.11f, 1.535f, -0.06f}, {0.11f, 1.44f, -0.125f}}, 0.026f,
             4)
            .Paint(color)));
}

Shape Backpack(const Form& trunk, Color color) {
    const float back = -trunk.At(1.35f).radiusZ;
    Shape pack = BevelBox({0.27f, 0.35f, 0.15f}, 0.04f).Move({0, 1.3f, back - 0.06f}).Paint(color);
    pack.Add(Box({0.17f, 0.13f, 0.04f}).Move({0, 1.24f, back - 0.145f}).Paint(Darker(color)));
    // The straps are cut from a cloth layer made just for them. At 0.008 + 0.012 = 0.02 off the
    // skin they also clear a jacket or coat, which stands at 0.016.
    const Shape torso = trunk.Layer(1.2f, kCollar, color, kCloth);
    return std::move(pack.AddPair(
        torso.Patch(SeenFrom::Front, RectangleBetween({0.1f, 1.24f}, {0.135f, 1.55f}), Darker(color), 0.012f)));
}

Shape Trunk(const Look& look) {
    const Form trunk = TrunkForm(look.physique);
    const bool outer = WearsOuterLayer(look);
    // Jackets and coats hang below the waist and stand off twice as far. The torso is kept apart
    // from the hips because the trim is patched onto the garment alone.
    const Shape torso = trunk.Layer(outer ? 0.95f : kWaist, kCollar, look.topColor, outer ? 2 * kCloth : kCloth);
    Shape shape = trunk.Layer(0.85f, kWaist, look.bottomColor);
    shape.Add(torso).Add(ChestTrim(look, torso));
    // Relies on the order of Top: vests and tees come before Shirt and get no collar.
    if (look.top >= Top::Shirt) {
        shape.Add(Cone(0.082f, 0.066f, 0.045f, 8)
                      .Turn({14, 0, 0})
                      .Move({0, 1.555f, -0.014f})
                      .Paint(outer ? Darker(look.topColor, 0.15f) : Lighter(look.topColor, 0.3f)));
    }
    if (look.top == Top::Shirt) {
        const Section waist = trunk.At(1.03f);
        // The belt spans 1.01 to 1.05 and stands further out than the cloth, covering the seam at
        // 1.04 where the shirt meets the trousers.
        shape.Add(trunk.Layer(1.01f, 1.05f, kInk, 0.012f));
        shape.Add(Box({0.05f, 0.036f, 0.012f}).Move({0, 1.03f, waist.z + waist.radiusZ + 0.012f}).Paint(kGold));
    }
    if (look.Has(kArmour)) shape.Add(Armour(trunk, Darker(look.bottomColor, 0.35f)));
    if (look.Has(kBackpack)) shape.Add(Backpack(trunk, look.accent));
    return OnTrunk(shape);
}

Shape Arms(const Look& look) {
    const Form arm = ArmForm(look.physique);
    // Skin runs from the wrist up to this height and the sleeve from there to the shoulder. For a
    // vest the cuff is the shoulder itself, which leaves no sleeve to build.
    const float cuff = look.top == Top::Vest ? kShoulderTop : look.top == Top::Tee ? 1.3f : 0.94f;
    Shape shape = arm.Layer(kWrist, cuff, look.skin);
    if (look.top != Top::Vest) shape.Add(arm.Layer(cuff, kShoulderTop, look.topColor, kCloth));
    if (WearsOuterLayer(look)) shape.Add(arm.Layer(0.92f, cuff, look.shirt, kCloth / 2));
    const Color hand = look.Has(kGloves) ? kCharcoal : look.skin;
    // HandPair returns both hands already bound, so they are added after OnArms, which would bind
    // them to the forearm and mirror them again.
    return std::move(OnArms(shape).Add(HandPair(hand, hand, Mix(1, look.physique.arms, 0.7f))));
}

Shape Skirt(const Look& look, Color color, float hem) {
    const Section waist = TrunkForm(look.physique).At(kWaist);
    // A hem at 0.6 flares by 0.03 on top of the hips' width. The hem must stay below 0.9, or the
    // slices would no longer rise.
    const float hips = look.physique.hips, flare = (0.9f - hem) * 0.1f;
    const Form skirt{.sections = {{hem, 0.21f * hips + flare, 0.15f * hips + flare},
                                  {0.9f, 0.205f * hips, 0.14f * hips, -0.005f},
                                  {kWaist, waist.radiusX + 0.012f, waist.radiusZ + 0.012f, waist.z}},
                     .sides = 12,
                     .squareness = 0.25f};
    Shape cloth = skirt.Layer(hem, kWaist, color);
    if (look.top == Top::Coat)
        cloth.Decal(SeenFrom::Front, {{0, 1.02f}, {0.07f, hem}, {-0.07f, hem}}, Darker(look.bottomColor, 0.45f));
    return OnSkirt(cloth);
}

Shape Legs(const Look& look) {
    constexpr float kAnkle = 0.08f, kHip = 1, kBootTop = 0.3f;
    const Form leg = LegForm(look.physique);
    Shape shape;
    switch (look.bottom) {
        case Bottom::Trousers: {
            Form straight = leg;
            // The two ankle slices merge into one at 0.1, wider than the ankle, so the cloth falls
            // straight from the calf. The shoe reaches higher than this hem and hides the opening.
            straight.sections[0] = straight.sections[1] = {0.1f, 0.05f, 0.056f};
            straight.sections.erase(straight.sections.begin());
            shape = straight.Layer(0.1f, kHip, look.bottomColor, 0.003f);
            break;
        }
        case Bottom::Shorts:
            shape = leg.Layer(kAnkle, 0.62f, look.skin).Add(leg.Layer(0.62f, kHip, look.bottomColor, kCloth));
            break;
        case Bottom::Skirt: shape = leg.Layer(kAnkle, 0.8f, look.skin); break;
        case Bottom::Boots:
            shape = leg.Layer(kAnkle, kBootTop, look.shoes, kCloth)
                        .Add(leg.Layer(kBootTop, kHip, look.bottomColor, 0.004f));
            break;
    }
    // Also depends on the order of Top: a vest or tee without boots gets white soles.
    const bool trainers = look.top <= Top::Tee && look.bottom != Bottom::Boots;
    // OnLegs would bind the shoes to the shin by their height, so they get their bones from
    // OnFeet. Skirts follow as whole pieces, since passing them through OnLegs would double them.
    shape = OnLegs(shape).Add(OnFeet(Shoe(look.shoes, trainers ? kWhite : kInk, Mix(1, look.physique.legs, 0.8f))));
    if (look.bottom == Bottom::Skirt) shape.Add(Skirt(look, look.bottomColor, 0.6f));
    if (look.top == Top::Coat) shape.Add(Skirt(look, look.topColor, 0.56f));
    return shape;
}

}  // namespace

Shape BodyOf(const Look& look) {
    Shape body = HeadOf(look);
    body.Add(NeckShape(look.skin, 0.05f * Mix(1, look.physique.arms, 0.7f)))
        .Add(Trunk(look))
        .Add(Arms(look))
        .Add(Legs(look));
    // A costume is optional and is added just as it comes, with no binding done here.
    if (look.costume) body.Add(look.costume());
    return body;
}

}  // namespace Content
