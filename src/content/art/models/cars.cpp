/*
 * Turns a table of side-view measurements into complete car models, with one maker for each table
 * entry. MakeCar lofts the painted shell and cuts it open first, then adds cabin, interior, lamps,
 * seams and the entry's own finish, because liveries take their form from the shell as it then
 * stands. Whatever goes into the livery merges with the shell and is cut apart with the doors,
 * while cabin and fittings join the body after that cut and stay whole. In all of it x points
 * right, y up from the ground and z forward.
 */
#include "content/art/models/makers.h"

#include <algorithm>

namespace Content {
namespace {

using namespace Palette;

/// A car as a designer would sketch it from the side. Lengths along z count from midway between the axles.
struct CarShape {
    // Each shape in the table below keeps tail < backFoot < backTop < doorEnd < screenTop <
    // screenFoot < nose. Lofts, pillars and door cuts build on that order, so a new shape has to
    // keep it too. Shapes that leave a field out take the value given here, so a change here
    // reaches them as well.
    float wheelbase = 2.7f, nose = 2.2f, tail = -2.25f;
    float halfWidth = 0.92f, wheelRadius = 0.36f;
    float sill = 0.22f, noseHeight = 0.76f, belt = 0.95f, tailHeight = 0.92f, roof = 1.52f;
    float screenFoot = 1.05f, screenTop = 0.38f;  ///< z of the windscreen's ends.
    float backTop = -0.95f, backFoot = -1.55f;    ///< z of the rear window's ends.
    // The rear edge of the front doors. Their front edge is worked out in AddDoors from the
    // windscreen and the front wheel.
    float doorEnd = -0.3f;
};

struct Car;

// The table fills this by position, so the order of the fields matters.
struct CarSpec {
    std::string_view name;
    CarShape shape;
    Color paint;
    // Runs once shell, cabin and standard trim exist but before doors are split off, so it may
    // patch the shell or the cabin and add fittings. Null leaves the car plain.
    void (*finish)(Car&) = nullptr;
    Surface rim = kChrome;
};

/// A car being modelled.
struct Car {
    CarShape s;
    // Cut before anything is patched onto it, and copied rather than altered when the body is
    // assembled.
    Shape shell;  ///< The painted skin below the windows, which liveries are laid on.
    Shape cabin;  ///< Roof and pillars.
    // The choice between these two decides what moves with a door: livery is sliced along the
    // door's edges, fittings are not.
    Shape livery, fittings;
    // Set by a finish and read by MakeCar, which then adds the lamps as parts of their own.
    bool hasSiren = false;

