/*
 * Builds small road networks out of nodes, bakes them into maps and checks the points, lanes and
 * routes that come out, then runs traffic lights against simulated time. Road tests that need a
 * map make nodes with `Node` and then call `Baked`, which cures the links before it bakes them.
 * Light tests compare strings with one letter a second, so that a whole cycle can be read at once.
 */
#include "game/vehicles/traffic/road_graph.h"
#include "game/vehicles/traffic/traffic_control.h"
#include "game/vehicles/traffic/traffic_light.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

class RoadTest : public EngineTest {
protected:
    // Links lead only to nodes made earlier, given by index; `at` throws for any other. Names
    // follow the count, from Node0 on, and the log checks rely on them.
    GameNode1& Node(Vec3 position, std::vector<int> linksTo = {}, float spacer = 0) {
        SceneObject& object = SceneObject::Create(Format("Node{}", nodes.size()));
        object.SetPosition(position);
        auto& node = object.Add<GameNode1>();
        for (const int index : linksTo) node.NodeLinks.push_back({nodes.at(index), spacer});
        nodes.emplace_back(node);
        return node;
    }

    GameRoadMap1& Baked() {
        // Has to come first: baking throws on links such as those that the cure mends.
        GameRoadMapPreprocessor::CureNodes(nodes);
        auto& map = Library::MakeAsset<GameRoadMap1>();
        map.m_Details = GameRoadMapPreprocessor::PrebuildRoadPoints(nodes);
        return map;
    }

    std::vector<Ref<GameNode1>> nodes;
};

TEST_F(RoadTest, TheCureMakesLinksTwoWayAndDropsThoseThatLeadNowhere) {
    GameNode1& first = Node({});
    GameNode1& second = Node({0, 0, 30}, {0}, 2);
    // A link to itself and one to nothing, beside a good one that has no way back. After the cure
    // the first node has the return link, with the same width of 2, while the two bad links and
    // the unlinked third node are not in the map.
    second.NodeLinks.push_back({second});
    second.NodeLinks.push_back({});
    Node({99, 0, 99});
    EXPECT_THROW(GameRoadMapPreprocessor::PrebuildRoadPoints(nodes), Failure);

    const GameRoadMap1& map = Baked();
    EXPECT_EQ(first.GetSpaceLineWidthToNode(second), 2);
    ASSERT_EQ(map.Count(), 2);
    ASSERT_EQ(map.Item(1).links.size(), 1u);
    EXPECT_EQ(map.Item(1).links[0].index, 0);
    EXPECT_EQ(map.Item(0).SpeedLimit, kNoSpeedLimit);
}

TEST_F(RoadTest, LongLinksAreSplitIntoAnEvenChain) {
    // The counts agree with length / 40 rounded, halves up: 60 gives 1.5 and so 2 pieces of 30,
    // and 100 gives 2.5 and so 3 of 33.3. Both ends are points too, hence one point more than
    // pieces.
    for (const auto& [length, pieces] : {std::pair(50.f, 1), {60.f, 2}, {100.f, 3}, {120.f, 3}}) {
        nodes.clear();
        Node({}).LineCount = 2;
        Node({0, 0, length}, {0}, 1).SpeedLimit = 30;
        GameRoadMap1& map = Baked();
        ASSERT_EQ(map.Count(), pieces + 1) << length;

        GameRoadMapPoint1 *from = &map.Item(0), *to = GameTrafficControl::BestDestinationPoint(map, from);
        int lane = 1;
        for (int piece = 1; piece < pieces; ++piece) {
            EXPECT_NEAR(Distance(from->Point, to->Point), length / static_cast<float>(pieces), 1e-3f);
            EXPECT_EQ(to->LineCount, 2);
            EXPECT_EQ(to->SpeedLimit, kNoSpeedLimit);
            // Moves `from`, `to` and `lane` on in place, so the loop walks the chain. The two
            // nodes keep the indices 0 and 1, and the points between them come after.
            GameTrafficControl::GetNextRoute(map, from, to, lane);
        }
        EXPECT_EQ(to, &map.Item(1));
        GameTrafficControl::GetNextRoute(map, from, to, lane);
        EXPECT_LT(to->Point.z, length) << "A dead end turns back.";
    }
}

