/*
 * Bakes small levels out of boxes, painted areas and triangles, then asks for paths across them
 * and sends agents along them. AddLevel bakes a NavGeometry into a NavSurface; the static
 * Navigation queries and the agents then work on the surfaces that exist at that moment. Obstacles
 * change the answers without the test baking again.
 */
#include "engine/nav/nav_agent.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// 100 m of ground with a 20 m wall across the middle, a tower at x = 30 and a pond at x = -30.
NavGeometry Yard(Vec3 origin = {}) {
    // The ground's top is at y = 0. It spans x = -20 to 50 and the pond x = -40 to -20, so they
    // meet edge to edge without overlapping.
    NavGeometry yard;
    yard.AddBox(origin + Vec3{15, -0.5f, 0}, {70, 1, 100});
    yard.AddBox(origin + Vec3{-30, -0.5f, 0}, {20, 1, 20}, {}, NavArea::Water);
    yard.AddBox(origin + Vec3{0, 1.5f, 0}, {20, 3, 1});
    yard.AddBox(origin + Vec3{30, 10, 30}, {16, 20, 16});
    return yard;
}

class NavigationTest : public EngineTest {
protected:
    static NavSurface& AddLevel(NavGeometry geometry) {
        return Spawn<NavSurface>([&](NavSurface& surface) { surface.Bake(geometry); });
    }

    static NavAgent& AddAgent(Vec3 position) {
        return Spawn<NavAgent>([&](NavAgent& agent) { agent.Object().SetPosition(position); });
    }
};

TEST_F(NavigationTest, PathsGoRoundWallsAndStopShortOfRoofs) {
    AddLevel(Yard());
    const NavPath round = Navigation::FindPath({2, 0, -5}, {2, 0, 5});
    ASSERT_TRUE(round.complete);
    EXPECT_TRUE(Near(round.corners.back(), {2, 0, 5}, 0.25f));
    EXPECT_GT(round.corners[1].x, 10.25f);
    EXPECT_NEAR(round.Length(), 20.5f, 1.5f);

    const NavPath toRoof = Navigation::FindPath({2, 0, -5}, {30, 20, 30});
    // A path to a place out of reach still converts to true, but ends on the ground with complete
    // unset. A start 50 m above the mesh, as below, gives no path at all.
    ASSERT_TRUE(toRoof);
    EXPECT_FALSE(toRoof.complete);
    EXPECT_LT(toRoof.corners.back().y, 1);

    EXPECT_FALSE(Navigation::Sample({30, 0, 30})) << "inside the tower";
    EXPECT_FALSE(Navigation::FindPath({0, 50, 0}, {5, 0, 5}));
    EXPECT_EQ(Navigation::Sample({-30, 0, 0}).value().area, NavArea::Water);
}

TEST_F(NavigationTest, DriversKeepToTheRoadWhereWalkersCutTheCorner) {
    NavGeometry geometry;
    geometry.AddBox({0, -0.5f, 0}, {100, 1, 100});
    geometry.Paint({{-42, -1, -42}, {42, 1, -38}}, NavArea::Road);
    geometry.Paint({{38, -1, -42}, {42, 1, 42}}, NavArea::Road);
    AddLevel(geometry);
    const Vec3 from{-40, 0, -40}, to{40, 0, 40};
    EXPECT_LT(Navigation::FindPath(from, to).Length(), 125);
    // Walkers may cross open ground, 113 m corner to corner. Drivers stay on the 4 m strips and
    // touch their inner corner at (38, -38): 78 m + 78 m = 156 m.
    EXPECT_NEAR(Navigation::FindPath(from, to, NavTraveller::Driver).Length(), 156, 2);
}

