/*
 * Builds the weapons, their shots and a few emblems out of painted solids, with the grip at the
 * origin and the muzzle towards +z. Gun parts are side outlines extruded along x or rods laid
 * along z; Handgun, Rifle, Launcher and EnergyGun arrange them round a Grip, and Gun adds the
 * points for the muzzle and the other hand. Things to hit with rise along y and pass through Held,
 * which marks their tip. The table at the end stores functions, so no geometry is made until a
 * maker runs. Parts are meant to overlap where they meet, so moving one can open a gap.
 */
#include "content/art/models/makers.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kBore = 0.085f;  ///< The height of a barrel above the middle of the grip.
constexpr Surface kBlued = Glossy(Hex(0x6f7890), 0.35f);

/// A part drawn from the side, as (z, y), and given a thickness.
Shape Slab(const Outline& side, float thickness, Surface surface) {
    // The last argument shrinks with thin parts: a thickness of 0.01 gives 0.0025, while 0.024 and
    // above give the full 0.006.
    return std::move(ExtrudeX(side, thickness, std::min(0.006f, thickness / 4)).Paint(surface));
}
Shape Bar(float fromZ, float toZ, float bottom, float top, float thickness, Surface surface) {
    return Slab(RectangleBetween({fromZ, bottom}, {toZ, top}), thickness, surface);
}
Shape Barrel(float radius, float fromZ, float toZ, Surface surface = kGunmetal, float height = kBore) {
    // The rod is made about the z axis and then raised. At the default height it lies in line with
    // the Muzzle point that Gun places by default.
    return std::move(Pipe(radius, fromZ, toZ, surface).Move({0, height, 0}));
}

/// The trigger guard's bar passes between the first finger and the second, so that the first lies by the trigger.
Shape Grip(Surface surface) {
    constexpr float kGuardBar = 0.021f;
    // At the height of the guard bar the grip's front edge is at about z = 0.029, so the tube,
    // which starts at 0.025, is rooted inside it.
    Shape grip = Slab({{-0.045f, -0.07f}, {0.015f, -0.075f}, {0.035f, 0.06f}, {-0.025f, 0.06f}}, 0.036f, surface);
    return std::move(grip.Add(
        Tube({{0, kGuardBar, 0.025f}, {0, kGuardBar, 0.075f}, {0, 0.06f, 0.09f}}, 0.006f, 3).Paint(kGunmetal)));
}
Shape Stock(Surface surface) {
    // The front edge at z = -0.06 lies inside Rifle's body, which begins at -0.07, and the stock
    // is thinner than that body, so the joint is hidden.
    return Slab({{-0.06f, 0.11f}, {-0.3f, 0.1f}, {-0.31f, -0.03f}, {-0.26f, -0.03f}, {-0.06f, 0.05f}}, 0.046f, surface);
}
Shape Magazine(float z, float length, float curve, Surface surface) {
    // The curve pushes the bottom forward, with only 30% of it reached at 55% of the length, so
    // the bend is sharper lower down. For a length of 0.22 and a curve of 0.08 the rear edge runs
    // through z = 0.11, 0.134 and 0.19.
    return Slab({{z, 0.06f},
                 {z + curve * 0.3f, 0.06f - length * 0.55f},
                 {z + curve, 0.06f - length},
                 {z + curve + 0.06f, 0.08f - length},
                 {z + curve * 0.3f + 0.065f, 0.07f - length * 0.55f},
                 {z + 0.065f, 0.06f}},
                0.032f, surface);
}
Shape Scope(float length) {
    // The length must be more than 0.09, or the mount added below, from z = 0.05 to length - 0.04,
    // has no extent. The shortest in use, 0.12, leaves a mount from 0.05 to 0.08.
    Shape scope = Barrel(0.026f, 0.02f, 0.02f + length, kInk, 0.175f)
                      .Add(Barrel(0.034f, length - 0.03f, length + 0.03f, kInk, 0.175f));
    return std::move(scope.Add(Barrel(0.026f, length + 0.03f, length + 0.034f, Glowing(kCyan), 0.175f))
                         .Add(Bar(0.05f, length - 0.04f, 0.11f, 0.16f, 0.018f, kGunmetal)));
}
Shape Bead(float z, float height = kBore) {
    // The base is at the given height, usually the middle of the barrel, so its foot is buried: on
    // a barrel of radius 0.015, the top 0.035 of its 0.05 shows.
    return Slab({{z - 0.03f, height}, {z - 0.012f, height + 0.05f}, {z, height + 0.05f}, {z, height}}, 0.01f,
                kGunmetal);
}

