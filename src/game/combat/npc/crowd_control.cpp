/*
 * Opens and closes respawn places round the main camera. Each turn of FollowCamera asks
 * PlacesToVisit for the places that could change, closes those left behind, then opens at most one
 * ordinary place and one bystander. The squares narrow the search, while `watched` carries open
 * and vacated places from turn to turn however far off they are. The two counters follow places
 * opened by Open and given up by Close or Dismiss; a vacated place is in neither.
 */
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
    // Without traffic or a corner he keeps the brain he already has.
    if (!corner) return;
    const Ref<GameRoadMap1> map = traffic->m_RoadMapPedestrian;
    // Stored as well as switched to, because the NPC's Init starts whichever brain this field
    // names.
    npc.QuietControllerType = GameBaseNPCCore::NPCControllerType::Pedestrian;
    const auto walker = npc.ChangeController(npc.QuietControllerType).As<GamePedestrianHumanoidManager>();
    walker->InitPedestrianPath(map, traffic->BestDestinationPoint(map, corner), corner, 1, true);
}

float FlatDistanceSquared(Vec3 a, Vec3 b) { return (a - b).Flat().LengthSquared(); }

constexpr float kSquareMetres = 50;

// Rounds down, not toward zero, so that squares are equally wide on both sides of the origin: 120
// gives 2, and -10 gives -1 instead of 0.
int SquareOf(float coordinate) { return FloorInt(coordinate / kSquareMetres); }

// x fills the upper half and z the lower. Without the unsigned cast a negative z would be
// sign-extended over x: z = -1 would set all 64 bits.
int64_t SquareKey(int x, int z) { return int64_t{x} << 32 | static_cast<uint32_t>(z); }

}  // namespace

void CrowdControl::IndexPlaces() {
    placesBySquare.clear();
    watched.clear();
    for (int index = 0; index < Count(places); ++index) {
        const Place& place = places[index];
        placesBySquare[SquareKey(SquareOf(place.position.x), SquareOf(place.position.z))].push_back(index);
        if (place.open || place.vacated) watched.push_back(index);
    }
    indexedPlaces = places.size();
}

const std::vector<int>& CrowdControl::PlacesToVisit(Vec3 eye) {
    // Only a changed number of places rebuilds the index. A place moved while the count stays the
    // same remains listed under its old square.
    if (places.size() != indexedPlaces) IndexPlaces();
    visited = watched;
    // The larger distance serves both kinds. With 90 and the eye at x = 100, the range 10 to 190
    // covers squares 0 to 3.
    const float reach = std::max(appearDistance, bystanderAppearDistance);
    for (int x = SquareOf(eye.x - reach); x <= SquareOf(eye.x + reach); ++x) {
        for (int z = SquareOf(eye.z - reach); z <= SquareOf(eye.z + reach); ++z) {
            const auto square = placesBySquare.find(SquareKey(x, z));
            if (square != placesBySquare.end())
                visited.insert(visited.end(), square->second.begin(), square->second.end());
        }
    }
    // An open place near the eye comes from both `watched` and its square. Sorting puts the two
    // side by side for `unique`, and restores the order of `places`.
    std::ranges::sort(visited);
    visited.erase(std::ranges::unique(visited).begin(), visited.end());
    return visited;
}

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
    // Starting from the squared limit makes the limit part of the comparison. At 60 that is 3600,
    // so a bystander outside the view has to be within 30, as 4 * 900 = 3600.
    float nearestSquared = Square(bystanderAppearDistance), furthestSquared = 0;
    const std::vector<int>& nearby = PlacesToVisit(eye);
    for (const int index : nearby) {
        Place& place = places[index];
        if (place.vacated) {
            // No counter changes here, since Vacate raised none. The place can open again on a
            // later turn at the earliest.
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
    constexpr float kMakesWay = 4;  // Twice as far, squared.
    // If the nearest stands at a weighted 20 (400), the furthest has to be beyond 40 (1600). When
    // Dismiss refuses, the count stays full and nobody opens this turn.
    if (nearestBystander && openBystanders >= maxBystanders && furthestBystander &&
        furthestSquared > kMakesWay * nearestSquared && Dismiss(*furthestBystander))
        --openBystanders;
    if (nearestBystander && openBystanders < maxBystanders) Open(*nearestBystander);

    // `nearby` contained the whole of the old `watched`, so rebuilding from it loses no open
    // place.
    watched.clear();
    for (const int index : nearby)
        if (places[index].open || places[index].vacated) watched.push_back(index);
}

void CrowdControl::Vacate(Vec3 center, float radius) {
    for (Place& place : places) {
        if (place.bystander && !place.open && FlatDistanceSquared(place.position, center) < Square(radius)) {
            place.open = place.vacated = true;
            // With an outdated index nothing is added: IndexPlaces will find the place by its
            // flags.
            if (indexedPlaces == places.size()) watched.push_back(static_cast<int>(&place - places.data()));
        }
    }
}

void CrowdControl::Open(Place& place) {
    place.open = true;
    ++(place.bystander ? openBystanders : openCount);
    place.gate->SetActive(true);
    // Opening the gate need not have produced a person yet; then there is nobody to send off.
    if (!place.walks || !place.point->controlledObject) return;
    const DiceScope ownDice(place.point->OwnDice());
    SendWalking(*place.point->controlledObject->Get<GameBaseNPCCore>());
}

// Leaves the counter to the caller, which lowers it only on true.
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
    // Read afresh, as the return to the pool may have emptied it. An empty place still within
    // reach stays open, and because places vanish further out than they appear (115 against 90),
    // one near the limit does not flicker.
    if (place.point->controlledObject || within(place.position)) return false;
    place.open = false;
    place.gate->SetActive(false);
    return true;
}

}  // namespace Veltrane