    // Where patches overlap, the upper one needs the larger lift, or the two would lie in the same
    // surface. The default of 6 mm suits a lowest layer.
    void Stripe(SeenFrom side, const Outline& outline, Surface surface, float lift = 0.006f) {
        livery.Add(shell.Patch(side, outline, surface, lift));
    }
    // The outline is given in (z, y) and patched on the right side only; the pair supplies the
    // left.
    void Flanks(const Outline& outline, Surface surface, float lift = 0.006f) {
        livery.AddPair(shell.Patch(SeenFrom::Right, outline, surface, lift));
    }
    float RoofMiddle() const { return (s.screenTop + s.backTop) / 2; }
};

// These two also fix where glass, roof and door cuts lie, so changing one shifts them all
// together.
constexpr float kShoulder = 0.1f;     ///< How far the top of the body rounds in from its flank.
constexpr float kTumblehome = 0.15f;  ///< How far the roof is narrower than the belt, on each side.
constexpr float kArchGap = 0.06f, kTyreWidth = 0.27f;
constexpr Color kUpholstery = Hex(0x4a4552);

// One cross-section of the body. Five points for the right half give ten in the ring whatever the
// arguments, which Loft needs, since it joins rings of equal count. `narrowing` draws the flanks
// in and `raise` lifts only the underside, which tapers the ends. The middle stands 0.02 above
// `top` and the shoulder 0.015 below it, so bonnet and boot are slightly crowned.
Ring BodySlice(const CarShape& s, float z, float top, float narrowing = 0, float raise = 0) {
    const float w = s.halfWidth - narrowing, bottom = s.sill + raise;
    return RingAtZ(Symmetric({{w - 0.06f, bottom},
                              {w, bottom + 0.12f},
                              {w, Mix(bottom, top, 0.72f)},
                              {w - kShoulder, top - 0.015f},
                              {w * 0.45f, top + 0.02f}}),
                   z);
}

// An axis-aligned box as six planes, each a point and a normal that points into the box. Cut takes
// away what lies on the inner side of all planes given, so a flipped normal would select the wrong
// region.
std::vector<HalfSpace> Slab(Vec3 low, Vec3 high) {
    return {{low, kRight}, {low, kUp}, {low, kForward}, {high, -kRight}, {high, -kUp}, {high, -kForward}};
}

// Opens both wheel arches of an axle with one cut: no plane limits x, so it runs through the car
// from flank to flank. There is none below either, so the opening also breaks through the sill.
void CutArches(Car& car) {
    const CarShape& s = car.s;
    for (float axle : {-s.wheelbase / 2, s.wheelbase / 2}) {
        const Vec3 hub{0, s.wheelRadius, axle};
        const float radius = s.wheelRadius + kArchGap;
        std::vector<HalfSpace> arch;
        std::vector<Vec3> lip;
        for (int i = 0; i <= 5; ++i) {
            // Six points, 36 degrees apart, lead from the front of the wheel over its top to the
            // back, which makes five straight edges.
            const Vec3 out = Quat::FromAngles(-36.f * static_cast<float>(i), 0, 0) * kForward;
            lip.push_back(hub + out * radius + kRight * (s.halfWidth - 0.015f));
            // The direction halfway to the next point is square to the edge between the two, so a
            // plane through this point with that normal contains the whole edge. The sixth point
            // starts no edge, hence the test for i < 5.
            const Vec3 between = Quat::FromAngles(-18, 0, 0) * out;
            if (i < 5) arch.push_back({hub + out * radius, -between});
        }
        // Upright planes in front and behind carry the opening straight down from the ends of the
        // half circle.
        arch.insert(arch.end(), {{hub + kForward * radius, -kForward}, {hub - kForward * radius, kForward}});
        car.shell.Cut(arch);
        // Both ends of the lip are led down to just above the sill, which gives the tube eight
        // points.
        lip.insert(lip.begin(), lip.front().WithY(s.sill + 0.02f));
        lip.push_back(lip.back().WithY(s.sill + 0.02f));
        car.fittings.AddPair(Tube(lip, 0.042f, 4).Paint(kDarkPaintwork));
        // A dark block between the wheels stops the view through the cut. For the sedan it reaches
        // 0.92 - 0.27 = 0.65 to each side, and its top is the lesser of 0.36 + 0.42 = 0.78 and
        // 0.76, so it does not rise above the nose.
        const float wellTop = std::min(hub.y + radius, s.noseHeight), inside = s.halfWidth - kTyreWidth;
        car.fittings.Add(
            BoxBetween({-inside, s.sill + 0.01f, axle - radius}, {inside, wellTop, axle + radius}).Paint(kInk));
    }
}

void ShapeShell(Car& car) {
    const CarShape& s = car.s;
    // Rings run from tail to nose. The third sits at the foot of the rear window but at least 0.2
    // ahead of the tail, so that it stays in front of the second at 0.14. On the wagon backFoot is
    // -2.08, so -2.25 + 0.2 = -2.05 is used instead.
    car.shell = Loft({BodySlice(s, s.tail, s.tailHeight - 0.1f, 0.12f, 0.1f),
                      BodySlice(s, s.tail + 0.14f, s.tailHeight, 0.025f, 0.03f),
                      BodySlice(s, std::max(s.backFoot, s.tail + 0.2f), s.belt), BodySlice(s, s.screenFoot, s.belt),
                      BodySlice(s, s.nose - 0.3f, Mix(s.noseHeight, s.belt, 0.45f), 0.025f),
                      BodySlice(s, s.nose - 0.07f, s.noseHeight, 0.09f, 0.02f),
                      BodySlice(s, s.nose, s.noseHeight - 0.08f, 0.2f, 0.07f)});
    car.shell.Smooth(28).Paint(kPaintwork);
    const float inside = s.halfWidth - kShoulder - 0.02f;
    // Opens the top of the body so that the interior shows through the windows. The height of 9
    // merely lies above any car here.
    car.shell.Cut(Slab({-inside, s.belt - 0.2f, s.doorEnd - 0.35f}, {inside, 9, s.screenFoot - 0.05f}));
}

void AddLampsAndBumpers(Car& car) {
    const CarShape& s = car.s;
    const float w = s.halfWidth, lampTop = s.noseHeight - 0.07f, tailTop = s.tailHeight - 0.13f,
                bumper = s.sill + 0.12f;
    car.livery.AddPair(car.shell.Patch(SeenFrom::Front,
                                       {{w * 0.48f, lampTop - 0.13f},
                                        {w - 0.07f, lampTop - 0.1f},
                                        {w - 0.07f, lampTop + 0.03f},
                                        {w * 0.52f, lampTop - 0.01f}},
                                       kLamp, 0.012f));
    car.Stripe(SeenFrom::Front, Symmetric({{w * 0.34f, lampTop - 0.19f}, {w * 0.42f, lampTop - 0.03f}}), kInk, 0.012f);
    // MakeCar finds the brake lamps by this colour, so shell or livery painted with it elsewhere
    // would light up with them.
    car.livery.AddPair(car.shell.Patch(
        SeenFrom::Back, RectangleBetween({w * 0.45f, tailTop - 0.14f}, {w - 0.04f, tailTop}), kRearLamp, 0.012f));
    car.Stripe(SeenFrom::Back, Shifted(Rectangle(0.42f, 0.13f), {0, tailTop - 0.14f}), kCream, 0.012f);
    car.Stripe(SeenFrom::Back, RectangleBetween({-w * 0.45f, tailTop - 0.05f}, {w * 0.45f, tailTop - 0.01f}), kInk,
               0.012f);
    // Lies on top of the rear lamp, hence 0.018 over its 0.012.
    car.livery.AddPair(
        car.shell.Patch(SeenFrom::Back, Shifted(Rectangle(0.13f, 0.05f), {w * 0.56f, tailTop - 0.1f}), kLamp, 0.018f));
    const Outline bar = Symmetric({{w + 0.02f, -0.3f}, {w + 0.005f, -0.04f}, {w - 0.2f, 0.06f}});
    car.fittings.Add(ExtrudeY(bar, 0.17f).Move({0, bumper, s.nose}).Paint(kCharcoal));
    // The outline is symmetric, so half a turn about y makes the front bumper serve at the back.
    car.fittings.Add(ExtrudeY(bar, 0.17f).Turn({0, 180, 0}).Move({0, bumper + 0.03f, s.tail}).Paint(kCharcoal));
    // Its rear end shares x and z with the Exhaust mark in MakeCar; move both together.
    car.fittings.Add(Pipe(0.045f, s.tail - 0.1f, s.tail + 0.2f, kChrome, 6).Move({w * 0.55f, s.sill + 0.06f, 0}));
}

// The left-hand seat. Its height hangs from the roof, so headroom is the same in every shape: the
// sedan's seat is at 1.52 - 0.99 = 0.53, the truck's at 1.16. The chairs, the steering wheel and
// the Seat mark all depend on it.
Vec3 SeatOf(const CarShape& s) { return {-s.halfWidth * 0.42f, s.roof - 0.99f, s.doorEnd + 0.2f}; }

void AddInterior(Car& car) {
    const CarShape& s = car.s;
    const Vec3 seat = SeatOf(s);
    const float inside = s.halfWidth - 0.05f;
    // Flipped, the box is seen from within and forms floor and walls. The cut below removes its
    // lid, which lies 0.01 above the cutting plane.
    Shape tub = BoxBetween({-inside, s.sill + 0.02f, s.doorEnd - 0.36f}, {inside, s.belt - 0.01f, s.screenFoot})
                    .Flip()
                    .Paint(kCharcoal);
    tub.Cut({{{0, s.belt - 0.02f, 0}, kUp}});
    car.fittings.Add(tub).Add(
        Block({0, s.belt - 0.08f, s.screenFoot - 0.18f}, {2 * inside - 0.16f, 0.2f, 0.36f}, kInk));
    const float shelf = s.halfWidth - kShoulder - 0.03f;
    car.Stripe(SeenFrom::Top, RectangleBetween({-shelf, s.backFoot + 0.02f}, {shelf, s.screenFoot}), kCharcoal);
    Shape chair = TaperBox({0.5f, 0.8f, 0.16f}, {0.3f, 0.1f}, {0, -0.2f})
                      .Move({0, 0.3f, -0.2f})
                      .Add(Box({0.5f, 0.12f, 0.5f}).Move({0, -0.17f, 0.1f}));
    // Moving the chair to the left-hand seat first lets the pair put the other one opposite. The
    // steering wheel is added once only.
    car.fittings.AddPair(chair.Move(seat).Paint(kUpholstery));
    car.fittings.Add(Torus(0.17f, 0.022f, 8, 3).Turn({-68, 0, 0}).Move(seat + Vec3{0, 0.33f, 0.42f}).Paint(kInk));
}

/// Builds roof and pillars, and returns the glass between them.
Shape RaiseCabin(Car& car) {
    const CarShape& s = car.s;
    const float low = s.halfWidth - kShoulder - 0.01f, high = low - kTumblehome, foot = s.belt - 0.02f,
                top = s.roof - 0.06f;
    const Outline roof = RectangleBetween({-high, s.backTop}, {high, s.screenTop});
    const auto roofRing = [&](float margin, float y) {
        return RingAtY(
            Rounded(RectangleBetween({-high - margin, s.backTop - margin}, {high + margin, s.screenTop + margin}),
                    0.07f),
            y);
    };
    // The lowest ring is 0.04 wider than the upper edge of the glass and lies 0.015 below it, so
    // the roof overlaps the panes and leaves no gap.
    car.cabin = Loft({roofRing(0.04f, top - 0.015f), roofRing(0.015f, top + 0.03f), roofRing(-0.16f, s.roof + 0.01f)})
                    .Smooth(40);
    const auto pillar = [&](float footZ, float topZ, float thickness) {
        car.cabin.AddPair(Beam({low - 0.015f, foot, footZ}, {high - 0.015f, top, topZ}, thickness, thickness));
    };
    pillar(s.screenFoot - 0.02f, s.screenTop - 0.02f, 0.07f);
    pillar(s.backFoot + 0.05f, s.backTop + 0.05f, 0.12f);
    // Middle pillars start just behind the door and repeat every 0.95 m until less than 0.35 m of
    // roof remains. The sedan gets one at -0.34, the limousine two at 0.31 and -0.64, and the van
    // none, as 0.06 is already past its limit of 0.10.
    for (float z = s.doorEnd - 0.04f; z > s.backTop + 0.35f; z -= 0.95f) pillar(z, z - 0.03f, 0.07f);
    car.cabin.Paint(kPaintwork);
    // Windscreen, side and rear windows are one uncapped skin between belt and roof; AddDoors
    // takes the door windows out of it.
    return std::move(
        Loft({RingAtY(RectangleBetween({-low, s.backFoot}, {low, s.screenFoot}), foot), RingAtY(roof, top)}, false)
            .Paint(kGlass));
}

// Cuts both doors and their windows out of `body` and `glass`, which keep what is left. Cut
// returns the piece removed, and that piece becomes the door, livery included.
void AddDoors(Model& model, Car& car, Shape& body, Shape& glass) {
    const CarShape& s = car.s;
    // The front edge stays behind the windscreen's foot and 0.08 clear of the wheel arch. For the
    // sedan that is the lesser of 1.05 - 0.12 = 0.93 and 1.35 - 0.36 - 0.14 = 0.85. On the muscle
    // car the windscreen decides, with 0.58.
    const float hingeZ = std::min(s.screenFoot - 0.12f, s.wheelbase / 2 - s.wheelRadius - 0.14f);
    for (float side : {-1.f, 1.f}) {
        const std::string name = side < 0 ? "DoorL" : "DoorR";
        // The region outside distance `x` on this door's side, from above the sill upwards. The 9s
        // only need to lie beyond the car.
        const auto beyond = [&](float x) {
            return Slab({side < 0 ? -9 : x, s.sill + 0.06f, s.doorEnd}, {side < 0 ? -x : 9, 9, hingeZ});
        };
        // The cut starts 0.01 further in than the edge of the opening made in ShapeShell, so no
        // strip of shell is left standing beside the door.
        Shape door = body.Cut(beyond(s.halfWidth - kShoulder - 0.03f));
        // Lining and mirror are added after the cut, so they belong to the door and swing with it.
        door.Add(Block({side * (s.halfWidth - 0.08f), (s.sill + s.belt) / 2 + 0.01f, (s.doorEnd + hingeZ) / 2},
                       {0.05f, s.belt - s.sill - 0.14f, hingeZ - s.doorEnd - 0.02f}, kUpholstery));
        door.Add(Block({side * (s.halfWidth + 0.03f), s.belt + 0.07f, hingeZ - 0.08f}, {0.2f, 0.11f, 0.08f},
                       kDarkPaintwork));
        const Vec3 hinge{side * s.halfWidth, s.belt - 0.3f, hingeZ};
        model.Add(name, door, hinge);
        // The side panes lean inwards, so this cut begins further in than the door's, just inside
        // their upper edge.
        std::vector<HalfSpace> window = beyond(s.halfWidth - kShoulder - kTumblehome - 0.02f);
        // The side window ends where the windscreen begins.
        const Vec3 rake = Cross(Vec3{0, s.roof - 0.04f - s.belt, s.screenTop - s.screenFoot}, kRight);
        // The normal points down and back, (0, -0.67, -0.53) for the sedan, so glass on the
        // windscreen's side of the plane stays with the car.
        window.push_back({{0, s.belt - 0.02f, s.screenFoot - 0.02f}, rake});
        // Shares the door's hinge and names the door as its parent, so that the window follows it.
        model.AddGlass(name + "Glass", glass.Cut(window).TwoSided(), hinge, name);
    }
}

void AddSeams(Car& car) {
    const CarShape& s = car.s;
    // Ends exactly where the door cut begins, so the dark line stays on the body.
    car.Flanks(RectangleBetween({s.doorEnd - 0.018f, s.sill + 0.06f}, {s.doorEnd, s.belt}), kInk, 0.01f);
    // The handle lies wholly ahead of the door's rear edge and leaves with the door.
    car.Flanks(Shifted(Rectangle(0.17f, 0.035f), {s.doorEnd + 0.17f, s.belt - 0.17f}), kInk, 0.014f);
    car.Flanks(RectangleBetween({s.tail, s.sill}, {s.nose, s.sill + 0.09f}), kCharcoal, 0.01f);
}

// Separate parts, so each lamp can be addressed by name. Their height and z must fit the bar that
// Police puts on the roof.
void AddSiren(Model& model, const Car& car) {
    for (float side : {-1.f, 1.f}) {
        const Vec3 at{side * 0.3f, car.s.roof + 0.1f, car.RoofMiddle() + 0.15f};
        model.Add(side < 0 ? "SirenRed" : "SirenBlue",
                  Block(at, {0.46f, 0.15f, 0.26f}, Glowing(side < 0 ? Hex(0xff3030) : Hex(0x3a8cff)), 0.03f), at);
    }
}

Model MakeCar(const CarSpec& spec) {
    Car car{spec.shape};
    const CarShape& s = car.s;
    ShapeShell(car);
    CutArches(car);
    Shape glass = RaiseCabin(car);
    AddInterior(car);
    AddLampsAndBumpers(car);
    AddSeams(car);
    if (spec.finish) spec.finish(car);

    Model model{.paint = spec.paint};
    // From here on the shell and its livery are one shape, so a patch made later would miss the
    // door cut.
    Shape body = Shape(car.shell).Add(car.livery);
    Shape brakeLamps = body;
    // Dropping indices one at a time leaves whole triangles only because the corners of each
    // triangle share a colour. It must happen before AddDoors, while `body` still has the points
    // these indices were copied with.
    std::erase_if(brakeLamps.indices, [&](std::uint32_t i) { return body.points[i].surface.color != kRearLamp.color; });
    // Holds first place for the body, whose shape is complete only after the doors have been cut
    // from it.
    model.Add("Body", {});
    AddDoors(model, car, body, glass);
    // Cabin and fittings come in after AddDoors, since its cuts reach far above the roof and would
    // carry off pillars and roof edges.
    model.parts.front().shape = body.Add(car.cabin).Add(car.fittings);
    // The lit lamps are a slightly swollen copy, so that when shown they cover the dull ones
    // instead of sharing their surface.
    model.AddGlass("Glass", glass).AddHidden("Taillights", brakeLamps.Weld().Inflate(0.008f).Paint(kBrakeLamp));
    if (car.hasSiren) AddSiren(model, car);

    // Puts the tyre's outer face 0.03 beyond the flank. On the sedan the tyre spans 0.68 to 0.95,
    // which clears the dark block in the wheel well at 0.65.
    const float track = s.halfWidth - kTyreWidth / 2 + 0.03f;
    for (const char* name : {"FL", "FR", "RL", "RR"}) {
        // The first letter tells front from rear, the second left from right, so R means rear in
        // one place and right in the other. A hub one radius high sets the tyre on the ground.
        const Vec3 hub{name[1] == 'L' ? -track : track, s.wheelRadius, (name[0] == 'F' ? 0.5f : -0.5f) * s.wheelbase};
        model.Add(std::string("Wheel") + name, WheelShape(s.wheelRadius, kTyreWidth, spec.rim).Move(hub), hub);
    }
    model.Mark("Seat", SeatOf(s))
        .Mark("Smoke", {0, s.belt, (s.screenFoot + s.nose) / 2})
        .Mark("Exhaust", {s.halfWidth * 0.55f, s.sill, s.tail - 0.1f});
    // Two boxes that meet at the belt, the body and a cabin 0.2 narrower on each side. They come
    // from the measurements alone, so what a finish adds does not change them.
    model.hull = {{{-s.halfWidth, s.sill + 0.08f, s.tail}, {s.halfWidth, s.belt, s.nose}},
                  {{0.2f - s.halfWidth, s.belt, s.backTop - 0.15f}, {s.halfWidth - 0.2f, s.roof, s.screenTop + 0.2f}}};
    return model;
}

// What sets the models apart

void RacingStripes(Car& car, Surface surface) {
    const Outline band = RectangleBetween({0.06f, car.s.tail}, {0.26f, car.s.nose});
    car.livery.AddPair(car.shell.Patch(SeenFrom::Top, band, surface, 0.006f));
    // The stripe on the roof is taken from the cabin, as the shell has no roof, and so goes with
    // the fittings.
    car.fittings.AddPair(car.cabin.Patch(SeenFrom::Top, band, surface, 0.006f));
}

void Wing(Car& car, Surface surface) {
    const Vec3 at{0, car.s.tailHeight + 0.24f, car.s.tail + 0.22f};
    car.fittings.Add(Box({car.s.halfWidth * 1.9f, 0.04f, 0.32f}).Turn({10, 0, 0}).Move(at).Paint(surface));
    // The struts start 0.04 below the tail's height, so their feet are sunk into the body.
    car.fittings.AddPair(Beam(at + Vec3{0.55f, -0.28f, 0.12f}, at + Vec3{0.55f, 0, 0}, 0.04f, 0.14f).Paint(kInk));
}

void BullBar(Car& car) {
    // The bumper reaches 0.06 ahead of the nose, so a tube of radius 0.04 at 0.12 clears it by
    // 0.02.
    const float z = car.s.nose + 0.12f, top = car.s.noseHeight;
    car.fittings.Add(
        Tube({{-0.42f, 0.35f, z}, {-0.38f, top, z}, {0.38f, top, z}, {0.42f, 0.35f, z}}, 0.04f, 4).Paint(kInk));
    car.fittings.Add(Rod({-0.4f, top - 0.2f, z}, {0.4f, top - 0.2f, z}, 0.03f, 4).Paint(kInk));
}

void RoofRails(Car& car) {
    const CarShape& s = car.s;
    const float x = s.halfWidth - 0.38f;
    car.fittings.AddPair(Tube({{x, s.roof - 0.02f, s.screenTop - 0.15f},
                               {x, s.roof + 0.08f, s.screenTop - 0.3f},
                               {x, s.roof + 0.08f, s.backTop + 0.3f},
                               {x, s.roof - 0.02f, s.backTop + 0.15f}},
                              0.025f, 4)
                             .Paint(kCharcoal));
}

void OffRoader(Car& car) {
    RoofRails(car);
    BullBar(car);
    car.fittings.Add(WheelShape(0.36f, 0.22f, kSteel).Turn({0, 90, 0}).Move({0, car.s.belt - 0.1f, car.s.tail - 0.1f}));
}

void Police(Car& car) {
    const CarShape& s = car.s;
    car.hasSiren = true;
    car.Flanks(RectangleBetween({s.tail, s.belt - 0.42f}, {s.nose, s.belt - 0.2f}), Glossy(kNavy, 0.3f));
    // The larger lift sets the badge over the blue band, and its place ahead of doorEnd puts it on
    // the door.
    car.Flanks(Shifted(Oval(0.12f, 0.14f, 5), {s.doorEnd + 0.55f, s.belt - 0.32f}), kGold, 0.012f);
    car.Stripe(SeenFrom::Top, Symmetric({{0.62f, s.screenFoot}, {0.42f, s.nose - 0.1f}}), Glossy(kNavy, 0.3f));
    car.fittings.Add(Block({0, s.roof + 0.06f, car.RoofMiddle() + 0.15f}, {1.02f, 0.13f, 0.2f}, kCharcoal));
    BullBar(car);
}

void Taxi(Car& car) {
    constexpr float kCheck = 0.15f;
    // Two rows of checks: odd ones sit half a check, 0.075, higher than even ones. They run from
    // -0.925 to 0.875, which fits between the sedan's wheel arches at -0.93 and 0.93.
    for (int i = 0; i < 12; ++i) {
        car.Flanks(Shifted(Rectangle(kCheck, kCheck / 2),
                           {-0.85f + kCheck * static_cast<float>(i), 0.58f + kCheck / 2 * static_cast<float>(i % 2)}),
                   kInk);
    }
    car.fittings.Add(
        TaperBox({0.62f, 0.18f, 0.26f}, {0.5f, 0.14f}).Move({0, car.s.roof + 0.1f, car.RoofMiddle()}).Paint(kLamp));
}

void LoadBed(Car& car) {
    const CarShape& s = car.s;
    const float front = s.backFoot - 0.1f, back = s.tail + 0.16f, x = s.halfWidth - 0.13f, y = s.belt + 0.06f;
    car.Stripe(SeenFrom::Top, RectangleBetween({-x, back}, {x, front}), kCharcoal);
    // The walls reach 0.03 below the belt, so they grow out of the body without a gap.
    car.fittings.AddPair(Block({x, y, (front + back) / 2}, {0.09f, 0.18f, front - back}, kPaintwork))
        .Add(Block({0, y, back}, {2 * x, 0.18f, 0.08f}, kPaintwork));
    car.fittings.Add(Block({0.25f, y + 0.16f, front - 0.45f}, {0.65f, 0.45f, 0.65f}, kWood, 0.03f));
    car.fittings.Add(Cylinder(0.24f, 0.55f).Move({-0.38f, y + 0.2f, front - 0.95f}).Paint(kBlue));
}

void CargoBox(Car& car) {
    const CarShape& s = car.s;
    const float front = s.backFoot + 0.08f, height = s.roof + 0.3f - s.belt;
    // Stands from 0.2 below the belt, hidden in the body, to 0.3 above the roof: 0.95 to 2.15 on
    // the van. Its front face falls exactly on `front`, and its back 0.04 short of the tail.
    Shape box = BevelBox({2 * s.halfWidth - 0.04f, height + 0.2f, front - s.tail - 0.04f}, 0.09f)
                    .Move({0, s.belt + height / 2 - 0.1f, (front + s.tail) / 2 + 0.02f})
                    .Paint(kPaintwork);
    const Outline band = {
        {s.tail, s.belt + 0.15f}, {front, s.belt + 0.15f}, {front, s.belt + 0.3f}, {s.tail, s.belt + 0.55f}};
    // The markings are patched from the box itself, since the car's own stripes follow the shell
    // only.
    car.fittings.Add(box).AddPair(box.Patch(SeenFrom::Right, band, kTeal, 0.006f));
    car.fittings.AddPair(
        box.Patch(SeenFrom::Right, Shifted(Oval(0.24f, 0.24f), {front - 0.7f, s.belt + 0.68f}), kOrange, 0.006f));
    // A line for the split between the rear doors. Its outline is taller than the box, so it runs
    // the full height.
    car.fittings.Add(box.Patch(SeenFrom::Back, RectangleBetween({-0.012f, 0}, {0.012f, 3}), kInk, 0.006f));
}

void Tarpaulin(Car& car) {
    const CarShape& s = car.s;
    const Outline hoop = Symmetric({{s.halfWidth - 0.03f, s.belt - 0.05f},
                                    {s.halfWidth - 0.03f, s.roof + 0.1f},
                                    {s.halfWidth - 0.35f, s.roof + 0.45f}});
    const float front = s.backFoot - 0.08f, length = front - s.tail - 0.05f;
    Shape cover = ExtrudeZ(hoop, length).Move({0, 0, front - length / 2}).Paint(kKhaki);
    // The cover is not added anywhere else: Decal hands it back together with the dark opening at
    // the rear.
    car.fittings.Add(
        cover.Decal(SeenFrom::Back, Symmetric({{0.7f, s.belt + 0.1f}, {0.5f, s.roof + 0.15f}}), kInk, 0.01f));
    for (float along : {0.05f, 0.35f, 0.65f, 0.95f})
        car.fittings.Add(
            ExtrudeZ(hoop, 0.07f).Scale({1.02f, 1.008f, 1}).Move({0, 0, front - length * along}).Paint(kOlive));
    car.Flanks(Shifted(Oval(0.17f, 0.17f, 4), {s.doorEnd + 0.45f, s.belt - 0.45f}), kCream);
    BullBar(car);
}

void Muscle(Car& car) {
    RacingStripes(car, Glossy(kInk, 0.3f));
    car.fittings.Add(TaperBox({0.5f, 0.16f, 0.6f}, {0.4f, 0.35f}, {0, 0.1f})
                         .Move({0, car.s.belt + 0.03f, car.s.screenFoot + 0.55f})
                         .Paint(kChrome));
}

void Machine(Car& car, Color trim, Color light) {
    RacingStripes(car, Glossy(trim, 0.4f));
    Wing(car, Glossy(trim, 0.4f));
    // Placed by fixed numbers, which fit between the wheel arches of the coupe and the muscle
    // shape, the two that use it.
    car.Flanks({{-0.8f, 0.4f}, {0.8f, 0.4f}, {0.7f, 0.45f}, {-0.8f, 0.53f}}, Glowing(light), 0.012f);
}

void Scrapper(Car& car) {
    Machine(car, kRust, kLime);
    // Turned to point forward; each cone is 0.35 long and centred 0.18 ahead, so its base sits at
    // the nose, inside the bumper.
    for (float x : {-0.6f, -0.2f, 0.2f, 0.6f})
        car.fittings.Add(Cone(0.08f, 0, 0.35f, 5).Turn({90, 0, 0}).Move({x, 0.4f, car.s.nose + 0.18f}).Paint(kSteel));
}

// The defaults of CarShape are the sedan, so editing them alters this car, the taxi and the police
// car.
constexpr CarShape kSedan{};
constexpr CarShape kHatch{.wheelbase = 2.4f,
                          .nose = 1.9f,
                          .tail = -1.8f,
                          .halfWidth = 0.87f,
                          .wheelRadius = 0.34f,
                          .tailHeight = 0.95f,
                          .roof = 1.55f,
                          .screenFoot = 1.05f,
                          .screenTop = 0.42f,
                          .backTop = -1.2f,
                          .backFoot = -1.62f,
                          .doorEnd = -0.36f};
constexpr CarShape kCoupe{.nose = 2.25f,
                          .tail = -2.1f,
                          .halfWidth = 0.97f,
                          .sill = 0.17f,
                          .noseHeight = 0.64f,
                          .belt = 0.9f,
                          .tailHeight = 0.92f,
                          .roof = 1.37f,
                          .screenFoot = 0.95f,
                          .screenTop = 0.08f,
                          .backTop = -0.75f,
                          .backFoot = -1.75f,
                          .doorEnd = -0.55f};
constexpr CarShape kMuscle{.wheelbase = 2.85f,
                           .nose = 2.35f,
                           .tail = -2.35f,
                           .halfWidth = 0.97f,
                           .wheelRadius = 0.38f,
                           .noseHeight = 0.86f,
                           .roof = 1.43f,
                           .screenFoot = 0.7f,
                           .screenTop = 0.12f,
                           .backTop = -0.9f,
                           .backFoot = -1.65f,
                           .doorEnd = -0.6f};
constexpr CarShape kWagon{.tailHeight = 0.95f, .roof = 1.55f, .backTop = -1.8f, .backFoot = -2.08f};
constexpr CarShape kPickup{.wheelbase = 3.1f,
                           .nose = 2.4f,
                           .tail = -2.55f,
                           .halfWidth = 0.98f,
                           .wheelRadius = 0.43f,
                           .sill = 0.34f,
                           .noseHeight = 1.05f,
                           .belt = 1.15f,
                           .tailHeight = 1.15f,
                           .roof = 1.8f,
                           .screenFoot = 1.15f,
                           .screenTop = 0.68f,
                           .backTop = -0.45f,
                           .backFoot = -0.58f,
                           .doorEnd = -0.15f};
// The cab ends just behind the doors, which leaves the rest of the length to CargoBox.
constexpr CarShape kVan{.wheelbase = 3,
                        .nose = 2.3f,
                        .tail = -2.4f,
                        .halfWidth = 0.98f,
                        .wheelRadius = 0.38f,
                        .sill = 0.27f,
                        .noseHeight = 0.92f,
                        .belt = 1.15f,
                        .tailHeight = 1.15f,
                        .roof = 1.85f,
                        .screenFoot = 1.55f,
                        .screenTop = 0.95f,
                        .backTop = -0.25f,
                        .backFoot = -0.28f,
                        .doorEnd = 0.1f};
constexpr CarShape kJeep{.wheelbase = 2.65f,
                         .nose = 2.1f,
                         .tail = -2.05f,
                         .halfWidth = 0.96f,
                         .wheelRadius = 0.44f,
                         .sill = 0.36f,
                         .noseHeight = 1.08f,
                         .belt = 1.17f,
                         .tailHeight = 1.17f,
                         .roof = 1.82f,
                         .screenFoot = 0.9f,
                         .screenTop = 0.55f,
                         .backTop = -1.72f,
                         .backFoot = -1.88f};
constexpr CarShape kLimousine{.wheelbase = 4.1f,
                              .nose = 2.95f,
                              .tail = -3.05f,
                              .noseHeight = 0.84f,
                              .screenFoot = 1.65f,
                              .screenTop = 1.05f,
                              .backTop = -1.75f,
                              .backFoot = -2.25f,
                              .doorEnd = 0.35f};
constexpr CarShape kTruck{.wheelbase = 3.7f,
                          .nose = 2.85f,
                          .tail = -3,
                          .halfWidth = 1.15f,
                          .wheelRadius = 0.54f,
                          .sill = 0.5f,
                          .noseHeight = 1.36f,
                          .belt = 1.45f,
                          .tailHeight = 1.45f,
                          .roof = 2.15f,
                          .screenFoot = 1.5f,
                          .screenTop = 1.25f,
                          .backTop = -0.1f,
                          .backFoot = -0.14f,
                          .doorEnd = 0.3f};

// Entries may share a shape and differ only in paint, finish and rims. An entry that stops early
// gets no finish and chrome rims.
constexpr CarSpec kCars[] = {
    {"Hatchback", kHatch, kCoral},
    {"Sedan", kSedan, kBlue},
    {"Coupe", kCoupe, kRed, [](Car& car) { Wing(car, kPaintwork); }},
    {"Muscle", kMuscle, kOrange, Muscle},
    {"Wagon", kWagon, kMint, RoofRails},
    {"Pickup", kPickup, kForest, LoadBed},
    {"Van", kVan, kWhite, CargoBox, kSteel},
    {"Jeep", kJeep, kSandstone, OffRoader, kSteel},
    {"Limousine", kLimousine, kCharcoal},
    {"Taxi", kSedan, kYellow, Taxi},
    {"PoliceCar", kSedan, kWhite, Police, kSteel},
    {"PoliceJeep", kJeep, kWhite, Police, kSteel},
    {"ArmyTruck", kTruck, kOlive, Tarpaulin, kOlive},
    {"HeroCar", kCoupe, kTeal, [](Car& car) { Machine(car, kBrass, kCyan); }, kGold},
    {"RobotCar", kCoupe, kWine, [](Car& car) { Machine(car, kSilver, kOrange); }},
    {"ScrapCar", kMuscle, kOlive, Scrapper, kRust},
};

}  // namespace

std::vector<ModelMaker> CarMakers() {
    std::vector<ModelMaker> makers;
    // Nothing is modelled until a maker is called. Each one keeps a reference to its entry, which
    // stays valid because the table has static storage; a local table would leave it dangling.
    for (const CarSpec& spec : kCars)
        makers.push_back({spec.name, Framing::Vehicle, [&spec] { return MakeCar(spec); }});
    return makers;
}

}  // namespace Content
