/*
 * Moves quests between being on offer, active and resolved, and keeps map marks, arrow, music and
 * profile in step. Starting takes a quest off the offered list, resolving records it and offers
 * its successors, and failing puts it back on offer. A quest that resolves while it is not heard
 * waits in a list and is resolved later, for instance when the timed quest ends. The same control
 * loads the achievements, and saves them together with the collectibles.
 */
#include "game/quests/event_control.h"

#include "engine/ui/graphics.h"
#include "game/core/app/manager.h"
#include "game/core/audio/point_audio.h"
#include "game/core/audio/radio.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/save/base_profile.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/telemetry/telemetry.h"
#include "game/quests/achievements/achievements.h"
#include "game/quests/authoring/quest_data.h"
#include "game/quests/collectibles.h"
#include "game/quests/missions/mission_control.h"
#include "game/quests/quest_points.h"
#include "game/quests/quest_timers.h"
#include "game/ui/hud/level_ui.h"
#include "game/ui/hud/message_feed.h"
#include "game/ui/hud/screen_markers.h"
#include "game/ui/map/map_marks.h"

namespace Veltrane {

namespace GameQuestProfile {

std::map<std::string, bool> QwestStatus() {
    return BaseProfile::ResolveValue(EnumName(GameQuestProfileInList::QwestStatus), std::map<std::string, bool>{});
}

void SetQwestStatus(const std::map<std::string, bool>& completed) {
    BaseProfile::StoreValue(completed, EnumName(GameQuestProfileInList::QwestStatus));
}

// Only the presence of the name counts, not the value stored with it.
bool IsCompleted(const std::string& questName) { return QwestStatus().contains(questName); }
bool QwestArrow() { return BaseProfile::ResolveValue(EnumName(GameQuestProfileInList::QwestArrow), true); }
void SetQwestArrow(bool shown) { BaseProfile::StoreValue(shown, EnumName(GameQuestProfileInList::QwestArrow)); }

namespace {
std::map<std::string, bool> AdvancesPaid() {
    return BaseProfile::ResolveValue(EnumName(GameQuestProfileInList::QwestAdvancePaid), std::map<std::string, bool>{});
}
}  // namespace

bool IsAdvancePaid(const std::string& questName) { return AdvancesPaid().contains(questName); }

void SetAdvancePaid(const std::string& questName) {
    std::map<std::string, bool> paid = AdvancesPaid();
    // A name already present is not written again, so repeated calls cost no save.
    if (paid.try_emplace(questName, true).second)
        BaseProfile::StoreValue(paid, EnumName(GameQuestProfileInList::QwestAdvancePaid));
}

}  // namespace GameQuestProfile

Ref<GameEventControl> GameEventControl::Instance() {
    // Callers need this object's OnCreate to have run. Having no instance is treated as a failure,
    // not returned as empty.
    if (!*instance) Fail("GameEventManager is not initialized");
    return *instance;
}

void GameEventControl::OnCreate() {
    // Only the first instance subscribes to the menu events.
    if (!*instance) {
        *instance = this;
        if (const Ref<GameUIGame> ui = GameUIGame::Instance()) {
            ui->OnExitInMenu.Add(this, &GameEventControl::SaveAchievements);
            ui->OnPausePanelOpen.Add(this, &GameEventControl::SaveAchievements);
        }
    }
    if (MapMarksListTransform)
        for (SceneObject* mark : MapMarksListTransform->Children()) mark->SetActive(false);
    if (!SerializedQwests.empty()) allQwests = QuestData_Model::Parse(SerializedQwests).lstQuest;
    CollectAchievements();
}

void GameEventControl::CollectAchievements() {
    const auto isMissing = [](const Ref<GameModeAchievement>& achievement) { return !achievement; };
    std::erase_if(allAchievements, isMissing);
    std::erase_if(activeAchievements, isMissing);
    for (const Ref<GameModeAchievement>& achievement : Object().GetAllBelow<GameModeAchievement>()) {
        achievement->Init();
        allAchievements.push_back(achievement);
    }
    // Saves the state that Init left over the stored one, so the load that follows brings back a
    // fresh start.
    if (AchievmentsReset) SaveAchievements();
    LoadAchievements();
    // Has to follow the load, which can mark an achievement as done.
    for (const Ref<GameModeAchievement>& achievement : allAchievements)
        if (!achievement->achiveParams.isDone) activeAchievements.push_back(achievement);
}

void GameEventControl::OnFrame() {
    const Ref<SceneObject> target = MarkedTarget();
    if (target && directionArrow) directionArrow->SetActive(true);
    if (!MMMark) return;
    MMMark->Object().SetActive(true);
    // Only the icon goes when there is no target, while the mark's object stays active.
    if (!target) return MMMark->HideIcon();
    MMMark->Object().SetPosition(target->Position());
    MMMark->ShowIcon();
}

void GameEventControl::OnPause(bool paused) {
    if (paused) SaveAchievements();
}

// A current quest with an empty name doesn't count as a running timed quest.
bool GameEventControl::TimeQwestActive() const { return CurrentTimeQwest && !CurrentTimeQwest->Name.empty(); }

Ref<SceneObject> GameEventControl::MarkedTarget() const {
    return MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
}

void GameEventControl::StartQwest(Ref<GameQuest> qwest) {
    // The timed quest is tested first, so that a refused quest stays on offer. RemoveFirst also
    // refuses a quest that isn't on offer, such as one already started.
    if (TimeQwestActive() || !RemoveFirst(availableQwests, qwest)) return;
    ActiveQwests.push_back(qwest);
    MarkedQwest = qwest;
    ToggleQwestMark(qwest, false);
    if (qwest->IsTimeQwest()) {
        CurrentTimeQwest = qwest;
        if (const Ref<BackgroundMusic> music = BackgroundMusic::Instance()) music->PlayTimeQuestClip();
    }
    qwest->Init();  // Its first task may end or fail it at once, so all of the above comes first.
    // Init may have ended the quest and moved the mark to another, so the arrow is set from what
    // holds now.
    RefreshQwestArrow();
    Manager::Instance()->ShowInterstitialAdQuestStart(AdUnitKeys::interstitialID(), "start_quest");
    TelemetryManager::Instance()->LogEvent_QuessStart(qwest->Name);
    Manager::Instance()->CheckShowWeaponPack(qwest->Name);
}

void GameEventControl::QwestResolved(Ref<GameQuest> qwest) {
    // If Q ends unheard during timed quest T, it stays active and waits here. Once T resolves or
    // fails, ResolveWaitingQuests sends Q through this method again.
    if (!Hears(qwest)) return waitingQwests.push_back(qwest);
    if (CurrentTimeQwest == qwest) EndTimedQuest();
    Log::Error("Start Passed: {}", qwest->Name);
    nextQuests.clear();
    RemoveFirst(ActiveQwests, qwest);
    // A repeatable quest goes straight back on offer. It is never recorded as completed, and its
    // successors are not offered here.
    if (qwest->RepeatableQuest) {
        nextQuests.push_back(qwest);
    } else {
        std::map<std::string, bool> completed = GameQuestProfile::QwestStatus();
        if (completed.try_emplace(qwest->Name, true).second) GameQuestProfile::SetQwestStatus(completed);
        for (const auto& next : qwest->QwestTree) nextQuests.emplace_back(next.get());
    }
    // A copy, in case placing one resolves another.
    for (const Ref<GameQuest>& next : std::vector(nextQuests)) PlaceQuestOnMap(next);
    // Needs the quest to be out of ActiveQwests already, or the mark could return to it.
    MoveMarkOff(qwest);
    Manager::Instance()->ShowInterstitialAdLevelPassed(AdUnitKeys::interstitialID(), "quest_passed");
    ResolveWaitingQuests();
}

void GameEventControl::QwestFailed(Ref<GameQuest> qwest) {
    // A quest that has resolved and is only waiting to be heard can no longer fail.
    if (!Has(ActiveQwests, qwest) || Has(waitingQwests, qwest)) return;
    Log::Error("Start Fail: {}", qwest->Name);
    // The running task is closed while its quest is still active, before the quest goes back on
    // offer.
    qwest->GetCurrentTask()->Finished();
    RemoveFirst(ActiveQwests, qwest);
    MoveMarkOff(qwest);
    PlaceQuestOnMap(qwest);
    GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::QuestFailed, qwest->QwestTitle);
    GamePointAudioControl::Instance()->PlaySoundAtPoint({}, "QwestFailed");
    // Only the end of a timed quest releases the waiting ones, so the failure of an ordinary quest
    // stops here.
    if (CurrentTimeQwest != qwest) return;
    EndTimedQuest();
    ResolveWaitingQuests();
}

