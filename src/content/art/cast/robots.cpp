/*
 * Models the robots as plated bodies around the rest pose of the shared skeleton. BodyOf turns a
 * look's three colours into surfaces, has a function build each region, and binds every part to a
 * bone, so that the robots move by the same bones as people. Plates are lofted from level slices,
 * with cylinders, beams and decals added for joints, links and lights. Limbs are modelled on the
 * right side only and doubled by OnBoth, so their coordinates must stay those of the right-hand
 * bones.
 */
#include "content/art/cast/look.h"

namespace Content {
namespace {

using namespace Palette;
using enum HumanBone;

constexpr RobotLook kRobotLooks[] = {
    {.name = "Robot", .armour = kWine, .trim = kSilver, .light = kOrange, .horned = true},
    {.name = "ScrapRobot", .armour = kOlive, .trim = kRust, .light = kLime, .horned = true},
    {.name = "HeroRobot", .armour = kTeal, .trim = kBrass, .light = kCyan},
};

/// A chamfered plate through level slices.
Shape Plating(const std::vector<Section>& sections, float x, Surface surface) {
    std::vector<Ring> rings;
    for (const Section& s : sections) {
        // Section radii are half-widths, hence the doubling. The slice {1.6, 0.05, 0.06, 0.035}
        // becomes a ring 0.1 wide and 0.12 deep with chamfers of 0.0225, 1.6 up and 0.035 forward.
        // The chamfer follows radiusX alone, so a slice much shallower than it is wide has little
        // flat left at its sides.
        rings.push_back(RingAtY(Shifted(Chamfered(2 * s.radiusX, 2 * s.radiusZ, s.radiusX * 0.45f), {x, s.z}), s.y));
    }
    return std::move(Loft(rings).Paint(surface));
}

Shape Axle(Vec3 centre, float radius, float length, Surface surface) {
    // The turn lays the cylinder along x. It has to precede the move, or it would swing the centre
    // about the origin as well.
    return std::move(Cylinder(radius, length, 8).Turn({0, 0, 90}).Move(centre).Paint(surface));
}

/// The wheel that it rolls on as a car.
Shape StowedWheel(Vec3 centre, float radius, Surface hub) {
    // The hub is 0.01 longer than the tyre, so it stands out by 0.005 on either side instead of
    // sharing a face with the rubber.
    return std::move(Axle(centre, radius, 0.06f, kRubber).Add(Axle(centre, radius * 0.55f, 0.07f, hub)));
}

struct RobotFinish {
    Surface armour, trim, light;
};

Shape RobotHead(const RobotFinish& f, bool horned) {
    Shape head = Plating({{1.6f, 0.05f, 0.06f, 0.035f},
                          {1.68f, 0.09f, 0.1f, 0.01f},
                          {1.78f, 0.095f, 0.11f},
                          {1.83f, 0.06f, 0.08f, -0.01f}},
                         0, f.armour);
    // Only the half from x = 0 outwards is listed; Symmetric supplies the other.
    head.Decal(SeenFrom::Front, Symmetric({{0, 1.695f}, {0.08f, 1.725f}, {0.08f, 1.755f}}), f.light);
    head.Add(Plating({{1.595f, 0.03f, 0.03f, 0.08f}, {1.68f, 0.06f, 0.04f, 0.085f}}, 0, f.trim));
    // A head gets either a pair of horns, tapering to a radius of 0, or a single upright crescent
    // on the brow.
    if (horned)
        return std::move(head.AddPair(
            TaperTube({{0.08f, 1.75f, 0}, {0.17f, 1.8f, 0.02f}, {0.17f, 1.95f, 0.06f}}, {0.035f, 0.03f, 0}, 4)
                .Facet()
                .Paint(f.trim)));
    return std::move(
        head.Add(ExtrudeZ(CrescentOutline(0.09f), 0.02f).Turn({0, 0, 90}).Move({0, 1.86f, 0.105f}).Paint(f.trim)));
}

Shape RobotChest(const RobotFinish& f) {
    Shape chest = Plating(
        {{1.22f, 0.13f, 0.11f}, {1.36f, 0.21f, 0.18f, 0.02f}, {1.5f, 0.22f, 0.16f}, {1.57f, 0.14f, 0.1f, -0.02f}}, 0,
        f.armour);
    chest.Decal(SeenFrom::Front, Symmetric({{0.04f, 1.25f}, {0.08f, 1.38f}}), kInk);
    DecalPair(chest, SeenFrom::Front, {{0.07f, 1.41f}, {0.17f, 1.43f}, {0.17f, 1.475f}, {0.07f, 1.45f}}, f.light);
    chest.Add(Plating({{1.25f, 0.1f, 0.05f, -0.16f}, {1.55f, 0.14f, 0.06f, -0.18f}}, 0, kGunmetal));
    // Sits on the back plate added just before: it reaches z = -0.25, while the plate's back at
    // this height is near -0.227, so about 0.02 of it shows.
    chest.Add(Cylinder(0.06f, 0.03f, 8).Turn({90, 0, 0}).Move({0, 1.42f, -0.235f}).Paint(f.light));
    chest.AddPair(ExtrudeZ({{0.1f, 1.42f}, {0.3f, 1.52f}, {0.42f, 1.85f}, {0.14f, 1.6f}}, 0.03f)
                      .Move({0, 0, -0.2f})
                      .Paint(f.trim));
    return std::move(chest.Add(Rod({0, 1.5f, 0}, {0, 1.66f, 0}, 0.05f).Paint(kGunmetal)));
}

/// Jointed hands of plates on axles: fingers in two links that fold at the knuckles and the middle joints as people's
/// do, and a thumb, so that a robot's grip and blows read as well as theirs.
Shape RobotHands(const RobotFinish& f) {
    // In proportion to the armoured forearms: broad, with long fingertips. The bones keep their places, so the hand
    // grows in girth and its fingertips in length.
    constexpr float kGirth = 1.75f, kLink = 1.0f;  ///< A link's width, from the finger's girth.
    constexpr float kReach = 1.3f;                 ///< A fingertip's length, from a person's.
    // The hand is built with the wrist as its origin. These joints, 0.085 and 0.127 below it, are
    // taken from the skeleton so that the links meet where the bones bend.
    const Vec3 knuckles = RestOffset(RightHand, RightFingers), middle = RestOffset(RightHand, RightFingertips);
    Shape palm = Plating({{-0.092f, 0.026f, 0.048f, 0.004f}, {-0.04f, 0.028f, 0.048f, 0.004f}, {0.01f, 0.024f, 0.032f}},
                         0, f.trim);
    palm.Add(Cylinder(0.011f, 0.1f, 8).Turn({90, 0, 0}).Move({knuckles.x, knuckles.y, 0.004f}).Paint(kGunmetal));
    Shape links, tips;
    for (const FingerLayout& finger : kFingerLayout) {
        const auto at = [&](float y) { return Vec3{knuckles.x, y, finger.z}; };
        const float width = 2 * finger.radius * kLink;
        // The first link stops 0.002 above the middle joint and the fingertip starts 0.002 below
        // it, which leaves a gap of 0.004 for the fold.
        links.Add(Beam(at(knuckles.y + 0.004f), at(middle.y + 0.002f), width, width * 1.1f).Paint(kGunmetal));
        // Only the part beyond the middle joint is lengthened: a tip of 0.03 would become 0.039.
        const float tip = middle.y - finger.tip * kReach;
        tips.Add(Beam(at(middle.y - 0.002f), at(tip), width * 0.9f, width).Paint(kGunmetal));
        // Caps the last 0.012 of the finger. It is slightly wider than the link inside it, so the
        // trim covers the gunmetal.
        tips.Add(Beam(at(tip + 0.012f), at(tip), width * 0.95f, width * 1.05f).Paint(f.trim));
    }
    Shape thumb;
    // Each beam joins a point to the one before it and takes the radius of its far end, so the
    // first radius goes unused and kThumbRadii needs an entry for every later point of kThumbPath.
    for (std::size_t i = 1; i < std::size(kThumbPath); ++i) {
        const float width = 2 * kThumbRadii[i] * kLink;
        thumb.Add(Beam(kThumbPath[i - 1], kThumbPath[i], width, width).Paint(i == 1 ? f.trim : kGunmetal));
    }
    const auto placed = [](Shape shape) {
        // Scales about the wrist before moving there; the other way round, the hand would land at
        // x = 0.225 * 1.75 = 0.394. Height keeps a scale of 1, so knuckles and middle joints stay
        // level with their bones, while the fingers spread apart in z as they thicken.
        return std::move(shape.Scale({kGirth, 1, kGirth}).Move(RestPosition(RightHand)));
    };
    return std::move(OnBoth(placed(palm), RightHand)
                         .Add(OnBoth(placed(links), RightFingers))
                         .Add(OnBoth(placed(tips), RightFingertips))
                         .Add(OnBoth(placed(thumb), RightThumb)));
}

Shape RobotArms(const RobotFinish& f) {
    // The armour is centred 0.02 outside the bone, at x = 0.245, to leave room beside the broad
    // chest. The bone still turns about 0.225.
    const float x = RestPosition(RightUpperArm).x + 0.02f;
    Shape upper = Plating({{1.38f, 0.085f, 0.1f}, {1.5f, 0.11f, 0.12f}, {1.58f, 0.07f, 0.08f}}, x + 0.045f, f.armour);
    upper.Add(Plating({{1.18f, 0.045f, 0.05f}, {1.4f, 0.055f, 0.06f}}, x, kGunmetal))
        .Add(StowedWheel({x + 0.15f, 1.47f, 0}, 0.085f, f.trim));
    Shape lower = Plating({{0.92f, 0.055f, 0.06f}, {1.08f, 0.08f, 0.085f}, {1.16f, 0.06f, 0.07f, -0.01f}}, x, f.armour);
    lower.Decal(SeenFrom::Right, RectangleBetween({-0.015f, 0.96f}, {0.015f, 1.08f}), f.light)
        .Add(Axle({x, 1.17f, 0}, 0.05f, 0.14f, f.trim));
    return std::move(OnBoth(upper, RightUpperArm).Add(OnBoth(lower, RightForearm)).Add(RobotHands(f)));
}

Shape RobotLegs(const RobotFinish& f) {
    const float x = RestPosition(RightThigh).x + 0.02f;
    const Shape thigh = Plating({{0.54f, 0.055f, 0.065f}, {0.8f, 0.085f, 0.1f}, {0.95f, 0.07f, 0.08f}}, x, f.trim);
    Shape shin = Plating({{0.1f, 0.095f, 0.11f}, {0.36f, 0.08f, 0.105f, -0.01f}, {0.5f, 0.07f, 0.08f}}, x, f.armour);
    // The knee plate reaches up to 0.64, past the joint at 0.52, yet belongs to the shin and
    // swings with it. It leans forward as it rises: at the top its back is at z = 0.105, clear of
    // the thigh's front at about 0.08.
    shin.Add(Plating({{0.42f, 0.05f, 0.03f, 0.08f}, {0.53f, 0.06f, 0.04f, 0.1f}, {0.64f, 0.02f, 0.015f, 0.12f}}, x,
                     f.armour));
    shin.Add(Axle({x, 0.52f, 0}, 0.06f, 0.15f, kGunmetal)).Add(StowedWheel({x + 0.1f, 0.25f, -0.01f}, 0.1f, f.trim));
    const Shape foot =
        Plating({{0, 0.095f, 0.18f, 0.05f}, {0.05f, 0.095f, 0.18f, 0.05f}, {0.12f, 0.06f, 0.1f, 0.01f}}, x, kGunmetal);
    return std::move(OnBoth(thigh, RightThigh).Add(OnBoth(shin, RightShin)).Add(OnBoth(foot, RightFoot)));
}

}  // namespace

std::span<const RobotLook> RobotLooks() { return kRobotLooks; }

Shape BodyOf(const RobotLook& look) {
    const RobotFinish finish{Glossy(look.armour, 0.35f), Glossy(look.trim, 0.4f), Glowing(look.light)};
    Shape body = OnBone(RobotHead(finish, look.horned), Head).Add(OnBone(RobotChest(finish), Chest));
    // The waist runs from 1.02 to 1.3 and so overlaps the hips, which end at 1.07, and the chest,
    // which starts at 1.22. The overlap keeps the body closed when the spine bends.
    body.Add(
        OnBone(Plating({{1.02f, 0.1f, 0.08f}, {1.14f, 0.09f, 0.075f}, {1.3f, 0.12f, 0.09f}}, 0, kGunmetal), Spine));
    body.Add(
        OnBone(Plating({{0.86f, 0.04f, 0.07f}, {0.99f, 0.17f, 0.12f}, {1.07f, 0.15f, 0.1f}}, 0, finish.armour), Hips));
    return std::move(body.Add(RobotArms(finish)).Add(RobotLegs(finish)));
}

}  // namespace Content
