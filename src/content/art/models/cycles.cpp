/*
 * Builds the three two-wheelers from one struct that holds the seat, the wheel sizes and the
 * shapes gathered so far. A builder fixes the measurements first, because hubs, stem and grips are
 * worked out from them on demand, then fills in the wheel, body and steering with the shared
 * helpers and parts of its own. Assemble comes last: it copies those shapes into a Model, so a
 * shape added to the struct afterwards would not reach the result.
 */
#include "content/art/models/makers.h"

namespace Content {
namespace {

using namespace Palette;

/// Where the riding clips have the right fist, from the hips.
constexpr Vec3 kGripFromSeat{0.3f, 0.12f, 0.68f};

// The bars are placed from the seat, so moving the seat moves the grips and stem too. The wheel is
// built round the origin and is carried to each hub only in Assemble.
struct Cycle {
    Vec3 seat;
    float wheelbase, wheelRadius;
    Shape body, steering, wheel;

    Vec3 FrontHub() const { return {0, wheelRadius, wheelbase / 2}; }
    Vec3 RearHub() const { return {0, wheelRadius, -wheelbase / 2}; }
    Vec3 Stem() const { return seat + kGripFromSeat.WithX(0) + Vec3{0, -0.06f, 0.06f}; }
};

// Models the right side and leaves the left to AddPair. Seat, wheelbase and wheelRadius must be
// final before the call, since every point here derives from them.
void AddForkAndBars(Cycle& cycle, float forkRadius, float forkOffset, Surface metal) {
    const Vec3 grip = cycle.seat + kGripFromSeat, aside = kRight * forkOffset;
    cycle.steering.AddPair(Rod(cycle.FrontHub() + aside, cycle.Stem() + aside * 0.8f, forkRadius).Paint(metal));
    cycle.steering.AddPair(Tube({cycle.Stem(), grip + Vec3{-0.14f, 0, 0.03f}, grip}, 0.016f, 5).Paint(metal));
    cycle.steering.AddPair(Rod(grip - kRight * 0.06f, grip + kRight * 0.08f, 0.024f, 5).Paint(kInk));
}

Model Assemble(const Cycle& cycle, Color paint, Vec3 tailLamp) {
    Model model{.paint = paint};
    // Add changes the shape it is called on, so the lamp goes onto a copy of the body and the
    // cycle stays as it was.
    model.Add("Body", Shape(cycle.body).Add(Block(tailLamp, {0.12f, 0.06f, 0.05f}, kRearLamp)));
    model.Add("Handlebar", cycle.steering, Mix(cycle.Stem(), cycle.FrontHub(), 0.5f));
    model.Add("WheelF", Shape(cycle.wheel).Move(cycle.FrontHub()), cycle.FrontHub());
    model.Add("WheelR", Shape(cycle.wheel).Move(cycle.RearHub()), cycle.RearHub());
    // Each side is 0.02 longer than the lamp in the body, so this block encloses that lamp when
    // shown.
    model.AddHidden("Taillights", Block(tailLamp, {0.14f, 0.08f, 0.07f}, kBrakeLamp));
    // The Exhaust offset from the rear hub equals the end of the pipe in AddDrivetrain; change the
    // two together.
    model.Mark("Seat", cycle.seat)
        .Mark("Smoke", {0, 0.6f, 0.1f})
        .Mark("Exhaust", cycle.RearHub() + Vec3{0.2f, 0.08f, -0.2f});
    const float half = cycle.wheelbase / 2 + 0.2f;
    // The box starts at hub height, not at the ground, and ends at the seat. A wheelbase of 1.5
    // makes it 1.9 long, 0.2 past each hub.
    model.hull = {{{-0.24f, cycle.wheelRadius, -half}, {0.24f, cycle.seat.y, half}}};
    return model;
}

void AddDrivetrain(Cycle& cycle, Surface metal) {
    cycle.body.Add(Block({0, 0.42f, 0.02f}, {0.32f, 0.36f, 0.56f}, kGunmetal, 0.06f))
        .Add(Drum(0.12f, 0.38f, metal).Move({0, 0.36f, -0.05f}));
    cycle.body.AddPair(Beam({0.13f, 0.36f, -0.2f}, cycle.RearHub() + kRight * 0.13f, 0.04f, 0.08f).Paint(kCharcoal));
    cycle.body.AddPair(
        TaperTube({{0.15f, 0.24f, 0.2f}, {0.19f, 0.27f, -0.35f}, cycle.RearHub() + Vec3{0.2f, 0.08f, -0.2f}},
                  {0.03f, 0.04f, 0.062f})
            .Paint(metal));
    // Set from the seat and not from the engine, so it keeps its distance to the rider: 0.34 up on
    // the sport bike, 0.27 on the cruiser.
    cycle.body.Add(Drum(0.02f, 0.66f, kInk, 4).Move(cycle.seat + Vec3{0, -0.61f, 0.08f}));
}

Model SportBike() {
    Cycle bike{{0, 0.95f, -0.3f}, 1.5f, 0.34f};
    bike.wheel = WheelShape(bike.wheelRadius, 0.18f, kGold);
    AddDrivetrain(bike, kChrome);
    AddForkAndBars(bike, 0.028f, 0.11f, kGold);
    bike.body.Add(Fairing({{0.04f, 0.98f, 1.05f, -0.98f},
                           {0.16f, 0.8f, 1, -0.58f},
                           {0.15f, 0.6f, 0.83f, -0.35f},
                           {0.14f, 0.56f, 0.85f, -0.12f},
                           {0.21f, 0.55f, 1.03f, 0.08f},
                           {0.2f, 0.55f, 0.98f, 0.36f}},
                          kPaintwork));
    Shape nose = Fairing({{0.22f, 0.26f, 0.8f, 0.1f},
                          {0.26f, 0.45f, 0.96f, 0.42f},
                          {0.23f, 0.72f, 1.06f, 0.62f},
                          {0.07f, 0.8f, 0.9f, 0.95f}},
                         kPaintwork);
    // Seen from the right, a patch's points are z and height; seen from the front, x and height.
    // Both are taken from the nose before it joins the body.
    nose.AddPair(nose.Patch(SeenFrom::Right, {{0.1f, 0.42f}, {0.25f, 0.42f}, {0.75f, 0.86f}, {0.5f, 0.82f}}, kWhite));
    nose.AddPair(nose.Patch(SeenFrom::Front, {{0.04f, 0.87f}, {0.17f, 0.88f}, {0.18f, 0.96f}, {0.04f, 0.92f}}, kLamp));
    bike.body.Add(nose)
        .Add(Fairing({{0.15f, 1, 1.2f, 0.5f}, {0.1f, 0.95f, 1.02f, 0.76f}}, kGlass))
        .Add(Block({0, 0.84f, -0.3f}, {0.3f, 0.07f, 0.42f}, kInk, 0.03f));
    return Assemble(bike, kLime, {0, 1, -0.99f});
}

// Angles count from straight up, positive towards the front. Six rings span the arc, so -85 to 45
// goes in steps of 26 degrees. The lips lie 0.04 inside the radius and the crown 0.02 outside: at
// 0.41 the lips are at 0.37, clear of a 0.35 wheel.
Shape Mudguard(Vec3 hub, float radius, float fromDegrees, float toDegrees, float halfWidth) {
    std::vector<Ring> rings;
    for (int i = 0; i <= 5; ++i) {
        const Vec3 out = Quat::FromAngles(Mix(fromDegrees, toDegrees, static_cast<float>(i) / 5), 0, 0) * kUp;
        const Vec3 at = hub + out * radius;
        rings.push_back({at + kRight * halfWidth - out * 0.04f, at + kRight * halfWidth * 0.6f + out * 0.02f,
                         at - kRight * halfWidth * 0.6f + out * 0.02f, at - kRight * halfWidth - out * 0.04f});
    }
    return std::move(Loft(rings).Smooth().Paint(kPaintwork));
}

Model Cruiser() {
    Cycle bike{{0, 0.88f, -0.35f}, 1.7f, 0.35f};
    bike.wheel = WheelShape(bike.wheelRadius, 0.2f, kChrome);
    AddDrivetrain(bike, kChrome);
    AddForkAndBars(bike, 0.026f, 0.12f, kChrome);
    // Each cylinder is raised before it is turned, so it leans about the crankcase and not about
    // its own middle. The feet stay close together and the tops spread into a V.
    for (float lean : {-25.f, 25.f})
        bike.body.Add(
            Cylinder(0.1f, 0.3f, 8).Move({0, 0.2f, 0}).Turn({lean, 0, 0}).Move({0, 0.42f, 0.08f}).Paint(kChrome));
    bike.body.Add(Fairing({{0.07f, 0.72f, 0.82f, -0.16f},
                           {0.19f, 0.72f, 0.97f, 0.14f},
                           {0.16f, 0.76f, 0.98f, 0.32f},
                           {0.06f, 0.82f, 0.92f, 0.42f}},
                          kPaintwork));
    bike.body.Add(
        Fairing({{0.12f, 0.78f, 0.92f, -0.66f}, {0.2f, 0.62f, 0.79f, -0.42f}, {0.1f, 0.6f, 0.79f, -0.12f}}, kRust));
    bike.body.Add(Mudguard(bike.RearHub(), 0.41f, -85, 45, 0.14f))
        .AddPair(Block({0.22f, 0.58f, -0.85f}, {0.15f, 0.26f, 0.42f}, kBark, 0.04f));
    bike.body.Add(Rod({0, 0.28f, 0.3f}, {0, 0.85f, 0.42f}, 0.035f).Paint(kInk));
    bike.steering.Add(Mudguard(bike.FrontHub(), 0.41f, -70, 45, 0.12f))
        .Add(Pipe(0.1f, 0.46f, 0.6f, kChrome).Add(Pipe(0.085f, 0.6f, 0.615f, kLamp)).Move({0, 0.9f, 0}));
    return Assemble(bike, kWine, {0, 0.58f, -1.22f});
}

Model Bicycle() {
    Cycle bike{{0, 1, -0.24f}, 1.14f, 0.35f};
    bike.wheel = Torus(bike.wheelRadius - 0.028f, 0.028f, 16, 4)
                     .Paint(kRubber)
                     .Add(Torus(bike.wheelRadius - 0.06f, 0.014f, 16, 3).Paint(kSilver));
    // Each rod crosses the whole wheel, so four of them at 0, 45, 90 and 135 degrees look like
    // eight spokes. The wheel must still lie flat here, because the yaw turns about the upright
    // axis; the Turn after the loop stands it up.
    for (int spoke = 0; spoke < 4; ++spoke)
        bike.wheel.Add(Rod({-0.29f, 0, 0}, {0.29f, 0, 0}, 0.006f, 3).Paint(kSilver), {},
                       45.f * static_cast<float>(spoke));
    bike.wheel.Turn({0, 0, 90});
    AddForkAndBars(bike, 0.015f, 0.045f, kChrome);
    const Vec3 crank = bike.seat + Vec3{0, -0.66f, 0.2f}, post = bike.seat + Vec3{0, -0.26f, 0.03f},
               head = bike.Stem() + Vec3{0, -0.18f, 0.01f};
    for (auto [from, to] : {std::pair{crank, post}, {post, head}, {crank, head}})
        bike.body.Add(Rod(from, to, 0.026f).Paint(kPaintwork));
    bike.body.AddPair(Tube({crank, bike.RearHub() + kRight * 0.05f, post}, 0.015f, 4).Paint(kPaintwork));
    bike.body.Add(Rod(post, bike.seat - kUp * 0.13f, 0.015f).Paint(kChrome));
    bike.body.Add(ExtrudeY(Symmetric({{0.09f, -0.12f}, {0.1f, -0.02f}, {0.025f, 0.16f}}), 0.05f, 0.012f)
                      .Move(bike.seat - kUp * 0.12f)
                      .Paint(kBark));
    Shape pedals = Drum(0.1f, 0.05f, kSteel);
    // The sign flips the height along with the side, which sets the two cranks half a turn apart.
    for (float side : {-1.f, 1.f}) {
        pedals.Add(Block({0.06f * side, -0.08f * side, 0}, {0.015f, 0.18f, 0.03f}, kSilver))
            .Add(Block({0.12f * side, -0.16f * side, 0}, {0.11f, 0.02f, 0.07f}, kInk));
    }
    return std::move(Assemble(bike, kCoral, post - kForward * 0.08f).Add("Pedals", pedals.Move(crank), crank));
}

}  // namespace

std::vector<ModelMaker> CycleMakers() {
    return {{"SportBike", Framing::Vehicle, SportBike},
            {"Cruiser", Framing::Vehicle, Cruiser},
            {"Bicycle", Framing::Vehicle, Bicycle}};
}

}  // namespace Content
