/*
 * Carries particles from birth to drawing. Each advance first moves and ages the living ones, then
 * emits new ones, so a newborn is not moved in the step that makes it; drawing turns each particle
 * into one quad. Positions and velocities are kept in world space or in the emitter's own, as the
 * settings say, and the code that moves, bounds and draws them converts to match. The clock, the
 * owed burst and the owed fraction of a particle carry emission over from one step to the next.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/base/run_static.h"
#include "engine/render/builtin_textures.h"
#include "engine/render/draw_list.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;
/// An emitter that moves further in one frame was placed there, and leaves nothing along the way.
constexpr float kTeleportMetres = 5;

RunStatic<std::uint64_t> nextSeed;

float Roll(Dice& dice, Spread spread) { return dice.Float(spread.low, spread.high); }

// 0 at birth and 1 at death: with 1 s left of 4 s it is 1 - 0.25 = 0.75.
float Age(const Particle& particle) { return 1 - Fraction(0, particle.startLifetime, particle.remainingLifetime); }

const Material& DotMaterial() {
    static const Material dot{.shading = Shading::Unlit, .blend = Blend::Alpha, .texture = BuiltinTextures::SoftDot()};
    return dot;
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings behaviour, MaterialPtr material) : settings(std::move(behaviour)) {
    if (material) SetMaterial(std::move(material));
}

// Visits this emitter, then those on the objects below it. The comparison of objects skips any
// that the search finds on this same object, so this one is not visited twice.
template <class Visit>
void ParticleEmitter::ForFamily(Visit visit) {
    visit(*this);
    if (Object().ChildCount() == 0) return;
    for (const Ref<ParticleEmitter>& emitter : Object().GetAllBelow<ParticleEmitter>()) {
        if (&emitter->Object() != &Object()) visit(*emitter);
    }
}

void ParticleEmitter::Play() {
    ForFamily([](ParticleEmitter& emitter) { emitter.Begin(); });
}

// Particles already in the air are kept and live out their time; Clear removes them but does not
// end the emission.
void ParticleEmitter::Stop() {
    ForFamily([](ParticleEmitter& emitter) { emitter.emitting = false; });
}

void ParticleEmitter::Clear() {
    ForFamily([](ParticleEmitter& emitter) { emitter.particles.clear(); });
}

// Takes the time as one step, not many small ones, so whatever is born in it is still at its
// starting place afterwards.
void ParticleEmitter::Simulate(float seconds) {
    ForFamily([seconds](ParticleEmitter& emitter) { emitter.Advance(seconds); });
}

void ParticleEmitter::OnEnable() {
    View::OnEnable();
    if (settings.playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    View::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleEmitter::OnLateFrame() {
    if (IsPlaying()) Advance(Clock::Delta());
}

// The burst waits for the frame's end: an effect from a pool is switched on first and placed afterwards.
void ParticleEmitter::Begin() {
    // A loop that is running carries on undisturbed, while a one-shot effect starts over and keeps
    // the particles it already has.
    if (emitting && settings.loop) return;
    emitting = burstOwed = true;
    // Forgets the last position, so that nothing is strewn between the old place and the new one.
    placed = false;
    // The delay is the time that the clock spends below zero.
    clock = -settings.delay;
    owed = 0;
}

void ParticleEmitter::Advance(float seconds) {
    if (seconds <= 0) return;
    MoveParticles(seconds);
    if (emitting) EmitOverTime(seconds);
}

void ParticleEmitter::MoveParticles(float seconds) {
    if (particles.empty()) return;
    // Down, in the space that the particles are kept in. In world space it is multiplied by the
    // emitter's scale, so a larger effect falls faster.
    const Vec3 pull = settings.worldSpace ? -kUp * Scale() : Object().DirectionToLocal(-kUp);
    const Vec3 gain = pull * (settings.gravity * kGravity * seconds);
    // Dividing keeps the share between 0 and 1 for any step, so drag cannot reverse a particle: a
    // drag of 2 over 0.5 s keeps 1 / (1 + 1), half the speed.
    const float kept = 1 / (1 + settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + gain) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleEmitter::EmitOverTime(float seconds) {
    const Vec3 here = Object().Position();
    // Leads back to where the emitter was at the last step. It is zero on the first step after
    // Begin and after a jump of kTeleportMetres or more.
    const Vec3 back = placed && Distance(lastPosition, here) < kTeleportMetres ? lastPosition - here : Vec3{};
    lastPosition = here;
    placed = true;

    // Leaves the delay out of the emission: from a clock of -0.1, a step of 0.3 s counts from 0 to
    // 0.2.
    const float before = std::max(clock, 0.f);
    clock += seconds;
    if (clock < 0) return;
    if (std::exchange(burstOwed, false)) Emit(settings.burst);

    // A one-shot emits nothing for time past its duration. A loop counts the whole step, so
    // setting its clock back to 0 below loses no emission.
    const float until = settings.loop ? clock : std::min(clock, settings.duration);
    owed += settings.perSecond * (until - before) + settings.perMetre * back.Length();
    // Whole particles are born now and the rest is carried over: 2.6 owed makes 2 and leaves 0.6.
    // Without this, a low rate at short steps would make none at all.
    const int due = FloorInt(owed);
    owed -= static_cast<float>(due);
    // Spreads the newborns along the way travelled: four of them lie 0, 1/4, 1/2 and 3/4 of the
    // way back.
    for (int i = 0; i < due; ++i) Spawn(back * (static_cast<float>(i) / static_cast<float>(due)));

    if (clock < settings.duration) return;
    // A loop owes its burst again, paid at the next step. Its clock restarts at 0, so the delay is
    // served once for each Begin.
    emitting = burstOwed = settings.loop;
    clock = 0;
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn({});
}

// Not at construction: clones would all scatter alike.
void ParticleEmitter::Seed() {
    // Seeds once, at the first spawn. The shared count is raised before use and shifted, so seeds
    // lie 1 << 20 apart.
    if (!std::exchange(seeded, true)) dice = Dice(++*nextSeed << 20);
}

/// Where a new particle starts and heads, in the emitter's space.
Ray ParticleEmitter::Outset() {
    switch (settings.shape) {
        case EmitShape::Cone: {
            // One offset sets both the place and the lean, so particles spread away from the axis:
            // at (0.5, 0) with 30 degrees, one starts half the radius out and is turned 15 degrees
            // about y.
            const Vec2 offset = dice.InDisc();
            const Quat tilt = Quat::FromAngles(-offset.y * settings.coneDegrees, offset.x * settings.coneDegrees, 0);
            return {Vec3{offset.x, offset.y, 0} * settings.radius, tilt * kForward};
        }
        case EmitShape::Sphere: {
            const Vec3 offset = dice.InBall();
            return {offset * settings.radius, offset.Normalized()};
        }
        case EmitShape::Ring: {
            // A point on a circle around the forward axis, heading straight out from it.
            const Vec3 outward = Quat::Around(kForward, dice.Float(0, 360)) * kRight;
            return {outward * settings.radius, outward};
        }
        case EmitShape::Box: break;
    }
    return {settings.boxSize * Vec3{dice.Unit() - 0.5f, dice.Unit() - 0.5f, dice.Unit() - 0.5f}, kForward};
}

void ParticleEmitter::Spawn(Vec3 worldOffset) {
    // Births beyond the limit are dropped, not put off: the caller has already taken them off what
    // is owed.
    if (Count(particles) >= settings.maxParticles) return;
    Seed();
    const Ray outset = Outset();
    const float lifetime = Roll(dice, settings.lifetime);
    // Members in braces are initialised in order, so the dice are rolled in this order too; moving
    // one changes what a given seed looks like.
    Particle particle{.position = outset.origin,
                      .velocity = outset.direction * Roll(dice, settings.speed),
                      .remainingLifetime = lifetime,
                      .startLifetime = lifetime,
                      .size = Roll(dice, settings.size),
                      .rotation = Roll(dice, settings.rotation),
                      .spin = Roll(dice, settings.spin),
                      .color = Mix(settings.colorA, settings.colorB, dice.Unit())};
    // From here on the particle no longer follows the emitter, so its scale is applied now. The
    // offset matters in this case alone, as particles in the emitter's space travel with it and
    // leave no trail.
    if (settings.worldSpace) {
        const Mat4 toWorld = Object().WorldMatrix();
        particle.position = toWorld.Point(particle.position) + worldOffset;
        particle.velocity = toWorld.Vector(particle.velocity);
        particle.size *= Scale();
    }
    particles.push_back(particle);
}

float ParticleEmitter::Scale() const {
    // The mean of the three axes without their signs, so a mirrored object does not give negative
    // sizes: (-1, 2, 3) gives 2.
    const Vec3 scale = Abs(Object().WorldScale());
    return (scale.x + scale.y + scale.z) / 3;
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float age = Age(particle);
    const std::vector<ColorKey>& keys = settings.colorOverLife;
    // With no keys, alpha falls from 1 at age 0.5 to 0 at age 1, so it is 0.5 at age 0.75.
    if (keys.empty()) return particle.color * Colors::kWhite.WithAlpha(Fraction(1, 0.5f, age));
    // The first key later than this age, which needs the keys sorted by age. Before the first key
    // or after the last, both ends are the same key and its colour holds.
    const auto next = std::ranges::upper_bound(keys, age, {}, &ColorKey::age);
    const ColorKey& from = next == keys.begin() ? keys.front() : *(next - 1);
    const ColorKey& to = next == keys.end() ? keys.back() : *next;
    return particle.color * Mix(from.color, to.color, Fraction(from.age, to.age, age));
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    // Shrinks or grows fastest at first: with an endSize of 0, a particle halfway through its life
    // has 0.5 squared, a quarter of its size.
    return particle.size * Mix(settings.endSize, 1, Square(1 - Age(particle)));
}

Bounds ParticleEmitter::WorldBounds() const {
    // No particles leave a box of no size at the emitter, instead of the inverted empty one.
    if (particles.empty()) return {Object().Position(), Object().Position()};
    Bounds bounds = Bounds::Empty();
    for (const Particle& particle : particles) {
        bounds.Include(Bounds{particle.position, particle.position}.Grown(SizeOf(particle)));
    }
    return settings.worldSpace ? bounds : bounds.Moved(Object().WorldMatrix());
}

void ParticleEmitter::Submit(DrawList& list) const {
    if (particles.empty()) return;
    const Mat4 toWorld = settings.worldSpace ? Mat4{} : Object().WorldMatrix();
    // Particles in world space had the scale put into their size at birth; applying it here again
    // would count it twice.
    const float scale = settings.worldSpace ? 1 : Scale();
    const Quat plane = settings.facing == ParticleFacing::Up ? Quat::FromAngles(90, 0, 0) : list.From().pose.rotation;
    list.BeginQuads(MaterialOr(DotMaterial()));
    for (const Particle& particle : particles) {
        const Vec3 center = toWorld.Point(particle.position), velocity = toWorld.Vector(particle.velocity);
        const float half = SizeOf(particle) * scale / 2;
        const Vec3 sight = list.SightLine(center).Normalized();
        const Vec3 streak = settings.facing == ParticleFacing::Velocity ? Across(velocity, sight) : Vec3{};
        // Reached when the facing is not Velocity, and also when the streak vanishes, which would
        // leave no direction to stretch along.
        if (streak.IsZero()) {
            const Quat turned = plane * Quat::Around(kForward, particle.rotation);
            list.AddQuad(center, turned * kRight * half, turned * kUp * half, ColorOf(particle));
        } else {
            const Vec3 along = streak.Normalized();
            // The quad is lengthened by half the way flown in stretchSeconds at each end: at 10
            // m/s and 0.1 s, by 0.5 m. The cross product with the line of sight turns its width
            // towards the viewer.
            list.AddQuad(center, along * half + velocity * (settings.stretchSeconds / 2), Cross(sight, along) * half,
                         ColorOf(particle));
        }
    }
}

}  // namespace Engine
