#pragma once

#include "content/city/scenery/model.h"
#include "engine/nav/nav_geometry.h"

namespace Content::City {

/// Scenery merged for drawing: a large building, or a block's ground with all else that stands on it. A mesh is null
/// where the piece has none of its kind.
struct SceneryPiece {
    MeshPtr shell, facades, detail, signs;
};

/// Everything that is slow to make from a plan. Plain data: any thread may make it.
struct Scenery {
    /// Drawn and culled one by one: a building of its own is left out where others hide it or it lies out of view.
    std::vector<SceneryPiece> pieces;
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
