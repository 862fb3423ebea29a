/*
 * Plays the HUD on a 1920 by 1080 canvas: the message feed, dialogues, the end of a level, target
 * markers and highlight lifts. Builders in the fixture wire each control to bare objects, and the
 * tests then advance frames or seconds and read what is drawn. Many results depend on when a call
 * comes, so the waits are chosen to fall between two changes. Pausing goes through the shared time
 * scale, which the feed obeys and a dialogue sets.
 */
#include "engine/anim/anim_player.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/core/app/gameplay_utils.h"
#include "game/core/pooling/object_pool.h"
#include "game/devtools/levelselect/application.h"
#include "game/quests/missions/mission_setup.h"
#include "game/store/values/player_values.h"
#include "game/ui/hud/dialogue.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/hud/message_feed.h"
#include "game/ui/hud/screen_markers.h"
#include "support/ui_test.h"

namespace Veltrane {
namespace {

class Hud : public UiTest {
protected:
    Hud() : UiTest(1920, 1080) {}

    // Starts inactive, so that a panel seen active later was opened by the code under test.
    static AnimPlayer& AddPanel(SceneObject& parent, std::string name) {
        SceneObject& panel = parent.AddChild(std::move(name));
        panel.SetActive(false);
        return panel.Add<AnimPlayer>();
    }

    GameMenuPopupManager& AddSwitcher() {
        return Build<GameMenuPopupManager>(
            [](GameMenuPopupManager& it) { it.FirstOpen = AddPanel(it.Object(), "Game"); });
    }

    GameDialogPopupControl& AddDialogue() {
        // The dialogue's panel hangs under the same switcher as the first panel, so that the game
        // panel can come back when the dialogue ends.
        GameMenuPopupManager& switcher = AddSwitcher();
        return Build<GameDialogPopupControl>([&](GameDialogPopupControl& it) {
            it.MenuManager = switcher;
            it.DialogPanel = AddPanel(switcher.Object(), "Dialogue").Object();
            it.DialogText = AddText(it);
            it.ActorText = AddText(it);
        });
    }

    GameInGameLogControl& AddFeed() {
        Spawn<GamePoolControl>();
        return Build<GameInGameLogControl>([](GameInGameLogControl& it) {
            it.TextSample = Library::MakeTemplate("Line").Add<UiText>();
            it.InGameLogPanel = it.Object();
            it.StartTextPosition = it.Object().AddChild("Start").Add<UiRect>();
            // Half a second between lines and 10 s of life; the waits in the feed's tests are
            // built on these two numbers.
            it.StartedShowTime = 0.5f;
            it.MessageLifeTime = 10;
        });
    }

