#include "game/combat/npc/crowd_control.h"

#include "engine/render/camera.h"
#include "game/combat/npc/quiet_brains.h"
#include "game/core/world/respawner.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane {
namespace {

/// Heads for the nearest corner first: the way to any other point might lead through a building.
void SendWalking(GameBaseNPCCore& npc) {
    const auto traffic = GameTrafficControl::Existing();
    GameRoadMapPoint1* corner =
        traffic ? traffic->FindClosestPedestrianPointFullSearch(npc.Object().Position()) : nullptr;
    if (!corner) return;
    const Ref<GameRoadMap1> map = traffic->m_RoadMapPedestrian;
    npc.QuietControllerType = GameBaseNPCCore::NPCControllerType::Pedestrian;
    const auto walker = npc.ChangeController(npc.QuietControllerType).As<GamePedestrianHumanoidManager>();
    walker->InitPedestrianPath(map, traffic->BestDestinationPoint(map, corner), corner, 1);
}

}  // namespace

void CrowdControl::FollowCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const auto within = [eye = camera->Object().Position()](Vec3 position, float reach) {
        return (position - eye).Flat().LengthSquared() < Square(reach);
    };

    bool spawned = false;  // One a turn, which spreads the cost over several frames.
    for (Place& place : places) {
        if (!place.open) {
            if (spawned || !within(place.position, appearDistance)) continue;
            place.open = spawned = true;
            place.gate->SetActive(true);
            if (place.walks && place.point->controlledObject) {
                const DiceScope ownDice(place.point->OwnDice());
                SendWalking(*place.point->controlledObject->Get<GameBaseNPCCore>());
            }
            continue;
        }
        // One who lies knocked down is inactive, and is left until he is up again.
        const Ref<SceneObject> person = place.point->controlledObject;
        if (person && person->Active() && !within(person->Position(), vanishDistance))
            GamePoolControl::Instance()->ReturnToPool(person);
        if (place.point->controlledObject || within(place.position, vanishDistance)) continue;
        place.open = false;
        place.gate->SetActive(false);
    }
}

}  // namespace Veltrane