/// Low enough under a handguard that the other hand's first finger lies along it rather than in it.
constexpr Vec3 kForegrip{0, -0.002f, 0.27f};

// The bore must match the height at which the barrel was built, or the Muzzle point leaves the
// barrel's line. Guns that don't use kBore pass their own.
Model Gun(Shape shape, float muzzleZ, float bore = kBore, Vec3 foregrip = kForegrip) {
    return std::move(
        Model().Add("Body", std::move(shape)).Mark("Muzzle", {0, bore, muzzleZ}).Mark("Foregrip", foregrip));
}

// Where the other hand goes on guns without a handguard. Launcher also places its second grip by
// kTubeHandle, so handle and hand move together; kCarryHandle lies just under the top bar of
// Minigun's handle.
constexpr Vec3 kCupped{-0.035f, -0.025f, 0}, kTubeHandle{0, 0, 0.22f}, kCarryHandle{-0.02f, 0.14f, 0.27f};

Model Handgun(float length, Surface slide) {
    // All but the grip and the rear ends follows from the length. The dark stub stands 0.012 out
    // of the slide, and the sight, based at 0.08, clears the slide's top at 0.115 by 0.015.
    Shape gun = Grip(kRust)
                    .Add(Bar(-0.05f, length, 0.065f, 0.115f, 0.04f, slide))
                    .Add(Bar(-0.03f, length - 0.02f, 0.04f, 0.07f, 0.036f, kCharcoal));
    return Gun(gun.Add(Bead(length - 0.01f, 0.08f)).Add(Barrel(0.011f, length, length + 0.012f, kInk)), length, kBore,
               kCupped);
}

Model Revolver() {
    // The six-sided cylinder has a radius of 0.036 against a frame only 0.026 thick, so it bulges
    // on both sides. Facet comes before the cylinder joins the rest, so it applies to that piece
    // alone.
    Shape gun = Grip(kWood)
                    .Add(Bar(-0.04f, 0.11f, 0.04f, 0.12f, 0.026f, kChrome))
                    .Add(Pipe(0.036f, 0.02f, 0.09f, kBlued, 6).Facet().Move({0, 0.078f, 0}));
    return Gun(gun.Add(Barrel(0.017f, 0.1f, 0.3f, kChrome, 0.098f)).Add(Bead(0.3f)).Add(Bead(-0.035f, 0.09f)), 0.3f,
               0.098f, kCupped);
}

// The makers fill this by position, and the numbers are all floats, so reordering the fields would
// change guns without an error. A magazine of 0 means none, and a scope of 0 means a bead sight
// instead.
struct RifleSpec {
    Surface body, furniture;
    float handguardEnd, muzzle;
    float magazine = 0, curve = 0, scope = 0;
};

/// A short handle from `top` down, round the foregrip, for the other hand to close on.
Shape Handle(Vec3 foregrip, float top, Surface surface) {
    // The handle ends 0.045 below the hand's point. Callers choose a top slightly inside the part
    // above: Rifle passes 0.045 where its handguard begins at 0.04.
    const float z = foregrip.z, bottom = foregrip.y - 0.045f;
    return Slab({{z - 0.018f, bottom}, {z + 0.012f, bottom - 0.002f}, {z + 0.02f, top}, {z - 0.016f, top}}, 0.03f,
                surface);
}

Model Rifle(const RifleSpec& spec, const Shape& extra = {}) {
    Shape gun =
        Grip(spec.furniture).Add(Stock(spec.furniture)).Add(Bar(-0.07f, 0.2f, 0.045f, 0.125f, 0.052f, spec.body));
    // The handguard should end beyond z = 0.29, the front of the handle; the shortest in use ends
    // at 0.3. The barrel starts at the body and runs hidden through the handguard, with a thicker
    // collar on its last 0.06.
    gun.Add(Handle(kForegrip, 0.045f, spec.furniture))
        .Add(Bar(0.2f, spec.handguardEnd, 0.04f, 0.112f, 0.058f, spec.furniture))
        .Add(Barrel(0.015f, 0.2f, spec.muzzle))
        .Add(Barrel(0.022f, spec.muzzle - 0.06f, spec.muzzle));
    if (spec.magazine > 0) gun.Add(Magazine(0.11f, spec.magazine, spec.curve, kGunmetal));
    // The bead's front is 0.07 behind the muzzle, which keeps it just clear of the collar. The
    // extra shape is in the gun's own space, with the grip at the origin.
    return Gun(gun.Add(spec.scope > 0 ? Scope(spec.scope) : Bead(spec.muzzle - 0.07f)).Add(extra), spec.muzzle);
}

