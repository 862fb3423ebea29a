#pragma once

#include "game/combat/fwd.h"
#include "game/core/fwd.h"
#include "game/core/timing/timers.h"
#include "game/quests/fwd.h"
#include "game/vehicles/traffic/road_map.h"
#include "game/vehicles/traffic/spawn_tables.h"

namespace Veltrane::inline GameTraffic {

/// Fills the active sectors with traffic: twice a second at most one vehicle and one pedestrian, out of sight of the
/// camera. What it spawns leaves through the pool, whose callbacks keep the counts here right.
class GameTrafficControl : public Component {
public:
    static constexpr int kOrder = -200;
    static constexpr float LinePointUpShift = 0.5f;
    static constexpr float NodesMaxDistance = 50;

    Ref<Veltrane::FlyIntro> FlyIntro;  ///< Traffic starts ten seconds after it.
    Vec3 humanPointOffset;
    LayerMask CollisionDetectionLayes = 0;  ///< What must not be where something spawns.
    float RoadLineSize = 3, OffsetFromCrossRoadPoint = 0, SideWalkLineSize = 0.3f;
    Ref<GameRoadMap1> m_RoadMapCars, m_RoadMapPedestrian;
    Ref<GameSpawnVehicleList> m_CitizenSpawnVehicles;
    GameCopsSpawnerLists m_CopsSpawnList;  ///< At least four.
    Ref<GameHeroTransformerAutopilot> TransformerAutopilotPrefab;
    std::vector<Ref<GameHeroDrivableVehicle>> TransformerVehiclesPrefab;
    Ref<GameVehicleDriversInWeight> VehicleDriversWeight;
    Ref<SceneObject> CiviliansWeightPoints;
    int MaxCountVehicles = 0, MaxCountPedestrians = 0;  ///< Both 4 from its creation.
    float CopsSpawnCooldown = 1;
    int CopsPerStar = 1;
    float TransformerSpawnCooldown = 0;  ///< Between bursts of three robot cars. Below 1 there are none.
    int TransformersMaxCountOnHighLevel = 3;
    bool DebugShowLines = false, DebugShowLines_Human = false;

    struct Counts {
        int vehicles = 0;  ///< Of every kind.
        int cops = 0, transformers = 0, pedestrians = 0;
    };

    /// Fails when the scene has none; `Existing` is then empty.
    static Ref<GameTrafficControl> Instance();
    static Ref<GameTrafficControl> Existing();

    bool Awaked() const { return awaked; }
    void SetAwaked(bool value) { awaked = value; }
    Counts Live() const {
        return {currentVehicleCount, currentCopsVehicleCount, currentTransformersCount, currentPedestrianCount};
    }
    const std::vector<Ref<GameHeroDrivableVehicle>>& SpawnedVehicles() const { return spawnedVehicle; }
    const std::vector<int>& ActiveSectors() const { return currentActiveSectors; }
    std::span<GameRoadMapPoint1* const> RoadPointsOf(int sector) const {
        const auto points = sectorToRoadPoints.find(sector);
        return points == sectorToRoadPoints.end() ? std::span<GameRoadMapPoint1* const>() : points->second;
    }

    // Lanes and routes. Lanes count from 1.

    LaneSegment CalcTargetPoint(const Ref<GameRoadMap1>& map, const GameRoadMapPoint1* from,
                                const GameRoadMapPoint1* to, int lane) const;
    LaneSegment CalcTargetSidewalkPoint(const Ref<GameRoadMap1>& map, const GameRoadMapPoint1* from,
                                        const GameRoadMapPoint1* to, int lane) const;
    /// Goes on by one link, turning back only at a dead end.
    static void GetNextRoute(const Ref<GameRoadMap1>& map, GameRoadMapPoint1*& from, GameRoadMapPoint1*& to, int& lane);
    /// Any of the point's neighbours.
    static GameRoadMapPoint1* BestDestinationPoint(const Ref<GameRoadMap1>& map, const GameRoadMapPoint1* point);
    /// These three may give null. The last looks only in the position's own sector.
    GameRoadMapPoint1* FindClosestRoadPointFullSearch(Vec3 position) const;
    GameRoadMapPoint1* FindClosestPedestrianPointFullSearch(Vec3 position) const;
    GameRoadMapPoint1* FindClosestPedestrianPoint(Vec3 position) const;

