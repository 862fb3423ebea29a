/*
 * Keeps the saved progress of the winter event next to the quest definitions of the asset. The two
 * are matched by day and by position within the day, so their order has to agree. A quest unlocks
 * when its count reaches the target, and gives points once it is claimed. `OnLoad` shapes an empty
 * save after the asset; from then on `SetTimesQuest` counts what happens in play, wakes the dot
 * and shows a notice.
 */
#include "engine/storage/archive.h"
#include "game/core/keys.h"
#include "game/core/save/data_manager.h"
#include "game/core/wiring/event_hub.h"
#include "game/live/dots.h"
#include "game/live/noel/event_data.h"
#include "game/ui/popups/system_popups.h"

namespace Veltrane {
namespace {

const NoelEventData& EventData() { return DataConnector::Instance()->NoelEventData(); }

// The span is a view into `days`, good until the lists are resized. A day out of range gives an
// empty one, so callers loop over nothing.
std::span<QuestNoelEventPrefs> QuestsOf(std::vector<DayQuestNoelEventPrefs>& days, int day) {
    if (day < 0 || day >= Count(days)) return {};
    return days[day].lstQuest;
}

}  // namespace

void PassNoelEventPrefs::Fields(Archive& field) { field("itemState", itemState); }

void QuestNoelEventPrefs::Fields(Archive& field) {
    field("times", times);
    field("itemState", itemState);
}

// The count stops at the target: with a target of 3, the step from 2 to 3 unlocks the quest, and a
// further call changes nothing.
void QuestNoelEventPrefs::AddTime(int maxTimes) {
    if (Locked() && times < maxTimes && ++times == maxTimes) Unlock();
}

void DayQuestNoelEventPrefs::Fields(Archive& field) { field("lstQuest", lstQuest); }

int DayQuestNoelEventPrefs::GetAllProgressPoint() const {
    const auto claimed = std::ranges::count_if(lstQuest, &QuestNoelEventPrefs::Claimed);
    return static_cast<int>(claimed) * GameNoelEventPrefs::kPointsPerQuest;
}

void GameNoelEventPrefs::Fields(Archive& field) {
    field("lstDayQuest", lstDayQuest);
    field("lstPreePass", lstPreePass);
    field("lstVideoPass", lstVideoPass);
    field("dayAll", dayAll);
    field("numberDayNexted", numberDayNexted);
}

void GameNoelEventPrefs::OnLoad() {
    // The lists are lengthened but not cut, so slots already saved keep their state.
    for (auto* pass : {&lstPreePass, &lstVideoPass}) pass->resize(std::max(Count(*pass), kPassLength));
    if (lstDayQuest.empty()) {
        for (const NoelEventDataGroup& group : EventData().lstNoelEventData)
            lstDayQuest.emplace_back().lstQuest.resize(group.lstDayNoelEventData.size());
    }
    if (DataManager::Instance()->isNextDay) ++dayAll;
}

std::span<QuestNoelEventPrefs> GameNoelEventPrefs::GetDataQuestOfDay() { return QuestsOf(lstDayQuest, GetDay()); }

const NoelEventDataGroup& GameNoelEventPrefs::GetNoelEventDataGroup() const {
    const bool inEvent = EventData().HasDay(GetDay());
    if (!inEvent) Log::Error("Out of quest");
    return EventData().lstNoelEventData.at(inEvent ? GetDay() : 0);
}

int GameNoelEventPrefs::GetProgressPoint() const {
    int points = 0;
    for (const DayQuestNoelEventPrefs& day : lstDayQuest) points += day.GetAllProgressPoint();
    return points;
}

bool GameNoelEventPrefs::CanClaimPoint() {
    return std::ranges::any_of(GetDataQuestOfDay(), &QuestNoelEventPrefs::Unlocked);
}

void GameNoelEventPrefs::SetTimesQuest(QuestNoelType questNoelType, int day) {
    if (CheckEventNoelComplete() || !EventData().HasDay(day)) return;
    const std::vector<DayNoelEventData>& quests = EventData().GetData(day)->lstDayNoelEventData;
    const std::span<QuestNoelEventPrefs> savedQuests = QuestsOf(lstDayQuest, day);
    const DayNoelEventData* quest = nullptr;
    QuestNoelEventPrefs* saved = nullptr;
    for (size_t i = 0; i < quests.size(); ++i) {
        if (quests[i].questNoelType != questNoelType) continue;
        quest = &quests[i];
        if (i < savedQuests.size()) saved = &savedQuests[i];
    }
    if (!saved) return;

    // Taken before the count changes, so the step that completes a quest (2 to 3 of 3) still shows
    // its notice, while later ones stay silent.
    const int timesBefore = saved->times;
    saved->AddTime(quest->times);
    Server::Get<OnShowDotNotifi>().Dispatch(DotKeys::noel);
    if (timesBefore >= quest->times) return;
    const std::string count = Format(StringKeys::times, saved->times, quest->times);
    PopupNotification::Show(quest->description + ": <color=#00FF94>(" + count + ") </color>");
}

void GameNoelEventPrefs::SkipQuest() {
    const std::span<QuestNoelEventPrefs> saved = GetDataQuestOfDay();
    // Outside the event this is the group of day 0, but `saved` is then empty and the loop does
    // not run.
    const std::vector<DayNoelEventData>& quests = GetNoelEventDataGroup().lstDayNoelEventData;
    for (size_t i = 0; i < saved.size(); ++i) {
        saved[i].Unlock();
        // The count is filled up as well, so that the row reads as complete.
        if (i < quests.size()) saved[i].times = quests[i].times;
    }
}

void GameNoelEventPrefs::SetNextDay() {
    ++numberDayNexted;
    if (GetDay() >= Count(EventData().lstNoelEventData)) dayAll = numberDayNexted = 0;
}

}  // namespace Veltrane
