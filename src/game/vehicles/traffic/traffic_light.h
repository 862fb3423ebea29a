#pragma once

#include "game/vehicles/fwd.h"

namespace Veltrane::inline GameTraffic {

/// Goes red, yellow, green and back in step with the game clock, by switching each phase's objects. Traffic stops for
/// it only because those objects include stop boxes.
class GameTrafficLight : public Component {
public:
    enum class TrafficLightColor : int { None = -1, Red, Yellow, Green };

    struct LightObjects {
        TrafficLightColor TrafficLight = TrafficLightColor::Red;
        float ActiveTime = 0;  ///< Creation halves the first and the last, for each is shown twice in a row.
        std::vector<Ref<SceneObject>> Objects;
    };

    /// Where in its cycle a light is.
    struct Signal {
        TrafficLightColor color;
        float remaining;
        bool redPhase;
    };

    static inline RunStatic<bool> IsDebug;
    static constexpr const char* TrafficObstaclesLayerName = "TrafficPseudoObstacles";

    bool RedFirst = false;                      ///< The opposite of that of the crossing road's lights.
    std::vector<LightObjects> LightAndObjects;  ///< Red, yellow and green, in this order.

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }
    void ActivateLight(TrafficLightColor color);
    /// Returns the length of that phase; 0 if there is none.
    float SetLightObjectsStatus(TrafficLightColor color, bool on) const;
    Signal CalculateCurrentColor(float phaseTime, bool evenHalfCycle) const;
    void NextSignal();
    int CalculateNextLightIndex() const { return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnGizmos(bool selected) override;

    const LightObjects* PhaseOf(TrafficLightColor color) const;

    TrafficLightColor currentTrafficLight = TrafficLightColor::Red;
    float lastSignalChangeTime = 0, currentSignalLength = 0;
    bool redPhase = false;  ///< It is on its way from red to green.
    float cycleTime = 0;    ///< Of one such way.
};

/// A tool that puts configured lights in the place of placeholders.
class GameTrafficLightsGenerator : public Component {
public:
    static constexpr const char* TrafficLightsGameObjectName = "Traffic Lights";

    Ref<SceneObject> VehicleNodesContainer;
    std::string WorkpieceName;
    Ref<SceneObject> ConfigurateWorkpiecePrefab;                ///< A light with a child called `WorkpieceName`.
    Ref<SceneObject> FourthTrafficLights, TripleTrafficLights;  ///< Not read.

    void GenerateTrafficLightsPacks();
    /// Finds the container and empties it, or makes it.
    void InitTrafficLightsContainer();
    void GenerateTrafficLightsOnWorkpiece();
    void SpawnTrafficLightsPacks() {}  ///< Does nothing.
    /// `RedFirst` alternates from light to light, starting with false.
    void SpawnTrafficLightsWorkpieces() const;
    /// Drops missing objects from the phases of every light.
    static void ClearTrafficLightsLinks();

private:
    Ref<SceneObject> trafficLightsContainer;
};

}  // namespace Veltrane::inline GameTraffic
