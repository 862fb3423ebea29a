/*
 * Builds named particle effects from tables of emitter recipes. Factory functions fill in particle
 * settings for one kind of spray, `Up`, `Looping` and `OverBody` return altered copies, and two
 * tables group the results under names. `AddEffect` looks a name up and turns its row into
 * emitters on an object and its children. The pictures are painted in code, one per `Fleck`, on
 * first use, and kept on a shelf that the emitters share, so this belongs on the main thread. The
 * effect table is likewise built once and then only read.
 */
#include "content/art/effects/effects.h"

#include "content/art/kit/catalogue.h"
#include "content/art/palette.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"

#include <algorithm>

namespace Content {
namespace {

using namespace Palette;
using enum EmitShape;

constexpr int kTextureSize = 96;

/// What a particle looks like: its picture and how it is blended.
enum class Fleck { Puff, Flame, Glow, Flash, Streak, Drop, Ring, Chip, Plus, Beam };

// Turns a distance inside an outline into coverage. The picture is 2 units wide over 96 pixels, so
// a pixel is 1/48 and the ramp from 0 to 1 takes 1/24, or two pixels. Tied to the texture size,
// the edge stays two pixels wide if that changes.
float Edge(float inside) { return Saturate(inside * kTextureSize / 4); }

/// The colour of a fleck at a point from (-1, -1) to (1, 1).
Color FleckAt(Fleck fleck, Vec2 p) {
    const float radius = p.Length(), angle = std::atan2(p.y, p.x);
    const auto white = [](float alpha) { return Colors::kWhite.WithAlpha(Saturate(alpha)); };
    switch (fleck) {
        // The absolute sine of 2.5 times the angle peaks every 72 degrees, giving five lobes with
        // no seam where the angle wraps. The rim reaches at most 0.93, so the picture's border
        // doesn't cut it.
        case Fleck::Puff: {
            const float rim = 0.76f + 0.17f * std::abs(std::sin(angle * 2.5f));
            return Colors::kWhite.Shaded(Lerp(1.f, 0.74f, Smooth(Distance(p, {-0.25f, 0.3f}) - 0.25f)))
                .WithAlpha(Smooth((rim - radius) * 11));
        }
        case Fleck::Flame: {
            // A bright heart inside a darker rim, so that each tongue stands out from those behind it.
            const float rim = 0.74f + 0.2f * std::abs(std::sin(angle * 2.5f));
            // Dividing by 4 stretches the two-pixel ramp to eight, so the heart melts into the rim
            // while the outline stays crisp.
            const float heart = Edge((rim * 0.68f - Distance(p, {0.08f, 0.08f})) / 4);
            return Mix(Hex(0xffa878), Colors::kWhite, heart).WithAlpha(Edge(rim - radius));
        }
        // The factor 1.4 flattens the top: alpha is clamped to 1 out to a radius of about 0.15,
        // then falls to 0 at the border.
        case Fleck::Glow: return white(Square(Saturate(1 - radius)) * 1.4f);
        // The square roots leave four thin arms along the axes. Between them the first term is
        // negative and eats into the round core: at (0.3, 0.3) it is about -0.12 against a core of
        // 0.16, which leaves almost nothing.
        case Fleck::Flash:
            return white((1 - std::sqrt(std::abs(p.x)) * 0.95f - std::sqrt(std::abs(p.y)) * 0.95f) * 5 *
                             Saturate(1 - radius) +
                         Square(Saturate(1 - radius * 1.4f)));
        case Fleck::Streak: return white((1 - radius) * 3);
        case Fleck::Drop: return white(Edge(0.9f - radius));
        case Fleck::Ring: return white(Edge(0.95f - radius) * Square(Fraction(0.6f, 0.9f, radius)));
        // A diamond 0.85 in half-width but only 0.57 in half-height, because y counts one and a
        // half times.
        case Fleck::Chip: return white(Edge(0.85f - std::abs(p.x) - std::abs(p.y) * 1.5f));
        // The smaller coordinate limits the thickness of the arms and the larger one their length;
        // the minimum keeps points that pass both tests.
        case Fleck::Plus:
            return white(Edge(std::min(0.28f - std::min(std::abs(p.x), std::abs(p.y)),
                                       0.85f - std::max(std::abs(p.x), std::abs(p.y)))));
        // Depends on y alone, so the band runs at full strength to both ends of the picture, with
        // no fade along x.
        case Fleck::Beam: return white(Square(1 - std::abs(p.y)) * 1.8f);
    }
    return {};
}

// Keyed by the enumerator's name. Emitters with the same fleck share one material, so a change
// made to it for one effect would show in the others.
RunStatic<Shelf<MaterialPtr>> materials;

MaterialPtr MaterialOf(Fleck fleck) {
    return materials->Get(EnumName(fleck), [fleck] {
        std::vector<Rgba8> pixels;
        // Samples pixel centres: pixel 0 gives -0.99 and pixel 95 gives 0.99, so the picture is
        // symmetric about 0.
        const auto coordinate = [](int pixel) { return (static_cast<float>(pixel) + 0.5f) * 2 / kTextureSize - 1; };
        for (int y = 0; y < kTextureSize; ++y) {
            for (int x = 0; x < kTextureSize; ++x) pixels.push_back(FleckAt(fleck, {coordinate(x), coordinate(y)}));
        }
        // Adding light can only brighten what lies behind. The other flecks blend by alpha because
        // soot, dust and chips have to cover it.
        const bool addsLight = fleck == Fleck::Glow || fleck == Fleck::Beam;
        return Material::Unlit(Colors::kWhite, std::make_shared<Texture>(kTextureSize, kTextureSize, std::move(pixels)),
                               addsLight ? Blend::Additive : Blend::Alpha);
    });
}

/// One emitter of an effect.
struct Spray {
    Fleck fleck;
    ParticleSettings settings;
    bool upright = false;  ///< Emits along the object's +y, not its +z.