TEST_F(RoadTest, LanesKeepRightMeetAtBendsAndStopShortOfCrossings) {
    Node({0, 0, -40});
    Node({}, {0}, 0.5f);
    Node({40, 0, 0}, {1}, 0.5f);
    Node({40, 0, 40}, {2});
    Node({40, 0, -40}, {2});
    const GameRoadMap1& map = Baked();
    const LaneSegment north = map.Lane(map.Item(0), map.Item(1), 1, 3, 7),
                      east = map.Lane(map.Item(1), map.Item(2), 1, 3, 7);
    // The first lane's middle lies 0.5 + 3 / 2 = 2 to the right of the line between the nodes, and
    // the second lane's lies 3 further, at 5.
    EXPECT_TRUE(Near(north.start, {2, 0, -40}));
    // At a bend both roads' lanes share a point on the bisector, 0.35 + 1.5 = 1.85 from the node
    // on each axis, so a car passes over without a jump. The node with three links is a crossing,
    // where the lane ends 7 short: 40 - 7 = 33.
    const float onBisector = (0.5f + 1.5f * std::sqrt(2.f)) / std::sqrt(2.f);
    EXPECT_TRUE(Near(north.end, {onBisector, 0, -onBisector}));
    EXPECT_TRUE(Near(east.start, north.end));
    EXPECT_TRUE(Near(east.end, {33, 0, -2}));
    EXPECT_TRUE(Near(map.Lane(map.Item(0), map.Item(1), 2, 3, 7).start, {5, 0, -40}));
}

TEST_F(RoadTest, NodesCanBeLinkedAndUnlinkedByHand) {
    auto& tool = Spawn<TrafficNodeClick>();
    GameNode1& source = Node({});
    tool.sourceNode = source;
    tool.linkedNode = Node({});
    tool.sourceNodeIsSet = true;
    // Only the source is marked as set, so no link may be made yet.
    tool.CreateLink();
    EXPECT_TRUE(source.NodeLinks.empty());
    tool.linkedNodeIsSet = true;
    tool.CreateLink();
    EXPECT_TRUE(Logged("New link added in: Node0 to: Node1"));
    EXPECT_TRUE(GameNodeHelper2::FindLink(source.NodeLinks, nodes[1]));

    tool.sourceNode = source;
    tool.sourceNodeIsSet = true;
    tool.DeleteLink();
    // The first call has taken the only link, so this one finds none and just logs that.
    tool.DeleteLink();
    EXPECT_TRUE(Logged("Last link in: Node0was been deleted.") && Logged("Node0 don't have links."));
}

TEST_F(RoadTest, MixesAreNormalisedDrawnAndAveragedByDistance) {
    SceneObject &a = Library::MakeTemplate("A"), &b = Library::MakeTemplate("B");
    GamePrefabDistribution1 mix{{{a, 1}, {b, 2}}};
    EXPECT_EQ(mix.Normalize().GetStatusForLog(), "33.33% - A\n66.67% - B\n");

    const GamePrefabDistribution1 even{{{a, 50}, {b, 50}}}, onlyB{{{b, 7}}};
    // Shares are laid end to end from 0 to 100. A value on a border, such as 50, belongs to the
    // next prefab, but 100 stays with the last.
    EXPECT_EQ(even.PrefabAt(49.9f), &a);
    EXPECT_EQ(even.PrefabAt(50), &b);
    EXPECT_EQ(even.PrefabAt(100), &b);
    // The nearer mix weighs more: distances 1 and 3 give weights of 3/4 and 1/4. A gets 50 * 3/4 =
    // 37.5, and B gets 37.5 + 100 / 4 = 62.5, as the lone 7 counts as 100%.
    EXPECT_EQ(GamePrefabDistribution1::AverageDistanceDistribution({{&even, 1}, {&onlyB, 3}}).GetStatusForLog(),
              "37.5% - A\n62.5% - B\n");
    EXPECT_THROW(GamePrefabDistribution1{}.GetRandomPrefab(), Failure);
}

