// The screens of the boss missions and of the metro.
#include "game/quests/missions/mission_screens.h"

#include "content/screens/hud/hud.h"
#include "content/screens/hud/map.h"
#include "content/screens/quests/quest_screens.h"
#include "content/templates/quests/quests.h"
#include "engine/anim/anim_player.h"
#include "game/quests/cutscenes/cutscene.h"
#include "game/quests/metro/metro.h"
#include "game/ui/hud/panel_switcher.h"

namespace Content {
namespace {

using Ui::At;
using Ui::Centered;
using Ui::Filling;
using Screens = GameMissionShowManager;

// One answer button of a mission window: `name` is the scene object's name, `label` the text the
// player reads.
struct Choice {
    const char *name, *label;
    Action action;
};

// Builds the layout that the start and defeat windows share and hands its parts to the view. The
// portrait and the three labels are created empty, for the view to fill with the mission at hand.
// Returns the window's body, where the start window adds its rewards.
SceneObject& FillMissionWindow(GameDefeatMissionShow& view, std::string heading, const Choice& yes, const Choice& no) {
    constexpr float kPortrait = 330, kTextLeft = kPortrait + 40;
    SceneObject& body = Ui::Framed(view.Object(), std::move(heading), {1320, 800}, {}, Theme::kRed).body;
    SceneObject& frame =
        Ui::Image(body, "Frame", At(Side::kTopLeft, {}, {kPortrait, kPortrait}), Theme::Well()).Object();
    view.m_Icon = Ui::Picture(frame, "Portrait", Filling(10), nullptr);
    // `top` is a distance down from the body's upper edge, hence the minus sign. The three lines
    // cover 0 to 80, 90 to 210 and 220 to 330, so the text ends level with the bottom of the
    // portrait.
    const auto line = [&](std::string name, float top, float height, const Ui::Type& type) -> UiText& {
        return Ui::Text(body, std::move(name), At(Side::kTopLeft, {kTextLeft, -top}, {840, height}), "", type);
    };
    view.m_TitleLabel = line("Name", 0, 80, {.size = 68, .color = Theme::kBrass, .align = Side::kLeft});
    view.m_DefinitionLabel =
        line("Definition", 90, 120, {.color = Theme::kSoftText, .align = Side::kTopLeft, .plain = true});
    view.m_ObjectiveLabel = line("Objective", 220, 110, {.align = Side::kTopLeft});
    // The keys of every other window: Escape steps back, Enter goes on.
    Ui::Button(body, no.name, At(Side::kBottom, {-200, 0}, Ui::kButtonSize), no.label, Theme::kGrey, no.action)
        .Object()
        .Add<GameBackBtn>();
    Ui::BindKeys(
        Ui::Button(body, yes.name, At(Side::kBottom, {200, 0}, Ui::kButtonSize), yes.label, Theme::kGreen, yes.action)
            .Object(),
        {Key::Return});
    return body;
}

// The component sits on the root and the visible parts hang under a holder of their own, so the
// holder can be moved without moving the root. The bar starts switched off.
GameBossShow& AddBossBar() {
    SceneObject& root = Ui::Node(Hud::Headline(), "BossBar");
    root.SetActive(false);
    auto& bar = root.Add<GameBossShow>();
    bar.m_Holder = Ui::Node(root, "Holder", Centered({640, 120}));
    bar.m_Slider = Ui::Meter(*bar.m_Holder, "Health", At(Side::kBottomRight, {0, 12}, {530, 44}), Theme::kRed);
    bar.m_Label = Ui::Text(*bar.m_Holder, "Name", At(Side::kTopRight, {0, -10}, {516, 52}), "", {.align = Side::kLeft});
    bar.m_Icon = Ui::Picture(*bar.m_Holder, "Portrait", At(Side::kLeft, {}, {116, 116}), nullptr);
    bar.m_ShakePower = 9;
    bar.m_ShakeSpeed = 4;
    // Both curves start and end at 0, so a shake that follows them leaves the bar where it was.
    // Their middle keys fall at different times, which keeps the movement from running along one
    // straight line.
    bar.m_OffsetX = Curve::Straight({{0, 0}, {0.15f, 1}, {0.4f, -0.8f}, {0.7f, 0.4f}, {1, 0}});
    bar.m_OffsetY = Curve::Straight({{0, 0}, {0.25f, -0.6f}, {0.55f, 0.5f}, {1, 0}});
    return bar;
}

// A sheet with a line of text and no button, so nothing on it lets the player close it. The
// mission manager holds the result and starts with it switched off.
SceneObject& AddAnnouncement(std::string name, std::string text, Color color) {
    SceneObject& overlay = AddHudOverlay(std::move(name));
    Ui::Text(overlay, "Text", Centered({1400, 160}), std::move(text), {.size = Theme::kHugeType, .color = color});
    return overlay;
}

}  // namespace

// Puts the mission manager on the HUD canvas first, because the window buttons and the event
// listeners all point at it. This has to run before HideDuringBossFights, which looks the manager
// up on the same canvas.
void AddMissionScreens() {
    using namespace QuestPaths;
    SceneObject& host = Hud::Canvas();
    auto& screens = host.Add<Screens>();
    screens.m_Manager = Library::GetAsset<GameMissionControlVariables>(kMissionState);

    auto& start = AddHudOverlay("MissionStart").Add<GameStartMissionShow>();
    SceneObject& body = FillMissionWindow(start, "SHOWDOWN", {"Fight", "FIGHT", {&screens, &Screens::Confirm}},
                                          {"Later", "NOT YET", {&screens, &Screens::Reject}});
    start.m_RewardHolder = Ui::Row(body, "Rewards", Ui::AlongBottom(100, 160), 50).Object();
    screens.m_StartMissionView = start;
    // This template has no icon of its own, unlike the money, gem and experience lines of the
    // completion panels, so the picture must come with each reward.
    screens.m_RewardViewObject = AmountLine<GameRewardShow>(nullptr);

    screens.m_DefeatMissionView = AddHudOverlay("MissionDefeat").Add<GameDefeatMissionShow>();
    FillMissionWindow(*screens.m_DefeatMissionView, "DEFEATED",
                      {"Retry", "TRY AGAIN", {&screens, &Screens::ConfirmRestartMission}},
                      {"GiveUp", "GIVE UP", {&screens, &Screens::RejectRestartMission}});
    screens.m_WaitPanel = AddAnnouncement("MissionWait", "GET READY", Theme::kText);
    screens.m_CompletePanel = AddAnnouncement("MissionComplete", "VICTORY!", Theme::kBrass);
    screens.m_BossHpBar = AddBossBar();
    // The screen markers point at the city's quests and crates, far from the arena.
    screens.m_DisabledOnStart = {Hud::Quest(), Hud::Menu(), Hud::Game().At("Markers")};

    // The listeners come last, when every panel their handlers may need has been built and
    // assigned.
    ListenTo(host, kMissionSelected, {&screens, &Screens::MissionSelectedHandler});
    ListenTo(host, kMissionStarted, {&screens, &Screens::MissionStartHandler});
    ListenTo(host, kMissionComplete, {&screens, &Screens::MissionCompleteHandler});
    ListenTo(host, kMissionDefeat, {&screens, &Screens::MissionDefeatHandler});
    ListenTo(host, kMissionEnded, {&screens, &Screens::MissionEndHandler});
}

// Builds the cutscene letterbox and the metro map, both as switched panels on the HUD canvas. The
// canvas must already carry its GameMenuPopupManager with FirstOpen set, since that value is read
// right here and handed to the cutscenes as their main animator.
GameMetroPopup& AddMetroScreens(GameMetroControl& metro, float markScale) {
    constexpr float kLetterbox = 110;
    const Ref<GameMenuPopupManager> panels = Hud::Canvas().Get<GameMenuPopupManager>();
    auto& cutscenes = Hud::Canvas().Add<GameCutscenePopup>();
    cutscenes.MenuManager = panels;
    cutscenes.mainAnimator = panels->FirstOpen;
    cutscenes.CutsceneAnimator = Ui::SwitchedPanel(Hud::Canvas(), "Cutscene");
    SceneObject& stage = cutscenes.CutsceneAnimator->Object();
    // The stage itself draws nothing, so the city stays visible between the two black bars.
    stage.Add<UiImage>().color = Colors::kClear;
    Ui::Image(stage, "Top", Ui::AlongTop(kLetterbox), nullptr, Colors::kBlack);
    Ui::Image(stage, "Bottom", Ui::AlongBottom(kLetterbox), nullptr, Colors::kBlack);

    AnimPlayer& panel = Ui::SwitchedPanel(Hud::Canvas(), "MetroMap");
    Ui::Blocker(panel.Object(), "Dim", Theme::kInk);
    SceneObject& body = Ui::Framed(panel.Object(), "METRO", {1480, 940}, {}, Theme::kBlue).body;
    AddFullMapView(body, At(Side::kLeft, {}, {800, 800}));
    Ui::Text(body, "Hint", At(Side::kTopRight, {0, -30}, {540, 220}),
             "Tap a station to choose it, and tap it again to ride there. Drag the map to see more.", {.plain = true});
    // Both buttons call the metro control directly, not the popup built below. Their centres lie
    // 70 + 200 = 270 from the right edge, the middle of the 540 wide hint above them. The lower
    // one ends at 122 and this one starts at 150, which leaves a gap of 28.
    Ui::Button(body, "Ride", At(Side::kBottomRight, {-70, 150}, {400, 112}), "RIDE", Theme::kGreen,
               {&metro, &GameMetroControl::TakeTheSubway});
    Ui::Button(body, "LeaveMetro", At(Side::kBottomRight, {-70, 10}, {400, 112}), "GO BACK UP", Theme::kGrey,
               {&metro, &GameMetroControl::ExitMetro});

    auto& map = panel.Object().Add<GameMetroPopup>();
    map.MenuManager = panels;
    map.MetroPaneleAnimator = panel;
    // Both sizes follow the caller's scale, so their ratio stays 1.4: a scale of 0.5 gives marks
    // of 0.5 and 0.7.
    map.MetroMapMarkDefaultScale = markScale;
    map.MetroMapMarkScale = markScale * 1.4f;
    map.AnimationSettings = {
        .Scale = 1.5f, .StartColor = Colors::kGreen, .EndColor = Colors::kWhite, .timePerFrame = 1.2f};
    return map;
}

// Needs AddMissionScreens to have run, as the manager is used without a check. The list does not
// look for duplicates, so add each object once.
void HideDuringBossFights(SceneObject& object) { Hud::Canvas().Get<Screens>()->m_DisabledOnStart.emplace_back(object); }

}  // namespace Content
