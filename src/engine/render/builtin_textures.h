#pragma once

#include "engine/render/fwd.h"

/// The few pictures that the renderer needs of its own, made on first use.
namespace Engine::BuiltinTextures {

/// White, fading from the middle to the rim.
const TexturePtr& SoftDot();
/// White, bright along v = 0.5 and fading to both edges.
const TexturePtr& Beam();
/// Tiles. Red is the thickness of clouds and green their brightness; blue and alpha are the slopes of waves.
const TexturePtr& CloudsAndWaves();

}  // namespace Engine::BuiltinTextures
