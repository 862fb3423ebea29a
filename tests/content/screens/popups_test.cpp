/*
 * Shows and dismisses real popups through their static calls, then reads back the scene, the saved
 * settings and the callbacks. RunSeconds moves real time on, so the opening and closing animations
 * advance even when the clock's time scale is 0. Callbacks made with Note leave their word in a
 * log that TakeEvents returns and empties, so one check does not see what an earlier one took.
 * Several tests act in the middle of an animation, and their waits are chosen to land just before
 * or just after a known moment.
 */
#include "content/screens/popups/system_screens.h"
#include "engine/render/environment.h"
#include "game/core/app/gameplay_utils.h"
#include "game/core/save/data_manager.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/popups/loading_popups.h"
#include "game/ui/popups/system_popups.h"
#include "game/ui/popups/tutorial.h"
#include "support/ui_test.h"

namespace Content {
namespace {

/// The real popups and their manager, over a bare canvas.
class Popups : public UiTest {
protected:
    // The empty Menu scene is where the last test arrives on leaving its level.
    Popups() : UiTest(1920, 1080) {
        DefineSystemPopups();
        Scenes::Define("Menu", [] {});
        Scenes::Assemble([] { Ui::PopupCanvas(); });
    }
};

// Keeps the order of the children, so a comparison checks both which overlays a popup holds and
// whether they stand before or after its Window.
std::string ChildNames(const Component& popup) {
    std::vector<std::string> names;
    for (const SceneObject* child : popup.Object().Children()) names.push_back(child->Name());
    return Join(names, " ");
}

TEST_F(Popups, OpenAndCloseInAPauseAndAreReused) {
    Clock::SetTimeScale(0);
    PopupRating::Show({});
    const Ref<PopupRating> popup = PopupRating::Instance();
    EXPECT_EQ(ChildNames(*popup), "MaskClose Mask Window");
    RunSeconds(1);
    EXPECT_EQ(popup->bgScale->LocalScale(), kOne);
    EXPECT_EQ(popup->AlphaValue(), 1);

    // Instance is empty from the moment of Dismiss, while the object stays active until its
    // closing animation ends. That is why the popup is held in a Ref of its own here.
    PopupRating::Dismiss();
    EXPECT_FALSE(PopupRating::Instance());
    // Shorter than the closing animation, so the next Show catches the popup halfway and has to
    // turn it round. A close left running would deactivate it within the second that follows.
    RunSeconds(0.1f);
    PopupRating::Show({});
    RunSeconds(1);
    EXPECT_EQ(PopupRating::Instance(), popup);
    EXPECT_TRUE(popup->Object().Active()) << "showing it again cuts the close off";

    PopupRating::Dismiss();
    RunSeconds(1);
    EXPECT_FALSE(popup->Object().Active());
}

TEST_F(Popups, TheOverlaysGoBackToThePopupBelow) {
    PopupPause::Show({}, {});
    PopupRating::Show({});
    PopupNotification::Show("A toast takes no overlays");
    RunSeconds(1);
    // The rating popup, shown later, has taken both overlays, and the toast shown after it leaves
    // them there.
    EXPECT_EQ(ChildNames(*PopupPause::Instance()), "Window");
    PopupRating::Dismiss();
    // The overlays come back at once, but MaskClose stands after the Window while the other popup
    // closes, and moves ahead of it when that is done.
    EXPECT_EQ(ChildNames(*PopupPause::Instance()), "Mask Window MaskClose");
    RunSeconds(1);
    EXPECT_EQ(ChildNames(*PopupPause::Instance()), "MaskClose Mask Window");
}

TEST_F(Popups, ADestroyedPopupAndItsOverlaysAreMadeAnew) {
    PopupRating::Show({});
    // Taken before Dismiss, since Instance is empty afterwards and DestroyPopup needs the object.
    // The Ref turns false once the popup is destroyed.
    const Ref<PopupRating> first = PopupRating::Instance();
    PopupRating::Dismiss();
    PopupManager::Instance()->DestroyPopup(first->Object());
    PopupRating::Show({});
    RunSeconds(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(ChildNames(*PopupRating::Instance()), "MaskClose Mask Window");
}

TEST_F(Popups, AClosingPopupAnswersNeitherClickNorBackKey) {
    PopupRating::Show({});
    PopupRating::Dismiss();  // A closed popup draws the cover away from the next one that closes.
    RunSeconds(1);
    PopupPause::Show(Note("yes"), Note("closed"));
    RunSeconds(1);
    ASSERT_TRUE(TapOn("Resume"));
    // This tap must land too, so the single "closed" in the log shows that the closing popup
    // ignored it, not that the tap missed.
    ASSERT_TRUE(TapOn("Resume"));
    PressBack();
    EXPECT_EQ(TakeEvents(), "closed");

    PopupPause::Show(Note("yes"), Note("closed"));
    RunSeconds(1);
    // Leaving through MainMenu calls the first callback and not the one for closing.
    TapOn("MainMenu");
    EXPECT_EQ(TakeEvents(), "yes");
}

TEST_F(Popups, APopupShownAgainWhileItClosesTakesTapsAndTheBackKey) {
    PopupPause::Show({}, Note("first"));
    RunSeconds(1);
    PopupPause::Dismiss();
    RunSeconds(0.2f);
    // Comes 0.2 s into the close. The log later holds just "yes", so neither Dismiss nor this
    // second Show calls the replaced callback "first".
    PopupPause::Show(Note("yes"), Note("closed"));
    RunSeconds(1);
    EXPECT_EQ(ChildNames(*PopupPause::Instance()), "MaskClose Mask Window");
    EXPECT_TRUE(TapOn("MainMenu"));
    EXPECT_EQ(TakeEvents(), "yes");

    PopupPause::Show({}, {});
    RunSeconds(1);
    PopupPause::Dismiss();
    RunSeconds(0.2f);
    PopupPause::Show({}, Note("closed"));
    RunSeconds(1);
    PressBack();
    EXPECT_EQ(TakeEvents(), "closed");
}

TEST_F(Popups, TheBackKeyClosesOnlyTheTopOneAndRespectsTheBlocker) {
    PopupPause::Show({}, Note("closed"));
    PopupRating::Show({});
    RunSeconds(1);
    PressBack();
    EXPECT_FALSE(PopupRating::Instance());
    RunSeconds(1);
    PopupBlockOperation::Show();
    PressBack();
    EXPECT_EQ(TakeEvents(), "");
    PopupBlockOperation::Dismiss();
    // No time passes between dismissing the blocker and this press, so the blocker must stop
    // holding the key at once, not when it has finished closing.
    PressBack();
    EXPECT_EQ(TakeEvents(), "closed");
}

TEST_F(Popups, TheBlockerWaitsInGameTimeAndStays) {
    PopupBlockOperation::Show(1, Note("done"));
    Clock::SetTimeScale(0);
    // Two real seconds at time scale 0 use up none of the blocker's one second. Once that second
    // has run, the callback comes but the blocker stays, and its caller has to dismiss it.
    RunSeconds(2);
    EXPECT_EQ(TakeEvents(), "");
    Clock::SetTimeScale(1);
    RunSeconds(1.1f);
    EXPECT_EQ(TakeEvents(), "done");
    EXPECT_TRUE(PopupBlockOperation::Instance());
}

TEST_F(Popups, ASecondToastGetsItsWholeTime) {
    PopupNotification::Show("first");
    RunSeconds(2);
    PopupNotification::Show("second");
    // The second toast still stands at its place after 2.3 s and is gone by 2.6 s. Had the first
    // toast's timer gone on, it would have ended 2.3 to 2.6 s after the first Show, which is 0.3
    // to 0.6 s into the second.
    RunSeconds(2.3f);
    const PopupNotification& toast = *PopupNotification::Instance();
    EXPECT_EQ(toast.txtContent->text, "second");
    EXPECT_EQ(toast.bgNoti->AnchoredPosition(), toast.point_2->AnchoredPosition());
    RunSeconds(0.3f);
    EXPECT_FALSE(PopupNotification::Instance());
}

// The level sets the size at which the 3D is drawn, on each axis a share of the screen, and whether its edges are
// smoothed and its ground grained; the HUD keeps the screen's size.
TEST_F(Popups, QualityTicksAndTheDrawnSizeFollowTheChoice) {
    PopupPause::Show({}, {});
    RunSeconds(1);
    const PopupPause& popup = *PopupPause::Instance();
    for (const auto& [name, type, scale] : {std::tuple{"Low", QualityType::Low, 0.7f},
                                            {"Medium", QualityType::Medium, 0.85f},
                                            {"High", QualityType::High, 1.f}}) {
        TapOn(name);
        EXPECT_EQ(DataManager::Instance()->GameInfoPrefs().qualityType, type);
        // The three checks together require exactly one tick, so a choice must also clear the tick
        // of the level before it.
        EXPECT_EQ(popup.itemQuality_Low->objTickOn->Active(), type == QualityType::Low) << name;
        EXPECT_EQ(popup.itemQuality_Medium->objTickOn->Active(), type == QualityType::Medium) << name;
        EXPECT_EQ(popup.itemQuality_High->objTickOn->Active(), type == QualityType::High) << name;
        EXPECT_NEAR(Environment::Current().renderScale, scale, 0.005f) << name;
        EXPECT_EQ(Environment::Current().smoothEdges, type == QualityType::High) << name;
        EXPECT_EQ(Environment::Current().grain, type == QualityType::High) << name;
    }
}

TEST_F(Popups, TheLoadingScreensCallBackOnceAtTheirTimes) {
    PopupFirstLoading::Show(Note("first"));
    PopupGameLoading::Show(Note("game"));
    RunSeconds(0.7f);
    EXPECT_EQ(PopupFirstLoading::Instance()->txtLoading->text, "Loading..");
    // Both screens started together, so the times add up: at 3.9 s the game's bar is full but
    // nothing has been called, by 11.3 s "game" has come, and by 11.7 s "first". As TakeEvents
    // empties the log, a repeated "game" would show in the last check.
    RunSeconds(3.2f);
    EXPECT_EQ(PopupGameLoading::Instance()->txtLoading->text, "100%");
    EXPECT_EQ(TakeEvents(), "");
    RunSeconds(7.4f);
    EXPECT_EQ(TakeEvents(), "game");
    RunSeconds(0.4f);
    EXPECT_EQ(TakeEvents(), "first");
}

TEST_F(Popups, TheTutorialLiftsItsTargetOverTheCoverAndDropsIt) {
    Clock::SetTimeScale(0);
    SceneObject& fly = Recorder(*canvas, "Fly", {100, 100, 200, 200});
    PopupTutorial::Show(fly, HandTutData{true});
    // The target is lifted between 0.9 and 1.1 s after Show, in real time, as the clock stands
    // still. Until then the cover keeps taps from it.
    RunSeconds(0.9f);
    EXPECT_FALSE(TapOn("Fly"));
    RunSeconds(0.2f);
    EXPECT_TRUE(TapOn("Fly"));
    EXPECT_FLOAT_EQ(fly.Position().z, -0.1f);

    PopupTutorial::Show(fly, HandTutData{false});
    RunSeconds(1.1f);
    EXPECT_FALSE(TapOn("Fly")) << "without the hand it is lifted but deaf";
    PopupTutorial::Dismiss();
    // Read without running a frame, so Dismiss itself must take off the added canvas and put the
    // depth back.
    EXPECT_FALSE(fly.Get<UiCanvas>());
    EXPECT_EQ(fly.Position().z, 0);
}

TEST_F(Popups, DismissingTheTutorialDropsALiftThatIsStillToCome) {
    SceneObject& fly = Recorder(*canvas, "Fly", {100, 100, 200, 200});
    PopupTutorial::Show(fly, HandTutData{true});
    Ui::Animate(*PopupTutorial::Instance(), PopupTutorial::Instance()->Object().AddChild("SlowClose"));
    RunSeconds(0.9f);
    // Falls just ahead of the lift, and the second that follows runs well past the moment at which
    // it would have come.
    PopupTutorial::Dismiss();
    RunSeconds(1);
    EXPECT_FALSE(fly.Get<UiCanvas>());
}

TEST_F(Popups, TheQuestionResumesOnlyAGameThatItFroze) {
    GameUniversalYesNoPopup& question = AddYesNoPanel(*canvas);
    question.DisplayOffer("Exit game", "Sure?", Note("yes"), false, Note("no"), true);
    EXPECT_EQ(question.HeaderText->text, "EXIT GAME");
    // The false after the first callback leaves Yes without an answer, so the log holds only the
    // "no" of the second tap.
    TapOn("Yes");
    TapOn("No");
    EXPECT_EQ(TakeEvents(), "no");
    EXPECT_FALSE(GameplayUtils::OnPause());

    // Paused before the question is asked, so the answer must leave the game paused. In the first
    // half the question did the freezing and its answer undid it.
    GameplayUtils::PauseGame();
    question.DisplayOffer("Sure?", Note("yes"));
    EXPECT_FALSE(question.HeaderContent->Object().Active());
    TapOn("Yes");
    EXPECT_EQ(TakeEvents(), "yes");
    EXPECT_TRUE(GameplayUtils::OnPause());
}

TEST_F(Popups, LeavingAPausedLevelReachesARunningMenu) {
    // ExitInMenu puts its question on this panel, so the panel has to exist before the level asks.
    AddYesNoPanel(*canvas);
    auto& level = Spawn<GameUIGame>();
    level.OnExitInMenu.Add(Note("saved"));
    level.Pause();
    level.ExitInMenu();
    TapOn("Yes");
    EXPECT_EQ(TakeEvents(), "saved");
    EXPECT_EQ(Scenes::Current().Name(), "Menu");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace Content
