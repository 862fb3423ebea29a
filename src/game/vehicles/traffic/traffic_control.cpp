/*
 * Sorts the points of the road and sidewalk maps into sectors, then fills the active sectors from
 * them. Nothing spawns until the delayed `AwakeDeferred` has built the buckets, the pedestrian
 * mixes and the dice and set `awaked`. From then on `SlowUpdate` hands `SpawnTraffic` a set of
 * buckets and the member function that tries one point, and raises the count only when an attempt
 * succeeds. The buckets and `pointDice` hold addresses of points inside the maps, so the maps'
 * point vectors must not be reallocated while this runs.
 */
#include "game/vehicles/traffic/traffic_control.h"

#include "engine/render/debug_draw.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_status.h"
#include "game/core/world/sector_grid.h"
#include "game/quests/cutscenes/fly_intro.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/traffic/road_graph.h"

namespace Veltrane::inline GameTraffic {
namespace {

// The first component to wake takes this place, and later ones leave it alone.
RunStatic<Ref<GameTrafficControl>> instance;

/// What the streams of the dice are for, beside their place.
constexpr uint32_t kPassKind = 1, kRoadKind = 2, kSidewalkKind = 3;

GameSectorControl& Grid() { return *GameSectorControl::Instance(); }

// Links are directed: two points that link to each other are drawn once each way, with the lane
// count of the point the link leaves.
template <class LaneOf>
void DrawLanes(const GameRoadMap1& map, LaneOf&& laneOf) {
    for (const GameRoadMapPoint1& from : map.m_Details) {
        for (const GameRoadMapLink1& link : from.links) {
            for (int lane = 1; lane <= from.LineCount; ++lane) {
                const LaneSegment segment = laneOf(&from, &map.Item(link.index), lane);
                DebugDraw::Line(segment.start, segment.end, Colors::kBlue);
            }
        }
    }
}

}  // namespace

Ref<GameTrafficControl> GameTrafficControl::Instance() {
    if (!*instance) Fail("TrafficManager is not initialized");
    return *instance;
}

Ref<GameTrafficControl> GameTrafficControl::Existing() { return *instance; }

void GameTrafficControl::OnCreate() {
    constexpr float kQuietSeconds = 10;
    constexpr int kStartingCap = 4;
    if (!*instance) *instance = this;
    // An intro that reports 20 seconds puts the start at 30; without an intro it comes after 10.
    CallAfter((FlyIntro ? FlyIntro->GetTime() : 0) + kQuietSeconds, {this, &GameTrafficControl::AwakeDeferred});
    MaxCountVehicles = MaxCountPedestrians = kStartingCap;
}

// The order matters. The mixes are worked out for sectors found in the sidewalk buckets, so both
// the buckets and the markers come first. The configured cooldown is saved before `SlowUpdate` can
// overwrite it, and `awaked` is set last. A missing map only leaves its own buckets empty, and the
// other kind of traffic still runs.
void GameTrafficControl::AwakeDeferred() {
    if (!*instance) *instance = this;
    m_RoadMapCars ? AddPoints(*m_RoadMapCars, sectorToRoadPoints) : Log::Error("Missing SerializedMapForVehicle");
    m_RoadMapPedestrian ? AddPoints(*m_RoadMapPedestrian, sectorToSidewalkPoints)
                        : Log::Error("Missing SerializedMapForPedestrian");
    civilianWeightObjects = CiviliansWeightPoints->GetAllBelow<GameCivilianWeightObj>();
    InitDistribution();
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    SetTransformersMaxCount(TransformersMaxCountOnHighLevel);
    passDice = Random::Own(Random::PlaceIdentity(Object().Position(), kPassKind));
    awaked = true;
}

// A bucket comes into being with its first point, so one that exists is never empty.
// `FindClosestPedestrianPoint` relies on that.
void GameTrafficControl::AddPoints(GameRoadMap1& map, Buckets& buckets) {
    for (GameRoadMapPoint1& point : map.m_Details) buckets[Grid().GetSector(point.Point)].push_back(&point);
}

void GameTrafficControl::InitDistribution() {
    for (const Ref<GameCivilianWeightObj>& marker : civilianWeightObjects) SpreadMix(*marker);
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        if (sectorToPedestrianDestribution.contains(sector)) continue;
        const GamePrefabDistribution1& mix = sectorToPedestrianDestribution[sector] = MixOfNearestMarkers(sector);
        if (DebugShowLines) Log::Info("Sector #{0}\n{1}", sector, mix.GetStatusForLog());
    }
}

