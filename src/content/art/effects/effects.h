#pragma once

#include "engine/kernel.h"
#include "engine/render/fwd.h"

#include <string_view>
#include <vector>

namespace Content {

using namespace Engine;

/// Adds the particle emitters of an effect to `object`: the first on the object itself, so that Play, Stop and Clear on
/// the one returned reach them all, the rest on children. They play whenever the object is activated. Fails for an
/// unknown name.
///
/// Once, along +z: MuzzleFlash MuzzleBlast MuzzleLaser Sparks Impact Blood
/// Once, upright: Punch Dust Explosion SmallExplosion Shockwave FireBurst ElectricBurst Splash Ripple Sparkle LevelUp
/// Confetti
///     Appear
/// Looping, upright: SmokeLight SmokeGrey SmokeBlack Fire BodyFire Electric Frost Poison Heal Aura Beacon Bubbles
///     Fountain
/// Looping, as the object moves: Exhaust RocketTrail Fireball RunDust FlightTrail ScrapeSparks
/// Looping, along +z: Flame Jet; SpeedLines (put it on the camera)
ParticleEmitter& AddEffect(SceneObject& object, std::string_view name);

/// How long after it starts the last particle of a one-shot effect dies.
float EffectSeconds(std::string_view name);
std::vector<std::string_view> EffectNames();

/// A soft-edged band that adds its light, for tracers, beams, bolts and trails.
MaterialPtr BeamMaterial();

}  // namespace Content
