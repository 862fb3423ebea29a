/*
 * Builds a person's head from a Look by laying skin, hair, hat and worn things over one shared
 * head form. HeadOf gathers the pieces that move rigidly, ties them to the head with OnHead, and
 * then adds Features, which arrives with its own bindings for jaw and eyes. Pieces are placed in
 * the space of the standing person, so they fit together by agreeing on heights and on how far
 * each is lifted off the head. Symmetrical things are modelled on the positive x side and mirrored
 * by AddPair.
 */
#include "content/art/cast/look.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kEyeHeight = RestPosition(HumanBone::Eyes).y, kEyeOffset = 0.042f;

Shape Skull(const Look& look) { return HeadForm().Layer(1.578f, kPersonHeight, look.skin); }

/// As the rest of the face, but toward the corners of the mouth the lips follow the jaw by half, so that they part
/// in an oval, as lips do, rather than along a straight line.
Shape OnLips(Shape lips) {
    constexpr float kMiddle = 0.008f, kCorner = 0.028f, kCornerShare = 0.5f;
    // The weight is the jaw's share. At the middle it is 0 on the upper lip and 1 on the lower,
    // and from kMiddle outward it slides toward kCornerShare. At x = 0.018, halfway from 0.008 to
    // 0.028, the upper lip gets 0.25 and the lower 0.75.
    return std::move(lips.Bind([](Vec3 p) {
        const float below = Fraction(kMouthHeight + kLipsParted, kMouthHeight - kLipsParted, p.y);
        return Binding{static_cast<std::uint8_t>(HumanBone::Head), static_cast<std::uint8_t>(HumanBone::Jaw),
                       Mix(below, kCornerShare, Fraction(kMiddle, kCorner, std::abs(p.x)))};
    }));
}

Shape Features(const Look& look) {
    // Serves only as the surface that the marks are fitted to. The skull that shows is added by
    // HeadOf.
    const Shape skull = Skull(look);
    const auto mark = [&](const Outline& outline, Surface surface, float lift) {
        return skull.Patch(SeenFrom::Front, outline, surface, lift);
    };
    // The tilt moves the inner ends of the brows alone: a scowl drops them 0.013 below the outer
    // ends, otherwise they sit 0.003 above.
    const float browTilt = look.Has(kScowl) ? 0.013f : -0.003f, brow = kEyeHeight + 0.024f;
    Shape eyes;
    eyes.AddPair(mark(Shifted(Oval(0.02f, 0.013f, 6), {kEyeOffset, kEyeHeight}), kWhite, 0.002f));
    // The pupil's lift of 0.004 keeps it in front of the white at 0.002. With equal lifts the two
    // would compete for the same depth.
    eyes.AddPair(mark(Shifted(Rectangle(0.016f, 0.022f), {kEyeOffset - 0.002f, kEyeHeight}), kInk, 0.004f));
    Shape face;
    face.AddPair(
        mark({{0.018f, brow - browTilt}, {0.068f, brow}, {0.066f, brow + 0.009f}, {0.018f, brow + 0.012f - browTilt}},
             Darker(look.hairColor, 0.15f), 0.005f));
    // The lips part along a dark line, which is all that stretches when the jaw drops.
    constexpr float kLine = 1.5f * kLipsParted;
    // A beard is a layer lifted 0.009 that also covers the mouth's height, so a bearded mouth
    // needs 0.014 to stay in front of it.
    const float smile = look.Has(kScowl) ? -0.004f : 0.006f, lift = look.Has(kBeard) ? 0.014f : 0.003f;
    const Outline lips = Symmetric(
        {{0.007f, 1.6325f}, {0.019f, 1.6332f}, {0.028f, 1.638f + smile}, {0.019f, 1.6443f}, {0.007f, 1.6445f}});
    const Color lipColor = look.Has(kLipstick) ? Hex(0xc23a4f) : Mix(look.skin, kWine, 0.65f);
    // The whole mouth is laid down dark and the two lips go 0.001 above it, each cut back by kLine
    // from the middle. As kLine is larger than kLipsParted, the cut edges lie outside the band
    // over which OnLips blends from head to jaw.
    Shape mouth = mark(lips, Mix(kWine, kInk, 0.7f), lift);
    for (const bool upper : {true, false})
        mouth.Add(mark(CutLevel(lips, kMouthHeight + (upper ? kLine : -kLine), upper), lipColor, lift + 0.001f));
    face.Add(TaperBox({0.036f, 0.052f, 0.036f}, {0.014f, 0.01f}, {0, -0.008f})
                 .Move({0, 1.696f, 0.124f})
                 .Paint(Mix(look.skin, kCoral, 0.14f)));
    face.AddPair(
        ExtrudeX(Oval(0.018f, 0.027f, 6), 0.016f).Turn({0, -18, 0}).Move({0.102f, 1.705f, 0}).Paint(look.skin));
    return std::move(
        OnHead(std::move(face)).Add(OnLips(std::move(mouth))).Add(OnBone(std::move(eyes), HumanBone::Eyes)));
}