void GameTrafficControl::SpreadMix(const GameCivilianWeightObj& marker) {
    const int home = Grid().GetSector(marker.Object().Position());
    // A marker's own sector gets its mix here if it has no sidewalk points, because the loop below
    // passes over such sectors.
    if (!sectorToSidewalkPoints.contains(home)) sectorToPedestrianDestribution[home] = marker.Distribution;
    for (const GamePrefabDistribution1::Chance& chance : marker.Distribution.Chances) {
        if (chance.Prefab->Get<GameBaseNPCCore>())
            Pool().InitPoolingPrefab(chance.Prefab, 2);
        else
            Log::Error("Weight object '{0}' contains not suitable prefab = {1}", marker.Object().Name(),
                       chance.Prefab->Name());
    }
    for (const int sector : Grid().GetAroundSectors(home)) {
        if (!sectorToSidewalkPoints.contains(sector)) continue;
        const auto [entry, isNew] = sectorToPedestrianDestribution.try_emplace(sector, marker.Distribution);
        // Averages run in marker order: a third marker is averaged with the result of the first
        // two, not with their separate mixes.
        if (!isNew) entry->second = GamePrefabDistribution1::AverageDistribution({entry->second, marker.Distribution});
    }
}

// Keeps the markers up to the third smallest distance, ties included. Distances 1, 2, 2, 5 give a
// cut-off of 2 and keep three markers; 1, 2, 2, 2 keep all four. With fewer than three markers the
// cut-off is infinite and none is dropped.
GamePrefabDistribution1 GameTrafficControl::MixOfNearestMarkers(int sector) const {
    constexpr size_t kNearest = 3;
    std::vector<GamePrefabDistribution1::Distant> mixes;
    std::vector<float> distances;
    for (const Ref<GameCivilianWeightObj>& marker : civilianWeightObjects) {
        distances.push_back(Grid().DistanceInSectors(sector, Grid().GetSector(marker->Object().Position())));
        mixes.emplace_back(&marker->Distribution, distances.back());
    }
    std::ranges::sort(distances);
    const float cutOff = distances.size() >= kNearest ? distances[kNearest - 1] : kInfinity;
    std::erase_if(mixes, [&](const GamePrefabDistribution1::Distant& mix) { return mix.second > cutOff; });
    return GamePrefabDistribution1::AverageDistanceDistribution(mixes);
}

void GameTrafficControl::OnPhysicsStep() {
    if (awaked) slowUpdateProc.ProceedOnFixedUpdate();
}

void GameTrafficControl::SlowUpdate() {
    // `FreePedestrianSlot` subtracts without a check. Left at -2 with a cap of 4, the count would
    // let six pedestrians in.
    currentPedestrianCount = std::max(0, currentPedestrianCount);
    if (currentVehicleCount < MaxCountVehicles &&
        SpawnTraffic(sectorToRoadPoints, &GameTrafficControl::SpawnVehicleAtPoint))
        ++currentVehicleCount;
    if (currentPedestrianCount < MaxCountPedestrians &&
        SpawnTraffic(sectorToSidewalkPoints, &GameTrafficControl::SpawnPedestrtianAtPoint))
        ++currentPedestrianCount;
    UpdateTransformerSpawnRate();
}

