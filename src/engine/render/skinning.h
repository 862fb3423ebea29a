#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace Engine {

/// Appends the mesh's vertices bent by `bones`, one matrix from mesh space to world space for each of its
/// `inverseBindPoses`: positions and normals in world space, the rest as they were. A normal stays true under uneven
/// scale and is turned out again by a mirroring bone, so that the posed vertices drawn unmoved light as the mesh
/// bent by those bones. Fails as `Mesh::Check` does, or if a bone is missing.
void AppendPosed(const Mesh& mesh, std::span<const Mat4> bones, std::vector<Vertex>& posed);
/// The same into `into`, which holds as many vertices as the mesh: a buffer of the graphics driver's, for one.
void WritePosed(const Mesh& mesh, std::span<const Mat4> bones, std::span<Vertex> into);

}  // namespace Engine
