/*
 * Bakes hand-placed road nodes into a flat list of points that refer to each other by index, and
 * mends or edits the nodes before that. The bake first walks from node to node, making a point for
 * each that has links, and then fills the long links between those points with evenly spaced new
 * ones. It relies on links that run both ways between different nodes, so CureNodes belongs before
 * it. The click tool adds and removes links on one side only and leaves the way back to the cure.
 */
#include "game/vehicles/traffic/road_graph.h"

#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane {
namespace {

/// One bake. Points keep the order in which they are made.
class RoadBake {
public:
    explicit RoadBake(const std::vector<Ref<GameNode1>>& nodes) {
        for (const Ref<GameNode1>& node : nodes) NodeBypass(node);
        // Fixed before any split: the points that splitting appends are already close enough
        // together and need no pass of their own.
        const int fromNodes = Count(points);
        for (int point = 0; point < fromNodes; ++point) RoadPointDistanceBypass(point);
    }

    std::vector<GameRoadMapPoint1> points;

private:
    void NodeBypass(const Ref<GameNode1>& node) {
        if (nodeToPoints.contains(node) || node->NodeLinks.empty()) return;
        // The index is entered before the links are followed, so a ring of roads that leads back
        // here finds it and the recursion ends.
        const int index = nodeToPoints[node] = Count(points);
        // A node without a limit holds infinity, which becomes the finite kNoSpeedLimit.
        points.push_back({node->Object().Position(), {}, node->LineCount, std::min(node->SpeedLimit, kNoSpeedLimit)});
        for (const Ref<GameNode1>& target : node->GetLinkedNodesList()) {
            NodeBypass(target);
            // After the recursion a target lacks a point only if it has no links itself, which
            // means that the link runs one way.
            if (target == node || !nodeToPoints.contains(target))
                Fail(Format("The road node \"{}\" needs curing", node->Object().Name()));
            // The point is looked up again by index, because the recursion may have grown the
            // vector and moved it.
            points[index].links.push_back({nodeToPoints.at(target), node->GetSpaceLineWidthToNode(target)});
        }
    }

    /// Links to earlier points have been split from there, and links to new points are short.
    void RoadPointDistanceBypass(int from) {
        for (size_t link = 0; link < points[from].links.size(); ++link) {
            const int to = points[from].links[link].index;
            if (to > from && Distance(points[from].Point, points[to].Point) > GameTrafficControl::NodesMaxDistance)
                Split(from, link, to);
        }
    }

    void Split(int from, size_t link, int to) {
        const Vec3 start = points[from].Point, run = points[to].Point - start;
        // One stride more than there are new points keeps each stride below the maximum: a link
        // 2.5 times as long as that gets 2 points and 3 strides of about 0.83 of it.
        const int added = static_cast<int>(run.Length() / GameTrafficControl::NodesMaxDistance);
        // Both directions are read before either is rewired, and all the new links share their
        // mean.
        const float spacer = (LinkBetween(from, to).SpacerLineWidth + LinkBetween(to, from).SpacerLineWidth) / 2;
        const int first = Count(points), last = first + added - 1;
        const Vec3 stride = run.Normalized() * (run.Length() / static_cast<float>(added + 1));
        // Splitting 0 to 1 with new points 5 and 6 gives the chain 0, 5, 6, 1: point 5 links to 0
        // and 6, and point 6 to 5 and 1.
        for (int index = first; index <= last; ++index) {
            points.push_back({start + stride * static_cast<float>(index - first + 1),
                              {{index == first ? from : index - 1, spacer}, {index == last ? to : index + 1, spacer}},
                              points[from].LineCount});
        }
        points[from].links[link] = {first, spacer};
        // The far end still names `from` at this moment, which is how its link is found.
        LinkBetween(to, from) = {last, spacer};
    }

    GameRoadMapLink1& LinkBetween(int from, int to) {
        const auto link = std::ranges::find(points[from].links, to, &GameRoadMapLink1::index);
        if (link == points[from].links.end()) Fail("A long road link runs one way only");
        return *link;
    }

    std::unordered_map<Ref<GameNode1>, int> nodeToPoints;
};

}  // namespace

std::vector<Ref<GameNode1>> GameNode1::GetLinkedNodesList() const {
    std::vector<Ref<GameNode1>> targets;
    for (const GameNodeLink3& link : NodeLinks) targets.push_back(link.Link);
    return targets;
}

float GameNode1::GetSpaceLineWidthToNode(const Ref<GameNode1>& node) const {
    for (const GameNodeLink3& link : NodeLinks)
        if (link.Link == node) return link.SpacerLineWidth;
    return 0;
}

// The result points into `links`, so it is good only until that list changes.
GameNodeLink3* GameNodeHelper2::FindLink(std::vector<GameNodeLink3>& links, const Ref<GameNode1>& node) {
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        if (link->Link == node) return &*link;
    return nullptr;
}

// A way back that exists keeps its own spacer; a missing one is added with the spacer of the link
// that it answers. A second run changes nothing more.
void GameRoadMapPreprocessor::CureNodes(const std::vector<Ref<GameNode1>>& nodes) {
    for (const Ref<GameNode1>& node : nodes) {
        std::erase_if(node->NodeLinks, [&](const GameNodeLink3& link) { return !link.Link || link.Link == node; });
        for (const GameNodeLink3& link : node->NodeLinks) {
            // Links to the node itself are gone by now, so this grows another node's list and not
            // the one being walked.
            if (!GameNodeHelper2::FindLink(link.Link->NodeLinks, node))
                link.Link->NodeLinks.push_back({node, link.SpacerLineWidth});
        }
    }
}

std::vector<GameRoadMapPoint1> GameRoadMapPreprocessor::PrebuildRoadPoints(const std::vector<Ref<GameNode1>>& nodes) {
    return RoadBake(nodes).points;
}

// The spacer is whatever newLink holds beforehand. With either node unset nothing happens and the
// choice is kept; after a success all is cleared, but only once the names are logged.
void TrafficNodeClick::CreateLink() {
    if (!sourceNodeIsSet || !linkedNodeIsSet) return;
    newLink.Link = linkedNode;
    sourceNode->NodeLinks.push_back(newLink);
    Log::Info("New link added in: {} to: {}", sourceNode->Object().Name(), linkedNode->Object().Name());
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNode = linkedNode = nullptr;
    sourceNodeIsSet = linkedNodeIsSet = false;
    newLink = {};
}

// Takes away the source's side only. If the other node still links back, a later cure makes the
// pair two-way again.
void TrafficNodeClick::DeleteLink() const {
    if (!sourceNodeIsSet) return;
    if (sourceNode->NodeLinks.empty()) return Log::Info("{} don't have links.", sourceNode->Object().Name());
    sourceNode->NodeLinks.pop_back();
    Log::Info("Last link in: {}was been deleted.", sourceNode->Object().Name());
}

}  // namespace Veltrane
