/*
 * Builds the quest side of the HUD and connects it to the game components that run it. Each helper
 * creates scene objects with the Ui builders, then stores references to them in a component's
 * fields, along with the sizes, colours and row templates that component works with.
 * AddQuestScreens calls the helpers in turn. The HUD, the store and the quest control must exist
 * by then, because the helpers look them up and use them at once. AddHudOverlay is also the base
 * of the mission windows.
 */
#include "content/screens/quests/quest_screens.h"

#include "content/screens/hud/hud.h"
#include "content/screens/store/store_screens.h"
#include "engine/ui/font.h"
#include "game/quests/achievements/achievement_list.h"
#include "game/quests/achievements/achievements.h"
#include "game/quests/authoring/quest_data.h"
#include "game/quests/cutscenes/fly_intro.h"
#include "game/quests/event_control.h"
#include "game/quests/quest.h"
#include "game/quests/quest_points.h"
#include "game/quests/quest_timers.h"
#include "game/quests/screens/completion_panels.h"
#include "game/quests/screens/journal.h"
#include "game/quests/screens/shop_highlights.h"
#include "game/store/shop/store_control.h"
#include "game/store/shop/store_elements.h"
#include "game/ui/hud/level_ui.h"

namespace Content {
namespace {

using Ui::At;
using Ui::Centered;
using Ui::Filling;

// The sorting order that all sheets made by AddHudOverlay share.
constexpr int kOverlayOrder = 2;
// The heights of a journal row when closed and when open. The row template and the journal both
// use them, so that the hidden text fits the space that opening a row makes.
constexpr float kFoldedRow = 104, kOpenRow = 240;

/// Shows the marked quest and its task under the mini-map.
class MarkedQuestLine final : public Component {
public:
    Ref<SceneObject> glass;
    Ref<UiText> title, status;

private:
    // Reads the marked quest afresh each frame, so a new mark or a change in the task's status
    // shows without any event. The component sits on the parent of the glass: on the glass itself
    // it would switch itself off along with it. With no marked quest the labels keep their old
    // text, unseen under the hidden glass.
    void OnLateFrame() override {
        const Ref<GameQuest> quest = GameEventControl::Instance()->MarkedQwest;
        glass->SetActive(static_cast<bool>(quest));
        if (!quest) return;
        title->text = quest->QwestTitle;
        status->text = quest->GetCurrentTask()->TaskStatus();
    }
};

void AddMarkedQuestLine() {
    auto& line = Hud::Quest().Add<MarkedQuestLine>();
    line.glass = Ui::Image(Hud::Quest(), "Glass", Filling(), Theme::Glass()).Object();
    line.title = Ui::Text(*line.glass, "Title", Ui::AlongTop(44, 8, 20), "",
                          {.size = 32, .color = Theme::kBrass, .align = Side::kLeft});
    // The top margin of 52 is where the title ends, 8 down plus 44 high.
    line.status = Ui::Text(*line.glass, "Status", Filling({20, 52, 16, 8}), "",
                           {.size = Theme::kSmallType, .align = Side::kTopLeft});
}

/// A HUD tile that opens a paused window with a list. Returns the panel and the room inside the window.
std::pair<SceneObject&, SceneObject&> AddListWindow(const std::string& name, std::string_view icon, Color color,
                                                    Key key, CountScriptable& counter) {
    // `name` serves three times: "Journal" gives the panel JournalPanel, the heading JOURNAL and
    // the tile Journal.
    AnimPlayer& panel = Ui::SwitchedPanel(Hud::Canvas(), name + "Panel");
    Ui::Blocker(panel.Object(), "Dim", Theme::kDim);
    SceneObject& body = Ui::Framed(panel.Object(), ToUpper(name), {1380, 900}, &StoreUi::ClosePausedPanel, color).body;
    // The tile opens the panel through OpenPausedPanel and the window closes through
    // ClosePausedPanel. Keep the two as a pair, or the pause that comes with opening would not be
    // matched on closing.
    SceneObject& tile = Ui::Tile(Hud::Menu(), name, Hud::TileSpot(), IconSprite(icon, true), "", color,
                                 {&panel, [panel = Self(&panel)] { StoreUi::OpenPausedPanel(*panel); }})
                            .Object();
    Ui::BindKeys(tile, {key});

    // The counting component sits on this corner node while the red dot is a child, so hiding the
    // dot at a count of zero need not stop the counting. The dot is 44 wide in a corner of 30 and
    // so stands out by 7 on each side.
    SceneObject& corner = Ui::Node(tile, "Badge", At(Side::kTopRight, {4, 4}, {30, 30}));
    auto& badge = corner.Add<GameSimpleCountShow>();
    badge.m_Counter = counter;
    counter.updateDelay = 0.5f;
    badge.m_ViewHolder = Ui::Image(corner, "Dot", Centered({44, 44}), Theme::RoundButton(Theme::kRed)).Object();
    badge.m_CountLabel = Ui::Text(*badge.m_ViewHolder, "Count", Filling({4, 0, 4, 3}), "", {.size = Theme::kSmallType});
    badge.m_CanvasGroup = badge.m_ViewHolder->Add<UiGroup>();
    badge.m_AlphaCurve = Curve::Straight({{0, 0}, {1, 1}});
    badge.m_AnimationSpeed = 3;
    return {panel.Object(), body};
}

// The note is a child of the window's body, not of the list's content, so clearing the rows does
// not remove it.
SceneObject& AddEmptyNote(SceneObject& body, std::string text) {
    return Ui::Text(body, "NoData", Centered({1000, 160}), std::move(text), {.color = Theme::kSoftText, .plain = true})
        .Object();
}

// The template of a journal row, built closed. The card fills the root and so grows with it, while
// the title bar and the buttons hang from the top edge and stay put when the row opens.
GameQuestUIRecord& JournalRow() {
    SceneObject& root = Library::MakeTemplate("QuestRow");
    Ui::Put(root, Centered({1200, kFoldedRow}));
    Ui::Image(root, "Card", Filling(), Theme::Card());
    auto& row = root.Add<GameQuestUIRecord>();
    row.m_LayoutElement = root.Add<UiLayoutItem>();
    // The column that holds the rows takes their height from here, so a row opens by raising this
    // value from kFoldedRow towards kOpenRow.
    row.m_LayoutElement->preferredHeight = kFoldedRow;
    row.m_TitleImage = Ui::Image(root, "Select", Ui::AlongTop(kFoldedRow - 16, 8, 8), Theme::Rounded(), Theme::kPanel);
    SceneObject& bar = row.m_TitleImage->Object();
    row.m_SelectButton = Ui::MakeButton(bar);
    // The right margin of 380 keeps a long title clear of the two buttons, whose left end is 120 +
    // 240 = 360 from the row's edge.
    row.m_Title =
        Ui::Text(bar, "Title", Filling({28, 0, 380, 0}), "", {.size = Theme::kButtonType, .align = Side::kLeft});
    // Neither this button nor the next gets an action here; the row component receives both and
    // has to connect them to its quest.
    row.m_CancelButton =
        Ui::Button(root, "Cancel", At(Side::kTopRight, {-120, -16}, {240, 72}), "GIVE UP", Theme::kRed);
    row.m_ShowFullInfoButton =
        Ui::RoundButton(root, "Details", At(Side::kTopRight, {-24, -14}, {76, 76}), "chevron-up", Theme::kBlue);
    row.m_FullInfoArrow = Ui::IconOf(*row.m_ShowFullInfoButton).Object();
    // Turns the upward chevron to point down, the sign of a closed row.
    row.m_FullInfoArrow->SetLocalRotation(Quat::Around(kForward, 180));
    // Starts right below the closed height and is 240 - 104 - 16 = 120 high, which leaves 16 free
    // at the bottom of an open row. Its group's alpha is 0 at first, because the text already lies
    // below the closed card and would show over the next row.
    row.m_Info = Ui::Text(root, "Info", Ui::AlongTop(kOpenRow - kFoldedRow - 16, kFoldedRow, 36), "",
                          {.align = Side::kLeft, .plain = true});
    row.m_CanvasGroup = row.m_Info->Object().Add<UiGroup>();
    row.m_CanvasGroup->alpha = 0;
    return row;
}

/// Steps through the shipped quests and puts one on the map.
void AddDeveloperButtons(SceneObject& body) {
    GameEventControl& quests = *Scenes::FindFirst<GameEventControl>(Search::All);
    // The quest list to step through is made at run time from the control's own serialized text.
    // The text has to be in place before Load reads it.
    quests.gameQuestTested = Library::MakeAsset<GameQuestData>();
    quests.gameQuestTested->questDataText = quests.SerializedQwests;
    quests.gameQuestTested->Load();
    // Buttons of 76 at steps of 84 leave gaps of 8. They stand in the strip that the journal's
    // list keeps free at the bottom.
    const auto spot = [](float x) { return At(Side::kBottomLeft, {x, 0}, {76, 76}); };
    Ui::RoundButton(body, "PreviousQuest", spot(0), "chevron-left", Theme::kGrey,
                    {&quests, &GameEventControl::ButtonPreQuest});
    Ui::RoundButton(body, "NextQuest", spot(84), "chevron-right", Theme::kGrey,
                    {&quests, &GameEventControl::ButtonNextQuest});
    Ui::RoundButton(body, "StartQuest", spot(168), "play", Theme::kGreen,
                    {&quests, &GameEventControl::ButtonStartQuest});
    quests.txtQuestName = Ui::Text(body, "TestedQuest", At(Side::kBottomLeft, {256, 0}, {270, 76}), "",
                                   {.size = Theme::kSmallType, .align = Side::kLeft});
}

void AddJournal() {
    const auto [panel, body] =
        AddListWindow("Journal", "book-open", Theme::kBrass, Key::J, Library::MakeAsset<QuestCount>());
    auto& journal = panel.Add<GameQuestPopupControl>();
    // The bottom margin of 100 makes room for the marker toggle, its label and the developer
    // buttons, each 76 high.
    journal.m_ContentHolder = Ui::ScrollColumn(body, "List", Filling({0, 0, 0, 100})).Object().At("Viewport/Content");
    journal.m_NoDataMessage =
        AddEmptyNote(body, "No quest is under way.\nYellow marks on the map show where to find one.");
    journal.m_QwestViewObject = JournalRow();
    // These must equal the heights the row template was laid out for, or the text would be cut off
    // or leave a gap.
    journal.m_NormalSize = kFoldedRow;
    journal.m_ActiveSize = kOpenRow;
    journal.m_AnimationSpeed = 10;
    journal.m_NormalTextColor = Theme::kSoftText;
    journal.m_NormalColor = Theme::kPanel;
    journal.m_ActiveColor = Theme::kTeal;
    if (Run::Settings().development) AddDeveloperButtons(body);

    Ui::Text(body, "MarkerLabel", At(Side::kBottomRight, {-170, 0}, {600, 76}), "Show the marker on screen",
             {.align = Side::kRight});
    UiToggle& toggle = Ui::Toggle(body, "QuestMarker", At(Side::kBottomRight, {}, {150, 76}));
    // The component that handles the switch lives on the toggle itself, so the two exist and go
    // together.
    toggle.changed.Add(&toggle.Object().Add<GameQuestArrowToggleCore>(), &GameQuestArrowToggleCore::Toggle);
}

GameAchievementPopupItem& AchievementRow() {
    SceneObject& root = Library::MakeTemplate("AchievementRow");
    Ui::Put(root, Centered({1200, 140}));
    Ui::Image(root, "Card", Filling(), Theme::Card());
    auto& row = root.Add<GameAchievementPopupItem>();
    row.m_IconAchieve = Ui::Picture(root, "Picture", At(Side::kLeft, {18, 0}, {108, 108}), nullptr);
    row.m_Title = Ui::Text(root, "Title", At(Side::kTopLeft, {148, -16}, {560, 54}), "", {.align = Side::kLeft});
    row.m_Info = Ui::Text(root, "Info", At(Side::kBottomLeft, {148, 20}, {820, 44}), "",
                          {.size = Theme::kSmallType, .color = Theme::kSoftText, .align = Side::kLeft, .plain = true});
    // The meter and the count share this spot, and the count is added later, so it is drawn over
    // the bar.
    const Ui::Spot progress = At(Side::kTopRight, {-280, -24}, {280, 42});
    row.m_SliderProgress = Ui::Meter(root, "Progress", progress, Colors::kWhite);
    // Finds the bar's coloured part by its object name. Renaming "Fill" in the meter builder would
    // break this lookup.
    row.m_SliderFill = row.m_SliderProgress->Object().FindBelow("Fill")->Get<UiImage>();
    row.m_LabelProgress = Ui::Text(root, "Count", progress, "", {.size = Theme::kSmallType});
    row.m_CompliteIcon =
        Ui::Picture(root, "Done", At(Side::kRight, {-290, 0}, {84, 84}), Theme::Medallion("check", Theme::kGreen))
            .Object();
    row.m_BackgroundReward = Ui::Image(root, "Reward", At(Side::kRight, {-18, 0}, {230, 96}), Theme::Rounded());
    SceneObject& reward = row.m_BackgroundReward->Object();
    row.m_IconReward = Ui::Picture(reward, "Icon", At(Side::kLeft, {14, 0}, {64, 64}), nullptr);
    row.m_LabelReward = Ui::Text(reward, "Amount", Filling({80, 0, 10, 0}), "");
    return row;
}

void AddAchievementList() {
    const auto [panel, body] =
        AddListWindow("Achievements", "trophy", Theme::kTeal, Key::K, Library::MakeAsset<GameModeAchievmentCount>());
    auto& list = panel.Add<GameAchievmentPopup>();
    // The path names the node inside the scroll view that holds the rows. Rows put on the outer
    // object would neither scroll nor be clipped.
    list.m_ContentHolder = Ui::ScrollColumn(body, "List", Filling()).Object().At("Viewport/Content");
    list.m_NoDataMessage = AddEmptyNote(body, "There is nothing to achieve here.");
    list.m_AchievementViewObject = AchievementRow();
    list.m_IconGem = Theme::Gem();
    list.m_IconMoney = Theme::Coin();
    list.m_ColorGem = list.m_ColorMoney = Colors::kWhite;
    list.m_ColorAchieveIconLock = Theme::kSoftText;
    list.m_ColorViewLock = Theme::kBlue;
    list.m_ColorViewUnlock = Theme::kGreen;
}

// A reward line that is just a picture: m_Label stays unset, so code that fills this line must
// work with the icon alone.
BonusInfoPrimitive& ItemLine() {
    SceneObject& root = Library::MakeTemplate("ItemLine");
    Ui::Put(root, Centered({340, 170}));
    auto& line = root.Add<BonusInfoPrimitive>();
    line.m_Icon = Ui::Picture(root, "Icon", Filling(), nullptr);
    return line;
}

// The opposite of ItemLine: text alone, with m_Icon left unset.
BonusInfoPrimitive& MessageLine() {
    SceneObject& root = Library::MakeTemplate("MessageLine");
    Ui::Put(root, Centered({840, 70}));
    auto& line = root.Add<BonusInfoPrimitive>();
    line.m_Label = Ui::Text(root, "Message", Filling(), "");
    return line;
}

/// Returns the room inside the window. The lines leave `top` of it free.
SceneObject& FillRewardPanel(RewardPanel& panel, std::string name, std::string title, float top) {
    // The panel component stays on the HUD canvas and only its view is this overlay, so the
    // component remains active while the overlay is off.
    panel.m_ViewPanel = AddHudOverlay(std::move(name));
    Ui::Sunburst(*panel.m_ViewPanel, Centered({1500, 1500}));
    SceneObject& body = Ui::Framed(*panel.m_ViewPanel, std::move(title), {960, 740}).body;
    // The lines keep clear of `top` units above, for a picture and a name, and of 130 below, for
    // the buttons.
    panel.m_RewardContent = Ui::Column(body, "Lines", Filling({0, top, 0, 130}), 8).Object();
    panel.m_InfoPrimitiveMoneyObject = AmountLine<BonusInfoPrimitive>(Theme::Coin());
    panel.m_InfoPrimitiveGemObject = AmountLine<BonusInfoPrimitive>(Theme::Gem());
    panel.m_InfoPrimitiveEXPObject = AmountLine<BonusInfoPrimitive>(Theme::Star());
    panel.m_InfoPrimitiveItemObject = ItemLine();
    // A row rather than a single button, so that the quest panel can put its buy button beside OK
    // and have both spaced by 30.
    SceneObject& buttons = Ui::Row(body, "Buttons", Ui::AlongBottom(Ui::kButtonSize.y), 30).Object();
    UIButton& ok =
        Ui::Button(buttons, "Ok", Centered(Ui::kButtonSize), "OK", Theme::kBlue, {&panel, &RewardPanel::Confirm});
    Ui::BindKeys(ok.Object(), {Key::Return});
    return body;
}

void AddCompletionPanels() {
    auto& quest = Hud::Canvas().Add<GameQuestCompleteShowManager>();
    SceneObject& buttons = FillRewardPanel(quest, "QuestComplete", "QUEST COMPLETE", 0).At("Buttons");
    quest.m_InfoPrimitiveMessage = MessageLine();
    // The button is made without an action, which has to be set for each offer.
    quest.buyButton =
        Ui::Button(buttons, "BuyOffer", Centered(Ui::kButtonSize), "BUY", Theme::kGreen, {}, Theme::Coin());
    // Adds a second handler to OK, which already calls Confirm, so that closing the panel also
    // clears the offer.
    buttons.At("Ok").Get<UiButton>()->clicked.Add(&quest, &GameQuestCompleteShowManager::ClearBuyButton);
    Hud::LevelUi().questCompleteUI = quest;

    auto& achievement = Hud::Canvas().Add<GameAchievmentCompleteShowManager>();
    // The 250 kept free holds the picture, 170 high, and the name, which starts at 176 and ends at
    // 246.
    SceneObject& body = FillRewardPanel(achievement, "AchievementComplete", "ACHIEVEMENT", 250);
    achievement.m_AchieveIcon = Ui::Picture(body, "Picture", At(Side::kTop, {}, {170, 170}), nullptr);
    achievement.m_AchieveName =
        Ui::Text(body, "Name", Ui::AlongTop(70, 176), "", {.size = Theme::kTitleType, .color = Theme::kBrass});
    Hud::LevelUi().achievmentUI = achievement;
}

// A pulsing brass frame, switched off until the guide needs it. A negative margin in `spot` puts
// it outside its parent: Filling(-8) draws it 8 beyond each edge of a button.
SceneObject& AddHighlight(SceneObject& parent, const Ui::Spot& spot) {
    SceneObject& highlight = Ui::Image(parent, "Highlight", spot, Theme::Frame(22, 8), Theme::kBrass).Object();
    Ui::Pulse(highlight, 1.12f, 0.35f);
    highlight.SetActive(false);
    return highlight;
}

// Needs the finished store: its links must already point at the background and the buy button, and
// its window must contain an object named "Close".
void AddShopHighlights() {
    const GameStoreLinks& links = Scenes::FindFirst<GameStoreControl>(Search::All)->Links;
    SceneObject& window = *links.Background->Object().Parent();
    auto& guide = Hud::Canvas().Add<UIHighlightsManager>();
    guide.m_ShopButtons = {AddHighlight(Hud::Offers().At("Emporium"), Filling(-10))};
    guide.m_ExitShopButton = AddHighlight(*window.FindBelow("Close"), Filling(-8));
    guide.m_BuyShopButton = AddHighlight(links.BuySelectedItemButton->m_Button->Object(), Filling(-8));
    // The other frames are children of the buttons they surround. This one belongs to the window,
    // so it can be moved to whichever place the guide wants to show.
    guide.m_DinamicHighLights = AddHighlight(window, Centered({220, 190}));
    // The highlight's parent is the close button, so leaving the store also puts out the frame
    // around it. The lambda is there to pass the false.
    guide.m_ExitShopButton->Parent()->Get<UiButton>()->clicked.Add(
        &guide, [guide = Self(&guide)] { guide->ActivateExitShopButtonsHighlights(false); });
}

}  // namespace

SceneObject& AddHudOverlay(std::string name) {
    SceneObject& overlay = Ui::Node(Hud::Game(), std::move(name));
    overlay.SetActive(false);
    // With a sorting order of its own, the sheet is drawn by that number and not by its place
    // among the HUD's children. Without the override it would keep its parent's order.
    Ui::SubCanvas(overlay, kOverlayOrder).overrideSorting = true;
    Ui::Blocker(overlay, "Dim", Theme::kDim);
    return overlay;
}

void AddQuestScreens(GameQuestTimerControl& countdown) {
    countdown.TimerText =
        Ui::Text(Hud::Headline(), "QuestTimer", Ui::AlongTop(90), "", {.size = 80, .color = Theme::kBrass});
    // The label is handed over switched off, so no empty countdown shows before a timer starts.
    countdown.TimerText->Object().SetActive(false);
    AddMarkedQuestLine();
    AddJournal();
    AddAchievementList();
    AddCompletionPanels();
    AddShopHighlights();
    // The fade component sits on the notices node and the black image is its child, so the image
    // can start switched off while the component stays active.
    auto& fade = Hud::Notices().Add<BlackScreenShow>();
    fade.BlackScreen = Ui::Image(Hud::Notices(), "BlackScreen", Filling(), nullptr, Colors::kBlack);
    fade.BlackScreen->Object().SetActive(false);
}

}  // namespace Content