Shape DrumMagazine(float radius) {
    // The centre drops with the radius so that the top stays at y = 0.07, inside Rifle's body: a
    // radius of 0.085 is centred on -0.015.
    return std::move(Pipe(radius, 0.1f, 0.21f, kBlued).Facet().Move({0, 0.07f - radius, 0}));
}

Model Launcher(float radius, Surface tube, const Shape& extra) {
    // The underside of the tube stays at 0.07 whatever the radius. A radius of 0.058 puts the
    // centre at 0.128 and 0.095 puts it at 0.165; the RocketLauncher and Mortar entries repeat
    // those heights for their extras, so they must change together.
    const float y = 0.07f + radius;
    Shape gun = Grip(kCharcoal).Add(Grip(kCharcoal).Move(kTubeHandle)).Add(Barrel(radius, -0.5f, 0.52f, tube, y));
    // The rims span -0.54 to -0.45 and 0.46 to 0.55, so each covers one end of the tube.
    for (float z : {-0.54f, 0.46f}) gun.Add(Barrel(radius * 1.25f, z, z + 0.09f, kGunmetal, y));
    gun.Add(Barrel(radius * 1.04f, 0.3f, 0.35f, kYellow, y))
        .Add(Block({-radius - 0.02f, y + 0.04f, 0.14f}, {0.05f, 0.07f, 0.12f}, kInk));
    return Gun(gun.Add(extra), 0.58f, y, kTubeHandle);
}

Shape Missile(float radius, float length, Surface body, Surface tip) {
    // Built upright and laid along z at the end. With a length of 0.55 the body reaches 0.1925
    // either way from the origin and the nose ends at 0.341, so the length is not measured from
    // the origin.
    Shape missile =
        Cylinder(radius, length * 0.7f, 8)
            .Paint(body)
            .Add(Lathe({{radius, length * 0.35f}, {radius * 0.7f, length * 0.5f}, {0, length * 0.62f}}, 8).Paint(tip));
    // One mirrored plate passes right through the body, so two copies a quarter turn apart make
    // four fins.
    const Shape fins =
        ExtrudeZ(
            Symmetric({{radius * 2.3f, -length * 0.4f}, {radius * 2.1f, -length * 0.28f}, {radius, -length * 0.12f}}),
            0.01f)
            .Paint(tip);
    return std::move(missile.Add(fins).Add(fins, {}, 90).Turn({90, 0, 0}));
}

Model EnergyGun(Surface shell, Color light, const Shape& emitter) {
    Shape gun =
        Grip(kCharcoal)
            .Add(Stock(kCharcoal))
            .Add(Handle(kForegrip, 0.05f, kCharcoal))
            .Add(Slab({{-0.1f, 0.05f}, {0.36f, 0.044f}, {0.4f, 0.1f}, {0.22f, 0.16f}, {-0.06f, 0.15f}}, 0.075f, shell));
    // The glowing bar is 0.084 thick in a shell of 0.075, so it stands out on both sides. Emitters
    // are built round the barrel from z = 0.36 to 0.62, and the muzzle is just beyond it.
    return Gun(
        gun.Add(Bar(0, 0.28f, 0.078f, 0.1f, 0.084f, Glowing(light))).Add(Barrel(0.018f, 0.36f, 0.62f)).Add(emitter),
        0.64f);
}

Shape Coils(Color light) {
    Shape coils;
    // The rings narrow towards the muzzle, from 0.057 at z = 0.43 to 0.043 at 0.57. Each is turned
    // about its own middle before it is moved; the other way round it would swing off the bore.
    for (float z : {0.43f, 0.5f, 0.57f})
        coils.Add(Torus(0.1f - z * 0.1f, 0.012f, 8, 4).Turn({90, 0, 0}).Move({0, kBore, z}).Paint(Glowing(light)));
    return coils;
}

Shape Prongs() {
    Shape prongs = Sphere(0.04f, 6).Move({0, kBore, 0.6f}).Paint(Glowing(kYellow));
    // One prong runs above the bore and one below, bowing out to 0.09 and closing to 0.05 beyond
    // the ball.
    for (float side : {-1.f, 1.f})
        prongs.Add(
            Tube({{0, kBore + 0.03f * side, 0.36f}, {0, kBore + 0.09f * side, 0.5f}, {0, kBore + 0.05f * side, 0.68f}},
                 0.014f, 4)
                .Paint(kGold));
    return prongs;
}

