/*
 * Checks the path from a finger or a button press to the values that gameplay reads. The stick,
 * the wheel and the pad are driven with pointer events, and their result is read back through the
 * named axes, which they share. Presses set directly by name go a step further: GameUpdate()
 * copies them into the typed slots of GameInputControl, so a slot shows a press only after that
 * call. The panel test needs no input and judges the switching by the order of open and close
 * calls.
 */
#include "engine/anim/anim_player.h"
#include "engine/input/named_input.h"
#include "engine/ui/ui.h"
#include "game/hero/input/buttons.h"
#include "game/hero/input/control_panels.h"
#include "game/hero/input/game_input_control.h"
#include "game/hero/input/sticks.h"
#include "game/ui/hud/panel_switcher.h"
#include "support/ui_test.h"

namespace Veltrane {
namespace {

using Slot = GameInputTypeCore;
using Panel = GameActorControlsType;

// Reads the axes by name, not from a control, so one check serves the stick, the wheel and the
// pad.
Vec2 StickAxes() { return {GameControls2::GetAxis("Horizontal"), GameControls2::GetAxis("Vertical")}; }

PointerEvent FingerAt(Vec2 position) {
    PointerEvent finger;
    finger.position = position;
    return finger;
}

UiRect& AddBox(SceneObject& parent, float size) {
    UiRect& box = parent.AddChild("Box").Add<UiRect>();
    box.SetSize({size, size});
    return box;
}

using InputTest = EngineTest;

TEST_F(InputTest, TheBridgeFillsEnabledSlotsAndFiltersTheStick) {
    auto& slots = Spawn<GameInputControl>([](GameInputControl& control) {
        control.startsMobile = false;
        control.Object().Add<ThirdPersonInput>();
    });
    RunFrames();  // The stick's filter takes its samples by the length of the frame: this one takes one.
    VirtualInput::SetAxis("Horizontal", 1);
    for (const char* button : {"Jump", "Skill_1", "Aim"}) VirtualInput::Press(button);
    // The press is already made, but no update has filled the slot yet, so the passed default
    // comes back.
    EXPECT_FALSE(slots.GetInput(Slot::Jump, false));
    slots.GameUpdate();
    EXPECT_TRUE(slots.GetInput(Slot::Jump, false));
    // One sample moves the filtered value only part of the way: an axis held at 1 reads about
    // 0.404.
    EXPECT_NEAR(slots.GetInput(Slot::Move, Vec2{}).x, 0.404f, 0.001f);

    // Jump goes quiet with its group although its button is still held, while Skill_1 and Aim keep
    // reading true under the RTS preset.
    slots.EnableInputGroup(GameInputGroupCore::Character, false);
    slots.InputPreset = GameInputPreset::RTS;
    slots.GameUpdate();
    EXPECT_FALSE(slots.GetInput(Slot::Jump, false));
    EXPECT_TRUE(slots.GetInput(Slot::Skill_1, false));
    EXPECT_TRUE(slots.GetInput(Slot::Aim, false));
    // Move holds a Vec2, so asking for it with a bool default is an error, not a false.
    EXPECT_THROW(slots.GetInput(Slot::Move, false), Failure);
}

/// Fills the slots once a frame, as the live camera does, and counts the physics steps and the frames that hear a jump.
struct JumpEar : Component {
    // Each read adds 0 or 1, so these count the steps and frames in which the slot was true.
    int steps = 0, frames = 0;

