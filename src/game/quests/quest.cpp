/*
 * Runs a quest from its start dialogue through its tasks to the reward, and reads and writes the
 * quest list as JSON. Init hands the quest to its tasks and starts the first; MoveToTask then ends
 * the current task and starts the next, or completes the quest when there is none. Timed quests
 * run their countdown through GameQuestTimerControl. A quest read from text has no current task
 * until Init, so Init must come first.
 */
#include "game/quests/quest.h"

#include "game/core/app/manager.h"
#include "game/core/save/serializer.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/outreach/reminders.h"
#include "game/live/telemetry/telemetry.h"
#include "game/quests/event_control.h"
#include "game/quests/quest_timers.h"
#include "game/quests/screens/completion_panels.h"
#include "game/quests/tasks/task_kinds.h"
#include "game/ui/hud/dialogue.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/hud/message_feed.h"

namespace Veltrane {
namespace {

constexpr std::string_view kQuestsWithoutReview[] = {"Tasko", "Buy item"};

// The functions that read and write quest lists call this first; a new kind of quest or task that
// is to appear in a list has to be added here.
void AddQuestRecordTypes() {
    RecordTypes::AddAll<GameQuest, GameQuestBuyItem, GameBaseGameTask, GameReachPointGameTask,
                        GameReachPointGameTaskBuyTask, FinishDrivingBuyTask, GameDriveToPointGameTask,
                        GameDriveToPointBuyCarGameTask, GameLeaveACarAtPointGameTask, GameStealAVehicleGameTask,
                        GameCheckAVehicleGameTast, GameCollectItemsGameTask, GameMassacreGameTask,
                        GameMassacreGameTaskBuyItem, GameComboGameTask, GameCounterGameTask, GameBuyGameItemGameTask,
                        GameTeleportCharToPositionGameTask>("Veltrane.AllCompo.Qwest.");
}

}  // namespace

// The first task is taken from the member, not from the parameter, which has been moved from by
// then. An empty list makes at(0) throw.
GameQuest::GameQuest(TaskList tasks) : TasksList(std::move(tasks)), currentTask(TasksList.at(0).get()) {}

void GameQuest::Init() {
    StartSelectedDialog(StartDialog);
    for (const auto& task : TasksList) Ref(task.get())->Init(this);
    if (IsTimeQwest()) GameQuestTimerControl::Instance()->StartCountdown(TimerValue, this);
    GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::QuestStart, QwestTitle);
    // The same object serves later plays, so the quest goes back to its first task after the last
    // play left it at another.
    currentTask = TasksList.at(0).get();
    currentTask->TaskStart();
}

void GameQuest::MoveToTask(const Ref<GameBaseGameTask>& task) {
    currentTask->Finished();
    if (!task) return Complete();
    currentTask = task;
    // The bonus is added in full but announced in whole seconds: 30.5 adds 30.5, and the message
    // reads 30.
    if (IsTimeQwest() && task->AdditionalTimer > 0) {
        GameQuestTimerControl::Instance()->AddAdditionalTime(task->AdditionalTimer);
        GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::AddQuestTime,
                                                             std::to_string(static_cast<int>(task->AdditionalTimer)));
    }
    task->TaskStart();
    GameEventControl::Instance()->RefreshQwestArrow();
}

// Runs while currentTask is still the last task. The reward is paid before the panel opens, and
// the event control hears of the end last, when both are done.
void GameQuest::Complete() {
    StartSelectedDialog(EndDialog);
    GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::QuestFinished, QwestTitle);
    if (IsTimeQwest()) GameQuestTimerControl::Instance()->EndCountdown();
    Rewards.GiveReward();
    if (ShowQwestCompletePanel) ShowCompletion();
    GameEventControl::Instance()->QwestResolved(this);
}

void GameQuest::ShowCompletion() const {
    Manager::Instance()->ShowInterstitialAdQuestStart(AdUnitKeys::interstitialID(), "quest_complete");
    TelemetryManager::Instance()->LogEvent_QuestComplete(Name);
    GameUIGame::Instance()->questCompleteUI->Show(Rewards);
    if (!Has(kQuestsWithoutReview, Name) && Manager::Instance()->IsShowInappReview())
        IARManager::Instance()->ShowRate();
}

// A text of exactly two characters, such as {}, is still skipped; three are enough to start.
void GameQuest::StartSelectedDialog(const std::string& dialog) {
    if (dialog.size() > MinCharDialogLength) GameDialogPopupControl::Instance()->StartDialog(dialog);
}

void GameQuest::InitParent() {
    for (const auto& child : QwestTree) {
        child->ParentQwest = this;
        child->InitParent();
    }
}

void GameQuest::ApplyPosition() {
    StartPosition = tfApplyPosition->Position();
    Log::Info("ApplySuccess");
}

// The strings are the keys in the quest text, so renaming one cuts it off from lists already
// written. MarkForMiniMap and tfApplyPosition pass only their names, not their values.
void GameQuest::Fields(Archive& field) {
    field("Name", Name);
    field("QwestTitle", QwestTitle);
    field("Rewards", Rewards);
    field("ShowQwestCompletePanel", ShowQwestCompletePanel);
    field("TimerValue", TimerValue);
    field("RepeatableQuest", RepeatableQuest);
    field("MMMarkId", MMMarkId);
    field.Placeholder("MarkForMiniMap");
    field("TasksList", TasksList);
    field("ParentQwest", ParentQwest);
    field("QwestTree", QwestTree);
    field.Placeholder("StartTransform");
    field("StartPosition", StartPosition);
    field.Placeholder("tfApplyPosition");
    field("AdditionalStartPointRadius", AdditionalStartPointRadius);
    field("StartDialog", StartDialog);
    field("EndDialog", EndDialog);
}

GameQuestBuyItem::GameQuestBuyItem(const GameQuest& quest) {
    QwestTitle = quest.QwestTitle;
    Rewards = quest.Rewards;
    ShowQwestCompletePanel = quest.ShowQwestCompletePanel;
    TimerValue = quest.TimerValue;
    RepeatableQuest = quest.RepeatableQuest;
    StartDialog = quest.StartDialog;
    EndDialog = quest.EndDialog;
    MMMarkId = quest.MMMarkId;
    StartPosition = quest.StartPosition;
    AdditionalStartPointRadius = quest.AdditionalStartPointRadius;
}

void GameQuestBuyItem::MoveToTask(const Ref<GameBaseGameTask>& task) {
    // The base goes first, so the reward is paid and the completion panel, if the quest has one,
    // is shown before the offer.
    GameQuest::MoveToTask(task);
    if (!task && buyItemReward.isBuyRewardActive)
        GameUIGame::Instance()->questCompleteUI->ShowBuyItemPanel("We are offering you the following goods:",
                                                                  buyItemReward);
}

void GameQuestBuyItem::Fields(Archive& field) {
    GameQuest::Fields(field);
    field("buyItemReward", buyItemReward);
}

QuestData_Model QuestData_Model::Parse(std::string_view text) {
    AddQuestRecordTypes();
    return GameSorvaneSerializier::JSONDeserialize<QuestData_Model>(text);
}

QuestData_Model QuestData_Model::ParseBareList(std::string_view text) {
    AddQuestRecordTypes();
    return {GameSorvaneSerializier::JSONDeserialize<QuestList>(text)};
}

std::string QuestData_Model::ToText() const {
    AddQuestRecordTypes();
    return AnyValue(*this).ToJson().Text(1) + "\n";
}

}  // namespace Veltrane
