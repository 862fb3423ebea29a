#pragma once

#include "content/content.h"
#include "game/core/keys.h"

namespace Content {

/// Layers for the hero's two triggers that must notice solid things only.
constexpr int kKickZoneLayer = 19, kFireballLayer = 20;

/// Layers for the triggers of NPCs, each of which meets only what it is meant to notice.
constexpr int kNpcSightLayer = 23, kNpcFeelerLayer = 24, kWalkerSensorLayer = 25, kWaterSensorLayer = 26;

namespace LayerSets {
using namespace GameLayers;
constexpr LayerMask kWalls = LayerBit(kTerrain) | LayerBit(kBuilding);
constexpr LayerMask kScenery = kWalls | LayerBit(kSimpleStaticObject);
constexpr LayerMask kMovers = LayerBit(kCharacter) | LayerBit(kBigDynamic) | LayerBit(kSmallDynamic);
}  // namespace LayerSets

/// Names the layers of `GameLayers` and says which of them touch.
void DefineLayers();

}  // namespace Content
