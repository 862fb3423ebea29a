#pragma once

#include "game/core/wiring/list_asset.h"
#include "game/vehicles/fwd.h"

namespace Engine {
class UiSlider;
}

namespace Veltrane::inline GameTraffic {

/// A weighted mix of templates.
struct GamePrefabDistribution1 {
    struct Chance {
        Ref<SceneObject> Prefab;
        float Percent = 0;
    };
    /// A mix, and how far away it holds.
    using Distant = std::pair<const GamePrefabDistribution1*, float>;

    std::vector<Chance> Chances;

    Ref<SceneObject> GetRandomPrefab() const;
    /// The template that a draw between 0 and the total weight lands on.
    Ref<SceneObject> PrefabAt(float draw) const;
    /// Makes the weights percentages, to two decimals.
    GamePrefabDistribution1& Normalize();
    std::string GetStatusForLog() const;

    static GamePrefabDistribution1 AverageDistribution(const std::vector<GamePrefabDistribution1>& mixes);
    /// The nearer a mix, the more it counts.
    static GamePrefabDistribution1 AverageDistanceDistribution(const std::vector<Distant>& mixes);
};

/// Who sits at the wheel of which vehicle.
class GameVehicleDriversInWeight : public Component {
public:
    struct VehicleDistribution {
        Ref<GameHeroDrivableVehicle> Vehicle;
        GamePrefabDistribution1 Distribution;
    };

    Ref<GameHeroDummyDriver> DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;

    Ref<GameHeroDummyDriver> GetVehicleDriver(const Ref<GameHeroDrivableVehicle>& vehicleTemplate) const;
};

class GameCarList : public BaseListScriptable<Ref<GameHeroDrivableVehicle>> {
public:
    Ref<GameHeroDrivableVehicle> GetRandomVehicle() const { return Random::Pick(m_Details); }
};

/// Vehicles, and the template of what drives them: a lane driver or an autopilot.
class GameSpawnVehicleList : public Asset {
public:
    Ref<Component> m_AutoPilotPrefab;
    Ref<GameCarList> m_VehicleList;
};

struct GameCopsSpawnerLists {
    std::vector<Ref<GameSpawnVehicleList>> m_Details;  ///< From one star upward.

    Ref<GameSpawnVehicleList> GetListByStar(int starCount) const;
};

/// Marks the mix of pedestrians around it.
class GameCivilianWeightObj : public Component {
public:
    GamePrefabDistribution1 Distribution;
    bool IsDebug = false;  ///< Not read.
};

/// On the slider that sets how many vehicles and pedestrians there may be.
class GameTrafficSlider : public Component {
public:
    static inline RunStatic<Ref<UiSlider>> DensitySlider;

    /// Shows the stored count, if there is a slider.
    static void UpdteValue();
    void ChangeDensity(float density);

private:
    void OnCreate() override;
    void OnStart() override { UpdteValue(); }
};

}  // namespace Veltrane::inline GameTraffic

namespace Veltrane {

/// On a trigger: while the hero is inside, robot cars come one after another.
class GameFastSpawnArea : public Component {
public:
    static constexpr float dt = 1;  ///< Seconds for which he still counts as inside.

    bool DebugLog = false;

    static bool PlayerInArea();

private:
    void OnTriggerStay(Collider& other) override;

    static inline RunStatic<float> lastTimeTriggerStay;
};

}  // namespace Veltrane