    static std::string VisibleTexts() {
        std::vector<std::string> texts;
        for (const UiQuery::Text& text : UiQuery::Texts()) texts.push_back(text.text);
        return Join(texts, "|");
    }
};

TEST_F(Hud, TheFeedShowsOneLineAtATimeAndAtMostThree) {
    GameInGameLogControl& feed = AddFeed();
    feed.RegisterNewMessage(GameMessageType::Money, "+5");
    feed.RegisterNewMessage(GameMessageType::QuestFailed, "{Heist}");
    feed.RegisterNewMessage(GameMessageType::Enegry, "20");
    feed.RegisterNewMessage(GameMessageType::NegativeMoney, "-9");
    // Lines appear about 0.5 s apart, so 1.2 s show two of the four.
    RunSeconds(1.2f);
    EXPECT_EQ(VisibleTexts(), "+5 money|'{Heist}' failed!");
    Clock::SetTimeScale(0);
    // With time stopped nothing ages or appears. Had these 20 s counted, the first two lines would
    // have outlived their 10 s.
    RunSeconds(20);
    Clock::SetTimeScale(1);
    RunSeconds(1);
    // By 2.2 s of game time the fourth line has arrived, and the oldest one gives way to keep the
    // feed at three.
    EXPECT_EQ(VisibleTexts(), "'{Heist}' failed!|+20 enegry|-9 money");
    RunSeconds(10);
    EXPECT_EQ(VisibleTexts(), "");
}

TEST_F(Hud, AMissionsRewardLineSaysWhatWasPaid) {
    AddFeed();
    CharacterInfoControl::SetVipLevel(5);
    auto& reward = Library::MakeAsset<GameSimpleReward>();
    reward.amount = 200;
    reward.rewardType = GameCharInfoType::Money;
    reward.useVipMultiply = true;
    reward.Award();
    // Long enough for the feed to bring up its first line. The 200 grow to 300 at VIP level 5, and
    // the line must name the sum that was credited.
    RunSeconds(1.2f);
    EXPECT_EQ(CharacterInfoControl::Money(), 300);
    EXPECT_EQ(VisibleTexts(), "+300 money");
}

TEST_F(Hud, ADialogueTypesCompletesAndMovesOn) {
    GameDialogPopupControl& dialogue = AddDialogue();
    dialogue.StartDialog(std::string(
        R"({"DialogName":"a","Replics":[{"Actor":"Ada","Replica":"你好, hero"},{"Actor":"Bo","Replica":""}]})"));
    EXPECT_TRUE(GameplayUtils::OnPause());
    // Typing goes by whole characters: the first one takes three bytes in UTF-8, and a step of one
    // byte would show broken text.
    EXPECT_EQ(dialogue.DialogText->text, "你");
    // While a line is still being typed, this completes it; on a complete line it moves to the
    // next speaker.
    dialogue.Continue();
    RunFrames(2);
    EXPECT_EQ(dialogue.DialogText->text, "你好, hero");
    dialogue.Continue();
    // Stands for other code that resumes the game under an open dialogue.
    Clock::SetTimeScale(1);
    RunFrames(3);
    EXPECT_TRUE(GameplayUtils::OnPause()) << "it pauses again if something resumes";
    EXPECT_EQ(dialogue.ActorText->text, "Bo");
    // The last line is empty, so a single call ends the dialogue, with no typing left to complete.
    dialogue.Continue();
    RunFrames(2);
    EXPECT_FALSE(GameplayUtils::OnPause()) << "an empty line is complete at once";
    EXPECT_TRUE(dialogue.MenuManager->FirstOpen->Object().Active());
}

TEST_F(Hud, TheSpeakersMouthFollowsTheLineAtASpeakingPaceAndShutsAtItsEnd) {
    GameDialogPopupControl& dialogue = AddDialogue();
    dialogue.SpeakerFace = dialogue.Object().AddChild("Face").Add<UiImage>();
    const auto shut = std::make_shared<Sprite>(Sprite{.name = "shut"}),
               open = std::make_shared<Sprite>(Sprite{.name = "open"});
    std::string said;
    // Records the letters for which a mouth is asked. The shut mouth is given for a space alone,
    // so a shut face at the end means that the dialogue asked for a space.
    dialogue.FaceOf = [&](const std::string& actor, char letter) -> SpritePtr {
        EXPECT_EQ(actor, "Ada");
        said += letter;
        return letter == ' ' ? shut : open;
    };
    const std::string line = "Oh, hello there, how are you all doing today?";
    dialogue.StartDialog(GameDialogPopup{"a", false, {{"Ada", line}}});
    bool seenOpen = false;
    // The limit of 200 frames ends the loop if typing stalls, and the check after it then fails.
    for (int frame = 0; frame < 200 && dialogue.DialogText->text.size() < line.size(); ++frame) {
        seenOpen |= dialogue.SpeakerFace->sprite == open;
        RunFrames();
    }
    ASSERT_EQ(dialogue.DialogText->text, line);
    RunFrames();
    EXPECT_TRUE(seenOpen);
    EXPECT_EQ(dialogue.SpeakerFace->sprite, shut);
    for (char letter : said) EXPECT_NE(line.find(letter), std::string::npos) << letter;
    // Typed a letter a frame, but not given a new mouth for each.
    EXPECT_LT(said.size(), line.size() / 2);
    // The line has 45 characters, so between 4 and 21 requests pass: few enough for a speaking
    // pace, yet more than a single opening and shutting.
    EXPECT_GT(said.size(), 3u);
}

TEST_F(Hud, DialoguesQueueByNameAndEmptyOnesAreDropped) {
    GameDialogPopupControl& dialogue = AddDialogue();
    dialogue.StartDialog(GameDialogPopup{"empty", false, {}});
    EXPECT_FALSE(GameplayUtils::OnPause());
    // The second "b" arrives while the first still waits behind "a", and is dropped because of its
    // name.
    for (const char* name : {"a", "b", "b"}) dialogue.StartDialog(GameDialogPopup{name, false, {{name, "!"}}});
    std::string speakers;
    // The bound on the collected names stops the loop if a dialogue keeps returning.
    while (dialogue.IsShowing() && speakers.size() < 5) {
        RunFrames(2);
        speakers += dialogue.ActorText->text;
        dialogue.Continue();
        RunFrames(2);
    }
    EXPECT_EQ(speakers, "ab");
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(Hud, AWinKeepsTheBestStarsAndOpensTheNextLevel) {
    auto& level = Spawn<GameUIGame>();
    level.PanelManager = AddSwitcher();
    level.WinPanel = AddPanel(*canvas, "Won");
    level.LoosePanel = AddPanel(*canvas, "Lost");
    MApplication::SetCurrentLevel(3);
    // Three stars are already stored, so the win must not lower them.
    LevelsProfile::SetLevelInfo(3, {3, true});
    level.Win();
    // A loss reported after the win must change nothing: the winning panel stays.
    level.Loose();
    EXPECT_EQ(level.PanelManager->GetCurrentPanel(), level.WinPanel);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(3).StarsCount, 3);
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(4).IsAvailable);
    // Saved progress is found by this exact text, spelling included. Changing it would make
    // existing saves unreadable.
    EXPECT_EQ(LevelsProfile::GetLevelId(3, LevelsProfile::LevelInfo_isAvaiable), "LevelInfo_3_LevelInfo.isAvaiable");
}

TEST_F(Hud, TheMarkerFollowsItsTargetAndHidesNearIt) {
    auto& markers = Build<GameUIMarkControl>([](GameUIMarkControl& it) {
        it.m_Camera = SceneObject::Create("Camera").Add<Camera>();
        auto& view = it.Object().AddChild("Marker").Add<GameUIMarkShow>();
        view.m_CanvasGroup = view.Object().Add<UiGroup>();
        view.m_Image = view.Object().Add<UiImage>();
        view.m_DistanceLabel = AddText(view);
        it.m_StaticMark.mark = view;
        it.m_MarksData = Library::MakeAsset<GameMarkListBaseCore>();
    });
    const GameUIMarkShow& view = *markers.m_StaticMark.mark.As<GameUIMarkShow>();
    SceneObject& target = SceneObject::Create("Target");
    markers.SetTargetStaticMark(target);
    const auto placeFor = [&](Vec3 position) {
        target.SetPosition(position);
        RunFrames();
        return view.Object().Position();
    };
    // Straight ahead of the camera is the middle of the canvas.
    EXPECT_TRUE(Near(placeFor({0, 0, 13.4f}), {960, 540, 0}));
    EXPECT_EQ(view.m_DistanceLabel->text, "12 M");
    // Behind the camera and to the right, the marker is sent 20 canvas widths to the right, far
    // out of view. With holdOnEdge it stops at 0.9 of the width, 1728.
    EXPECT_TRUE(Near(placeFor({5, 0, -20}), {960 + 20 * 1920, 540, 0}, 1));
    markers.holdOnEdge = true;
    EXPECT_TRUE(Near(placeFor({5, 0, -20}), {0.9f * 1920, 540, 0}, 1));
    // At 3 m the marker fades out completely, as the target itself is close enough to see.
    placeFor({0, 0, 3});
    EXPECT_EQ(view.m_CanvasGroup->alpha, 0);
    // A mark type that is missing from the marks data throws instead of giving a marker without
    // settings.
    EXPECT_ANY_THROW(markers.AddDinamicMark(target, "Unknown"));
}

TEST_F(Hud, MarkersHeldOnTheEdgeKeepOffTheHudAndOffEachOther) {
    // Views of 80 pixels; the quest's has its label below it.
    const auto sized = [](GameUIMarkShowBase& view) -> GameUIMarkShowBase& {
        // The view may have its box already, and a second one must not be added.
        if (!view.Object().Get<UiRect>()) view.Object().Add<UiRect>();
        view.m_CanvasGroup = view.Object().Add<UiGroup>();
        view.m_Image = view.Object().Add<UiImage>();
        view.Rect()->SetSize({80, 80});
        return view;
    };
    SceneObject& dynamicView = Library::MakeTemplate("Mark");
    sized(dynamicView.Add<GameUIMarkShowBase>());
    auto& markers = Build<GameUIMarkControl>([&](GameUIMarkControl& it) {
        it.m_Camera = SceneObject::Create("Camera").Add<Camera>();
        auto& view = static_cast<GameUIMarkShow&>(sized(it.Object().AddChild("Marker").Add<GameUIMarkShow>()));
        view.m_DistanceLabel = AddText(view);
        view.m_DistanceLabel->Box().Place(Side::kBottom, {0, -40}, {200, 40});
        it.m_StaticMark.mark = view;
        // No hiding near the target, so that distance can't make a marker disappear from this
        // test.
        it.m_StaticMark.MinDistanceView = 0;
        it.holdOnEdge = true;
        it.m_MarkParent = it.Object();
        it.m_UIMarkSimplePrefab = dynamicView.Get<GameUIMarkShowBase>();
        it.m_MarksData = Library::MakeAsset<GameMarkListBaseCore>();
        it.m_MarksData->Add({.markType = "Kill", .scale = kOne});
    });
    const Rect buttons{1500, 300, 420, 500};  // Across the right edge, where a marker behind on the right is held.
    Pad(*canvas, "Buttons", buttons).Add<MarkerKeepClear>();
    // Joins the boxes of the view and its children. The quest's label is 200 wide and hangs below
    // an 80 pixel view, so the view's own box would miss an overlap of the label.
    const auto footprint = [](const GameUIMarkShowBase& view) {
        Bounds area = Bounds::Empty();
        const auto include = [&](const SceneObject& part) {
            const Rect rect = part.Get<UiRect>()->ScreenRect();
            area.Include(Vec3{rect.x, rect.y, 0});
            area.Include(Vec3{rect.Max().x, rect.Max().y, 0});
        };
        include(view.Object());
        for (const SceneObject* part : view.Object().Children()) include(*part);
        return Rect::Between(area.min.XY(), area.max.XY());
    };

    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({5, 0, -20});
    markers.SetTargetStaticMark(target);
    // Both markers point at the same target and would land on the same spot unless they are moved
    // apart.
    const GameMarkHandle other = markers.AddDinamicMark(target, "Kill");
    RunFrames();
    const Rect quest = footprint(*markers.m_StaticMark.mark), second = footprint(*other->mark);
    // The buttons cover x from 1500 to 1920 and y from 300 to 800, so the held place at 1728, 540
    // lies under them. The marker has to slide along the edge and not away from it.
    EXPECT_NEAR(markers.m_StaticMark.mark->Object().Position().x, 0.9f * 1920, 1) << "still on the right edge";
    for (const Rect& each : {quest, second}) {
        EXPECT_FALSE(each.Overlaps(buttons));
        // The centres must also stay between 108 and 972, a tenth of the height from the top and
        // bottom.
        EXPECT_TRUE(Rect::Between({0, 0.1f * 1080}, {1920, 0.9f * 1080}).Contains(each.Center()));
    }
    EXPECT_FALSE(quest.Overlaps(second));

    // A marker over a target in view steps off a panel there, to its nearest side, however large the panel.
    markers.RemoveDinamicMarks(other);
    target.SetPosition({0, 0, 13.4f});
    for (const float side : {40.0f, 600.0f}) {
        const Rect panel = Rect::Around({960, 540}, {side, side});
        SceneObject& pad = Pad(*canvas, "Middle", panel);
        pad.Add<MarkerKeepClear>();
        RunFrames();
        const Rect placed = footprint(*markers.m_StaticMark.mark);
        EXPECT_FALSE(placed.Overlaps(panel)) << side;
        // Bounds the detour: at most 220 pixels from the middle for the small panel and 500 for
        // the large one.
        EXPECT_LT(Distance(placed.Center(), {960, 540}), side / 2 + 200) << side;
        // Removed at once, or the small panel would still stand in the way during the second pass.
        pad.DestroyNow();
    }
}

TEST_F(Hud, LoweringALiftCancelsItAtAnyStage) {
    GameMode& mode = Library::MakeTemplate("Dormant").Add<GameMode>();
    SceneObject& element = canvas->AddChild("Element");
    // Both lifts share one element, so the same checks serve for the minimap and the weapon.
    const UiCanvas& lifted = *(mode.minimapHighlightCanvas = mode.weaponHighlightCanvas = element.Add<UiCanvas>());
    const UiHitTester& tester =
        *(mode.minimapHighlightGraphicRaycaster = mode.weaponHighlightGraphicRaycaster = element.Add<UiHitTester>());
    mode.objManaHighlight2 = canvas->AddChild("Dim");
    mode.txtAmmo = element.AddChild("Ammo").Add<UiText>();
    using Side = void (GameMode::*)(bool);
    for (const Side lift : std::array<Side, 2>{&GameMode::EnableHighlightMinimap, &GameMode::EnableHighlightWeapon}) {
        for (const float seconds : {0.2f, 0.7f, 0.9f, 1.7f}) {
            (mode.*lift)(true);
            // The second call comes while the first lift is still under way and starts its wait
            // anew.
            RunSeconds(0.7f);
            (mode.*lift)(true);
            RunSeconds(seconds);
            // Sorting changes roughly 0.8 s after the second call. At 0.2 s it is still off,
            // although 0.9 s have passed since the first call, so the first one's wait no longer
            // counts.
            EXPECT_EQ(lifted.overrideSorting, seconds > 0.8f);
            (mode.*lift)(false);
            // Wherever the lift was stopped, 2 s later the size, dimming, sorting, touch and ammo
            // text must be back at rest, with no late step of the lift undoing that.
            RunSeconds(2);
            EXPECT_EQ(element.LocalScale(), kOne);
            EXPECT_FALSE(mode.objManaHighlight2->Active() || lifted.overrideSorting);
            EXPECT_TRUE(tester.Enabled());
            EXPECT_EQ(mode.txtAmmo->color.a, 1);
        }
    }
}

}  // namespace
}  // namespace Veltrane
