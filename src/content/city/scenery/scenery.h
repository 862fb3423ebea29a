#pragma once

#include "content/city/scenery/model.h"
#include "engine/nav/nav_geometry.h"

namespace Content::City {

/// One block's scenery, merged for drawing. A mesh is null where the block has none of its kind.
struct BlockMeshes {
    MeshPtr shell, facades, detail, signs;
};

/// Everything that is slow to make from a plan. Plain data: any thread may make it.
struct Scenery {
    std::vector<BlockMeshes> blocks;
    std::vector<Solid> solids;
    MeshPtr sea;
    TexturePtr facadeTexture, signTexture;
};

Scenery MakeScenery(const Plan& plan);
NavGeometry MakeNavGeometry(const std::vector<Solid>& solids);
/// Where the signal post stands for the traffic that comes into a junction along one arm.
Spot SignalPostSpot(const Junction& junction, Compass arm);
Shape ModelProp(PropKind kind);

}  // namespace Content::City