class TrafficLightTest : public EngineTest {
protected:
    using enum GameTrafficLight::TrafficLightColor;

    // Yellow is listed once but comes twice in a cycle, after red and after green, which makes 10
    // + 2 + 10 + 2 = 24 s.
    static void Configure(GameTrafficLight& light) {
        for (const auto& [color, seconds] : {std::pair(Red, 10.f), {Yellow, 2.f}, {Green, 10.f}})
            light.LightAndObjects.push_back({color, seconds, {light.Object().AddChild(std::string(EnumName(color)))}});
    }

    static GameTrafficLight& Light(bool redFirst) {
        return Spawn<GameTrafficLight>([&](GameTrafficLight& light) {
            Configure(light);
            light.RedFirst = redFirst;
        });
    }

    /// The initial of the phase whose objects are on, at the middle of each coming second.
    static std::string Watch(const GameTrafficLight& light, int seconds) {
        std::string seen;
        for (int second = 0; second < seconds; ++second) {
            // Looks half-way through a second, because phases change on whole seconds and a look
            // right at a change could give either.
            RunSeconds(0.5f);
            for (const SceneObject* phase : light.Object().Children())
                if (phase->ActiveSelf()) seen += phase->Name().front();
            RunSeconds(0.5f);
        }
        return seen;
    }
};

TEST_F(TrafficLightTest, CrossingRoadsTakeTurns) {
    const GameTrafficLight &redFirst = Light(true), &greenFirst = Light(false);
    // A pass begins midway through its first colour, so 5 s of it come at the start and 5 at the
    // end. Both lights are yellow at the same time.
    EXPECT_EQ(Watch(redFirst, 24), "RRRRRYYGGGGGGGGGGYYRRRRR");
    EXPECT_EQ(Watch(greenFirst, 24), "GGGGGYYRRRRRRRRRRYYGGGGG");
}

TEST_F(TrafficLightTest, OneSwitchedOnLateInAPassStaysWithTheClock) {
    RunSeconds(11);
    // At 11 s a pass has had 5 s of red, 2 of yellow and 4 of green, so a light that keeps to the
    // clock has 6 of green left.
    EXPECT_EQ(Watch(Light(true), 13), "GGGGGGYYRRRRR");
}

TEST_F(TrafficLightTest, TheGeneratorPutsAlternatingLightsOnPlaceholders) {
    SceneObject& prefab = Library::MakeTemplate("Light");
    Configure(prefab.Add<GameTrafficLight>());
    prefab.AddChild("Post", {0, 0, 2});
    for (const float x : {10.f, 20.f}) SceneObject::Create("Post").SetPose({x, 0, 0}, Quat::FromYaw(90));
    auto& generator = Spawn<GameTrafficLightsGenerator>();
    EXPECT_THROW(generator.GenerateTrafficLightsPacks(), Failure);

    generator.WorkpieceName = "Post";
    generator.ConfigurateWorkpiecePrefab = prefab;
    generator.GenerateTrafficLightsOnWorkpiece();
    const auto lights = Scenes::At("Traffic Lights").GetAllBelow<GameTrafficLight>();
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[0]->CurrentColor(), Green);
    EXPECT_EQ(lights[1]->CurrentColor(), Red);
    // The prefab's own Post, 2 ahead of its root, has to land on the placeholder. A yaw of 90
    // turns that offset onto x, so the root stands at 20 - 2 = 18.
    EXPECT_TRUE(Near(lights[1]->Object().Position(), {18, 0, 0}));
    EXPECT_FALSE(Scenes::At("Post").ActiveSelf());
}

}  // namespace
}  // namespace Veltrane
