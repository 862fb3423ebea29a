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
    walker->InitPedestrianPath(map, traffic->BestDestinationPoint(map, corner), corner, 1, true);
}

float FlatDistanceSquared(Vec3 a, Vec3 b) { return (a - b).Flat().LengthSquared(); }

}  // namespace

void CrowdControl::FollowCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Object().Position(), ahead = camera->Object().Forward().Flat().Normalized();

    // Of each kind, one opens a turn, which spreads the cost over several frames. The others go in their order;
    // bystanders nearest first, as only a few of them may be out, and those out of the camera's view count as twice as
    // far. When all of those few are out, the furthest makes way for one who would stand much nearer.
    constexpr float kViewCosine = 0.5f;  // Sixty degrees either side.
    const auto weighted = [&](Vec3 position) {
        const Vec3 toward = (position - eye).Flat();
        const float squared = toward.LengthSquared();
        return Dot(toward, ahead) < kViewCosine * std::sqrt(squared) ? 4 * squared : squared;
    };
    Place *next = nullptr, *nearestBystander = nullptr, *furthestBystander = nullptr;
    float nearestSquared = Square(bystanderAppearDistance), furthestSquared = 0;
    for (Place& place : places) {
        if (place.vacated) {
            if (FlatDistanceSquared(place.position, eye) > Square(VanishDistance(place)))
                place.open = place.vacated = false;
            continue;
        }
        if (place.open) {
            if (Close(place, eye)) {
                --(place.bystander ? openBystanders : openCount);
            } else if (place.bystander && weighted(place.position) > furthestSquared) {
                furthestBystander = &place, furthestSquared = weighted(place.position);
            }
            continue;
        }
        if (!place.bystander) {
            if (!next && FlatDistanceSquared(place.position, eye) < Square(appearDistance)) next = &place;
            continue;
        }
        if (weighted(place.position) < nearestSquared)
            nearestBystander = &place, nearestSquared = weighted(place.position);
    }
    if (next) Open(*next);
    if (!nearestBystander) return;
    constexpr float kMakesWay = 4;  // Twice as far, squared.
    if (openBystanders >= maxBystanders && furthestBystander && furthestSquared > kMakesWay * nearestSquared &&
        Dismiss(*furthestBystander))
        --openBystanders;
    if (openBystanders < maxBystanders) Open(*nearestBystander);
}

void CrowdControl::Vacate(Vec3 center, float radius) {
    for (Place& place : places) {
        if (place.bystander && !place.open && FlatDistanceSquared(place.position, center) < Square(radius))
            place.open = place.vacated = true;
    }
}

void CrowdControl::Open(Place& place) {
    place.open = true;
    ++(place.bystander ? openBystanders : openCount);
    place.gate->SetActive(true);
    if (!place.walks || !place.point->controlledObject) return;
    const DiceScope ownDice(place.point->OwnDice());
    SendWalking(*place.point->controlledObject->Get<GameBaseNPCCore>());
}

bool CrowdControl::Dismiss(Place& place) {
    const Ref<SceneObject> person = place.point->controlledObject;
    if (person && !person->Active()) return false;  // He lies knocked down, and is left until he is up again.
    if (person) GamePoolControl::Instance()->ReturnToPool(person);
    place.open = false;
    place.gate->SetActive(false);
    return true;
}

bool CrowdControl::Close(Place& place, Vec3 eye) {
    const float reach = VanishDistance(place);
    const auto within = [&](Vec3 position) { return FlatDistanceSquared(position, eye) < Square(reach); };
    // One who lies knocked down is inactive, and is left until he is up again.
    const Ref<SceneObject> person = place.point->controlledObject;
    if (person && person->Active() && !within(person->Position())) GamePoolControl::Instance()->ReturnToPool(person);
    if (place.point->controlledObject || within(place.position)) return false;
    place.open = false;
    place.gate->SetActive(false);
    return true;
}

}  // namespace Veltrane