Shape FuelTank() {
    // Short of the foregrip, where the other hand holds.
    return std::move(Barrel(0.05f, 0.08f, 0.2f, Glossy(kYellow, 0.3f), -0.03f)
                         .Add(Cone(0.028f, 0.055f, 0.14f, 8).Turn({90, 0, 0}).Move({0, kBore, 0.58f}).Paint(kSteel)));
}

Model Minigun() {
    constexpr float kAxis = 0.02f;
    Shape gun = Grip(kCharcoal)
                    .Add(Barrel(0.085f, 0.05f, 0.38f, kBlued, kAxis))
                    .Add(Block({0, -0.12f, 0.18f}, {0.14f, 0.16f, 0.2f}, kOlive, 0.015f));
    gun.Add(Tube({{0, 0.08f, 0.14f}, {0, 0.17f, 0.2f}, {0, 0.17f, 0.32f}, {0, 0.08f, 0.36f}}, 0.015f, 4).Paint(kInk));
    Shape barrels = Barrel(0.07f, 0.58f, 0.62f, kGold, kAxis).Add(Barrel(0.07f, 0.82f, 0.86f, kGunmetal, kAxis));
    // The six barrels reach 0.045 + 0.016 = 0.061 from the axis, within the 0.07 of the two clamps
    // that hold them.
    for (Vec2 at : Oval(0.045f, 0.045f, 6))
        barrels.Add(Pipe(0.016f, 0.38f, 0.9f, kSteel, 4).Move({at.x, at.y + kAxis, 0}));
    // The barrels are a part of their own with the pivot on their shared axis, so that turning the
    // object about z spins them in place.
    return std::move(Gun(gun, 0.92f, kAxis, kCarryHandle).Add("Barrels", barrels, {0, kAxis, 0.38f}));
}

// Things to hit with

Model Held(Shape shape) {
    // The height must be read before the shape is moved into the model. The tip is placed over the
    // grip, even where the blade's highest corner is off to one side.
    const float reach = shape.Extent().max.y;
    return std::move(Model().Add("Body", std::move(shape)).Mark("Tip", {0, reach, 0}));
}

Shape Haft(float bottom, float top, Surface surface) {
    return std::move(Rod({0, bottom, 0}, {0, top, 0}, 0.02f).Paint(surface));
}
Shape Blade(const Outline& side) { return std::move(ExtrudeX(side, 0.014f, 0.005f).Paint(kChrome)); }

Shape Knuckles() {
    Shape knuckles = Bar(-0.01f, 0.01f, -0.05f, 0.05f, 0.02f, kGold);
    // The rings are 0.032 apart but 0.05 across, so neighbours overlap and hold together.
    for (float y : {-0.048f, -0.016f, 0.016f, 0.048f}) {
        knuckles.Add(Torus(0.018f, 0.007f, 6, 4).Turn({0, 0, 90}).Move({0, y, 0.034f}).Paint(kGold))
            .Add(Cone(0.012f, 0, 0.035f, 4).Turn({90, 0, 0}).Move({0, y, 0.072f}).Paint(kChrome));
    }
    return knuckles;
}

Shape Knife() {
    // The haft stops at 0.06 and the blade starts at 0.07; the guard, from 0.055 to 0.072, bridges
    // the gap. Katana's round guard does the same.
    return std::move(
        Haft(-0.07f, 0.06f, kInk)
            .Add(Bar(-0.04f, 0.045f, 0.055f, 0.072f, 0.03f, kGold))
            .Add(Blade({{-0.02f, 0.07f}, {0.028f, 0.07f}, {0.03f, 0.24f}, {-0.012f, 0.35f}, {-0.022f, 0.26f}})));
}

Shape Machete() {
    return std::move(
        Haft(-0.08f, 0.07f, kWood)
            .Add(Blade({{-0.02f, 0.07f}, {0.025f, 0.07f}, {0.062f, 0.5f}, {0.02f, 0.62f}, {-0.03f, 0.65f}})));
}

