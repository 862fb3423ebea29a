/*
 * Names the layers, then gives each restricted layer a mask of the layers it may touch, in an
 * order that affects the result.
 */
#include "content/scenes/layers.h"

#include "engine/physics/physics.h"
#include "game/core/keys.h"

namespace Content {

void DefineLayers() {
    using namespace LayerSets;
    DefineNames();

    // Whatever is not listed meets everything. Where two lines disagree about a pair, the later holds.
    Physics::SetLayerMeetsOnly(kCollisionSensor, kAllLayers & ~kScenery);
    // kCollisionSensor was just set to meet everything but scenery, this sensor included; kMovers
    // leaves that pair out, so it ends up off.
    Physics::SetLayerMeetsOnly(kTrafficSensor, kMovers);
    Physics::SetLayerMeetsOnly(kTrafficPseudoObstacles, LayerBit(kTrafficSensor));
    Physics::SetLayerMeetsOnly(kAmbiantSound, LayerBit(kHeroPresence));
    Physics::SetLayerMeetsOnly(kHeroPresence, LayerBit(kAmbiantSound));
    Physics::SetLayerMeetsOnly(kKickZoneLayer, kMovers | LayerBit(kSimpleStaticObject));
    Physics::SetLayerMeetsOnly(kFireballLayer, kMovers | kScenery | LayerBit(Layers::kWater));
    Physics::SetLayerMeetsOnly(kVehicleProbe, kScenery | LayerBit(kBigDynamic));
    Physics::SetLayerMeetsOnly(kAutopilotSensor, LayerBit(kBuilding) | LayerBit(kBigDynamic) | LayerBit(kCharacter));
    Physics::SetLayerMeetsOnly(kVehicleSource, LayerBit(kCollisionSensor));
    // Must follow the call for kVehicleSource, which cuts that layer down to kCollisionSensor:
    // this one switches its pair with the garage sensor back on.
    Physics::SetLayerMeetsOnly(kGarageSensor, LayerBit(kVehicleSource) | LayerBit(kCharacter));
    Physics::SetLayerMeetsOnly(kNpcSightLayer, LayerBit(kCharacter) | LayerBit(kBigDynamic));
    // The beach's water is marked on the layer that rays ignore.
    Physics::SetLayerMeetsOnly(kNpcFeelerLayer, LayerBit(kBuilding) | LayerBit(kSimpleStaticObject) |
                                                    LayerBit(kBigDynamic) | LayerBit(Layers::kIgnoreRays));
    // Reads the feeler's partners as they stand at this moment, so the feeler's own call has to
    // come first.
    Physics::SetLayerMeetsOnly(kWalkerSensorLayer, Physics::LayersMeeting(kNpcFeelerLayer) | LayerBit(kCharacter));
    Physics::SetLayerMeetsOnly(kWaterSensorLayer, LayerBit(Layers::kWater));
    // An empty mask meets nothing. Coming last, it also undoes pairs that wider masks above
    // allowed, such as kCollisionSensor's.
    for (const int layer : {Layers::kUi, kMiniMap, kPreview}) Physics::SetLayerMeetsOnly(layer, 0);
}

}  // namespace Content