    void OnPhysicsStep() override { steps += GameInputControl::Instance()->GetInput(Slot::Jump, false); }
    void OnFrame() override {
        // The slots are filled before the read, so a frame hears a press made just before it.
        GameInputControl::Instance()->GameUpdate();
        frames += GameInputControl::Instance()->GetInput(Slot::Jump, false);
    }
};

// A press as long as a frame, made at each point of the physics steps' rhythm: at 120 frames a second most frames have
// no step, and the press used to be gone before one came.
TEST_F(InputTest, APressAsLongAsAFrameReachesOnePhysicsStepAndOneFrame) {
    Spawn<GameInputControl>([](GameInputControl& control) {
        control.startsMobile = false;
        control.Object().Add<ThirdPersonInput>();
    });
    auto& ear = Spawn<JumpEar>();
    const struct {
        int framesPerSecond;
        float afterwards;  ///< The length of the frame after the release: a long one holds two steps.
        // At 30 frames a second the pressed frame itself can span two steps, so both may hear it.
        // In the last case the limit stays 1: the long frame must not repeat the jump in its
        // second step.
        int mostSteps;
    } cases[] = {{120, 1 / 120.f, 1}, {60, 1 / 60.f, 1}, {30, 1 / 30.f, 2}, {120, 0.05f, 1}};
    for (const auto& [framesPerSecond, afterwards, mostSteps] : cases) {
        const float frame = 1.f / static_cast<float>(framesPerSecond);
        for (int phase = 0; phase < 6; ++phase) {
            // Zero to five idle frames shift the press against the physics steps; the counts are
            // cleared after them, so each phase judges its own press.
            for (int idle = 0; idle < phase; ++idle) Loop::RunFrame(frame);
            ear.steps = ear.frames = 0;
            VirtualInput::Press("Jump");
            Loop::RunFrame(frame);
            VirtualInput::Release("Jump");
            Loop::RunFrame(frame);
            Loop::RunFrame(afterwards);
            // Runs another tenth of a second, 12 frames at 120 a second, so that a jump heard late
            // or twice is still counted.
            for (int rest = 0; rest < framesPerSecond / 10; ++rest) Loop::RunFrame(frame);
            const std::string where =
                Format("{} frames a second, {} after, phase {}", framesPerSecond, afterwards, phase);
            EXPECT_GE(ear.steps, 1) << where;
            EXPECT_LE(ear.steps, mostSteps) << where;
            EXPECT_EQ(ear.frames, 1) << where;
        }
    }
}

TEST_F(InputTest, TheStickGivesNothingTwoThirdsOrAllAndLetsGoWithTheFocus) {
    auto& stick = Spawn<Joystick>([](Joystick& fresh) {
        fresh.background = AddBox(fresh.Object(), 200);
        fresh.handle = AddBox(fresh.Object(), 50);
        fresh.StaticPosition = true;
    });
    // 40 units give two thirds and 60 the full value. A finger 500 units away is cut to length 1
    // but keeps its direction: 300 / 500 = 0.6 and 400 / 500 = 0.8.
    for (const auto& [finger, value] : {std::pair<Vec2, Vec2>{{0, 0}, {0, 0}},
                                        {{40, 0}, {2 / 3.f, 0}},
                                        {{0, -60}, {0, -1}},
                                        {{300, 400}, {0.6f, 0.8f}}}) {
        stick.OnDrag(FingerAt(finger));
        EXPECT_NEAR(Distance(StickAxes(), value), 0, 1e-5f);
    }
    // No pointer-up is sent here: losing the focus alone must zero both axes.
    Loop::NotifyFocus(false);
    EXPECT_EQ(StickAxes(), Vec2{});
}

TEST_F(InputTest, TheWheelSteersRightClockwiseSkipsTheVerticalAndEasesBack) {
    auto& wheel = Spawn<Controls::Wheel>([](Controls::Wheel& fresh) {
        fresh.WheelImage = AddBox(fresh.Object(), 200).Object();
        fresh.MaxMinRotationAngle = 90;
        fresh.WheelMoveSmoothness = 10;
    });
    RunFrames();
    wheel.OnPointerDown(FingerAt({-100, 0}));
    // From straight left to the upper left is 45 degrees clockwise, half of the 90 allowed, hence
    // 0.5.
    wheel.OnDrag(FingerAt({-100, 100}));
    EXPECT_NEAR(StickAxes().x, 0.5f, 1e-3f);
    // Almost straight above the centre the drag is ignored, so the reading stays at 0.5.
    wheel.OnDrag(FingerAt({10, 100}));
    EXPECT_NEAR(StickAxes().x, 0.5f, 1e-3f);
    // The finger is now half a turn from where it went down, which is held to the 90 degree limit
    // and reads exactly 1.
    wheel.OnDrag(FingerAt({100, 0}));
    EXPECT_EQ(StickAxes().x, 1);
    wheel.OnPointerUp({});
    RunSeconds(1);
    EXPECT_EQ(StickAxes().x, 0);
}

TEST_F(InputTest, HidingAControlReleasesItsButton) {
    auto& handler = Spawn<ButtonHandler>();
    handler.SetDownState("Fly");
    EXPECT_TRUE(GameControls2::GetButton("Fly"));
    handler.Object().SetActive(false);
    EXPECT_FALSE(GameControls2::GetButton("Fly"));
}

// Replaces the open and close hooks of any panel type with notes in a shared log. The log must be
// set before the panel first opens or closes, as the hooks write through it unchecked.
template <class Base>
struct Noting : Base {
    std::string* log = nullptr;
    void OnOpen() override { *log += "+" + this->Object().Name(); }
    void OnClose() override { *log += "-" + this->Object().Name(); }
};

TEST_F(InputTest, SwitchingPanelsClosesTheOldOneAndKeepsTheSubPanel) {
    std::string log;
    // The unnamed last parameter only lets the compiler deduce T; its value is not used.
    const auto add = [&]<class T>(SceneObject& parent, std::string name, Panel type, Noting<T>) -> T& {
        auto& panel = parent.AddChild(std::move(name)).Add<Noting<T>>();
        panel.log = &log;
        panel.ControlsType = type;
        panel.Object().template Add<AnimPlayer>();
        return panel;
    };
    auto& controls = Spawn<GameControlPopupManager>([&](GameControlPopupManager& manager) {
        auto& character = add(manager.Object(), "Character", Panel::Character, Noting<GameSubPopupManager>{});
        for (const char* name : {"Foot", "Fly"})
            character.ControlPanels.emplace_back(
                add(character.Object(), name, Panel::None, Noting<GameSubPopup>{}).Object());
        add(manager.Object(), "Car", Panel::Car, Noting<GameManagerPopup2>{}).Object().SetActive(false);
        manager.Object().Add<GameMenuPopupManager>().FirstOpen = character.Get<AnimPlayer>();
    });
    RunFrames();
    // The first frames opened Character. This closes it and opens Car, and the repeated call adds
    // nothing to the log.
    controls.SwitchPanel(Panel::Car);
    controls.SwitchPanel(Panel::Car);
    // Asking for a sub-panel of another panel switches the panel first: Car closes, Character
    // opens, then Foot gives way to Fly, which has index 1.
    controls.SwitchSubPanel(Panel::Character, 1);
    controls.SwitchSubPanel(Panel::Character, 1);
    // Only indices 0 and 1 exist; 2 leaves the log and the open sub-panel as they are.
    controls.SwitchSubPanel(Panel::Character, 2);
    EXPECT_EQ(log, "+Character-Character+Car-Car+Character-Foot+Fly");
    EXPECT_FALSE(controls.GetControlPanel(Panel::Car).Active());
    // No Boat panel was added, so the switch throws, and the current type must remain Character.
    EXPECT_ANY_THROW(controls.SwitchPanel(Panel::Boat));
    EXPECT_EQ(controls.curControlType, Panel::Character);
}

using PadTest = UiTest;

TEST_F(PadTest, TheFloatingPadGivesTheSwipeThenTheDeflectionBeyondItsDeadZone) {
    Build<JoyPad>([](JoyPad& pad) {
        pad.Object().Add<UiImage>().catchesPointers = true;
        SceneObject& corner = AddBox(pad.Object(), 0).Place(Side::kBottomRight, {}, {}).Object();
        pad.Base = AddBox(corner, 200).Object();
        pad.Thumb = AddBox(corner, 50).Object();
        pad.JoySensitivityLimit = 0.2f;
        pad.Multipler = 2;
    });
    RunFrames();
    Put({600, 250});
    Put({660, 250});
    // Right after the move the axis carries the swipe, which reads 2 here. Once frames pass with
    // the finger at rest it carries the thumb's deflection, which reads 1.
    EXPECT_NEAR(Distance(StickAxes(), Vec2{2, 0}), 0, 1e-4f);
    RunFrames();
    EXPECT_NEAR(Distance(StickAxes(), Vec2{1, 0}), 0, 1e-4f);
    Lift();
    EXPECT_EQ(StickAxes(), Vec2{});
}

}  // namespace
}  // namespace Veltrane
