#pragma once

#include "engine/render/mesh.h"

namespace Engine {

/// A copy of `mesh` with fewer triangles, for drawing where a person spans a few dozen pixels: the vertices within one
/// cube of `cell` metres that follow the same bone, face the same way and have the same colour become the one of them
/// nearest their middle, and the triangles that this flattens go. Parts, skin and bind poses carry over. Null when it
/// would save less than a quarter of the triangles.
MeshPtr Coarsened(const Mesh& mesh, float cell);

/// What `Mesh::Coarse` joins within: about a pixel where a person is drawn coarse.
inline constexpr float kCoarseCellMetres = 0.06f;

}  // namespace Engine
