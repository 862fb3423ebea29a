/*
 * Registers the names of the game's layers with the engine, pairing each number from GameLayers
 * with a text.
 */
#include "game/core/keys.h"

namespace Veltrane {

void GameLayers::DefineNames() {
    // These three names come from LayerKeys, so code using those constants stays in step if a text
    // changes.
    Layers::Define(kTerrain, LayerKeys::Terrain);
    Layers::Define(kBuilding, LayerKeys::Building);
    Layers::Define(kSimpleStaticObject, LayerKeys::SimpleStaticObject);
    Layers::Define(kSmallDynamic, "SmallDynamic");
    Layers::Define(kBigDynamic, "BigDynamic");
    Layers::Define(kCharacter, "Character");
    Layers::Define(kCollisionSensor, "CollisionSensor");
    Layers::Define(kTrafficPseudoObstacles, "TrafficPseudoObstacles");
    Layers::Define(kTrafficSensor, "TrafficSensor");
    Layers::Define(kAmbiantSound, "AmbiantSound");
    Layers::Define(kHeroPresence, "HeroPresence");
    Layers::Define(kMiniMap, "MiniMap");
    Layers::Define(kPreview, "Preview");
}

}  // namespace Veltrane
