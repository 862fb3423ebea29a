#pragma once

namespace Engine::Gl {

/// GLSL without its version line. Features are chosen by `#define`, not by branches, which a software rasteriser
/// pays for on both sides.
struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

extern const char* const kShaderPrelude;  ///< Starts every stage: the `Frame` block, sky and haze.
extern const ShaderSource kMeshShader;
extern const ShaderSource kStreamShader;
extern const ShaderSource kSkyShader;
extern const ShaderSource kEdgeFilterShader;  ///< Rewrites only the pixels on an edge.
extern const ShaderSource kStretchShader;     ///< A picture over the whole target, filtered.
extern const ShaderSource kDepthCopyShader;   ///< Depths of a map, moved by whole texels.
extern const ShaderSource kOverlayShader;

}  // namespace Engine::Gl