Shape Bat() {
    Shape bat =
        Lathe({{0.03f, -0.19f}, {0.018f, -0.16f}, {0.02f, 0.12f}, {0.042f, 0.48f}, {0.044f, 0.72f}, {0.025f, 0.76f}}, 8)
            .Paint(kSandstone);
    // The wrap and the red band are slightly wider than the wood beneath them, which keeps them
    // visible.
    return std::move(bat.Add(Cylinder(0.023f, 0.24f, 8).Move({0, -0.03f, 0}).Paint(kInk))
                         .Add(Cylinder(0.045f, 0.06f, 8).Move({0, 0.52f, 0}).Paint(kRed)));
}

Shape Wrench() {
    const Outline jaw = {{-0.03f, 0.5f},  {0.03f, 0.5f},    {0.09f, 0.58f},   {0.07f, 0.72f},  {0.035f, 0.72f},
                         {0.035f, 0.61f}, {-0.035f, 0.61f}, {-0.035f, 0.72f}, {-0.07f, 0.72f}, {-0.09f, 0.58f}};
    return std::move(Bar(-0.026f, 0.026f, -0.18f, 0.52f, 0.03f, Glossy(kRed, 0.3f)).Add(Slab(jaw, 0.04f, kChrome)));
}

Shape Katana() {
    Shape sword = Haft(-0.19f, 0.06f, kWine).Add(Cylinder(0.052f, 0.014f, 8).Move({0, 0.065f, 0}).Paint(kGold));
    return std::move(sword.Add(Blade(
        {{-0.018f, 0.07f}, {0.022f, 0.07f}, {0.016f, 0.5f}, {-0.018f, 0.88f}, {-0.064f, 0.97f}, {-0.024f, 0.5f}})));
}

Shape Axe() {
    Shape axe = Haft(-0.22f, 0.74f, kWood)
                    .Add(Slab({{-0.14f, 0.65f}, {0.04f, 0.6f}, {0.15f, 0.53f}, {0.16f, 0.76f}, {0.02f, 0.71f}}, 0.044f,
                              Glossy(kRed, 0.3f)));
    // The blade starts at z = 0.14, inside the thicker red head, so no gap shows between them.
    return std::move(axe.Add(Blade({{0.14f, 0.535f}, {0.2f, 0.49f}, {0.23f, 0.64f}, {0.21f, 0.79f}, {0.14f, 0.755f}})));
}

Shape Sledgehammer() {
    return std::move(Haft(-0.22f, 0.74f, kYellow).Add(Block({0, 0.72f, 0}, {0.14f, 0.15f, 0.32f}, kBlued, 0.025f)));
}

Shape Hook() {
    Shape hook = Pipe(0.018f, -0.12f, 0.12f, kGold);
    const Shape fluke =
        TaperTube({{0, 0, 0.12f}, {0.09f, 0, 0.08f}, {0.13f, 0, -0.04f}}, {0.018f, 0.018f, 0}, 4).Paint(kGold);
    // Turn changes the shape it is called on, so each of the three flukes is turned as a fresh
    // copy.
    for (float roll : {0.f, 120.f, 240.f}) hook.Add(Shape(fluke).Turn({0, 0, roll}));
    return hook;
}

Shape FistEmblem() {
    Shape fist = Block({0, 0, -0.02f}, {0.2f, 0.17f, 0.1f}, kWhite, 0.03f)
                     .Add(Cylinder(0.085f, 0.1f, 8).Move({0, -0.13f, -0.02f}).Paint(kGold));
    for (float x : {-0.078f, -0.026f, 0.026f, 0.078f})
        fist.Add(Block({x, 0.065f - Square(x) * 2, 0.03f}, {0.05f, 0.11f, 0.1f}, kWhite, 0.018f));
    return std::move(fist.Add(Block({0.05f, -0.025f, 0.055f}, {0.14f, 0.055f, 0.06f}, kCloud, 0.02f)));
}

Shape FieryEye() {
    Shape eye = ExtrudeZ(Star(0.26f, 0.17f, 9), 0.02f).Paint(Glowing(kOrange));
    eye.Add(ExtrudeZ(Symmetric({{0, 0.11f}, {0.11f, 0.08f}, {0.2f, 0}, {0.11f, -0.08f}, {0, -0.11f}}), 0.04f)
                .Paint(kWhite));
    // The pupil reaches z = 0.04 and the iris 0.03, so the pupil stands in front instead of
    // sharing a plane.
    return std::move(eye.Add(Pipe(0.085f, 0, 0.03f, Glowing(kRed), 10)).Add(Pipe(0.035f, 0, 0.04f, kInk)));
}

