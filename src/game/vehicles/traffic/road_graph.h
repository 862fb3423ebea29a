#pragma once

#include "game/vehicles/traffic/road_map.h"

// The road network as it is authored, and the tools that mend it and bake it into maps.

namespace Veltrane::inline GameTraffic {

struct GameNodeLink3 {
    Ref<GameNode1> Link;
    float SpacerLineWidth = 0;
};

class GameNode1 : public Component {
public:
    int LineCount = 1;
    float SpeedLimit = kInfinity;       ///< km/h
    float DebugSize = 10;               ///< Not read.
    Color DebugColor{1, 1, 0, 0.5f};    ///< Not read.
    std::vector<Ref<GameNode1>> Links;  ///< An older form, which `GameTrafficControl::ProblemFixer` converts.
    std::vector<GameNodeLink3> NodeLinks;

    std::vector<Ref<GameNode1>> GetLinkedNodesList() const;
    /// Of the first link to it; 0 when there is none.
    float GetSpaceLineWidthToNode(const Ref<GameNode1>& node) const;
};

namespace GameNodeHelper2 {
/// The last link to `node`, or null.
GameNodeLink3* FindLink(std::vector<GameNodeLink3>& links, const Ref<GameNode1>& node);
// Editor buttons that were never given a use; they do nothing.
inline void CloneNode() {}
inline void LinkNodes() {}
inline void UnlinkNodes() {}
}  // namespace GameNodeHelper2

class GameRoadMapPreprocessor : public Component {
public:
    Ref<GameRoadMap1> m_RoadMapCars, m_RoadMapPedestrians;
    std::string serializedMap;  ///< Not read.

    void Rebuild() {}  ///< An editor button that does nothing.

    /// Drops links that lead nowhere or to their own node, and makes the others two-way.
    static void CureNodes(const std::vector<Ref<GameNode1>>& nodes);
    /// Splits long links, and leaves out nodes that have none. It fails on nodes that need the cure.
    static std::vector<GameRoadMapPoint1> PrebuildRoadPoints(const std::vector<Ref<GameNode1>>& nodes);
};

}  // namespace Veltrane::inline GameTraffic

namespace Veltrane {

/// A tool for linking two nodes by hand.
class TrafficNodeClick : public Component {
public:
    Ref<GameNode1> sourceNode, linkedNode;
    bool sourceNodeIsSet = false, linkedNodeIsSet = false;
    GameNodeLink3 newLink;
    bool isWork = false;  ///< This and the three captions are for the tool that chooses the nodes.
    std::string linkNodes, clearNodes, deleteLink;

    void CreateLink();
    void ClearSources();
    /// The source's last.
    void DeleteLink() const;
};

}  // namespace Veltrane