void GameEventControl::EndTimedQuest() {
    // Cleared before the waiting quests are resolved, so that they no longer meet a running timed
    // quest.
    CurrentTimeQwest = nullptr;
    if (const Ref<BackgroundMusic> music = BackgroundMusic::Instance()) music->StopTimeQuestClip();
}

void GameEventControl::ResolveWaitingQuests() {
    // Empties the list before walking it. QwestResolved may put a quest back in the list and calls
    // this method itself, and neither may disturb the loop.
    for (const Ref<GameQuest>& qwest : std::exchange(waitingQwests, {})) QwestResolved(qwest);
}

void GameEventControl::MoveMarkOff(const Ref<GameQuest>& qwest) {
    if (MarkedQwest != qwest) return;
    // The mark falls to the quest that has been active longest, or to none.
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
    RefreshQwestArrow();
}

void GameEventControl::PlaceQuestOnMap(Ref<GameQuest> quest) {
    availableQwests.push_back(quest);
    GenerateQwestStartPoint(quest);
    ToggleQwestMark(quest, true);
}

void GameEventControl::GenerateQwestStartPoint(Ref<GameQuest> qwest) {
    Log::Error("Generate Quest: {}", qwest->Name);
    const Ref<GamePoolControl> pool = GamePoolControl::Instance();
    const Ref<GameQuestInStart> trigger = pool->GetFromPool(QwestStartPrefab);
    // The trigger is pooled, so it forgets its quest on return and can't carry it over to its next
    // use.
    pool->AddBeforeReturnEvent(trigger->Object(), [trigger](Ref<SceneObject>) { trigger->Qwest = nullptr; });
    trigger->Qwest = qwest;
    trigger->Object().SetParent(Object());
    trigger->Object().SetPosition(qwest->StartPosition);
    // An additional radius of 0 leaves the normal scale of 1, and 1.5 gives 2.5.
    trigger->Object().SetLocalScale(kOne * (qwest->AdditionalStartPointRadius + 1));
}