TEST_F(NavigationTest, StairsLeadUndergroundAndRampsOfTrianglesLeadUp) {
    NavGeometry geometry;
    geometry.AddBox({0, -0.25f, -10}, {10, 0.5f, 20});
    // Step tops drop by 0.25 m each, from -0.25 to -3, level with the lower floor.
    for (int step = 1; step <= 12; ++step)
        geometry.AddBox({0, -0.25f - step * 0.25f, step * 0.5f - 0.25f}, {4, 0.5f, 0.5f});
    geometry.AddBox({0, -3.25f, 11}, {10, 0.5f, 10});
    const Vec3 ramp[] = {{-3, 0, -20}, {3, 0, -20}, {3, 5, -40}, {-3, 5, -40}};
    // The two triangles wind opposite ways and the path starts on the second, so winding must not
    // decide what is walkable.
    const uint32_t indices[] = {0, 1, 2, 0, 3, 2};
    geometry.AddTriangles(ramp, indices);
    AddLevel(geometry);

    EXPECT_TRUE(Navigation::FindPath({0, 4.5f, -38}, {0, -3, 12}).complete);
    EXPECT_NEAR(Navigation::Sample({0, 2.5f, -30}).value().position.y, 2.5f, 0.4f);
}

TEST_F(NavigationTest, AnObstacleCarvesWhereItIsNowAndADoorBesideItIsStillReached) {
    AddLevel(Yard());
    const auto corners = [] { return Navigation::FindPath({0, 0, -30}, {0, 0, -20}).corners.size(); };
    EXPECT_EQ(corners(), 2u);

    NavObstacle& car = Spawn<NavObstacle>([](NavObstacle& obstacle) { obstacle.size = {2, 1.5f, 5}; });
    // Turned by 90 degrees, the 5 m car lies across the way from z = -26 to -24. No frame runs
    // before the query, so carving must follow the pose at once. The door is only 0.2 m from its
    // side.
    car.Object().SetPose({0, 0.75f, -25}, Quat::FromYaw(90));
    EXPECT_GT(corners(), 2u);
    const Vec3 door{0, 0, -23.8f};
    EXPECT_TRUE(Near(Navigation::FindPath({0, 0, -30}, door).corners.back(), door, 0.25f));

    car.Object().Move({10, 0, 0});
    EXPECT_EQ(corners(), 2u);
    car.Object().Move({-10, 0, 0});
    car.Object().SetActive(false);
    EXPECT_EQ(corners(), 2u);
}

TEST_F(NavigationTest, APlanningAgentFollowsItsObjectAndKeepsPlanningWhenStopped) {
    AddLevel(Yard());
    NavAgent& agent = AddAgent({2, 0, -5});
    agent.stopped = true;
    ASSERT_TRUE(agent.SetDestination({2, 0, 5}));
    RunSeconds(1);
    EXPECT_TRUE(Near(agent.Object().Position(), {2, 0, -5}));
    EXPECT_TRUE(agent.DesiredVelocity().IsZero());
    EXPECT_GT(agent.SteeringTarget().x, 10);

    // Put past the wall by hand, the agent must plan afresh from where its object is: a straight
    // 10 m, with the point 4 m ahead at x = -4.
    agent.Object().SetPosition({-8, 0, 5});
    RunSeconds(0.6f);
    EXPECT_TRUE(Near(agent.SteeringTarget(), agent.Destination()));
    EXPECT_NEAR(agent.RemainingDistance(), 10, 0.1f);
    EXPECT_TRUE(Near(agent.SampleAhead(4).value().position, {-4, 0, 5}, 0.25f));

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({0, 0, 9}));
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(NavigationTest, AWalkingAgentSetsOffWhenItsLevelArrives) {
    constexpr Vec3 kFarAway{3000, 0, 0};
    AddLevel(Yard());
    NavAgent& agent = AddAgent(kFarAway + Vec3{2, 0, -5});
    agent.movesObject = true;
    agent.stoppingDistance = 1;
    // No mesh is here yet, so the call returns false, but the request stays pending and is taken
    // up once the level is added.
    EXPECT_FALSE(agent.SetDestination(kFarAway + Vec3{2, 0, 5}));
    EXPECT_TRUE(agent.PathPending());

    NavSurface& level = AddLevel(Yard(kFarAway));
    RunSeconds(8);
    EXPECT_NEAR(Distance(agent.Object().Position(), kFarAway + Vec3{2, 0, 5}), 1, 0.2f);

    level.Object().DestroyNow();
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_TRUE(Navigation::Sample({5, 0, 5}));
}

}  // namespace
}  // namespace Engine