    Spray Up() const { return {fleck, settings, true}; }
    // Swaps the single burst for a steady rate, so whatever count the factory was given is
    // dropped; the loop table mostly passes 0 for it. `perMetre` adds particles by distance
    // travelled. The pose is kept, so `Up` may come before or after.
    Spray Looping(float perSecond, float perMetre = 0) const {
        Spray spray = *this;
        spray.settings.loop = true;
        spray.settings.burst = 0;
        spray.settings.perSecond = perSecond;
        spray.settings.perMetre = perMetre;
        return spray;
    }
    /// Born anywhere in a box the size of a person who stands on the object.
    Spray OverBody() const {
        // Upright turns the emitter's z to the object's y, which is why the 1.5 of the box's
        // height stands in z. The shape chosen by the factory is replaced.
        Spray spray = Up();
        spray.settings.shape = EmitShape::Box;
        spray.settings.boxSize = {0.6f, 0.6f, 1.5f};
        return spray;
    }
};

// How long a one-shot emitter runs. `EffectSeconds` adds it to the particle lifetime, so a factory
// that emits for longer would make that figure too short.
constexpr float kInstant = 0.05f;
constexpr Spread kAnyAngle{0, 360};
constexpr Color kHot = Hex(0xfff3b0), kBlaze = Hex(0xffa028), kEmber = Hex(0xe8481c), kSoot = Hex(0x2e2c34),
                kDust = Hex(0xd8ccb4);

// The keys are white so that only opacity changes over a life and the tint is left to `colorA` and
// `colorB`. A peak of 0.65 is reached at 12% of the life, has eased to 0.52 at half, and ends at
// 0.
std::vector<ColorKey> FadeInAndOut(float peak) {
    return {{0, Colors::kWhite.WithAlpha(0)},
            {0.12f, Colors::kWhite.WithAlpha(peak)},
            {0.5f, Colors::kWhite.WithAlpha(peak * 0.8f)},
            {1, Colors::kWhite.WithAlpha(0)}};
}

// One motionless particle, kept in the emitter's space so that a flash stays on a moving muzzle.
// The random rotation keeps repeated shots from looking alike.
Spray Flare(Fleck fleck, float size, float seconds, Color color) {
    return {fleck,
            {.duration = kInstant,
             .burst = 1,
             .worldSpace = false,
             .lifetime = seconds,
             .speed = 0,
             .size = size,
             .endSize = 1.4f,
             .rotation = kAnyAngle,
             .colorA = color,
             .colorB = color}};
}

// `speed` is the fastest streak; the slowest has 40% of it. A cone of 180 or more selects a
// sphere, a convention that the factories below share.
Spray Streaks(int count, float speed, float cone, Color first, Color second, float size = 0.05f) {
    return {Fleck::Streak,
            {.duration = kInstant,
             .burst = count,
             .shape = cone >= 180 ? Sphere : Cone,
             .coneDegrees = cone,
             .lifetime = {0.2f, 0.5f},
             .speed = {speed * 0.4f, speed},
             .size = size,
             .endSize = 0.3f,
             .gravity = 1,
             .drag = 2,
             .colorA = first,
             .colorB = second,
             .facing = ParticleFacing::Velocity}};
}

// `size` and `seconds` are upper limits, with 60% as the lower one. A size of 2.2 gives puffs born
// between 1.32 and 2.2 that swell 2.2 times, the largest to 4.84. Negative gravity makes them
// rise.
Spray Puffs(int count, float size, float speed, float seconds, Color color, float cone = 180, float opacity = 0.8f) {
    return {Fleck::Puff,
            {.duration = kInstant,
             .burst = count,
             .shape = cone >= 180 ? Sphere : Cone,
             .radius = size * 0.25f,
             .coneDegrees = cone,
             .lifetime = {seconds * 0.6f, seconds},
             .speed = {speed * 0.4f, speed},
             .size = {size * 0.6f, size},
             .endSize = 2.2f,
             .rotation = {-40, 40},
             .spin = {-25, 25},
             .gravity = -0.12f,
             .drag = 2,
             .colorA = color,
             .colorB = Lighter(color, 0.18f),
             .colorOverLife = FadeInAndOut(opacity)}};
}

// `growth` is the final size as a factor: below 1 the tongues taper away, above 1 they swell into
// a fireball. Drag is high for cones over 45 degrees, so a wide burst stops short as a ball, and
// low for narrow ones, so a jet keeps its reach. Colour comes from the age of the flame, so there
// is no tint to pass.
Spray Flames(int count, float size, float speed, float seconds, float cone, float growth = 0.3f) {
    return {Fleck::Flame,
            {.duration = kInstant,
             .burst = count,
             .shape = cone >= 180 ? Sphere : Cone,
             .radius = size * 0.35f,
             .coneDegrees = cone,
             .lifetime = {seconds * 0.6f, seconds},
             .speed = {speed * 0.5f, speed},
             .size = {size * 0.6f, size},
             .endSize = growth,
             .rotation = kAnyAngle,
             .spin = {-90, 90},
             .gravity = -0.3f,
             .drag = cone > 45 ? 4.f : 0.5f,
             .colorOverLife = {
                 {0, kHot}, {0.3f, Hex(0xffe050)}, {0.6f, kBlaze}, {0.82f, kEmber}, {1, kEmber.WithAlpha(0)}}}};
}

// Only chips tumble. Other flecks keep their rotation at 0, so that a plus stays upright and the
// arms of a flash stay level.
Spray Bits(Fleck fleck, int count, float size, float speed, float cone, Color first, Color second, float gravity = 1.3f,
           float seconds = 0.8f) {
    return {fleck,
            {.duration = kInstant,
             .burst = count,
             .shape = cone >= 180 ? Sphere : Cone,
             .radius = 0.1f,
             .coneDegrees = cone,
             .lifetime = {seconds * 0.6f, seconds},
             .speed = {speed * 0.35f, speed},
             .size = {size * 0.5f, size},
             .endSize = 0.5f,
             .rotation = fleck == Fleck::Chip ? kAnyAngle : 0,
             .spin = fleck == Fleck::Chip ? Spread{-500, 500} : 0,
             .gravity = gravity,
             .drag = 0.8f,
             .colorA = first,
             .colorB = second}};
}

/// Weightless flecks that drift up.
Spray Motes(Fleck fleck, int count, float size, Color color, float speed = 1.2f) {
    return Bits(fleck, count, size, speed, 180, color, Lighter(color, 0.5f), -0.1f, 0.9f);
}

/// A ring that spreads over the ground.
Spray Wave(float diameter, float seconds, Color color) {
    // Starts at an eighth of the diameter and grows eightfold, so `diameter` is the final width:
    // 12 starts at 1.5. The two eights must change together. The closing `true` makes it upright.
    return {Fleck::Ring,
            {.duration = kInstant,
             .burst = 1,
             .lifetime = seconds,
             .speed = 0.2f,
             .size = diameter / 8,
             .endSize = 8,
             .colorA = color,
             .colorB = color,
             .facing = ParticleFacing::Up},
            true};
}

/// Dust thrown out along the ground.
Spray Skirt(int count, float size, float speed) {
    // `Puffs` sets a sphere and a broad range of speeds; both are overwritten here. With speeds
    // from 80% to 100% the dust moves out as one front instead of filling the circle.
    Spray spray = Puffs(count, size, speed, 0.9f, kDust, 180, 0.65f).Up();
    spray.settings.shape = EmitShape::Ring;
    spray.settings.speed = {speed * 0.8f, speed};
    return spray;
}

// `scale` applies to sizes and speeds, except the thickness of the streaks, and not to counts or
// times. At 0.45 the smoke is 0.99 across but still lasts up to 2.2 seconds. The soot comes first
// because later sprays get a higher sorting order.
std::vector<Spray> Explosion(float scale) {
    return {Puffs(10, 2.2f * scale, 7 * scale, 2.2f, kSoot, 55, 0.85f).Up(),
            Flames(24, 1.6f * scale, 14 * scale, 0.75f, 75, 1.5f).Up(),
            Flare(Fleck::Glow, 8 * scale, 0.2f, kBlaze),
            Streaks(22, 24 * scale, 180, kHot, kBlaze, 0.12f),
            Bits(Fleck::Chip, 12, 0.4f * scale, 14 * scale, 60, kSoot, kSlate, 1.5f, 1.4f).Up(),
            Wave(12 * scale, 0.45f, kHot)};
}

// Emits in the space of the object, so the lines travel with a moving camera. At 45 a second and
// 0.18 seconds of life, about eight are visible at once.
Spray SpeedLines() {
    return {Fleck::Streak,
            {.loop = true,
             .perSecond = 45,
             .worldSpace = false,
             .shape = EmitShape::Ring,
             .radius = 1.1f,
             .lifetime = 0.18f,
             .speed = {5, 9},
             .size = 0.012f,
             .colorOverLife = FadeInAndOut(0.4f),
             .facing = ParticleFacing::Velocity,
             .stretchSeconds = 0.08f}};
}

struct Effect {
    std::string_view name;
    std::vector<Spray> sprays;
    // Anything but zero moves all the sprays onto children, since the object itself can't be
    // shifted for one emitter.
    Vec3 offset;  ///< Of all its emitters.
};

// Effects that play once. The order of sprays matters: it sets the sorting order, and the first
// one decides whether the object itself can carry an emitter. Names must be unique across both
// tables, as a lookup takes the first match.
std::vector<Effect> Bursts() {
    return {
        {"MuzzleFlash", {Flare(Fleck::Flash, 0.7f, 0.06f, kYellow), Flames(4, 0.16f, 7, 0.07f, 8)}},
        {"MuzzleBlast",
         {Flare(Fleck::Flash, 1.1f, 0.08f, kHot), Flames(7, 0.3f, 9, 0.11f, 18),
          Puffs(3, 0.3f, 3, 0.6f, kSilver, 20, 0.4f)}},
        {"MuzzleLaser", {Flare(Fleck::Flash, 0.7f, 0.08f, kCyan), Streaks(4, 6, 30, kCyan, kWhite, 0.03f)}},
        {"Sparks", {Streaks(10, 9, 65, kHot, kBlaze), Flare(Fleck::Flash, 0.5f, 0.07f, kHot)}},
        {"Impact", {Puffs(3, 0.3f, 2, 0.6f, kDust, 35), Bits(Fleck::Chip, 5, 0.09f, 5, 45, kSlate, kConcrete)}},
        {"Blood", {Bits(Fleck::Drop, 10, 0.1f, 4, 55, kRed, kWine, 1.3f, 0.5f), Puffs(2, 0.22f, 1, 0.3f, kRed)}},
        {"Punch", {Flare(Fleck::Flash, 1, 0.12f, kHot), Streaks(8, 7, 180, kWhite, kYellow)}},
        {"Dust", {Skirt(9, 0.45f, 3)}},
        {"Explosion", Explosion(1)},
        {"SmallExplosion", Explosion(0.45f)},
        {"Shockwave",
         {Wave(11, 0.55f, kWhite), Skirt(16, 1, 11), Bits(Fleck::Chip, 14, 0.3f, 9, 50, kAsphalt, kConcrete).Up()}},
        {"FireBurst",
         {Flames(14, 1.2f, 8, 0.6f, 75, 1.4f).Up(), Wave(7, 0.4f, kBlaze), Streaks(14, 12, 180, kHot, kBlaze, 0.08f)}},
        {"ElectricBurst",
         {Flare(Fleck::Flash, 4, 0.18f, kCyan), Wave(9, 0.4f, kCyan), Streaks(26, 16, 180, kCyan, kWhite, 0.08f)}},
        {"Splash",
         {Bits(Fleck::Drop, 26, 0.2f, 7, 28, kWhite, kSky, 1.3f, 1).Up(), Puffs(6, 0.7f, 5, 0.6f, kWhite, 20).Up(),
          Wave(4.5f, 1, kWhite)}},
        {"Ripple", {Bits(Fleck::Drop, 7, 0.12f, 3, 35, kWhite, kSky, 1.3f, 0.5f).Up(), Wave(1.8f, 0.8f, kWhite)}},
        {"Sparkle", {Motes(Fleck::Flash, 12, 0.45f, kYellow, 3)}},
        {"LevelUp", {Bits(Fleck::Flash, 30, 0.5f, 6, 22, kYellow, kWhite, 0.2f, 1.3f).Up(), Wave(5, 0.8f, kYellow)}},
        {"Confetti",
         {Bits(Fleck::Chip, 25, 0.2f, 8, 35, kRed, kYellow, 0.5f, 2).Up(),
          Bits(Fleck::Chip, 25, 0.2f, 8, 35, kCyan, kViolet, 0.5f, 2).Up()}},
        {"Appear", {Puffs(9, 0.8f, 3.5f, 0.7f, kWhite), Motes(Fleck::Flash, 10, 0.6f, kYellow, 4)}},
    };
}

// Effects that run until stopped. The zeros are burst counts, which `Looping` clears anyway;
// density comes from its rate. `RunDust` has a rate of 0 per second and 1.2 per metre, so it sheds
// dust only while the object moves.
std::vector<Effect> Loops() {
    constexpr Vec3 kWaist{0, 0.9f, 0};
    return {
        {"SmokeLight", {Puffs(0, 0.45f, 2, 1.4f, kCloud, 15, 0.45f).Up().Looping(6)}},
        {"SmokeGrey", {Puffs(0, 0.65f, 2.6f, 1.8f, kSteel, 15, 0.65f).Up().Looping(8)}},
        {"SmokeBlack", {Puffs(0, 0.85f, 3.2f, 2.2f, kSoot, 15).Up().Looping(9)}},
        {"Fire",
         {Puffs(0, 0.7f, 4.5f, 1.8f, kSoot, 12, 0.5f).Up().Looping(4), Flames(0, 1, 2, 0.75f, 12).Up().Looping(24),
          Streaks(0, 6, 25, kHot, kBlaze).Up().Looping(6)}},
        {"BodyFire", {Flames(0, 0.55f, 1.2f, 0.5f, 10).OverBody().Looping(28)}, kWaist},
        {"Electric", {Bits(Fleck::Flash, 0, 0.7f, 0.5f, 180, kCyan, kWhite, 0, 0.12f).OverBody().Looping(30)}, kWaist},
        {"Frost",
         {Motes(Fleck::Flash, 0, 0.3f, kSky, 0.3f).OverBody().Looping(14),
          Puffs(0, 0.4f, 0.3f, 1, kCloud, 20, 0.3f).OverBody().Looping(5)},
         kWaist},
        {"Poison", {Puffs(0, 0.45f, 0.6f, 1.1f, kLime, 20, 0.5f).OverBody().Looping(9)}, kWaist},
        {"Heal", {Motes(Fleck::Plus, 0, 0.22f, kGreen).OverBody().Looping(9)}, kWaist},
        {"Aura", {Motes(Fleck::Flash, 0, 0.3f, kBrass).OverBody().Looping(18)}, kWaist},
        {"Beacon",
         {Wave(3.5f, 1.5f, kYellow).Looping(1.2f), Motes(Fleck::Flash, 0, 0.35f, kYellow, 2).OverBody().Looping(8)}},
        {"Fountain",
         {Bits(Fleck::Drop, 0, 0.3f, 8, 12, kWhite, kSky, 1, 1.4f).Up().Looping(110),
          Puffs(0, 0.6f, 1.5f, 0.8f, kWhite, 25, 0.4f).Up().Looping(8)}},
        {"Bubbles", {Motes(Fleck::Ring, 0, 0.14f, kCloud, 0.6f).Looping(12)}},
        {"Exhaust", {Puffs(0, 0.22f, 0.8f, 0.7f, kSteel, 180, 0.35f).Looping(7)}},
        {"RocketTrail",
         {Puffs(0, 0.35f, 0.4f, 0.9f, kCloud, 180, 0.6f).Looping(6, 2),
          Flames(0, 0.4f, 0.5f, 0.12f, 180).Looping(30, 3)}},
        {"Fireball", {Flames(0, 0.9f, 1, 0.3f, 180).Looping(40, 2), Flare(Fleck::Glow, 2, 0.15f, kBlaze).Looping(14)}},
        {"RunDust", {Puffs(0, 0.28f, 0.7f, 0.5f, kDust, 180, 0.4f).Looping(0, 1.2f)}},
        {"FlightTrail", {Bits(Fleck::Flash, 0, 0.3f, 0.8f, 180, kCyan, kWhite, 0, 0.4f).Looping(14, 3)}},
        {"ScrapeSparks", {Streaks(0, 7, 180, kHot, kBlaze).Looping(50)}},
        {"Flame", {Flames(0, 0.35f, 14, 0.55f, 5, 4).Looping(50)}},
        {"Jet", {Bits(Fleck::Drop, 0, 0.2f, 7, 4, kCyan, kWhite, 0, 0.16f).Looping(60)}},
        {"SpeedLines", {SpeedLines()}, {0, 0, 2}},
    };
}

// Built on the first call and kept, so references to its rows and the names handed out remain
// valid afterwards.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> all = Joined({Bursts(), Loops()});
    return all;
}

}  // namespace