// The saved cooldown comes back on the first update after the hero has left the area.
void GameTrafficControl::UpdateTransformerSpawnRate() {
    TransformerSpawnCooldown = GameFastSpawnArea::PlayerInArea() ? 1 : deffTransformerSpawnTime;
}

void GameTrafficControl::SetTransformersMaxCount(int value) {
    // Whole bursts only, by integer division: 7 becomes 6, and 2 becomes 0.
    TransformersMaxCountOnHighLevel = value / kTransformerBurst * kTransformerBurst;
}

/// Tries the points of the active sectors, from a random one on, until one attempt succeeds.
bool GameTrafficControl::SpawnTraffic(const Buckets& buckets, SpawnAtPoint attempt) {
    currentActiveSectors.clear();
    Grid().GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vec3 center = Grid().DynamicWorldCenter();
    // Both loops start at a random index and wrap round, so each entry gets at most one try per
    // pass. With five sectors and a start at 3 the order is 3, 4, 0, 1, 2. With no sectors the
    // loop, and so the modulo, is never reached.
    const int sectorCount = Count(currentActiveSectors), firstSector = passDice.Int(0, sectorCount);
    for (int i = 0; i < sectorCount; ++i) {
        const auto bucket = buckets.find(currentActiveSectors[(firstSector + i) % sectorCount]);
        if (bucket == buckets.end()) continue;
        const int pointCount = Count(bucket->second), firstPoint = passDice.Int(0, pointCount);
        for (int j = 0; j < pointCount; ++j) {
            GameRoadMapPoint1& point = *bucket->second[(firstPoint + j) % pointCount];
            // The distance is tested first, so no attempt is made within one sector size of the
            // grid's centre.
            if (Distance(point.Point, center) > Grid().DynamicSectorSize() && (this->*attempt)(point)) return true;
        }
    }
    return false;
}

// The stream is made on first use and then kept, so later spawns at a point carry on its sequence
// instead of repeating it. The kind keeps a road point and a sidewalk point at the same place
// apart. The returned reference outlives later insertions, as `unordered_map` does not move its
// elements.
Dice& GameTrafficControl::OwnDiceOf(const GameRoadMapPoint1& point, bool sidewalk) {
    const auto [entry, isNew] = pointDice.try_emplace(&point);
    if (isNew) entry->second = Random::Own(Random::PlaceIdentity(point.Point, sidewalk ? kSidewalkKind : kRoadKind));
    return entry->second;
}

LaneSegment GameTrafficControl::CalcTargetPoint(const Ref<GameRoadMap1>& map, const GameRoadMapPoint1* from,
                                                const GameRoadMapPoint1* to, int lane) const {
    const LaneSegment segment = map->Lane(*from, *to, lane, RoadLineSize, RoadLineSize + OffsetFromCrossRoadPoint);
    return {segment.start + kUp * LinePointUpShift, segment.end + kUp * LinePointUpShift};
}

LaneSegment GameTrafficControl::CalcTargetSidewalkPoint(const Ref<GameRoadMap1>& map, const GameRoadMapPoint1* from,
                                                        const GameRoadMapPoint1* to, int lane) const {
    return map->Lane(*from, *to, lane, SideWalkLineSize, SideWalkLineSize);
}

// `to` must have at least one link. If the pick leads back to `from`, the following link is taken:
// with links A, B, C and `from` at A, picks 0 and 1 both give B, and pick 2 gives C. With a single
// link the modulo returns to it, which is the turn at a dead end.
void GameTrafficControl::GetNextRoute(const Ref<GameRoadMap1>& map, GameRoadMapPoint1*& from, GameRoadMapPoint1*& to,
                                      int& lane) {
    const int linkCount = Count(to->links), pick = Random::Int(0, linkCount);
    GameRoadMapPoint1* next = &map->Item(to->links.at(pick).index);
    if (next == from) next = &map->Item(to->links[(pick + 1) % linkCount].index);
    from = std::exchange(to, next);
    // `from` is already the point just reached. On a plain stretch, with two links and no more
    // lanes ahead, the lane is kept but capped: lane 3 becomes 2 where only two go on.
    const bool drawsLane = to->LineCount > from->LineCount || linkCount != 2;
    lane = drawsLane ? Random::Int(1, to->LineCount + 1) : std::min(lane, to->LineCount);
}