void GameEventControl::ToggleQwestMark(Ref<GameQuest> qwest, bool toggle) {
    // An id of -1 stands for a quest without a mark. Other ids are child positions in the marks'
    // list, so reordering those children gives quests the wrong marks.
    if (qwest->MMMarkId == -1) return;
    Ref<GameMarkMiniMap>& mark = qwest->MarkForMiniMap;
    if (!mark) mark = MapMarksListTransform->Child(qwest->MMMarkId).Get<GameMarkMiniMap>();
    if (toggle) {
        mark->Object().SetPosition(qwest->StartPosition);
        mark->Object().SetActive(true);
        mark->ShowIcon();
    } else if (mark->Object().ActiveSelf()) {
        mark->HideIcon();
        mark->Object().SetActive(false);
    }
}

void GameEventControl::RefreshQwestArrow() {
    const Ref<GameUIMarkControl> markers = GameUIMarkControl::Instance();
    if (!markers) return;
    const Ref<SceneObject> target = MarkedTarget();
    // The player's stored setting can hide the arrow even when there is a target.
    const bool isShown = target && GameQuestProfile::QwestArrow();
    if (isShown) markers->SetTargetStaticMark(target);
    markers->ActivateStaticMark(isShown);
}

bool GameEventControl::StartSpontaiousQuestMethod() {
    // False means only that a mission is under way. Without a branch, or without a quest of its
    // name, the result is still true.
    if (MissionManager && !MissionManager->MissionInactive()) return false;
    startSpontaniousQuest->RandomiseTheRewards();
    const Ref<SceneObject> branch = startSpontaniousQuest->spontaneousQuestBranche;
    if (!branch) return true;
    for (const auto& quest : allQwests) {
        if (quest->Name != branch->Name()) continue;
        if (GameQuestProfile::IsCompleted(quest->Name)) {
            OfferUnfinished(*quest);
        } else {
            // Listed only because StartQwest takes quests from there. No start point or map mark
            // is made for it.
            availableQwests.emplace_back(quest.get());
            StartQwest(quest.get());
        }
    }
    return true;
}

// Follows completed quests down to the first unfinished one on each path. With A leading to B and
// B to C, and A and B completed, only C is placed.
void GameEventControl::OfferUnfinished(const GameQuest& completed) {
    for (const auto& next : completed.QwestTree) {
        if (GameQuestProfile::IsCompleted(next->Name))
            OfferUnfinished(*next);
        else
            PlaceQuestOnMap(next.get());
    }
}

bool GameEventControl::IsSpontanious(const std::string& questName) const {
    return std::ranges::any_of(startSpontaniousQuest->spontaneousQuestBranches,
                               [&](const Ref<SceneObject>& branch) { return branch->Name() == questName; });
}

void GameEventControl::SaveAchievements() {
    for (const Ref<GameModeAchievement>& achievement : allAchievements) achievement->SaveAchiev();
    // Collectibles are saved on the same occasions, and their control ignores the call until it is
    // set up.
    if (const auto collectibles = GameCollectionPickUpsControl::Instance()) collectibles->SaveCollections();
}

void GameEventControl::LoadAchievements() {
    for (const Ref<GameModeAchievement>& achievement : allAchievements) achievement->LoadAchiev();
}

void GameEventControl::StepTestedQuest(int step) {
    const QuestList& quests = gameQuestTested->QuestDataModel.lstQuest;
    if (quests.empty()) return;
    // A reference into the manager, so the choice made here is the one ButtonStartQuest reads.
    int& index = Manager::Instance()->questCount;
    // Adding the count lets a step back wrap round: with 5 quests, -1 from index 0 gives (0 - 1 +
    // 5) % 5 = 4. Steps below minus the count could still come out negative.
    index = (index + step + Count(quests)) % Count(quests);
    txtQuestName->text = Format("{}:{}", index, quests.at(index)->Name);
}

void GameEventControl::ButtonStartQuest() {
    PlaceQuestOnMap(gameQuestTested->QuestDataModel.lstQuest.at(Manager::Instance()->questCount).get());
    Scenes::Load(Scenes::Current().Name());
}

}  // namespace Veltrane
