/*
 * Feeds raw key, mouse and finger events in through InputFeed and reads back what a frame makes of
 * them. The device tests feed first, run frames, then ask, since a frame turns events into states.
 * VirtualInput takes its presses and axes from code, by name.
 */
#include "engine/input/input.h"

#include "engine/input/named_input.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressShorterThanAFrameIsStillSeen) {
    // Both events arrive before one frame, so the release must be held back a frame or the press
    // would be lost.
    InputFeed::SetKey(Key::Space, true);
    InputFeed::SetKey(Key::Space, false);
    RunFrames();
    EXPECT_TRUE(Input::Pressed(Key::Space));
    RunFrames();
    EXPECT_TRUE(Input::Released(Key::Space));
    EXPECT_EQ(ParseKey("left shift"), Key::LeftShift);
}

TEST_F(InputTest, FingersTakeTheLowestFreeId) {
    InputFeed::PutFinger(70, {1, 1});
    InputFeed::PutFinger(80, {2, 2});
    InputFeed::LiftFinger(70);
    RunFrames(2);
    EXPECT_EQ(Input::Touches().at(0).state, Finger::State::Lifted);

    InputFeed::PutFinger(90, {3, 3});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // Finger 70 had id 0 and is gone, so 90 takes 0 again but is listed after 80, which keeps 1.
    EXPECT_EQ(Input::Touches()[0].id, 1);
    EXPECT_EQ(Input::Touches()[1].id, 0);
}

TEST_F(InputTest, TheMouseIsAFingerUntilTheFocusGoes) {
    InputFeed::MoveMouse({5, 6}, {});
    InputFeed::SetKey(Key::MouseLeft, true);
    RunFrames();
    EXPECT_EQ(Input::Fingers().at(0).position, (Vec2{5, 6}));
    EXPECT_TRUE(Input::Touches().empty());

    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_EQ(Input::Fingers().at(0).state, Finger::State::Cancelled);
    EXPECT_FALSE(Input::Held(Key::MouseLeft));
}

TEST_F(InputTest, VirtualControlsShowAPressForOneFrameAndDropAnAxisWithItsLastUser) {
    VirtualInput::Press("Jump");
    RunFrames();
    EXPECT_TRUE(VirtualInput::Pressed("Jump"));
    RunFrames();
    EXPECT_FALSE(VirtualInput::Pressed("Jump"));
    EXPECT_TRUE(VirtualInput::Held("Jump"));

    VirtualInput::AddAxis("Lean");
    VirtualInput::AddAxis("Lean");
    VirtualInput::SetAxis("Lean", 1);
    // Axes are counted by user: two adds need two removals, and the value survives the first.
    VirtualInput::RemoveAxis("Lean");
    EXPECT_EQ(VirtualInput::Axis("Lean"), 1);
    VirtualInput::RemoveAxis("Lean");
    EXPECT_EQ(VirtualInput::Axis("Lean"), 0);
}

}  // namespace
}  // namespace Engine