ModelMaker Firearm(std::string_view name, std::function<Model()> make) { return {name, Framing::Gun, std::move(make)}; }
ModelMaker Melee(std::string_view name, Shape (*shape)()) {
    return {name, Framing::Blade, [shape] { return Held(shape()); }};
}

}  // namespace

std::vector<ModelMaker> WeaponMakers() {
    return {
        Melee("Knuckles", Knuckles),
        Melee("Knife", Knife),
        Melee("Machete", Machete),
        Melee("Bat", Bat),
        Melee("Wrench", Wrench),
        Melee("Katana", Katana),
        Melee("Axe", Axe),
        Melee("Sledgehammer", Sledgehammer),
        Firearm("Pistol", [] { return Handgun(0.2f, kSilver); }),
        Firearm("HeavyPistol", [] { return Handgun(0.25f, kGold); }),
        Firearm("Revolver", Revolver),
        Firearm("Smg", [] { return Rifle({kSilver, kSlate, 0.3f, 0.38f, 0.24f}); }),
        Firearm("Shotgun",
                [] { return Rifle({kBlued, kWood, 0.42f, 0.68f}, Barrel(0.016f, 0.4f, 0.6f, kBlued, 0.052f)); }),
        Firearm("AutoShotgun", [] { return Rifle({kRed, kCharcoal, 0.46f, 0.58f}, DrumMagazine(0.07f)); }),
        Firearm("Carbine", [] { return Rifle({kBlued, kKhaki, 0.38f, 0.55f, 0.17f, 0.02f, 0.12f}); }),
        Firearm("AssaultRifle", [] { return Rifle({kBlued, kTerracotta, 0.4f, 0.62f, 0.22f, 0.08f}); }),
        Firearm("BattleRifle", [] { return Rifle({kSteel, kOlive, 0.48f, 0.7f, 0.15f, 0.01f, 0.16f}); }),
        Firearm("SniperRifle", [] { return Rifle({kBlued, kForest, 0.45f, 0.92f, 0.09f, 0, 0.27f}); }),
        Firearm("GrenadeLauncher",
                [] {
                    // The wide barrel of radius 0.042 ends at 0.47, just past the rifle's own at
                    // 0.46, and so encloses it.
                    return Rifle({kBlued, kOrange, 0.34f, 0.46f},
                                 DrumMagazine(0.085f).Add(Barrel(0.042f, 0.2f, 0.47f, kOlive)));
                }),
        Firearm("RocketLauncher",
                [] { return Launcher(0.058f, kOlive, Missile(0.06f, 0.4f, kSteel, kRed).Move({0, 0.128f, 0.52f})); }),
        Firearm("HomingLauncher",
                [] { return Launcher(0.072f, kCloud, Block({0, 0.25f, 0.1f}, {0.1f, 0.08f, 0.24f}, kBlue, 0.015f)); }),
        Firearm("Mortar", [] { return Launcher(0.095f, kRust, Barrel(0.11f, -0.3f, -0.05f, kGold, 0.165f)); }),
        Firearm("LaserGun", [] { return EnergyGun(Glossy(kWhite, 0.3f), kCyan, Coils(kCyan)); }),
        Firearm("ArcGun", [] { return EnergyGun(Glossy(kViolet, 0.3f), kYellow, Prongs()); }),
        Firearm("Flamer", [] { return EnergyGun(Glossy(kRed, 0.3f), kOrange, FuelTank()); }),
        Firearm("Minigun", Minigun),
        Simple("Rocket", Framing::Gun, [] { return Missile(0.06f, 0.55f, kOlive, kRed); }),
        Simple("Missile", Framing::Gun, [] { return Missile(0.07f, 0.8f, kWhite, kBlue); }),
        Simple("Shell", Framing::Gun, [] { return Ellipsoid({0.09f, 0.09f, 0.3f}, 6).Paint(Glowing(kYellow)); }),
        Simple("Grenade", Framing::Item,
               [] {
                   // Facet is called before the block is added, so it applies to the round body
                   // alone.
                   return Ellipsoid({0.07f, 0.09f, 0.07f}, 7)
                       .Facet()
                       .Paint(kOlive)
                       .Add(Block({0.015f, 0.095f, 0}, {0.08f, 0.04f, 0.035f}, kSteel));
               }),
        Simple("Hook", Framing::Gun, Hook),
        Simple("Fists", Framing::Item, FistEmblem),
        Simple("FireEyes", Framing::Item, FieryEye),
    };
}

}  // namespace Content
