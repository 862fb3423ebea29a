/*
 * Feeds fingers to the on-screen controls and checks the axes, buttons and gestures they report,
 * then how layouts are saved and loaded. Put and Lift each run a frame after changing a finger, so
 * every call is one step the controls can see: a first Put begins a touch and a later one with the
 * same finger moves it. Controls are found by the name they were created with.
 */
#include "engine/storage/any_value.h"
#include "game/camerakit/input/mobile_managers.h"
#include "kit_fixture.h"

namespace Veltrane {
namespace {

using namespace Mobile;

class KitTouch : public KitTest {
protected:
    // A square of 1000 pixels makes a fraction of 0.5 equal to 500 pixels on both axes.
    KitTouch() { Screen::SetSize(1000, 1000); }

    static void Put(int finger, Vec2 position) {
        InputFeed::PutFinger(finger, position);
        RunFrames();
    }

    static void Lift(int finger) {
        InputFeed::LiftFinger(finger);
        RunFrames();
    }

    /// Over the right half of the screen.
    Mobile::Button& AddButton() {
        Mobile::Button& button = controls->CreateButton("Fire");
        // The button covers x from 500 to 1000 over the full height, so kOnButton is inside it and
        // kLeft is not.
        button.Position = {0.5f, 0};
        button.Size = {0.5f, 1};
        return button;
    }

    static constexpr Vec2 kLeft{100, 500}, kOnButton{800, 500};
    Ref<GameMobileManagers> controls = GameMobileManagers::Instance();
};

TEST_F(KitTouch, StickAnswersWithTheSquareOfThePushAlsoForALoneSecondFinger) {
    controls->CreateMasterControl("X", "Y", GameControlTypeCore::Stick, GameControlSideCore::Left);
    // This finger is on the right half, so its move must not push a stick that belongs to the
    // left.
    Put(0, kOnButton);
    Put(0, {900, 500});
    EXPECT_EQ(controls->GetAxis("X"), 0);
    // The touch sets the centre of the stick. Finger 1 has to keep its identity when finger 0
    // lifts and leaves it alone.
    Put(1, kLeft);
    Lift(0);
    Put(1, kLeft + Vec2{32, 0});
    // A push of 32 pixels is half of the 64 that make a full one, and 0.5 squared is 0.25. The 100
    // pixels below are past the end and count as 1.
    EXPECT_FLOAT_EQ(controls->GetAxis("X"), 0.25f);
    Put(1, kLeft + Vec2{0, 100});
    EXPECT_EQ(controls->GetAxis("Y"), 1);
}

TEST_F(KitTouch, ButtonReportsOneReleaseWhateverTheOtherFingerDoes) {
    AddButton();
    // The other finger lifts once after the button's and once before it, as either order could
    // upset which finger the button follows.
    for (const bool otherLiftsFirst : {false, true}) {
        Put(0, kLeft);
        Put(1, kOnButton);
        EXPECT_TRUE(controls->GetButtonDown("Fire"));
        if (otherLiftsFirst) Lift(0);
        RunFrames(2);
        EXPECT_TRUE(controls->GetButton("Fire"));
        Lift(1);
        EXPECT_TRUE(controls->GetButtonUp("Fire"));
        RunFrames();
        // The release is reported for a single frame, so the next one has to read false.
        EXPECT_FALSE(controls->GetButtonUp("Fire"));
        if (!otherLiftsFirst) Lift(0);
        RunFrames(2);
    }
}

TEST_F(KitTouch, ToggleGivesItsInputGroupBack) {
    Mobile::Button& button = AddButton();
    button.Toggle = true;
    button.DisableInputGroup = GameInputGroupCore::CameraMove;
    // The first tap switches the toggle on and takes the pan input away, and the second gives it
    // back.
    for (const bool enabled : {false, true}) {
        Put(0, kOnButton);
        Lift(0);
        RunFrames(2);
        EXPECT_EQ(GameInputControl::Instance()->GetInput(GameInputTypeCore::Pan).Enabled, enabled);
    }
}

TEST_F(KitTouch, TwistDoesNotJumpAtHalfATurn) {
    controls->CreateRotation("Rotate").Size = {1, 1};
    Put(0, {500, 500});
    Put(1, {300, 510});
    RunFrames(2);
    // The line between the fingers passes from just under half a turn to just over it, where an
    // angle changes sign. The raw difference would be almost a full turn, but the real twist is
    // twice atan(0.05), about 0.1 radian, and is reported times 20.
    Put(1, {300, 490});
    EXPECT_NEAR(controls->GetRotation("Rotate"), 2 * std::atan(0.05f) * 20, 1e-3);
}

// A pan in the old layout must not keep the pinch of the next one at zero.
TEST_F(KitTouch, ANewLayoutForgetsThePanOfTheOld) {
    controls->CreatePan("Pan").Size = {1, 1};
    Put(0, {500, 500});
    Put(0, {520, 500});
    EXPECT_NE(controls->GetPan("Pan"), Vec2{});
    Lift(0);

    GameZoomCore& zoom = controls->CreateZoom("Zoom");
    zoom.Size = {1, 1};
    ControlRecord layout;
    // The new layout holds the zoom alone, so loading it removes the pan control.
    layout["0"] = zoom.SerializeJSON();
    controls->Deserialize(layout);
    RunFrames();
    Put(0, {400, 500});
    Put(1, {600, 500});
    // The gap grows from 200 to 300 pixels.
    Put(1, {700, 500});
    EXPECT_LT(controls->GetZoom("Zoom"), 0) << "fingers apart zoom out";
}

TEST_F(KitTouch, LayoutsComeBackAsWrittenButWithSafeTouchIndices) {
    // The texture has to exist as an asset before FindTexture can look it up by its short name.
    Library::DefineAsset<ControlTexture>("MobileResources/Down");
    controls->CreateZoom("Zoom");
    AddButton().TexturePressed = GameBaseManagerCore::FindTexture("Down");
    controls->CreateButton("Jump").TouchIndex = 1;
    // The zoom was created first but is listed last, so the list does not follow the order of
    // creation.
    EXPECT_EQ(controls->GetControls().front()->InputKey0, "Fire");
    EXPECT_EQ(controls->GetControls().back()->InputKey0, "Zoom");

    ControlRecord layout = controls->Serialize(), record = controls->TryGetControl("Fire")->SerializeJSON();
    EXPECT_FALSE(record.contains("TextureDefault"));
    record["TouchIndex"] = 2;
    record["TouchIndexAux"] = -7;
    layout["1"] = record;
    controls->Deserialize(layout);
    const Ref<Mobile::Button> button = controls->GetControls().at(2).As<Mobile::Button>();
    // Neither 2 nor -7 is accepted as a finger, and both come back as -1, which stands for none.
    EXPECT_EQ(std::pair(button->TouchIndex, button->TouchIndexAux), std::pair(-1, -1));
    RunFrames();
    // Three records replace the three old controls rather than adding to them.
    EXPECT_EQ(controls->GetControls().size(), 3u);
    EXPECT_TRUE(button->TexturePressed);

    // A layout with a record that cannot be read changes nothing, not even the controls read before it.
    const std::vector<Ref<GameBaseManagerCore>> before = controls->GetControls();
    record.erase("SizeX");
    layout["1"] = record;
    EXPECT_ANY_THROW(controls->Deserialize(layout));
    RunFrames();
    // References are compared, so the very same controls must still be there, not equal copies.
    EXPECT_EQ(controls->GetControls(), before);
}

}  // namespace
}  // namespace Veltrane