GameRoadMapPoint1* GameTrafficControl::BestDestinationPoint(const Ref<GameRoadMap1>& map,
                                                            const GameRoadMapPoint1* point) {
    return &map->Item(Random::Pick(point->links).index);
}

// Asks the map and not the buckets, so it does not depend on `AwakeDeferred` having run.
GameRoadMapPoint1* GameTrafficControl::FindClosestRoadPointFullSearch(Vec3 position) const {
    return m_RoadMapCars ? m_RoadMapCars->Nearest(position) : nullptr;
}

GameRoadMapPoint1* GameTrafficControl::FindClosestPedestrianPointFullSearch(Vec3 position) const {
    return m_RoadMapPedestrian ? m_RoadMapPedestrian->Nearest(position) : nullptr;
}

GameRoadMapPoint1* GameTrafficControl::FindClosestPedestrianPoint(Vec3 position) const {
    const auto bucket = sectorToSidewalkPoints.find(Grid().GetSector(position));
    if (bucket == sectorToSidewalkPoints.end()) return nullptr;
    // Squared lengths order the points just as lengths do, without the root.
    const auto away = [&](const GameRoadMapPoint1* point) { return (point->Point - position).LengthSquared(); };
    return *std::ranges::min_element(bucket->second, {}, away);
}

void GameTrafficControl::TakePedestrianSlot(const Ref<GameBaseNPCCore>& npc) {
    ++currentPedestrianCount;
    if (npc) ListNpc(npc);
}

void GameTrafficControl::ListNpc(const Ref<GameBaseNPCCore>& npc) {
    spawnedNpcs.push_back(npc);
    // Takes the pedestrian off the list before it returns to the pool, but does not touch the
    // count.
    Pool().AddBeforeReturnEvent(
        npc, {this, [self = Self(this), npc](Ref<SceneObject>) { RemoveFirst(self->spawnedNpcs, npc); }});
}

void GameTrafficControl::TrafficVehicleOutOfRange(const Ref<GameHeroDrivableVehicle>& vehicle) const {
    vehicle->CheckInertiaTensor();
    Pool().ReturnToPool(vehicle);
}

// Both loops walk copies, because a return to the pool runs callbacks like the one in `ListNpc`,
// which erase from the live list.
void GameTrafficControl::CalmDownCops() const {
    for (const Ref<GameBaseNPCCore>& npc : std::vector(spawnedNpcs))
        if (npc->StatusNpc->Faction == GameHeroFaction::Police) npc->ChangeController(npc->QuietControllerType);
    for (const Ref<GameHeroDrivableVehicle>& vehicle : std::vector(spawnedVehicle))
        if (vehicle->Object().GetBelow<GameAutopilot>() && !vehicle->CarriesHero()) Pool().ReturnToPool(vehicle);
}

void GameTrafficControl::ProblemFixer() const {
    for (const Ref<GameNode1>& node : Object().GetAllBelow<GameNode1>())
        for (const Ref<GameNode1>& target : node->Links) node->NodeLinks.push_back({target});
}

void GameTrafficControl::OnGizmos(bool) {
    if (DebugShowLines && m_RoadMapCars)
        DrawLanes(*m_RoadMapCars, [this](auto... link) { return CalcTargetPoint(m_RoadMapCars, link...); });
    if (DebugShowLines_Human && m_RoadMapPedestrian)
        DrawLanes(*m_RoadMapPedestrian,
                  [this](auto... link) { return CalcTargetSidewalkPoint(m_RoadMapPedestrian, link...); });
}

}  // namespace Veltrane::inline GameTraffic
