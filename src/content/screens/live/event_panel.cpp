/*
 * Builds the winter event popup, the day bonus panel and the dot that marks an event quest on a
 * button. The event popup keeps no progress of its own: it fills its widgets from
 * GameNoelEventPrefs in the save, and its actions change the save before they redraw. Finished
 * quests send bells, the bells' arrival updates the stage meter, and the meter's callback redraws
 * the reward tiles. DefineEventPanels has to run before ShowEventPanel or ShowDayBonuses, which
 * rely on the builder and template it registers.
 */
#include "content/screens/live/event_panel.h"

#include "content/data/offers.h"
#include "content/screens/builders.h"
#include "engine/ui/font.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/helper.h"
#include "game/live/dots.h"
#include "game/live/noel/event_widgets.h"
#include "game/live/offers/offer_popup.h"
#include "game/live/rewards/day_bonus_panel.h"
#include "game/live/rewards/reward_popup.h"
#include "game/quests/screens/bonus_line.h"

namespace Content {
namespace {

using Ui::At;

constexpr int kStages = GameNoelEventPrefs::kPassLength, kQuestRows = 3;
// Whole-number division, like the one in ShowRewards that turns points into reached stages.
constexpr int kPointsPerStage = GameNoelEventPrefs::kPointsToComplete / kStages;

GameNoelEventPrefs& Progress() { return DataManager::Instance()->GameNoelEventPrefs(); }

/// Drives the event's widgets from the save document. Opening it claims the quests that are done.
class PopupEventDemo : public SinglePopup<PopupEventDemo> {
public:
    std::vector<Ref<ItemNoelQuestInfo>> quests;
    std::vector<Ref<ItemNoelReward>> rewards;
    Ref<StagePass> stages;
    Ref<TimeCoolDownNoel> clock;

    static void Show() {
        Fetch();
        Open();
    }

    // The stages are set up before ShowQuests, because a finished quest can send bells at once and
    // their arrival updates the stages. ShowRewards is also called directly, so the tiles are
    // filled even when no quest has bells to send.
    void Init() override {
        BasePopup::Init();
        stages->Init();
        // Counts down the rest of the local day. The callback is empty, so nothing in this popup
        // reacts when the time runs out.
        clock->Run(Helper::GetTheRestOfTheDay(Calendar::Local()), {});
        ShowQuests();
        ShowRewards();
    }

    // Changes the save first, then redraws the quests from it. The reward tiles are not redrawn
    // here: they follow through the bells, if a quest sends them.
    void Skip() {
        Progress().SkipQuest();
        ShowQuests();
    }

    void NextDay() {
        Progress().SetNextDay();
        ShowQuests();
    }

private:
    void ShowQuests() {
        const std::span<QuestNoelEventPrefs> today = Progress().GetDataQuestOfDay();
        // The number of rows is fixed. A day with two quests hides the third row, and a day with
        // five would show its first three.
        for (int i = 0; i < Count(quests); ++i) {
            quests[i]->Object().SetActive(i < Count(today));
            // The loop carries on past the last quest so that rows left over from a fuller day are
            // switched off too. Skipping the rest of the body keeps today[i] within the span,
            // which does not check its index.
            if (i >= Count(today)) continue;
            // One index picks both the quest's saved state and its entry in the event data, so the
            // two lists must run in the same order.
            quests[i]->Init(today[i], Progress().GetNoelEventDataGroup().lstDayNoelEventData.at(i));
            if (quests[i]->IsGetBell()) quests[i]->GetBell({this, &PopupEventDemo::OnBellsArrived});
        }
    }

    // ShowRewards is handed on as a callback rather than called here, so the tiles wait for
    // StagePass and do not light up ahead of the meter.
    void OnBellsArrived() { stages->Update_StageValue({this, &PopupEventDemo::ShowRewards}); }