// `Sparks` puts its streaks on the object and its flash on one child. `Explosion` starts with an
// upright spray, so the object gets an emitter without a material and all six sprays become
// children. An effect needs at least one spray, because `front` is called unchecked.
ParticleEmitter& AddEffect(SceneObject& object, std::string_view name) {
    const Effect& effect = RowNamed(Effects(), name, "effect");
    // A first spray that needs a pose of its own leaves the object an emitter that only leads the others.
    const Spray& first = effect.sprays.front();
    const bool firstLeads = !first.upright && effect.offset.IsZero();
    // The stand-alone leader runs for the length of the whole effect, so it doesn't finish before
    // the children it leads, and it loops if the first spray does.
    auto& leader = firstLeads ? object.Add<ParticleEmitter>(first.settings, MaterialOf(first.fleck))
                              : object.Add<ParticleEmitter>(
                                    ParticleSettings{.duration = EffectSeconds(name), .loop = first.settings.loop});
    // Starts at 0 when the leader is empty, otherwise the first spray would be lost; starts at 1
    // when the object already carries it, otherwise it would play twice.
    for (int i = firstLeads ? 1 : 0; i < Count(effect.sprays); ++i) {
        const Spray& spray = effect.sprays[i];
        // Children are named after their fleck, so names can repeat: `Confetti` has two called
        // `Chip`. The pitch of -90 points the child's +z along the object's +y.
        SceneObject& child = object.AddChild(std::string(EnumName(spray.fleck)), effect.offset,
                                             Quat::FromAngles(spray.upright ? -90 : 0, 0, 0));
        child.Add<ParticleEmitter>(spray.settings, MaterialOf(spray.fleck)).sortingOrder = i;
    }
    return leader;
}

// Takes the longest possible lifetime among the sprays plus the time they emit. For `Explosion`
// that is the smoke's 2.2 + 0.05 = 2.25 seconds. For a looping effect it covers one generation of
// particles, not the time until it stops.
float EffectSeconds(std::string_view name) {
    float seconds = 0;
    for (const Spray& spray : RowNamed(Effects(), name, "effect").sprays)
        seconds = std::max(seconds, spray.settings.lifetime.high + kInstant);
    return seconds;
}

// One-shot effects come first, then the looping ones, in table order.
std::vector<std::string_view> EffectNames() { return NamesIn(Effects()); }

// No effect in the tables uses this fleck. Repeated calls give the same shared material.
MaterialPtr BeamMaterial() { return MaterialOf(Fleck::Beam); }

}  // namespace Content
