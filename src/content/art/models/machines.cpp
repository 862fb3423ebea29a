/*
 * Assembles vehicles with moving parts: each builder shapes its pieces, adds them to a Model as
 * named parts with a pivot and sometimes a parent, and gives it marks and hull boxes. Pivots,
 * marks and child parts use the coordinates of the whole vehicle, so a piece modelled at the
 * origin is moved to its pivot before it is added. Mechs and reindeer share one helper that chains
 * thigh, shin and foot. In the helicopter, the order of cutting and adding decides which part a
 * surface ends up in.
 */
#include "content/art/models/makers.h"

// The helicopter, the tank, the mechs and the reindeer's cart.
namespace Content {
namespace {

using namespace Palette;

// One blade is modelled along z, with the last tenth in yellow, and repeated round the hub. Four
// blades stand at 45, 135, 225 and 315 degrees. A count of 0 leaves the bare hub.
Shape Blades(int count, float length, float width) {
    Shape blade = BoxBetween({-width / 2, -0.02f, 0.1f}, {width / 2, 0.02f, length * 0.9f}).Paint(kCharcoal);
    blade.Add(BoxBetween({-width / 2, -0.02f, length * 0.9f}, {width / 2, 0.02f, length}).Paint(kYellow));
    Shape rotor = Cone(width, width * 0.5f, width * 0.8f, 8).Paint(kSteel);
    for (int i = 0; i < count; ++i) rotor.Add(blade, {}, 45 + 360 * static_cast<float>(i) / static_cast<float>(count));
    return rotor;
}

/// A round pod whose front is full of warheads.
Shape RocketPod(float radius, float length) {
    Shape pod = Pipe(radius, -length / 2, length / 2, kGunmetal);
    // Each cone is as long as the pod's radius and is centred half of that beyond the mouth, so
    // its base sits on the rim plane. A pod of 0.22 by 1.1 has its front at 0.55 and its tips at
    // 0.77.
    for (Vec2 at : Oval(radius * 0.55f, radius * 0.55f, 4))
        pod.Add(
            Cone(radius * 0.3f, 0, radius, 5).Turn({90, 0, 0}).Move({at.x, at.y, length / 2 + radius / 2}).Paint(kRed));
    return pod;
}

Model Helicopter() {
    Shape body = Fairing({{0.3f, 1.45f, 2.05f, -2},
                          {0.85f, 0.65f, 2.25f, -0.9f},
                          {0.98f, 0.5f, 2.3f, 0.1f},
                          {0.95f, 0.5f, 2.22f, 1.2f},
                          {0.72f, 0.58f, 1.7f, 2.1f},
                          {0.28f, 0.78f, 1.2f, 2.65f}},
                         kPaintwork);
    body.AddPair(body.Patch(SeenFrom::Right, {{-2, 1.65f}, {-2, 1.5f}, {0, 0.85f}, {2.5f, 0.9f}, {2.5f, 1.05f}}, kCream,
                            0.008f));
    // Cut takes the piece within all three half-spaces out of the body and returns it. Each is a
    // point and the direction to take: above 1.32, forward of 0.25, and below a roof line that
    // climbs gently towards the nose.
    Shape glass =
        body.Cut({{{0, 1.32f, 0}, kUp}, {{0, 0, 0.25f}, kForward}, {{0, 2.2f, 0.25f}, {0, -1, 0.15f}}}).Paint(kGlass);
    // Lines the cabin with a slightly shrunken, inward-facing copy of the hull. It has to follow
    // the window cut, or the lining would close the windows, and come before the doors are cut, so
    // that they take their lining along. Parts added from here on get no lining.
    body.Add(Shape(body).Keep({{{0, 0, -0.9f}, kForward}}).Inflate(-0.02f).Flip().Paint(kCharcoal));
    body.Add(
        Tube({{0, 2.28f, 0.25f}, {0, 2.23f, 1.2f}, {0, 1.71f, 2.1f}, {0, 1.32f, 2.53f}}, 0.04f, 4).Paint(kPaintwork));
    body.Add(Fairing({{0.1f, 1.85f, 2.1f, -5.6f}, {0.3f, 1.45f, 2.05f, -2}}, kPaintwork));
    body.Add(Fairing({{0.25f, 2, 2.4f, -1.8f}, {0.52f, 2, 2.68f, -0.7f}, {0.42f, 2.1f, 2.6f, 0.3f}}, kDarkPaintwork));
    body.Add(ExtrudeX({{-5.1f, 2}, {-5.7f, 3.1f}, {-6.05f, 3.1f}, {-5.7f, 2}, {-5.85f, 1.35f}, {-5.6f, 1.35f}}, 0.09f)
                 .Paint(kPaintwork));
    body.Add(Block({0, 1.92f, -4.4f}, {1.7f, 0.05f, 0.42f}, kCream))
        .Add(Rod({0, 2.5f, -0.2f}, {0, 3, -0.2f}, 0.09f).Paint(kSteel));
    body.AddPair(Tube({{1.05f, 0.06f, -1.3f}, {1.05f, 0.06f, 1.7f}, {1.05f, 0.25f, 2.1f}}, 0.06f).Paint(kCharcoal));
    for (float z : {-0.7f, 1.1f})
        body.AddPair(Tube({{0.5f, 0.7f, z}, {0.95f, 0.45f, z}, {1.05f, 0.06f, z}}, 0.045f, 4).Paint(kCharcoal));
    body.Add(Block({0, 1.3f, -0.45f}, {3.1f, 0.09f, 0.6f}, kDarkPaintwork));
    body.Add(Sphere(0.2f, 8).Move({0, 0.55f, 2}).Paint(kGunmetal)).Add(Pipe(0.06f, 2, 2.9f, kInk).Move({0, 0.5f, 0}));
    body.AddPair(Block({0.4f, 1.3f, 0.45f}, {0.5f, 1, 0.14f}, kInk));

    Model model{.paint = kTeal};
    // Holds the first place in the parts list while the doors are still being cut from the body;
    // the finished shape is put in through parts.front() below.
    model.Add("Body", {});
    for (float side : {-1.f, 1.f}) {
        // The bounds are the outer side beyond 0.7, z from 0.3 to 1.2 and heights above 0.8.
        // Multiplying by side mirrors both the plane and its direction.
        const std::vector<HalfSpace> doorway = {{{0.7f * side, 0, 0}, kRight * side},
                                                {{0, 0, 0.3f}, kForward},
                                                {{0, 0, 1.2f}, -kForward},
                                                {{0, 0.8f, 0}, kUp}};
        // The pivot is on the front edge of the doorway, at z 1.2, so the door swings from there.
        model.Add(side < 0 ? "DoorL" : "DoorR", body.Cut(doorway), {0.95f * side, 1.1f, 1.2f});
    }
    // The pods' warheads reach forward past the doorway's edge: hung on after the doors are cut, they stay on the wing
    // stubs when a door swings open.
    body.AddPair(RocketPod(0.22f, 1.1f).Move({1.45f, 1.05f, -0.35f}));
    model.parts.front().shape = body;
    const Vec3 mast{0, 3, -0.2f}, tailHub{0.18f, 2.45f, -5.62f};
    model.AddGlass("Glass", glass).Add("Rotor", Blades(4, 4.6f, 0.3f).Move(mast), mast);
    // The blades are turned on their side while still at the origin, so that the rotor's axis
    // points along x. The hub is at x 0.18, clear of the fin, which is 0.09 thick.
    model.Add("TailRotor", Blades(3, 0.75f, 0.13f).Turn({0, 0, -90}).Move(tailHub), tailHub);
    model.Mark("Seat", {-0.38f, 1.05f, 0.8f})
        .Mark("Smoke", {0, 2.6f, -1})
        .Mark("Exhaust", {0, 2.25f, -1.85f})
        .Mark("Minigun", {0, 0.5f, 2.95f});
    // The rocket marks are at z 0.5, just ahead of the warheads, whose tips reach 0.42. Move them
    // if the pods move.
    model.Mark("RocketL", {-1.45f, 1.05f, 0.5f})
        .Mark("RocketR", {1.45f, 1.05f, 0.5f})
        .Mark("Hang", {1.05f, 0.06f, 0.2f});
    // One box for the undercarriage, one for the cabin and one for the tail boom. Rotors, fin and
    // pods reach outside them.
    model.hull = {{{-1.1f, 0, -1.3f}, {1.1f, 0.6f, 1.9f}},
                  {{-0.95f, 0.6f, -1.6f}, {0.95f, 2.5f, 2.4f}},
                  {{-0.2f, 1.6f, -5.8f}, {0.2f, 2.2f, -1.6f}}};
    return model;
}

/// A band around the road wheels. Its u counts the metres along it, forward on the ground, from a seam out of sight.
Shape Track(float x) {
    // The points are z and height, from the upper rear corner down, forward along the ground, up
    // at the front and back over the top. The last joins the first by the modulo. That seam is
    // inside the side skirt that Tank adds.
    const Outline path = {{-2.7f, 1}, {-2.8f, 0.6f}, {-2.1f, 0.06f}, {2.1f, 0.06f}, {2.85f, 0.6f}, {2.75f, 1}};
    Shape track;
    float metres = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 from{x, path[i].y, path[i].x}, to{x, path[(i + 1) % path.size()].y, path[(i + 1) % path.size()].x};
        const float length = Distance(from, to);
        Shape run = Beam(from, to, 0.64f, 0.13f).Paint(kSteel);
        // The dot product divided by the length is the distance along this run, and metres adds
        // the runs before it. The first is about 0.41 long, so the second starts at u 0.41 and the
        // pattern carries on across the corner. Two equal neighbours in the path would make the
        // length 0 and the division invalid.
        for (Shape::Point& point : run.points) point.uv = {metres + Dot(point.position - from, to - from) / length, 0};
        track.Add(run);
        metres += length;
    }
    return track;
}

Model Tank() {
    constexpr float kTrackX = 1.32f, kWheelRadius = 0.42f;
    constexpr Surface kArmour{Colors::kWhite, 0.08f, 0, 1};
    Shape hull = ExtrudeX({{-2.7f, 0.75f}, {-2.3f, 0.4f}, {2.2f, 0.4f}, {2.85f, 0.95f}, {1.6f, 1.45f}, {-2.6f, 1.5f}},
                          2.1f, 0.06f)
                     .Paint(kArmour);
    hull.AddPair(ExtrudeX({{-2.85f, 0.95f}, {-2.4f, 0.72f}, {2.4f, 0.72f}, {2.95f, 1}, {2.3f, 1.28f}, {-2.7f, 1.32f}},
                          0.74f, 0.06f)
                     .Move({kTrackX, 0, 0})
                     .Paint(kDarkPaintwork));
    hull.AddPair(Block({0.8f, 1.22f, 2.35f}, {0.26f, 0.16f, 0.16f}, kLamp))
        .AddPair(Drum(0.24f, 0.8f, kRust).Move({0.52f, 1.25f, -2.85f}));
    for (float z : {-2.3f, -2.05f, -1.8f}) hull.Add(Block({0, 1.5f, z}, {1.5f, 0.05f, 0.13f}, kInk));

    const Vec3 ring{0, 1.48f, -0.1f}, trunnion{0, 1.88f, 1.05f};
    const auto plan = [&](float scale, float y) {
        Outline outline = Symmetric({{0.5f, 1.35f}, {1.15f, 0.6f}, {1.15f, -0.9f}, {0.8f, -1.55f}});
        // Scaling comes before the shift: the outline shrinks round the turret's own centre, and
        // each level stays centred over the ring it turns on.
        for (Vec2& corner : outline) corner = corner * scale + Vec2{0, ring.z};
        return RingAtY(outline, y);
    };
    Shape turret = Loft({plan(0.8f, 1.48f), plan(1, 1.72f), plan(0.8f, 2.25f)}).Paint(kArmour);
    turret.AddPair(turret.Patch(SeenFrom::Right, Shifted(Oval(0.22f, 0.2f, 4), {-0.2f, 1.98f}), kCream, 0.01f));
    turret.Add(Cone(0.38f, 0.3f, 0.2f).Move({-0.35f, 2.33f, -0.35f}).Paint(kDarkPaintwork))
        .Add(Rod({0.55f, 2.2f, -1.1f}, {0.6f, 3.5f, -1.3f}, 0.015f, 3).Paint(kInk));
    turret.Add(Block({0, 1.95f, -1.7f}, {1.2f, 0.35f, 0.35f}, kKhaki, 0.06f))
        .Add(Pipe(0.04f, 0, 0.9f, kInk, 5).Move({0.45f, 2.36f, 0}));
    // Modelled along z from the origin, so that moving it to the trunnion puts the pivot at the
    // breech.
    Shape barrel = Block({0, 0, 0.15f}, {0.7f, 0.5f, 0.5f}, kDarkPaintwork, 0.1f).Add(Pipe(0.105f, 0, 3.1f, kArmour));
    barrel.Add(Pipe(0.15f, 1.2f, 1.8f, kDarkPaintwork))
        .Add(Block({0, 0, 3.15f}, {0.36f, 0.26f, 0.4f}, kGunmetal, 0.06f));

    Model model{.paint = kOlive};
    // Barrel hangs on Turret, and Muzzle on Barrel, so aiming either one carries the mark along.
    // The mark is 3.4 from the trunnion, just past the muzzle block's end at 3.35.
    model.Add("Body", hull)
        .Add("Turret", turret, ring)
        .Add("Barrel", barrel.Move(trunnion), trunnion, "Turret")
        .Mark("Muzzle", trunnion + kForward * 3.4f, "Barrel");
    for (float side : {-1.f, 1.f}) {
        model.Add(side < 0 ? "TrackL" : "TrackR", Track(side * kTrackX));
        for (int i = 0; i < 5; ++i) {
            // The hub is one radius above the ground, so the wheels touch it. Number 0 is the
            // front wheel at z 1.9, number 4 the rear one at -1.9.
            const Vec3 hub{side * kTrackX, kWheelRadius, 1.9f - 0.95f * static_cast<float>(i)};
            model.Add(Format("Wheel{}{}", side < 0 ? "L" : "R", i), WheelShape(kWheelRadius, 0.5f, kOlive).Move(hub),
                      hub);
        }
    }
    model.Mark("Seat", {0, 0.95f, -0.2f}).Mark("Smoke", {0, 1.55f, -2}).Mark("Exhaust", {0.9f, 1.4f, -2.8f});
    model.hull = {{{-1.68f, 0.42f, -2.8f}, {1.68f, 1.45f, 2.85f}}};
    return model;
}

// Joint positions in the resting pose, in model coordinates. They serve both as the ends of the
// limbs and as the pivots of the parts.
struct LegJoints {
    Vec3 hip, knee, ankle;
};

/// Adds "Leg<n>", "Shin<n>" and "Foot<n>" to the body.
void AddLeg(Model& model, int number, const LegJoints& at, Shape thigh, Shape shin, Shape foot) {
    // The names double as parent links: a foot follows its shin, the shin its leg and the leg the
    // body. The model needs a part called Body, which both callers add first, and each number may
    // be used for one leg only.
    const std::string upper = Format("Leg{}", number), lower = Format("Shin{}", number);
    model.Add(upper, std::move(thigh), at.hip, "Body").Add(lower, std::move(shin), at.knee, upper);
    model.Add(Format("Foot{}", number), std::move(foot), at.ankle, lower);
}

void AddMechLeg(Model& model, int number, const LegJoints& at, float girth, Vec2 footSize) {
    // The rod runs from joint to joint, while the armour covers 5 to 85 percent and leaves metal
    // bare near the lower end. The ball is made at the upper joint only, since the next piece down
    // brings the one for the lower joint.
    const auto limb = [](Vec3 from, Vec3 to, float top, float bottom) {
        Shape armour =
            TaperTube({Mix(from, to, 0.05f), Mix(from, to, 0.3f), Mix(from, to, 0.85f)}, {top * 0.8f, top, bottom}, 6)
                .Facet()
                .Paint(kPaintwork);
        return std::move(armour.Add(Rod(from, to, bottom * 0.6f).Paint(kChrome))
                             .Add(Sphere(top * 0.95f, 8).Move(from).Paint(kGunmetal)));
    };
    // The height is 0.8 of the ankle's and the centre is at 0.4, so the sole rests at 0 for any
    // ankle height. An ankle at 0.35 gives a foot 0.28 high.
    Shape foot = TaperBox({footSize.x, at.ankle.y * 0.8f, footSize.y}, footSize * 0.5f)
                     .Move(at.ankle.WithY(at.ankle.y * 0.4f))
                     .Paint(kGunmetal);
    foot.Add(Sphere(girth * 0.6f, 6).Move(at.ankle).Paint(kDarkPaintwork));
    AddLeg(model, number, at, limb(at.hip, at.knee, girth, girth * 0.7f),
           limb(at.knee, at.ankle, girth * 0.9f, girth * 0.55f), foot);
}

// Holds the right legs only, as Mech mirrors them. There must be at least one, because the first
// hip sets the height of the pelvis and the width of the body.
struct MechSpec {
    Color paint, light;
    float cabinWidth;
    std::vector<LegJoints> rightLegs;
    float girth;
    Vec2 footSize;
};

Model Mech(const MechSpec& spec) {
    // The cabin is modelled with its lower end near 0 and lifted to the waist later, so its marks
    // add the waist to local positions. A hip at 2.5 puts the waist at 2.85.
    const Vec3 pelvis{0, spec.rightLegs[0].hip.y, 0}, waist = pelvis + kUp * 0.35f;
    const float w = spec.cabinWidth / 2;
    Shape cabin = Fairing({{w * 0.6f, 0.35f, 1.35f, -1.25f},
                           {w, 0, 1.7f, -0.6f},
                           {w, 0, 1.65f, 0.45f},
                           {w * 0.7f, 0.15f, 1.05f, 1.3f},
                           {w * 0.35f, 0.35f, 0.7f, 1.55f}},
                          kPaintwork)
                      .Facet();
    // Both decals are applied while the cabin is still just the faceted fairing, before the boxes
    // and guns join it.
    cabin.Decal(SeenFrom::Front, Symmetric({{w * 0.5f, 0.92f}, {w * 0.68f, 1.2f}, {w * 0.5f, 1.55f}}), kGlass, 0.015f);
    cabin.Decal(SeenFrom::Front, Shifted(Rectangle(w, 0.1f), {0, 0.55f}), Glowing(spec.light), 0.015f);
    cabin.Add(Block({0, 0.85f, -1.25f}, {w * 1.35f, 0.95f, 0.5f}, kGunmetal, 0.1f));
    for (float y : {0.62f, 0.85f, 1.08f})
        cabin.Add(Block({0, y, -1.5f}, {w * 0.95f, 0.08f, 0.04f}, Glowing(spec.light)));
    cabin.Add(Rod({-w * 0.5f, 1.3f, -1.2f}, {-w * 0.55f, 2.6f, -1.35f}, 0.02f, 4).Paint(kInk));
    const Vec3 arm{w + 0.32f, 0.65f, 0};
    Shape cannon = Block({}, {0.55f, 0.65f, 1.3f}, kDarkPaintwork, 0.12f)
                       .Add(Pipe(0.13f, 0.6f, 1.8f, kGunmetal))
                       .Add(Pipe(0.17f, 1.35f, 1.55f, Glowing(spec.light)));
    cabin.AddPair(cannon.Move(arm));
    cabin.Add(Block({0, 1.9f, -0.5f}, {1.2f, 0.55f, 0.9f}, kDarkPaintwork, 0.08f))
        .AddPair(RocketPod(0.24f, 0.3f).Move({0.28f, 1.9f, -0.15f}));

    Model model{.paint = spec.paint};
    // The upper radius is 0.15 more than the first hip's distance from the centre, so the hips
    // stay within the pelvis whatever the stance.
    model.Add("Body", Cone(0.55f, spec.rightLegs[0].hip.x + 0.15f, 0.75f, 8).Facet().Move(pelvis).Paint(kGunmetal),
              pelvis);
    model.Add("Cabin", cabin.Move(waist), waist, "Body").Mark("Seat", waist + Vec3{0, 0.5f, -0.1f}, "Cabin");
    model.Mark("LaserL", waist + Vec3{-arm.x, arm.y, 1.85f}, "Cabin")
        .Mark("LaserR", waist + arm.WithZ(1.85f), "Cabin")
        .Mark("Launcher", waist + Vec3{0, 2.3f, 0.3f}, "Cabin");
    model.Mark("Smoke", waist + kUp * 1.6f, "Cabin").Mark("Exhaust", waist + Vec3{0, 0.8f, -1.55f}, "Cabin");
    int number = 0;
    for (const LegJoints& leg : spec.rightLegs) {
        // Multiplying by {-1, 1, 1} mirrors a leg to the left. Left comes before right, so the
        // two-legged mechs have 0 and 1, and the spider has 0 and 1 in front, 2 and 3 behind.
        for (Vec3 side : {Vec3{-1, 1, 1}, kOne})
            AddMechLeg(model, number++, {leg.hip * side, leg.knee * side, leg.ankle * side}, spec.girth, spec.footSize);
    }
    // The lower box covers the legs from the ground to the waist and has a fixed width; the upper
    // one widens with the cabin to take in most of the arms.
    model.hull = {{{-1.1f, 0, -0.9f}, {1.1f, waist.y, 0.9f}},
                  {waist + Vec3{-w - 0.5f, 0, -1.2f}, waist + Vec3{w + 0.5f, 1.7f, 1.4f}}};
    return model;
}

Model Strider() {
    return Mech(
        {kOrange, kCyan, 1.7f, {{{0.8f, 2.5f, 0}, {0.8f, 1.5f, -0.8f}, {0.8f, 0.35f, 0}}}, 0.33f, {0.7f, 1.4f}});
}
Model Bigfoot() {
    return Mech(
        {kSteel, kOrange, 2.3f, {{{0.95f, 2.3f, 0}, {0.95f, 1.4f, 0.6f}, {0.95f, 0.5f, 0}}}, 0.5f, {1.2f, 1.8f}});
}
Model Spider() {
    // The knees, at 2.1, are higher than the hips at 1.4 and the feet are far out, so the legs
    // arch like a spider's.
    return Mech({kViolet,
                 kLime,
                 1.9f,
                 {{{0.7f, 1.4f, 0.55f}, {1.8f, 2.1f, 1.4f}, {2.4f, 0.25f, 1.9f}},
                  {{0.7f, 1.4f, -0.55f}, {1.8f, 2.1f, -1.4f}, {2.4f, 0.25f, -1.9f}}},
                 0.28f,
                 {0.45f, 0.45f}});
}

// Modelled in its final place ahead of the cart, so the caller adds it without a move. The legs
// are left out, as they have to be separate parts.
Shape Reindeer() {
    Shape deer = Fairing(
        {{0.12f, 0.95f, 1.2f, 0.72f}, {0.26f, 0.78f, 1.3f, 0.95f}, {0.28f, 0.74f, 1.32f, 1.7f}, {0.15f, 0.9f, 1.3f, 2}},
        kWood);
    deer.Add(TaperTube({{0, 1.1f, 1.8f}, {0, 1.65f, 2.1f}}, {0.2f, 0.12f}).Paint(kCream));
    deer.Add(Fairing({{0.1f, 1.58f, 1.8f, 2}, {0.13f, 1.54f, 1.82f, 2.18f}, {0.06f, 1.54f, 1.68f, 2.5f}}, kWood))
        .Add(Sphere(0.05f, 6).Move({0, 1.64f, 2.51f}).Paint(kInk));
    deer.AddPair(Gem(0.025f).Move({0.11f, 1.73f, 2.25f}).Paint(kInk))
        .Add(Torus(0.19f, 0.04f, 8, 4).Turn({30, 0, 0}).Move({0, 1.3f, 1.91f}).Paint(kRed));
    // Right antler only: the tines join it before the painting and pairing, so both sides get them
    // in the same colour.
    Shape antler = Tube({{0.07f, 1.78f, 2.1f}, {0.25f, 2.02f, 2}, {0.3f, 2.35f, 2.05f}}, 0.024f, 4);
    antler.Add(Rod({0.2f, 1.95f, 2.03f}, {0.22f, 2.12f, 2.25f}, 0.02f, 4))
        .Add(Rod({0.26f, 2.08f, 2}, {0.46f, 2.22f, 1.9f}, 0.02f, 4));
    return std::move(deer.AddPair(antler.Paint(kCream)).Add(Gem(0.09f).Move({0, 1.25f, 0.7f}).Paint(kWhite)));
}

Model ReindeerCart() {
    const Outline side = {{-2.3f, 1.35f}, {-2.1f, 0.35f}, {-0.4f, 0.35f}, {0, 0.7f},
                          {-0.05f, 1.1f}, {-0.4f, 0.8f},  {-1.3f, 0.75f}, {-1.8f, 1.3f}};
    Shape cart = ExtrudeX(side, 1.15f, 0.05f).Paint(Glossy(kRed, 0.3f));
    cart.AddPair(Tube({{0.52f, 0.04f, -2.4f},
                       {0.52f, 0.04f, 0},
                       {0.52f, 0.25f, 0.35f},
                       {0.52f, 0.55f, 0.3f},
                       {0.52f, 0.55f, 0.1f}},
                      0.04f, 4)
                     .Paint(kGold));
    for (float z : {-1.8f, -0.6f}) cart.AddPair(Rod({0.52f, 0.04f, z}, {0.48f, 0.4f, z}, 0.03f, 4).Paint(kGold));
    // The shafts run from the front of the cart to either side of the reindeer's collar, so their
    // far ends must follow if the collar moves.
    cart.AddPair(Rod({0.4f, 0.75f, -0.05f}, {0.22f, 1.25f, 1.88f}, 0.02f, 4).Paint(kBark));
    cart.Add(Block({-0.22f, 1, -1.2f}, {0.5f, 0.5f, 0.5f}, kGreen))
        .Add(Block({0.28f, 0.95f, -0.85f}, {0.4f, 0.4f, 0.4f}, kYellow))
        .Add(Block({0.2f, 1.35f, -1.55f}, {0.45f, 0.45f, 0.45f}, kBlue));
    Model model;
    model.Add("Body", cart.Add(Reindeer()));
    int number = 0;
    for (float z : {1.75f, 0.98f}) {
        for (float x : {-0.16f, 0.16f}) {
            // The test on z tells front legs from hind ones: at 1.75 the knee goes 0.1 forward, at
            // 0.98 it goes 0.14 back. A hind leg placed beyond 1 would bend like a front one.
            const LegJoints at{{x, 0.95f, z}, {x, 0.52f, z + (z > 1 ? 0.1f : -0.14f)}, {x, 0.1f, z}};
            AddLeg(model, number++, at, TaperTube({at.hip, at.knee}, {0.11f, 0.055f}).Paint(kWood),
                   Rod(at.knee, at.ankle, 0.045f).Paint(kWood),
                   Cone(0.065f, 0.045f, 0.12f, 6).Move(at.ankle.WithY(0.06f)).Paint(kInk));
        }
    }
    // Mark returns the model itself, so the hull is set on this model and not on a copy.
    model.Mark("Seat", {0, 0.9f, -0.7f}).hull = {{{-0.6f, 0.2f, -2.3f}, {0.6f, 1.4f, 2.3f}}};
    return model;
}

}  // namespace

std::vector<ModelMaker> MachineMakers() {
    return {{"Helicopter", Framing::Vehicle, Helicopter}, {"Tank", Framing::Vehicle, Tank},
            {"MechStrider", Framing::Vehicle, Strider},   {"MechBigfoot", Framing::Vehicle, Bigfoot},
            {"MechSpider", Framing::Vehicle, Spider},     {"ReindeerCart", Framing::Vehicle, ReindeerCart}};
}

}  // namespace Content