    void ShowRewards() {
        // Rounds down to whole stages: at 100 points a stage, 250 points give 2, so the tiles in
        // columns 0 and 1 of both rows are Current and the rest are Next.
        const int reached = Progress().GetProgressPoint() / kPointsPerStage;
        stages->UpdateUI_Highlight(reached);
        const auto& table = Library::GetAsset<NoelEventRewardData>(kNoelRewards).lstNoelReward;
        for (int i = 0; i < Count(rewards); ++i) {
            // The list holds the plain row first, then the video row. With 7 stages, index 9 would
            // be the video tile of column 2. The saved slots are looked up by column within their
            // row's list, but the reward table by the full index, so the table needs an entry for
            // every tile, in this same order.
            const bool video = i >= kStages;
            PassNoelEventPrefs& slot = (video ? Progress().lstVideoPass : Progress().lstPreePass).at(i % kStages);
            rewards[i]->Init(i, video, slot, table.at(i), {this, &PopupEventDemo::Claim});
            using enum ItemNoelRewardHighlightType;
            rewards[i]->UpdateUI_Highlight(i % kStages < reached ? Current : Next);
        }
    }

    /// A tile of the video row asks for a video first.
    void Claim(Ref<ItemNoelReward> tile) {
        if (!tile->isVideo) return Pay(tile);
        // The video ends later, so the tile is tested again before it is paid out.
        PlayRewardedVideo({this, [self = Self(this), tile] {
                               if (tile) self->Pay(tile);
                           }});
    }

