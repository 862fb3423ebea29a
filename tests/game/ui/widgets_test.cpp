/*
 * Drives the game's interface widgets with a simulated pointer and simulated time, and checks what
 * they report and show. A test places objects on the fixture's `canvas`, hangs `Note` or
 * `Recorder` on their events, and lets frames pass with `RunSeconds` or `RunFrames`. `Put` presses
 * and holds, and `Lift` lets go. `TakeEvents` returns the recorded names joined by commas and
 * empties the record, so a later check sees only what is new. `Build` and `Spawn` take a function
 * that fills in the component's fields.
 */
#include "game/ui/popups/widgets.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/ui/effects/shader_effects.h"
#include "game/ui/hud/hud_widgets.h"
#include "game/ui/hud/money_effects.h"
#include "game/ui/hud/thumbnails.h"
#include "game/ui/hud/weapon_select.h"
#include "game/ui/popups/buttons.h"
#include "game/ui/popups/tutorial_aids.h"
#include "support/ui_test.h"

namespace Veltrane {
namespace {

using Quenfel::Framework::SettingDropDown;
using Quenfel::Framework::SwapSprite;
using Widgets = UiTest;

constexpr Rect kArea{100, 100, 200, 200};

// A locked button still has to tell the controls when a finger lands and leaves, but it gives no
// click, and 0.2 s of holding must not have changed its scale.
TEST_F(Widgets, ALockedControlButtonStillReportsPressAndRelease) {
    auto& button = Pad(*canvas, "Fire", kArea).Add<UIButtonGameControl>();
    button.onButtonDown.Add(Note("down"));
    button.onButtonUp.Add(Note("up"));
    button.clicked.Add(Note("click"));
    button.interactable = false;
    Put(kArea.Center());
    RunSeconds(0.2f);
    EXPECT_EQ(button.Object().LocalScale(), kOne);
    Lift();
    EXPECT_EQ(TakeEvents(), "down, up");
}

TEST_F(Widgets, AHeldButtonRepeatsAfterItsDelay) {
    SceneObject& object = Pad(*canvas, "More", kArea);
    object.Add<UiButton>().clicked.Add(Note("click"));
    object.Add<GameButtonRepeat>().m_RepeatRetriggerIntervalCurve.keys = {{0, 0.2f}};
    Put(kArea.Center());
    RunSeconds(0.95f);
    EXPECT_TRUE(events.empty());
    // The curve's single key makes the interval a constant 0.2 s. Three clicks by 1.55 s and none
    // by 0.95 s put the first between 0.95 and 1.15 s: the third follows it by 0.4 s, and a
    // fourth, 0.6 s after it, would come too late.
    RunSeconds(0.6f);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Widgets, TheDropDownEndsOnlyItsOwnMoves) {
    SceneObject& other = SceneObject::Create("Other");
    // A stranger's tween that is still running during the presses. If the drop-down ended tweens
    // that are not its own, this one would stop short of twice the size.
    TweenScale(other, kOne * 2, 0.3f);
    auto& dropDown = Build<SettingDropDown>([](SettingDropDown& it) {
        SwapSprite& look = *(it.swapSpriteButtonSetting = it.Object().AddChild("Button").Add<SwapSprite>());
        look.objOn = look.objOff = look.Object().AddChild("Look");
        it.objButtonChildrens.emplace_back(it.Object().AddChild("Child", {0, 90, 0}).Add<ObjAwakePosition>());
    });
    const SceneObject& child = dropDown.Object().At("Child");
    EXPECT_FALSE(child.Active());
    // An odd number of presses leaves the list open. They come only 0.1 s apart so that one may
    // cut into the move before it, and the child must still end at its own height of 90.
    for (int press = 0; press < 3; ++press, RunSeconds(0.1f)) dropDown.ButtonSetting();
    RunSeconds(1);
    EXPECT_TRUE(child.Active());
    EXPECT_EQ(child.LocalPosition().y, 90);
    EXPECT_EQ(other.LocalScale(), kOne * 2);
}

TEST_F(Widgets, TheWeaponTutorialClosesOnceEitherWay) {
    WeaponSelect& carousel = Library::MakeTemplate("Carousel").Add<WeaponSelect>();
    auto& tutorial = Build<TutorialUseWeapon>([&](TutorialUseWeapon& it) {
        it.weaponSelect = carousel;
        it.canvasGroup = it.Object().Add<UiGroup>();
        it.canvasWeaponSelect = it.Object().Add<UiCanvas>();
        it.bgTutorial = it.Object().AddChild("Dim").Add<UiRect>();
        it.objSwipe.obj = it.Object().AddChild("Swipe");
        it.objButtonTapToContinue.obj = it.Object().AddChild("Tap");
        it.imgHand.img = it.objSwipe.obj->Add<UiImage>();
    });
    tutorial.Init(Note("tapped"));
    RunSeconds(2);
    tutorial.ButtonTapToContinue();
    tutorial.ButtonTapToContinue();
    // The tap has already closed the tutorial, so neither the second tap nor this release may call
    // back again.
    carousel.onWeaponSelectState(WeaponSelectState::MouseUp);
    RunSeconds(1);
    EXPECT_EQ(TakeEvents(), "tapped");

    tutorial.Init(Note("swiped"));
    // The second `Init` arms the tutorial anew. One press and two releases still make one swipe,
    // so the callback must run just once.
    for (const auto state : {WeaponSelectState::MouseDown, WeaponSelectState::MouseUp, WeaponSelectState::MouseUp})
        carousel.onWeaponSelectState(state);
    RunSeconds(2);
    EXPECT_EQ(TakeEvents(), "swiped");
    EXPECT_FALSE(tutorial.objButtonTapToContinue.obj->Active());
    EXPECT_FALSE(tutorial.canvasWeaponSelect->overrideSorting);
}

TEST_F(Widgets, TheOverlayPassesAPressOnAndEndsItWhenDisabled) {
    Recorder(*canvas, "Below", kArea);
    auto& overlay = Pad(*canvas, "Overlay", {0, 0, 900, 900}).Add<GameClickableReverseCore>();
    overlay.RootRaycaster = canvas->Get<UiHitTester>();
    Tap(kArea.Center());
    EXPECT_EQ(TakeEvents(), "Below down, Below up, Below click");
    Put(kArea.Center());
    // The press is still held when the overlay goes. The object below has to get its release, or
    // it would stay pressed, but no click.
    overlay.SetEnabled(false);
    EXPECT_EQ(TakeEvents(), "Below down, Below up");
}

TEST_F(Widgets, ACountNeverOvershoots) {
    auto& label = canvas->AddChild("Amount").Add<UiText>();
    label.text = "100";
    auto& counter = label.Object().Add<TextValueCountTo>();
    counter.countDeltaTime = 0;
    counter.newValueTo(500, 0.505f, 0);
    // Reads the label at every frame, since a value past 500 that is put right by the end would
    // escape the final check.
    for (int frame = 0; frame < 40; ++frame, RunFrames()) ASSERT_LE(ParseInt(label.text), 500);
    EXPECT_EQ(label.text, "500");
}

TEST_F(Widgets, CoinsFlyAgainAndAgain) {
    auto& gold = Spawn<GoldManager>([](GoldManager& it) {
        it.animatedCoinPrefab = Library::MakeTemplate("Coin").Add<GoldFly>();
        it.maxCoins = 3;
        it.minAnimDuration = it.maxAnimDuration = 0.2f;
    });
    for (int round = 0; round < 2; ++round) {
        gold.SpawnGoldUI({}, canvas, canvas, 1, 5);
        EXPECT_EQ(Scenes::FindAll<GoldFly>().size(), 3u);
        RunSeconds(0.3f);
        EXPECT_TRUE(Scenes::FindAll<GoldFly>().empty());
        // The coins are no longer found as live ones but remain as children. The count is still 3
        // in the second round, where new coins in place of reused ones would make it 6.
        EXPECT_EQ(gold.Object().ChildCount(), 3);
    }
}

TEST_F(Widgets, ThumbnailsShareAStageAndSwitchItOffWithTheLastViewer) {
    Library::DefineTemplate("ModelUI", [](SceneObject& root) { root.Add<ItemUIBase>().camera = root.Add<Camera>(); });
    auto& manager = Spawn<ModelUIManager>(
        [](ModelUIManager& it) { it.lstModelUIList.emplace_back(it.Object().Add<ModelUIList>()); });
    // Template, item and name are the same, so both calls get one stage, which now has two
    // viewers. The item can't be loaded, yet the stage is made all the same.
    const auto first = manager.GetRenderTexture("ModelUI", "Nothing", "a"),
               again = manager.GetRenderTexture("ModelUI", "Nothing", "a");
    EXPECT_TRUE(Logged("Can't Load Item: Nothing"));
    EXPECT_TRUE(first.firstSpawn && !again.firstSpawn && first.itemUIBase == again.itemUIBase);
    EXPECT_EQ(manager.GetRenderTexture("ModelUI", "Nothing", "b").itemUIBase->Object().Position().x, 1020);
    // One viewer remains after the first call, so the stage stays on; the second call takes away
    // the last one and switches it off.
    manager.HideModel("Nothing", "a");
    EXPECT_TRUE(first.itemUIBase->Object().Active());
    manager.HideModel("Nothing", "a");
    EXPECT_FALSE(first.itemUIBase->Object().Active());
    EXPECT_FALSE(manager.GetRenderTexture("Other", "Nothing", "a").itemUIBase);
}

TEST_F(Widgets, TheTooltipOpensTowardTheMiddleAndOutlivesItsElement) {
    auto& tip = Build<GameUIDescriptorCore>([](GameUIDescriptorCore& it) {
        it.Get<UiRect>()->Place(Side::kMiddle, {}, {400, 100});
        it.DescriptionText = AddText(it);
        it.Container = it.DescriptionText->Box();
    });
    SceneObject& list = Pad(*canvas, "List", {0, 0, 500, 500});
    // The cell's centre lies 50 short of the list's middle on both axes, at 250 - 50 = 200, so
    // with a size of 200 it spans 100 to 300. The tip opens toward the middle, with its minimum
    // corner on the cell's maximum one at 300.
    tip.ShowInfo(Pad(list, "Cell", kArea).Get<UiRect>()->Place(Side::kMiddle, {-50, -50}, kArea.Size()), "Hello", 3);
    EXPECT_EQ(tip.Get<UiRect>()->ScreenRect().Min(), kArea.Max());
    // The cell goes while its tip is showing. The tip must survive that, ready for the next call,
    // and merely hide its container.
    list.DestroyChildren();
    RunFrames();
    ASSERT_TRUE(GameUIDescriptorCore::Instance());
    EXPECT_FALSE(tip.Container->Object().Active());
}

TEST_F(Widgets, ABadgeWaitsForItsFirstLookAndSlidesIn) {
    struct Three : CountScriptable {
        bool NeedShow() override { return true; }
        std::string GetValue() override { return "3"; }
    };
    auto& badge = Build<GameSimpleCountShow>([](GameSimpleCountShow& it) {
        (it.m_Counter = Library::MakeAsset<Three>())->updateDelay = 1;
        it.m_CountLabel = AddText(it);
        it.m_ViewHolder = it.m_CountLabel->Object();
        it.m_CanvasGroup = it.Object().Add<UiGroup>();
        it.m_AlphaCurve = Curve::Straight({{0, 0}, {1, 1}});
    });
    RunSeconds(0.9f);
    EXPECT_EQ(badge.m_ViewHolder->LocalPosition().x, 50);
    // This makes 2.2 s in all, past the delay of 1 s and past the end of the curve, where alpha is
    // 1. Before the delay is over, the holder waits 50 to the side.
    RunSeconds(1.3f);
    EXPECT_EQ(badge.m_CanvasGroup->alpha, 1);
    EXPECT_EQ(badge.m_CountLabel->text, "3");
}

TEST_F(Widgets, TheDangerSheetPulsesInGameTime) {
    auto& danger = Build<DangerIndicator>(
        [](DangerIndicator& it) { (it.Panel = Pad(it.Object(), "Sheet", kArea))->SetActive(false); });
    const UiImage& sheet = *danger.Panel->Get<UiImage>();
    danger.Activate();
    RunSeconds(1);
    EXPECT_NEAR(sheet.renderAlpha, 0, 0.03f);
    RunSeconds(0.5f);
    // With the time scale at 0, the pulse has to hold the half alpha that it had at 1.5 s,
    // although frames go on.
    Clock::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_NEAR(sheet.renderAlpha, 0.5f, 0.05f);
}

TEST_F(Widgets, AShaderEffectOwnsItsMaterialOnlyWhileItIsEnabled) {
    SceneObject& image = Pad(*canvas, "Image", kArea);
    auto& shine = image.Add<UIColorShine>();
    // Without a shader the effect logs the failure and switches itself off as it is added, so it
    // has to be enabled by hand once it has one.
    EXPECT_FALSE(shine.Enabled());
    EXPECT_TRUE(Logged("Failed to load 'Shader', UIColorShine disabled."));
    shine.m_Shader = Material::Unlit();
    shine.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(image.Get<UiImage>()->material->name, "UISprite/UIColorShine");
    EXPECT_EQ(image.Get<UiImage>()->material->properties.FloatOr(UiProperty::kShineGain), 0.3f);
    shine.SetEnabled(false);
    EXPECT_FALSE(image.Get<UiImage>()->material);
}

TEST_F(Widgets, ASpinDropsWhatLiesBeyondAFullTurn) {
    // Half a degree short of a full turn, so that one frame's step passes 360. The angle then
    // restarts at exactly 0, and the excess is not carried over.
    auto& spin = Spawn<RotateFx>([](RotateFx& it) { it.z = 359.5f; });
    RunFrames();
    EXPECT_EQ(spin.z, 0);
}

}  // namespace
}  // namespace Veltrane