Shape Whiskers(const Look& look) {
    Shape whiskers;
    if (look.Has(kBeard))
        whiskers.Add(HeadForm().Layer(1.562f, 1.668f, look.hairColor, 0.009f).Keep({{{0, 0, -0.01f}, kForward}}));
    if (look.Has(kMoustache)) {
        whiskers.AddPair(TaperTube({{0, 1.66f, 0.122f}, {0.024f, 1.657f, 0.118f}, {0.046f, 1.643f, 0.104f}},
                                   {0.01f, 0.012f, 0.004f}, 4)
                             .Paint(look.hairColor));
    }
    return whiskers;
}

Shape Spectacles() {
    // The ring is centred on the eye, so its inner side lies near x = 0.042 - 0.026 = 0.016. The
    // bridge runs from there to x = 0, where it meets its mirror image.
    Shape half = Torus(0.026f, 0.004f, 8, 3).Turn({90, 12, 0}).Move({kEyeOffset, kEyeHeight, 0.124f});
    half.Add(Tube({{0.066f, 1.728f, 0.118f}, {0.102f, 1.73f, 0.07f}, {0.104f, 1.725f, 0}}, 0.004f, 3));
    half.Add(Rod({0, 1.728f, 0.128f}, {0.018f, 1.728f, 0.128f}, 0.004f, 3));
    return std::move(Shape().AddPair(half).Paint(kCharcoal));
}

Shape HairOf(const Look& look) {
    const Color color = look.hairColor;
    // Curls shrink from 0.042 to 0.012 under a hat, so that even roughened by 0.008 they keep to
    // the 0.02 of a cap. Quiff, bun and mohawk ignore this and keep their full height, so they
    // belong to looks without a hat.
    const bool covered = look.hat != Hat::None;
    Shape hair;
    switch (look.hair) {
        case Hair::Bald: break;
        case Hair::Short: hair = Scalp(1.795f, 1.735f, 1.655f, 0.011f, color); break;
        case Hair::Quiff:
            hair = Scalp(1.8f, 1.735f, 1.66f, 0.011f, color);
            hair.Add(Ellipsoid({0.075f, 0.04f, 0.085f}, 8).Turn({-18, 0, 8}).Move({0, 1.845f, 0.055f}).Paint(color));
            break;
        case Hair::Bob: hair = Scalp(1.772f, 1.62f, 1.61f, 0.02f, color); break;
        case Hair::Long: hair = Scalp(1.79f, 1.58f, 1.5f, 0.02f, color); break;
        case Hair::Ponytail:
            hair = Scalp(1.785f, 1.72f, 1.66f, 0.013f, color);
            hair.Add(TaperTube({{0, 1.79f, -0.1f}, {0, 1.79f, -0.17f}, {0, 1.69f, -0.2f}, {0, 1.55f, -0.17f}},
                               {0.02f, 0.04f, 0.042f, 0.008f})
                         .Paint(color));
            break;
        case Hair::Bun:
            hair =
                Scalp(1.79f, 1.72f, 1.66f, 0.013f, color).Add(Sphere(0.055f, 7).Move({0, 1.86f, -0.075f}).Paint(color));
            break;
        case Hair::Curls: hair = Scalp(1.785f, 1.72f, 1.66f, covered ? 0.012f : 0.042f, color).Roughen(0.008f); break;
        case Hair::Mohawk:
            // The outline is a side view: the first number is z, forward positive, and the second
            // is height. The last argument is the thickness across the head.
            hair = ExtrudeX({{0.1f, 1.8f},
                             {0.14f, 1.9f},
                             {0.06f, 1.88f},
                             {0.05f, 1.97f},
                             {-0.01f, 1.9f},
                             {-0.06f, 1.96f},
                             {-0.08f, 1.87f},
                             {-0.17f, 1.88f},
                             {-0.13f, 1.8f},
                             {-0.19f, 1.75f},
                             {-0.09f, 1.7f}},
                            0.036f)
                       .Paint(color);
            break;
        // Keeps what lies below 1.775, which leaves the crown bare.
        case Hair::Fringe: hair = Scalp(1.79f, 1.71f, 1.66f, 0.011f, color).Keep({{{0, 1.775f, 0}, -kUp}}); break;
    }
    return hair;
}

// The outline starts at z = -0.05 and is moved forward by 0.1, so the back edge ends up at about
// 0.05, tucked under the hat, and the tip at about 0.1 + reach. The turn dips the front.
Shape Peak(float height, float reach, Surface surface) {
    return std::move(ExtrudeY(Symmetric({{0.095f, -0.05f}, {0.088f, reach * 0.6f}, {0.045f, reach}}), 0.01f)
                         .Turn({10, 0, 0})
                         .Move({0, height, 0.1f})
                         .Paint(surface));
}

