/*
 * Builds body parts as lofted solids and ties their points to bones. A Form is a stack of level
 * slices; At interpolates between them and Layer lofts a stretch of them into a surface,
 * optionally thicker, so skin and clothing come from the same numbers. Limbs are modelled on the
 * right, at +x, bound there, and then copied across by WithLeft. Binders such as OnTrunk and
 * OnArms choose bones by a point's rest position, so a shape must be in its place on the body
 * before it reaches them.
 */
#include "content/art/cast/anatomy.h"

#include <algorithm>

namespace Content {
namespace {

using enum HumanBone;

constexpr float kSkinCreaseDegrees = 66;

constexpr float kCrownHeight = kPersonHeight;

/// All `upper` above `top`, all `lower` below `bottom`.
Binding Joint(HumanBone upper, HumanBone lower, float top, float bottom, float at) {
    // The blend is the lower bone's share: between a top of 1.36 and a bottom of 1.18, a point at
    // 1.27 follows both bones equally.
    return {static_cast<std::uint8_t>(upper), static_cast<std::uint8_t>(lower), Fraction(top, bottom, at)};
}

// Relies on the order of HumanBone: the four bones of a left arm or leg stand exactly four places
// before their right counterparts. Finger and thumb bones lie outside those runs and are paired by
// name. Bones of the middle, such as the spine, come back unchanged.
std::uint8_t OnTheLeft(std::uint8_t bone) {
    constexpr int kBonesOfALimb = 4;
    const auto meaning = static_cast<HumanBone>(bone);
    for (const auto [right, left] :
         {std::pair{RightFingers, LeftFingers}, {RightFingertips, LeftFingertips}, {RightThumb, LeftThumb}}) {
        if (meaning == right) return static_cast<std::uint8_t>(left);
    }
    const bool isRight =
        (meaning >= RightShoulder && meaning <= RightHand) || (meaning >= RightThigh && meaning <= RightToes);
    return isRight ? bone - kBonesOfALimb : bone;
}

// The shape must already be bound, since the mirrored copy takes its bones from the right side's
// bindings.
Shape WithLeft(Shape right) {
    Shape left = right;
    for (Shape::Point& point : left.Scale({-1, 1, 1}).points) {
        point.binding = {OnTheLeft(point.binding.first), OnTheLeft(point.binding.second), point.binding.blend};
    }
    return std::move(right.Add(left));
}

}  // namespace

// Needs at least two slices in rising order of y. The search leaves out the first and last slices,
// so it always ends on one that has a neighbour below; a height beyond either end uses the
// outermost pair. In ArmForm, 1.13 lies halfway between 1.09 and 1.17, which gives a radiusX of
// 0.0475 for average arms.
Section Form::At(float y) const {
    const auto above =
        std::ranges::find_if(sections.begin() + 1, sections.end() - 1, [y](const Section& s) { return s.y >= y; });
    const Section& below = *(above - 1);
    const float t = Fraction(below.y, above->y, y);
    return {y, Mix(below.radiusX, above->radiusX, t), Mix(below.radiusZ, above->radiusZ, t), Mix(below.z, above->z, t),
            Mix(below.x, above->x, t)};
}

Shape Form::Layer(float bottom, float top, Surface surface, float extra) const {
    std::vector<Ring> rings;
    const auto addRing = [&](Section s) {
        rings.push_back(
            RingAtY(Shifted(Oval(s.radiusX + extra, s.radiusZ + extra, sides, squareness), {x + s.x, s.z}), s.y));
    };
    addRing(At(bottom));
    for (const Section& section : sections) {
        // The ends get rings of their own, so slices within 5 mm of them are skipped; a ring
        // almost on top of another would leave a sliver of surface.
        if (section.y > bottom + 0.005f && section.y < top - 0.005f) addRing(section);
    }
    addRing(At(top));
    return std::move(Loft(rings).Smooth(kSkinCreaseDegrees).Paint(surface));
}

// Belly and bust add the same amount to a slice's depth and to its forward offset, so only the
// front moves. A bust of 0.06 adds 0.03 to the radius and 0.03 to the centre: the front comes out
// by 0.06 and the back stays. The lowest and the highest slice ignore the physique, so the ends
// keep their size for every build.
Form TrunkForm(const Physique& p) {
    const float ribs = Mix(p.waist, p.chest, 0.6f);
    return {.sections = {{0.85f, 0.06f, 0.06f},
                         {0.93f, 0.172f * p.hips, 0.115f * p.hips, -0.008f},
                         {1.04f, 0.16f * Mix(p.hips, p.waist, 0.6f), 0.11f * p.waist + p.belly * 0.3f, p.belly * 0.3f},
                         {1.15f, 0.15f * p.waist, 0.104f * p.waist + p.belly * 0.5f, p.belly * 0.5f},
                         {1.27f, 0.17f * ribs, 0.116f * ribs + p.belly * 0.3f, p.belly * 0.3f},
                         {1.37f, 0.19f * Mix(1, p.chest, 0.7f), 0.126f * p.chest + p.bust / 2, 0.006f + p.bust / 2},
                         {1.47f, 0.22f * Mix(1, p.chest, 0.35f), 0.104f * p.chest, -0.006f},
                         {1.525f, 0.135f, 0.078f * p.chest, -0.012f},
                         {1.555f, 0.06f, 0.055f, -0.012f}},
            .sides = 12,
            .squareness = 0.25f};
}

// The wrist takes only 60% of the arm's build: arms of 1.5 give a wrist of 1.3. The last slices
// lean inward through their negative x, carrying the top of the arm into the shoulder.
Form ArmForm(const Physique& p) {
    const float k = p.arms, wrist = Mix(1, k, 0.6f);
    return {.sections = {{0.9f, 0.031f * wrist, 0.034f * wrist},
                         {1.09f, 0.05f * k, 0.052f * k},
                         {1.17f, 0.045f * k, 0.047f * k},
                         {1.24f, 0.05f * k, 0.054f * k},
                         {1.41f, 0.062f * k, 0.069f * k, 0, -0.006f},
                         {1.472f, 0.066f * k, 0.07f * k, -0.003f, -0.022f},
                         {1.518f, 0.03f * k, 0.042f * k, -0.008f, -0.085f}},
            .x = RestPosition(RightUpperArm).x};
}

// Trousers replace the two lowest slices by index, so a slice added or removed at the ankle
// changes them too. The lowest one does not grow with the legs.
Form LegForm(const Physique& p) {
    const float k = p.legs;
    return {.sections = {{0.08f, 0.04f, 0.044f},
                         {0.17f, 0.042f * k, 0.046f * k},
                         {0.37f, 0.063f * k, 0.071f * k, -0.01f},
                         {0.46f, 0.058f * k, 0.063f * k},
                         {0.52f, 0.061f * k, 0.067f * k, 0.005f},
                         {0.59f, 0.066f * k, 0.071f * k, 0.004f},
                         {0.86f, 0.09f * k, 0.1f * k},
                         {1.0f, 0.06f * p.hips, 0.085f * k}},
            .x = RestPosition(RightThigh).x};
}

Form HeadForm() {
    Form head{.sections = {{1.578f, 0.036f, 0.03f, 0.066f},
                           {1.605f, 0.07f, 0.078f, 0.032f},
                           {1.66f, 0.092f, 0.104f, 0.014f},
                           {1.725f, 0.101f, 0.114f, 0.006f},
                           {1.785f, 0.099f, 0.112f, 0.002f},
                           {1.828f, 0.076f, 0.088f},
                           {kCrownHeight, 0.034f, 0.04f}},
              .sides = 12,
              .squareness = 0.2f};
    // Rings along both lips, so that the skin between them is all that stretches when the jaw drops.
    const Section lower = head.At(kMouthHeight - kLipsParted), upper = head.At(kMouthHeight + kLipsParted);
    // Index 2 keeps the slices in rising order, as At needs: the lips, at 1.6375 and 1.6395, fall
    // between the slices at 1.605 and 1.66. Moving the mouth past either one, or adding a slice
    // below it, calls for another index.
    head.sections.insert(head.sections.begin() + 2, {lower, upper});
    return head;
}

// Each ring runs around the skull at a height that varies with direction: rise 0 follows the edge
// given by front, side and back, and rise 1 is level at the crown. The first ring lies 4 mm inside
// the skin and the second outside it at the same height, which closes the rim.
Shape Scalp(float front, float side, float back, float thickness, Surface surface) {
    const Form head = HeadForm();
    const Outline around = Oval(1, 1, head.sides, head.squareness);
    const auto ringAt = [&](float rise, float extra) {
        Ring ring;
        for (Vec2 direction : around) {
            const float edge = direction.y > 0 ? Mix(side, front, Smooth(direction.y * 1.5f))
                                               : Mix(side, back, Smooth(-direction.y * 1.5f));
            const Section s = head.At(Mix(edge, kCrownHeight, rise));
            // Below the widest part of the skull a shell hangs straight, clear of the jaw.
            const Section girth = head.At(std::max(s.y, extra > 0 ? 1.69f : 0));
            // The lift grows with the square of the rise, so the rim stays on its line while the
            // crown clears the skull: a thickness of 0.02 raises the top by 0.026.
            ring.push_back({direction.x * (girth.radiusX + extra), s.y + extra * Square(rise) * 1.3f,
                            girth.z + direction.y * (girth.radiusZ + extra)});
        }
        return ring;
    };
    return std::move(Loft({ringAt(0, -0.004f), ringAt(0, thickness), ringAt(0.4f, thickness * 1.2f),
                           ringAt(0.68f, thickness * 1.2f), ringAt(0.88f, thickness), ringAt(1, thickness)})
                         .Smooth(45)
                         .Paint(surface));
}

Shape NeckShape(Surface surface, float radius) {
    // The tube starts below the trunk's top at 1.555 and ends above the head's lowest slice at
    // 1.578, so both joins are hidden inside other parts.
    return OnTrunk(Tube({{0, 1.51f, -0.012f}, {0, 1.57f, -0.008f}, {0, 1.65f, 0.005f}}, radius, 8).Paint(surface));
}

// Gives the right hand only, and unbound, so the caller has to bind and mirror it. It is modelled
// around the wrist and scaled before the move, which keeps the wrist in place at any size.
Shape Fist(Surface back, Surface fingers, float scale) {
    const Form palm{
        .sections = {{-0.085f, 0.026f, 0.047f, 0.004f}, {-0.04f, 0.027f, 0.046f, 0.004f}, {0.01f, 0.024f, 0.03f}},
        .squareness = 0.5f};
    Shape fist = palm.Layer(-0.085f, 0.01f, back);
    const Outline curl = {{0.026f, -0.08f}, {0.014f, -0.118f}, {-0.034f, -0.12f}, {-0.044f, -0.07f}};
    fist.Add(ExtrudeZ(curl, 0.088f).Move({0, 0, 0.004f}).Paint(fingers));
    fist.Add(TaperTube({{-0.008f, -0.02f, 0.025f}, {-0.03f, -0.055f, 0.056f}, {-0.036f, -0.092f, 0.052f}},
                       {0.02f, 0.016f, 0.012f}, 5)
                 .Paint(fingers));
    return std::move(fist.Scale(scale).Move(RestPosition(RightHand)));
}

/// A finger or thumb along `path`, round in section, with a rounded tip.
Shape Digit(std::vector<Vec3> path, std::vector<float> radii) {
    constexpr int kSides = 6;
    constexpr float kTipRounding = 0.7f, kTipGirth = 0.3f;  ///< Of the girth before the tip.
    const Vec3 end = path.back(), along = (end - path[path.size() - 2]).Normalized();
    // The last point is replaced by one slightly short of the end, and the end comes back with a
    // smaller girth. A final radius of 0.01 puts a full ring 0.007 before the tip and one of
    // radius 0.003 at it. The path needs two points or more, and a radius for each.
    path.back() = end - along * (radii.back() * kTipRounding);
    path.push_back(end);
    radii.push_back(radii.back() * kTipGirth);
    return std::move(TaperTube(path, radii, kSides).Smooth(70));
}

Shape HandPair(Surface back, Surface fingers, float scale) {
    const Vec3 knuckles = RestOffset(RightHand, RightFingers), middle = RestOffset(RightHand, RightFingertips);
    // Thinner toward the knuckles, and round enough not to look like a box.
    const Form palm{.sections = {{-0.088f, 0.021f, 0.046f, 0.004f},
                                 {-0.068f, 0.025f, 0.047f, 0.004f},
                                 {-0.035f, 0.027f, 0.045f, 0.004f},
                                 {0.01f, 0.023f, 0.03f}},
                    .squareness = 0.3f};
    Shape hand = OnBone(palm.Layer(-0.088f, 0.01f, back), RightHand);

    // Each finger is in two pieces that bend at the middle joint. It swells at the knuckle, so that a fist shows a row
    // of knuckles.
    constexpr float kBend = 0.007f;  ///< Half the length of skin that bends at the middle joint.
    for (const FingerLayout& f : kFingerLayout) {
        const Vec3 across{knuckles.x, 0, f.z};
        const auto at = [&](float y) { return across + kUp * y; };
        const float r = f.radius;
        Shape finger = Digit({at(knuckles.y + 0.008f), at(knuckles.y - 0.005f), at(middle.y + kBend),
                              at(middle.y - kBend), at(middle.y - f.tip)},
                             {r * 0.96f, r * 1.06f, r * 0.94f, r * 0.9f, r * 0.78f});
        // The bend is measured from the wrist, so fingers are bound here, before the finished hand
        // moves to its rest position.
        hand.Add(finger.Paint(fingers).Bind(
            [&](Vec3 p) { return Joint(RightFingers, RightFingertips, middle.y + kBend, middle.y - kBend, p.y); }));
    }
    // The thumb swings from its root in the heel of the hand.
    hand.Add(
        OnBone(Digit({std::begin(kThumbPath), std::end(kThumbPath)}, {std::begin(kThumbRadii), std::end(kThumbRadii)})
                   .Paint(fingers),
               RightThumb));
    // The bones keep their places whatever the hand's size, so it grows in girth, not in length.
    return WithLeft(std::move(hand.Scale({scale, 1, scale}).Move(RestPosition(RightHand))));
}

Shape Shoe(Surface upper, Surface sole, float width) {
    constexpr float kSoleHeight = 0.024f;
    constexpr Vec3 kSlices[] = {{0.034f, 0.085f, -0.078f}, {0.048f, 0.13f, -0.05f}, {0.051f, 0.125f, 0.045f},
                                {0.056f, 0.078f, 0.115f},  {0.05f, 0.064f, 0.175f}, {0.028f, 0.044f, 0.2f}};
    std::vector<Ring> rings;
    Outline footprint;
    // The slices run from heel to toe. Each side rises straight to 55% of the slice's height, then
    // narrows to 55% of its width at the top.
    for (auto [halfWidth, top, z] : kSlices) {
        const float w = halfWidth * width;
        rings.push_back(RingAtZ(Symmetric({{w, kSoleHeight}, {w, Mix(kSoleHeight, top, 0.55f)}, {w * 0.55f, top}}), z));
        // The sole reaches 4 mm beyond the upper at the sides and 2% beyond it at heel and toe.
        // The width factor changes neither length nor height.
        footprint.push_back({w + 0.004f, z * 1.02f});
    }
    Shape shoe = Loft(rings).Smooth(kSkinCreaseDegrees).Paint(upper);
    shoe.Add(
        Loft({RingAtY(Symmetric(footprint), 0), RingAtY(Symmetric(footprint), kSoleHeight)}).Smooth(50).Paint(sole));
    return std::move(shoe.Move({RestPosition(RightFoot).x, 0, 0}));
}

Outline CrescentOutline(float radius) {
    constexpr int kSteps = 10;
    const auto arc = [](float from, float to, int step) {
        const float angle = Radians(Mix(from, to, static_cast<float>(step) / kSteps));
        return Vec2{std::cos(angle), std::sin(angle)};
    };
    Outline outline;
    for (int i = 0; i <= kSteps; ++i) outline.push_back(arc(45, 315, i) * radius);
    // The inner arc runs back the other way to close the outline. Its first and last steps are
    // left out because they nearly meet the horns: at 63 degrees it would give (0.704, 0.695),
    // beside the outer arc's (0.707, 0.707).
    for (int i = 1; i < kSteps; ++i) outline.push_back((arc(297, 63, i) * 0.78f + Vec2{0.35f, 0}) * radius);
    return outline;
}

Shape OnTrunk(Shape shape) {
    return std::move(shape.Bind([](Vec3 p) {
        // The limit on x picks out the neck; wider points at this height, such as those of a
        // shoulder strap, stay with the chest.
        if (p.y > 1.56f && std::abs(p.x) < 0.09f) return Joint(Head, HumanBone::Neck, 1.65f, 1.56f, p.y);
        // Both sides of the split give the spine alone at 1.18, so the skin does not tear there. A
        // point at 1.11 is shared equally by spine and hips.
        return p.y > 1.18f ? Joint(Chest, Spine, 1.36f, 1.18f, p.y) : Joint(Spine, Hips, 1.18f, 1.04f, p.y);
    }));
}

Shape OnBone(Shape shape, HumanBone bone) { return std::move(shape.Bind(static_cast<int>(bone))); }

Shape OnHead(Shape shape) {
    return std::move(shape.Bind([](Vec3 p) {
        constexpr float kJawBack = -0.03f, kJawFront = 0.04f, kJawWidth = 0.085f, kCheekWidth = 0.1f;
        constexpr float kNeck = 1.53f, kUnderChin = 1.56f;
        const float below = Fraction(kMouthHeight + kLipsParted, kMouthHeight - kLipsParted, p.y);
        // The factors are multiplied, so a point that fails one test stays with the head. Below
        // the lips, on the middle line, z = 0.005 is halfway from kJawBack to kJawFront and
        // follows the jaw by half, while a chin point at z = 0.08 follows it fully.
        const float front = Fraction(kJawBack, kJawFront, p.z) * Fraction(kCheekWidth, kJawWidth, std::abs(p.x)) *
                            Fraction(kNeck, kUnderChin, p.y);
        return Binding{static_cast<std::uint8_t>(Head), static_cast<std::uint8_t>(Jaw), below * front};
    }));
}

Shape OnArms(Shape right) {
    return WithLeft(right.Bind([](Vec3 p) {
        // The split at 1.4 lies where both joints give the upper arm alone, between the shoulder's
        // end at 1.45 and the elbow's start at 1.22, so no seam shows.
        return p.y > 1.4f ? Joint(RightShoulder, RightUpperArm, 1.52f, 1.45f, p.y)
                          : Joint(RightUpperArm, RightForearm, 1.22f, 1.12f, p.y);
    }));
}

Shape OnLegs(Shape right) {
    return WithLeft(right.Bind([](Vec3 p) {
        // Split in the thigh, between the bands of hip and knee, for the same reason as in the
        // arms.
        return p.y > 0.75f ? Joint(Hips, RightThigh, 1.06f, 0.87f, p.y)
                           : Joint(RightThigh, RightShin, 0.58f, 0.46f, p.y);
    }));
}

Shape OnFeet(Shape right) {
    // Feet bend along their length: the toes take over from z = 0.1 to 0.15.
    return WithLeft(right.Bind([](Vec3 p) { return Joint(RightFoot, RightToes, 0.1f, 0.15f, p.z); }));
}

Shape OnBoth(Shape right, HumanBone rightBone) { return WithLeft(OnBone(std::move(right), rightBone)); }

Shape OnSkirt(Shape shape) {
    return std::move(shape.Bind([](Vec3 p) {
        // Points on the middle line would otherwise all go with one leg; half of each thigh keeps
        // the cloth between the legs centred.
        if (std::abs(p.x) < 0.01f && p.y < 0.9f) return Joint(LeftThigh, RightThigh, 0, 1, 0.5f);
        // The thigh's share grows downward: at 0.87 it is half, and from 0.72 down the cloth
        // follows the thigh alone.
        return Joint(Hips, p.x > 0 ? RightThigh : LeftThigh, 1.02f, 0.72f, p.y);
    }));
}

void DecalPair(Shape& shape, SeenFrom side, const Outline& outline, Surface surface, float lift) {
    // Both patches are cut before the outer Add changes the shape, so the mirror image is not laid
    // over the first decal.
    shape.Add(shape.Patch(side, outline, surface, lift).Add(shape.Patch(side, Mirrored(outline), surface, lift)));
}

}  // namespace Content
