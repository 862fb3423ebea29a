#pragma once

#include <filesystem>

#include "engine/render/fwd.h"

/// Pictures of the running game for game code. They use the renderer when there is one and else an offscreen one made
/// for the occasion, and throw `GraphicsError` on a machine that cannot draw at all.
namespace Engine::Capture {

/// Writes the screen at `sizeFactor` times its size (below 1 counts as 1). False, and logged, if the file failed.
bool SaveScreen(const std::filesystem::path& file, int sizeFactor = 1);

/// What `camera` sees now, whether or not it is active.
TexturePtr Picture(const Camera& camera, int width, int height);

/// A readable copy of `source`. For a render target: what the active camera that draws into it sees now, or a clear
/// picture if there is none.
TexturePtr Read(const Texture& source);

}  // namespace Engine::Capture