    void Pay(Ref<ItemNoelReward> tile) {
        // The slot is tested at the moment of payment and not at the click, so a change during the
        // video counts.
        if (!tile->DayNoelEventPrefs->Unlocked()) return;
        const NoelRewardData& reward = tile->noelRewardData;
        // The slot is claimed before the reward is paid, and the redraw comes last so that the
        // tiles show the claimed state. The reference to the reward points into the tile, which
        // ShowRewards initialises again, so it is used before that call.
        tile->DayNoelEventPrefs->Claim();
        // Any reward type other than Gem is paid in coins.
        PayReward({reward.rewarDataType == RewarDataType::Gem ? CurrencyType::gem : CurrencyType::coin, reward.number});
        ShowRewards();
    }
};

ItemNoelQuestInfo& AddQuestRow(SceneObject& body, int index, SceneObject& bellTarget) {
    // Rows are 72 high and start 80 apart, so three of them end at 232, just above the stage meter
    // at 256. A fourth would reach 312 and overlap it.
    const Ui::Spot spot = Ui::AlongTop(72, 80 * static_cast<float>(index), 120);
    SceneObject& card = Ui::Image(body, "Quest", spot, Theme::Card()).Object();
    auto& row = card.Add<ItemNoelQuestInfo>();
    row.txtQuestDes = Ui::Text(card, "Description", Ui::Filling({24, 0, 300, 0}), "", {.align = Side::kLeft});
    row.txtProgress = Ui::Text(card, "Progress", Ui::AlongRight(160, 100), "");
    row.objTick = Ui::Icon(card, "Tick", At(Side::kRight, {-20, 0}, {56, 56}), "check", Theme::kGreen).Object();
    row._bellGroup = Ui::Node(card, "Bells", Ui::Centered({})).Add<BellGroup>();
    row._bellGroup->target = bellTarget;
    for (int i = 0; i < 5; ++i) {
        auto& bell = Ui::Icon(row._bellGroup->Object(), "Bell", Ui::Centered({56, 56}), "bell", Theme::kBrass)
                         .Object()
                         .Add<Bell>();
        // Bells start switched off, so a row shows none until it sends them.
        bell.Object().SetActive(false);
        bell.speed = 900;
        bell.durationMoveRandom = 0.4f;
        bell.innerRadius = 40;
        bell.outerRadius = 120;
        row._bellGroup->bells.emplace_back(bell);
    }
    return row;
}

StagePass& AddStages(SceneObject& body) {
    auto& pass = Ui::Node(body, "Stages", Ui::AlongTop(64, 256)).Add<StagePass>();
    pass.txtNumberPoint = Ui::Text(pass.Object(), "Points", Ui::AlongLeft(110), "", {.color = Theme::kBrass});
    pass.sldProgress = Ui::Meter(pass.Object(), "Meter", Ui::Filling({120, 16, 64, 16}), Theme::kGreen);
    // Counting from 1 puts the last disc at the right end of the meter and none at zero. With 7
    // stages, the third sits at 3/7 of the width. Both anchors are the same point, so the inset of
    // -30 alone gives the disc its size, 60 across.
    for (int stage = 1; stage <= kStages; ++stage) {
        const Vec2 anchor{static_cast<float>(stage) / kStages, 0.5f};
        SceneObject& disc = Ui::Image(pass.sldProgress->Object(), "Stage", Ui::Filling(-30, anchor, anchor),
                                      Theme::Disc(), Theme::kNight)
                                .Object();
        auto& marker = disc.Add<ItemNoelProgress>();
        marker.objBGHighlight = Ui::Image(disc, "Lit", Ui::Filling(), Theme::Disc(), Theme::kGreen).Object();
        marker.txtNoelProgress = Ui::Text(disc, "Number", Ui::Filling(), "");
        pass.lstItemNoelProgress.emplace_back(marker);
    }
    return pass;
}

ItemNoelReward& AddRewardTile(SceneObject& grid, int index) {
    // The size is left empty because the grid sets it. Background and icon start without a sprite,
    // since ItemNoelReward chooses them from the three card sprites and the reward it is given.
    UiImage& card = Ui::Image(grid, Format("Pass{}", index), Ui::Centered({}), nullptr);
    SceneObject& object = card.Object();
    auto& tile = object.Add<ItemNoelReward>();
    tile.imgBG = card;
    tile.sprBgPre = Theme::Card(Theme::kGrey);
    tile.sprBgCurrent = Theme::Card(Theme::kGreen);
    tile.sprBgNext = Theme::Card();
    tile.btnClick = Ui::MakeButton(object, {&tile, &ItemNoelReward::ButtonClick});
    tile.imgIcon = Ui::Picture(object, "Icon", Ui::Centered({}), nullptr);
    tile.imgTick = Ui::Icon(object, "Tick", Ui::Centered({80, 80}), "check", Theme::kGreen);
    tile.imgLock = Ui::Icon(object, "Lock", At(Side::kBottomLeft, {8, 8}, {36, 36}), "lock");
    tile.imgVideo = Ui::VideoMark(object);
    tile.objHighlight = Ui::Image(object, "Highlight", Ui::Filling(), Theme::Frame(), Theme::kBrass).Object();
    return tile;
}

void BuildEventDemo(PopupEventDemo& popup) {
    SceneObject& body =
        Ui::PopupWindow(popup, "Winter event", {1400, 900}, &PopupEventDemo::Dismiss, Theme::kGreen).body;
    // The stages come before the quest rows, because each row's bells fly to the stages' point
    // text.
    popup.stages = AddStages(body);
    UiGrid& grid = Ui::Grid(body, "Pass", Ui::AlongTop(280, 340), {150, 120}, 20);
    // One column for each stage puts the plain tile and the video tile of a stage under each
    // other. ShowRewards relies on this order when it splits an index into row and column.
    grid.columns = kStages;
    for (int i = 0; i < 2 * kStages; ++i) popup.rewards.emplace_back(AddRewardTile(grid.Object(), i));
    for (int i = 0; i < kQuestRows; ++i)
        popup.quests.emplace_back(AddQuestRow(body, i, popup.stages->txtNumberPoint->Object()));

    popup.clock = body.Add<TimeCoolDownNoel>();
    popup.clock->txtTime = Ui::Text(body, "TimeLeft", At(Side::kBottom, {}, Ui::kButtonSize), "");
    Ui::Button(body, "Skip", At(Side::kBottomLeft, {}, Ui::kButtonSize), "Skip", Theme::kOrange,
               {&popup, &PopupEventDemo::Skip});
    Ui::Button(body, "NextDay", At(Side::kBottomRight, {}, Ui::kButtonSize), "Next day", Theme::kBlue,
               {&popup, &PopupEventDemo::NextDay});
}

SceneObject& BonusTileTemplate() {
    SceneObject& root = Ui::Put(Library::MakeTemplate("DayBonus"), Ui::Centered({180, 180})).Object();
    auto& tile = root.Add<DailyBonusUIButton>();
    tile.m_BackGround = Ui::Image(root, "Holder", Ui::Filling(), Theme::Rounded(), Theme::kCard);
    // The remaining parts hang from the holder and not from the root, so they follow m_Holder when
    // it is moved or switched.
    SceneObject& holder = tile.m_BackGround->Object();
    tile.m_Holder = holder;
    Ui::MakeButton(holder, {&tile, &DailyBonusUIButton::OnClick});
    tile.m_Border = Ui::Image(holder, "Border", Ui::Filling(), Theme::Frame(), Theme::kBrass).Object();
    tile.m_Icon = Ui::Picture(holder, "Icon", Ui::Filling(30), nullptr);
    tile.m_Checkmark = Ui::Icon(holder, "Check", Ui::Filling(30), "check", Theme::kGreen).Object();
    tile.m_GrayAnimation = Ui::Image(holder, "Shade", Ui::Filling(), Theme::Rounded(), Theme::kGrey.WithAlpha(0.6f));
    return root;
}

// The caller may pass a null icon, as it does for item lines, whose picture is not fixed in
// advance.
SceneObject& BonusLineTemplate(SpritePtr icon) {
    SceneObject& root = Ui::Put(Library::MakeTemplate("BonusLine"), Ui::Centered({260, 90})).Object();
    auto& line = root.Add<BonusInfoPrimitive>();
    line.m_Icon = Ui::Picture(root, "Icon", Ui::AlongLeft(90), std::move(icon));
    line.m_Label = Ui::Text(root, "Label", Ui::Filling({100, 0, 0, 0}), "", {.align = Side::kLeft});
    return root;
}

void BuildDayBonuses(SceneObject& root) {
    // The manager sits on the canvas and not on the panel, so switching off m_ViewPanel leaves it
    // in the scene for ShowDayBonuses to find again.
    auto& bonuses = Ui::Canvas(root, 200).Add<DailyBonusesManager>();
    bonuses.Bonuses = {
        {Theme::Coin(), 1000}, {Theme::Gem(), 0, 50}, {Theme::Coin(), 2500}, {Theme::Star(), 12'500, 100}};
    bonuses.m_UnSelectColor = Theme::kCard;
    bonuses.m_SelectColor = Theme::kBlue;
    bonuses.m_BonusButtonObject = BonusTileTemplate();
    bonuses.m_InfoPrimitiveMoneyObject = BonusLineTemplate(Theme::Coin());
    bonuses.m_InfoPrimitiveGemObject = BonusLineTemplate(Theme::Gem());
    bonuses.m_InfoPrimitiveItemObject = BonusLineTemplate(nullptr);

    bonuses.m_ViewPanel = Ui::Blocker(root, "DayBonusPanel", Theme::kDim).Object();
    SceneObject& body =
        Ui::Framed(*bonuses.m_ViewPanel, "Day bonuses", {1100, 640}, {&bonuses, &DailyBonusesManager::HideBonusesPanel})
            .body;
    bonuses.m_ButtonBonusContainer = Ui::Row(body, "Days", Ui::AlongTop(210), 40).Object();
    bonuses.m_InfoRewardContainer = Ui::Row(body, "Lines", Ui::AlongBottom(100, 150)).Object();
    Ui::Button(body, "TakeBonus", At(Side::kBottom, {}, Ui::kButtonSize), "Claim", Theme::kGreen,
               {&bonuses, &DailyBonusesManager::ProceedCurrentBonus});
}

constexpr const char* kDayBonuses = "Demo/DayBonuses";

}  // namespace

void DefineEventPanels() {
    Ui::DefinePopup<PopupEventDemo>(BuildEventDemo);
    Library::DefineTemplate(kDayBonuses, BuildDayBonuses);
}

void ShowEventPanel() { PopupEventDemo::Show(); }

void ShowDayBonuses() {
    // Reuses a manager that is already in the scene, and clones the template only when none is
    // found, so repeated calls do not stack up panels.
    const Ref<DailyBonusesManager> existing = Scenes::FindFirst<DailyBonusesManager>();
    (existing ? existing : Library::Template(kDayBonuses).Clone().Get<DailyBonusesManager>())->ShowBonusesPanel();
}

void AddEventDot(SceneObject& button) {
    SceneObject& holder = Ui::Node(button, "EventDot");
    holder.SetActive(false);  // The dot checks itself as soon as it wakes.
    // objDot has to be set while the holder is off. On an active holder the dot would wake inside
    // Add, before it had anything to switch.
    holder.Add<DotNoel>().objDot = Ui::Badge(holder, "Dot").Object().Parent();
    holder.SetActive(true);
}

}  // namespace Content
