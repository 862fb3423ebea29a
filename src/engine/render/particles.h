#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/view.h"

namespace Engine {

/// Each particle draws its own value between the two.
struct Spread {
    float low = 0, high = 0;

    constexpr Spread(float both = 0) : low(both), high(both) {}
    constexpr Spread(float from, float to) : low(from), high(to) {}
};

enum class EmitShape {
    Cone,    ///< From a disc of `radius`, within `coneDegrees` of +z.
    Sphere,  ///< From inside a ball of `radius`, outward.
    Ring,    ///< From a circle of `radius` in the x-y plane, outward in that plane.
    Box,     ///< From inside `boxSize`, along +z.
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< A streak, its texture's u along the motion and `stretchSeconds` of travel longer than wide.
    Up,        ///< Lying flat: ripples and shock waves.
};

/// A colour that particles reach at `age`, 0..1 through their life.
struct ColorKey {
    float age = 0;
    Color color;
};

/// How an emitter behaves. Lengths and speeds grow with its object's scale.
struct ParticleSettings {
    float duration = 1;  ///< Seconds of emitting after `Play`.
    bool loop = false;
    bool playOnEnable = true;
    float delay = 0;         ///< Seconds from `Play` to the start.
    int burst = 0;           ///< Particles at the start of each `duration`.
    float perSecond = 0;     ///< Particles spread over the time.
    float perMetre = 0;      ///< Particles spread over the way that the emitter travels.
    int maxParticles = 200;  ///< No more are born while this many live.
    bool worldSpace = true;  ///< False: particles move along with the object.

    EmitShape shape = EmitShape::Cone;
    float radius = 0;
    float coneDegrees = 25;
    Vec3 boxSize{1, 1, 1};

    Spread lifetime = 1;
    Spread speed = 1;
    Spread size = 0.5f;   ///< Metres across at birth.
    float endSize = 1;    ///< At death, as a multiple of the size at birth; most of the change comes early.
    Spread rotation = 0;  ///< Degrees.
    Spread spin = 0;      ///< Degrees a second.
    float gravity = 0;    ///< In g, toward world down; negative rises.
    float drag = 0;       ///< How fast speed decays, per second.

    /// Each particle draws a blend of the two, which multiplies `colorOverLife`.
    Color colorA{1, 1, 1, 1}, colorB{1, 1, 1, 1};
    /// By rising age. Empty fades out over the second half of life.
    std::vector<ColorKey> colorOverLife;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretchSeconds = 0.04f;
};

/// In world space or the emitter's, as `ParticleSettings::worldSpace` says.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float remainingLifetime = 0, startLifetime = 0;
    float size = 0;
    float rotation = 0, spin = 0;
    Color color;
};

/// Unlit quads that live and die on game time. The material gives texture and blend (`Alpha` or `Additive`); without
/// one they are soft round dots. Switching it off stops it and clears it.
class ParticleEmitter : public View {
public:
    ParticleSettings settings;
    std::vector<Particle> particles;  ///< The living ones; may be edited.

    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleSettings behaviour, MaterialPtr material = nullptr);

    // These four act on the active emitters below this one's object too.
    /// Starts from the beginning, keeping living particles. A looping emitter that already runs just goes on.
    void Play();
    /// Ends emitting; living particles run their course.
    void Stop();
    void Clear();
    /// Advances by hand, as for effects that go on while the game is paused.
    void Simulate(float seconds);

    /// Gives birth to `count` particles now, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    /// Emitting, or has living particles.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    template <class Visit>
    void ForFamily(Visit visit);
    void Begin();
    void Seed();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitOverTime(float seconds);
    void Spawn(Vec3 worldOffset);
    Ray Outset();
    float Scale() const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    Dice dice;
    bool seeded = false;
    bool emitting = false;
    bool burstOwed = false;
    bool placed = false;  ///< `lastPosition` is from this play.
    float clock = 0;      ///< Seconds into `duration`; negative during the delay.
    float owed = 0;       ///< The fraction of a particle that is due.
    Vec3 lastPosition;
};

}  // namespace Engine