    // The counts.

    /// For a pedestrian from elsewhere, whose bringer frees the slot again.
    void TakePedestrianSlot(const Ref<GameBaseNPCCore>& npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot() { --currentTransformersCount; }
    void ChangeTrafficDensity(float value) { MaxCountVehicles = MaxCountPedestrians = static_cast<int>(value); }
    static int TransformersMaxCount() { return kTransformerBurst; }
    void SetTransformersMaxCount(int value);
    void ResetTransformersSpawnTime() { lastTransformerSpawnTime = Clock::Now(); }
    void UpdateTransformerSpawnRate();

    void TrafficVehicleOutOfRange(const Ref<GameHeroDrivableVehicle>& vehicle) const;
    /// Calms the police on foot and takes away every vehicle with an autopilot, but for the hero's.
    void CalmDownCops() const;
    /// Converts the older links of the nodes below it.
    void ProblemFixer() const;

private:
    static constexpr int kTransformerBurst = 3;

    using Buckets = OrderedMap<int, std::vector<GameRoadMapPoint1*>>;
    using SpawnAtPoint = bool (GameTrafficControl::*)(GameRoadMapPoint1& point);

    /// What a vehicle attempt has settled on.
    struct VehicleChoice {
        Ref<GameHeroDrivableVehicle> vehicle;
        Ref<Component> driver;
        bool police = false, burst = false;
    };
    /// A free place on a lane.
    struct Start {
        GameRoadMapPoint1 *from, *to;
        int lane;
        LaneSegment segment;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnGizmos(bool selected) override;

    // traffic_control.cpp
    void AwakeDeferred();
    static void AddPoints(GameRoadMap1& map, Buckets& buckets);
    void InitDistribution();
    void SpreadMix(const GameCivilianWeightObj& marker);
    GamePrefabDistribution1 MixOfNearestMarkers(int sector) const;
    void SlowUpdate();
    bool SpawnTraffic(const Buckets& buckets, SpawnAtPoint attempt);

    // traffic_spawning.cpp
    bool CheckCopsSpawn();
    VehicleChoice ChooseVehicle();
    std::optional<Start> FindFreeLane(GameRoadMapPoint1& from, GameRoadMapPoint1& to, bool sidewalk,
                                      float radius) const;
    bool SpawnVehicleAtPoint(GameRoadMapPoint1& point);
    void SpawnVehicle(const VehicleChoice& choice, const Start& start);
    void EnrolDriver(SceneObject& driver, GameHeroDrivableVehicle& vehicle);
    void SeatDriver(GameHeroDrivableVehicle& vehicle, const Ref<GameHeroDrivableVehicle>& vehicleTemplate) const;
    void HandOver(SceneObject& driver, GameHeroDrivableVehicle& vehicle, const VehicleChoice& choice,
                  const Start& start);
    bool SpawnPedestrtianAtPoint(GameRoadMapPoint1& point);
    void ListNpc(const Ref<GameBaseNPCCore>& npc);
    /// The point's own stream of the run's dice, from its place: what is drawn for a spawn there comes from it.
    Dice& OwnDiceOf(const GameRoadMapPoint1& point, bool sidewalk);

    bool awaked = false;
    int currentVehicleCount = 0;  ///< Of every kind.
    int currentCopsVehicleCount = 0, currentTransformersCount = 0, currentPedestrianCount = 0;
    int maxCopsVehicle = 0, currStarsCount = 0;
    float lastCopsSpawnTime = 0, lastTransformerSpawnTime = 0, deffTransformerSpawnTime = 0;
    GameSlowUpdateCore slowUpdateProc{{this, &GameTrafficControl::SlowUpdate}, 0.5f};
    Buckets sectorToRoadPoints, sectorToSidewalkPoints;
    std::map<int, GamePrefabDistribution1> sectorToPedestrianDestribution;
    std::vector<Ref<GameCivilianWeightObj>> civilianWeightObjects;
    std::vector<int> currentActiveSectors;
    std::vector<Ref<GameBaseNPCCore>> spawnedNpcs;
    std::vector<Ref<GameHeroDrivableVehicle>> spawnedVehicle;
    Dice passDice;  ///< Where each pass begins.
    std::unordered_map<const GameRoadMapPoint1*, Dice> pointDice;
};

}  // namespace Veltrane::inline GameTraffic
