/*
 * Checks how a gearbox picks gears and how a rider's arms follow the handlebar. The gearbox is
 * stepped by hand, while the rider's poses are recorded through an editor, handed to a controller
 * and then blended as frames run.
 */
#include "game/vehicles/controllers/car_controller.h"
#include "game/vehicles/controllers/rider_pose.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

TEST(GearboxTest, ShiftsOneGearAtATimeWithAPauseAndSomeSlackOnTheWayDown) {
    Gearbox gears;
    gears.FitTo(100);
    EXPECT_FLOAT_EQ(gears.speedToNextGear, 14);
    EXPECT_NEAR(gears.shiftGearTimeOut, 1.19f, 0.01f);

    // Each step starts from the gear that the last one left. Speed 14 is not yet above the
    // threshold; 1 s at 90 falls within the pause of 1.19 s, and another second ends it. A weak
    // throttle holds the gear, a fall to 10 drops only one, and reverse goes straight to 0.
    const struct {
        float throttle, speed, seconds;
        int gear;
    } steps[] = {{1, 14, 2, 0},    {1, 90, 2, 1},    {1, 90, 1, 1}, {1, 90, 1, 2}, {0.1f, 90, 2, 2},
                 {1, 90, 2, 3},    {1, 90, 2, 4},    {1, 90, 2, 5}, {1, 90, 2, 6}, {1, 99, 2, 6},
                 {1, 63.5f, 2, 6}, {1, 62.5f, 2, 5}, {1, 10, 2, 4}, {-1, -3, 2, 0}};
    for (const auto& step : steps) {
        gears.Shift(step.throttle, step.speed, step.seconds);
        EXPECT_EQ(gears.currGear, step.gear) << "at " << step.speed;
    }
}

using RiderPoseTest = EngineTest;

TEST_F(RiderPoseTest, RecordedPosesAreBlendedByTheHandlebar) {
    auto& hands = Spawn<MotorcicleHandsPositionController>();
    auto& editor = Spawn<MotorcicleHandsPositionEditor>();
    SceneObject &arm = SceneObject::Create("Arm"), &bars = SceneObject::Create("Bars");
    for (RiderPose::BoneHandler* handler : editor.ArmBones()) handler->bone = arm;
    editor.OnGetRotation_Default();
    arm.SetLocalAngles({0, -20, 0});
    editor.OnGetRotation_TurnLeft();
    arm.SetLocalAngles({0, 40, 0});
    editor.OnGetRotation_TurnRight();
    editor.motorcicleHandsPositionController = hands;
    editor.ApplyData();

    hands.SteeringWheel = bars;
    hands.ZeroSteeringAngle = 180;
    hands.MaxSteeringAngle = 30;
    // The turn is roll - 180, measured against a limit of 30: 195 gives 15 / 30, half of the right
    // pose's 40; 250 is clamped to the full 40; 150 gives the left pose's -20.
    for (const auto& [roll, yaw] : {std::pair(180.f, 0.f), {195.f, 20.f}, {250.f, 40.f}, {150.f, -20.f}}) {
        bars.SetLocalAngles({0, 0, roll});
        RunFrames();
        EXPECT_NEAR(TurnBetween(0, arm.LocalAngles().y), yaw, 0.1f) << roll;
    }
}

}  // namespace
}  // namespace Veltrane
