#pragma once

#include "engine/ui/text_label.h"
#include "game/vehicles/traffic/road_map.h"

// Aids for laying out the road network. `TrafficNodeClick`, which links two nodes, is beside the nodes themselves.
namespace Veltrane {

/// The label of one point of a road map.
class RoadMapPointDefind : public Component {
public:
    Ref<TextLabel> txtIndex;
    Ref<TextLabel> txtLinkID;  ///< Where its first three links lead: "12-40".
    GameRoadMapPoint1 roadMapPoint;

    void Init(const GameRoadMapPoint1& point, int index);
};

/// Labels every point of a road map, with its own children.
class RoadMapDefind : public Component {
public:
    Ref<GameRoadMap1> roadMap;
    Ref<RoadMapPointDefind> roadMapPointDefindPrefab;

    void Defind();
    void RemoveAll();
};

/// What a tool that places traffic nodes by hand remembers: its settings, and the nodes of this pass.
class TrafficPointClick : public Component {
public:
    static constexpr const char *kVehicleParent = "VehicleNodes", *kPedestrianParent = "PedestrianNodes";

    Ref<SceneObject> CarsNode, PedestrainNode;  ///< Where each network goes on from.
    std::vector<Ref<SceneObject>> tmpArray;

    std::vector<Ref<SceneObject>> pedestrianList;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;
    bool ConnectNextNode = true;
    bool CarTrafficSelected = false, PedestrianTrafficSelected = false, PedestrianNodeNetSelected = false,
         DrawCursorSelected = false;
    bool selectCarTrafficCurrState = false, selectPedestrainTrafficCurrState = false,
         selectPedestrianNodeNetCurrState = false;
    std::string DeleteLastPoint, ClearLastPoint;

    static inline RunStatic<bool> SelectCarTraffic, SelectPedestrianTraffic, SelectPedestrianNodeNet, DrawCursor;
    static inline RunStatic<Vec3> CursorPosition;
    static inline RunStatic<int> netLenth{5};
    static inline RunStatic<float> distanceBetweenNodes{10};
    static inline RunStatic<bool> connectNextNode{true};

    /// Empty, with a line in the log, if the scene has none.
    static Ref<TrafficPointClick> Instance();

    /// Destroys the last node placed.
    void CtrlZ();
    void ClearLastLinks();

private:
    static inline RunStatic<Ref<TrafficPointClick>> instance;
};

}  // namespace Veltrane
