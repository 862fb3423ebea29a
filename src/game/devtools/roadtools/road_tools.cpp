/*
 * Shows a road map as labelled objects in the scene, and undoes the placing of traffic nodes.
 * RoadMapDefind rebuilds its children from the map, one per point, while TrafficPointClick treats
 * tmpArray as a stack whose last entry is the newest node.
 */
#include "game/devtools/roadtools/road_tools.h"

#include "game/vehicles/traffic/road_graph.h"

namespace Veltrane {
namespace {

constexpr int kMostLinksShown = 3;

}  // namespace

void RoadMapPointDefind::Init(const GameRoadMapPoint1& point, int index) {
    Object().SetPosition(point.Point);
    roadMapPoint = point;
    txtIndex->text = std::to_string(index);
    std::vector<std::string> targets;
    // Links to 4, 7, 9 and 12 are shown as 4-7-9; a point without links gets an empty label.
    for (int i = 0; i < std::min(Count(point.links), kMostLinksShown); ++i)
        targets.push_back(std::to_string(point.links[i].index));
    txtLinkID->text = Join(targets, "-");
}

void RoadMapDefind::Defind() {
    RemoveAll();
    for (int i = 0; i < roadMap->Count(); ++i) {
        roadMapPointDefindPrefab->Object().Clone(Object()).Get<RoadMapPointDefind>()->Init(roadMap->Item(i), i);
    }
}

void RoadMapDefind::RemoveAll() {
    // Children go at once and the later ones would move down, so counting from the end keeps the
    // remaining indices valid.
    for (int i = Object().ChildCount() - 1; i >= 0; --i) Object().Child(i).DestroyNow();
}

Ref<TrafficPointClick> TrafficPointClick::Instance() {
    if (!*instance) *instance = Scenes::FindFirst<TrafficPointClick>();
    if (!*instance) Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return *instance;
}

void TrafficPointClick::CtrlZ() {
    if (tmpArray.empty()) return;
    if (tmpArray.back()) tmpArray.back()->DestroyNow();
    tmpArray.pop_back();
    if (tmpArray.empty()) return;
    // The node now on top becomes the current one of its own network, told by its parent's name;
    // the other network's node is left alone.
    const std::string& network = tmpArray.back()->Parent()->Name();
    if (network == kVehicleParent) CarsNode = tmpArray.back();
    if (network == kPedestrianParent) PedestrainNode = tmpArray.back();
}

void TrafficPointClick::ClearLastLinks() {
    if (!tmpArray.empty()) tmpArray.back()->Get<GameNode1>()->NodeLinks.clear();
}

}  // namespace Veltrane