Shape BrimmedHat(float brim, float curl, Color color, Color band) {
    Shape hat =
        Lathe({{brim, 0}, {brim, 0.008f}, {0.116f, 0.016f}, {0.104f, 0.105f}, {0.07f, 0.122f}, {0, 0.1f}}).Paint(color);
    hat.Add(Cone(0.12f, 0.116f, 0.028f, 12).Move({0, 0.03f, 0}).Paint(band));
    // Only what lies beyond 0.1 to either side rises, by the square of the excess. The cowboy
    // brim, 0.225 wide with curl 4.5, lifts 4.5 * 0.125 * 0.125 = 0.07 at its edge. The band is
    // added beforehand so that it deforms with the crown.
    hat.Deform(
        [curl](Vec3 p) { return Vec3{p.x, p.y + curl * Square(std::max(0.f, std::abs(p.x) - 0.1f)), p.z * 1.12f}; });
    return std::move(hat.Smooth().Turn({-4, 0, 0}).Move({0, 1.785f, 0}));
}

}  // namespace

Shape HatShape(Hat hat, Color color, Color band) {
    switch (hat) {
        case Hat::None: return {};
        case Hat::Cap: return Scalp(1.775f, 1.76f, 1.745f, 0.02f, color).Add(Peak(1.782f, 0.105f, band));
        case Hat::Beanie:
            return Scalp(1.78f, 1.755f, 1.72f, 0.024f, color).Add(HeadForm().Layer(1.765f, 1.8f, band, 0.032f));
        case Hat::Peaked:
            // The crown is built around the origin, then scaled, tilted and raised as one. The
            // peak joins after the Move because Peak already places itself at head height.
            return Cone(0.114f, 0.116f, 0.04f, 12)
                .Paint(band)
                .Add(Lathe({{0.116f, 0.02f}, {0.146f, 0.065f}, {0.13f, 0.08f}, {0, 0.092f}}).Paint(color))
                .Add(Gem(0.022f).Move({0, 0.04f, 0.126f}).Paint(kGold))
                .Scale({1, 1, 1.1f})
                .Turn({-7, 0, 0})
                .Move({0, 1.792f, 0})
                .Add(Peak(1.785f, 0.075f, Glossy(kInk)));
        case Hat::Helmet:
            return Scalp(1.772f, 1.715f, 1.68f, 0.032f, Glossy(color, 0.25f)).Add(Peak(1.78f, 0.06f, color));
        case Hat::Brimmed: return BrimmedHat(0.175f, 2, color, band);
        case Hat::Cowboy: return BrimmedHat(0.225f, 4.5f, color, band);
        case Hat::Beret:
            return Ellipsoid({0.14f, 0.05f, 0.14f}).Turn({-6, 0, -14}).Move({0.015f, 1.835f, 0}).Paint(color);
        case Hat::Hood: return Scalp(1.79f, 1.56f, 1.54f, 0.036f, color);
    }
    return {};
}

Shape ShadesShape() {
    // The turn swings the outer corner back by 0.078 * sin 14° = 0.019, to z = 0.113, which is
    // where the side arm's second point lies.
    Shape half = ExtrudeZ({{0.006f, 0.018f}, {0.078f, 0.02f}, {0.07f, -0.016f}, {0.022f, -0.02f}}, 0.01f)
                     .Turn({0, 14, 0})
                     .Move({0, kEyeHeight, 0.132f});
    half.Add(Tube({{0, 1.736f, 0.132f}, {0.076f, 1.737f, 0.113f}, {0.104f, 1.735f, 0.06f}, {0.106f, 1.728f, -0.01f}},
                  0.005f, 3));
    return std::move(Shape().AddPair(half).Paint(Glossy(kInk, 0.5f)));
}

Shape FaceCloth(Surface surface) {
    // The lift of 0.014 clears a beardless mouth, whose lips lie at 0.004.
    Shape cloth = HeadForm().Layer(1.578f, 1.698f, surface, 0.014f);
    return std::move(
        cloth.Add(TaperBox({0.01f, 0.17f, 0.01f}, {0.13f, 0.07f}).Move({0, 1.61f, 0.112f}).Paint(surface)));
}

Shape HeadOf(const Look& look) {
    Shape head = Skull(look);
    head.Add(Whiskers(look)).Add(HairOf(look)).Add(HatShape(look.hat, look.hatColor, look.accent));
    if (look.Has(kShades)) head.Add(ShadesShape());
    if (look.Has(kSpectacles)) head.Add(Spectacles());
    if (look.Has(kFaceCloth)) head.Add(FaceCloth(look.accent));
    // Features must come after OnHead: its lips and eyes are already bound to other bones, and are
    // not to be tied to the head with the rest.
    return std::move(OnHead(std::move(head)).Add(Features(look)));
}

}  // namespace Content
