#include "engine/math/half_spaces.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

TEST(MathTest, AnglesAreLeftHanded) {
    EXPECT_TRUE(Near(Quat::FromAngles(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Quat::FromAngles(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(Near(Quat::FromAngles(0, 0, -90) * kRight, -kUp));
    EXPECT_NEAR(AngleAround(kForward, kRight, kUp), 90, 1e-3f);
}

TEST(MathTest, AnglesReadBackFromZeroTo360) {
    const std::pair<Vec3, Vec3> cases[] = {{{10, 200, 30}, {10, 200, 30}},
                                           {{-20, -45, -5}, {340, 315, 355}},
                                           {{0, 137, 0}, {0, 137, 0}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases) EXPECT_TRUE(Near(Quat::FromAngles(written).Angles(), read, 0.05f));
}

TEST(MathTest, DegenerateDirectionsGiveUsableResults) {
    EXPECT_EQ((Vec3{1e-7f, 0, 0}).Normalized(), Vec3{});
    EXPECT_EQ(Quat::Facing({}), Quat{});
    EXPECT_TRUE(Near(Quat::Facing(kUp) * kForward, kUp));
    EXPECT_TRUE(Near(Quat::Between(kForward, -kForward) * kForward, -kForward));
}

TEST(MathTest, DampingFollowsTheSpringAndStandsStillInAPause) {
    float velocity = 0;
    EXPECT_NEAR(Damp(0, 10, velocity, 1, 0.1f), 0.172634f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
    EXPECT_EQ(Damp(4, 10, velocity, 1, 0), 4);
}

TEST(MathTest, CurvesHoldOrLoop) {
    Curve ramp = Curve::Straight({{0, 0}, {2, 10}});
    EXPECT_FLOAT_EQ(ramp.At(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(ramp.At(7), 10);
    ramp.ends = Curve::Ends::Loop;
    EXPECT_FLOAT_EQ(ramp.At(7), 5);
}

// Walls with their faces toward +x, +z and -y (a ceiling at 2): the nearest point in front of all of them, from a point
// in front of them all, behind one, behind two across their crease, and behind all three in their corner; and between
// two walls that face each other closer than they must be apart, the nearest face.
TEST(MathTest, TheNearestPointInFrontOfPlanesLiesOnOneTheirCreaseOrTheirCorner) {
    const Plane walls[] = {Plane::Through({0, 0, 0}, kRight), Plane::Through({0, 0, 0}, kForward),
                           Plane::Through({0, 2, 0}, -kUp)};
    const std::pair<Vec3, Vec3> cases[] = {
        {{1, 1, 1}, {1, 1, 1}}, {{-1, 1, 1}, {0, 1, 1}}, {{-1, 1, -2}, {0, 1, 0}}, {{-1, 3, -2}, {0, 2, 0}}};
    for (const auto& [point, nearest] : cases)
        EXPECT_TRUE(Near(NearestInFront(point, walls), nearest)) << ::testing::PrintToString(point);
    const Plane facing[] = {Plane::Through({0, 0, 0}, kRight), Plane::Through({-1, 0, 0}, -kRight)};
    EXPECT_TRUE(Near(NearestInFront({3, 1, 1}, facing), {0, 1, 1}));
}

}  // namespace
}  // namespace Engine
