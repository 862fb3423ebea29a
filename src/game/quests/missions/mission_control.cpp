/*
 * Runs one boss mission at a time as a state machine stepped in OnFrame. A start point's trigger
 * selects a mission, UserConfirmMission starts it, and timed transitions lead through loading and
 * a short lead-in to Playing. The hero's death leads straight to End, while a win first pays
 * rewards and takes him back to the city. End unloads boss and level and returns to Inactive. The
 * chosen mission, the boss and the start points are kept in m_Variables.
 */
#include "game/quests/missions/mission_control.h"

#include "game/core/wiring/game_event.h"
#include "game/quests/boss/boss.h"
#include "game/ui/map/map_marks.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

using enum GameMissionStateCore;

constexpr float kLoadSeconds = 3, kPreplaySeconds = 1, kReturnSeconds = 3;
constexpr float kPerRewardSeconds = 1, kAfterRewardsSeconds = 3, kCompletePanelSeconds = 1;
constexpr float kRearmDistance = 5, kRearmCheckSeconds = 1;

}  // namespace

void GameMissionControl2::OnStart() {
    m_State = Inactive;
    m_Variables->Instance = this;
    // Cleared before the start points are added, because Rearm looks them up by mission index and
    // leftover entries would shift them.
    m_Variables->Clear();
    if (m_MissionsConfigs->Count() > 0) m_Variables->m_CurrentMission = m_MissionsConfigs->Item(0);
    for (int index = 0; index < m_MissionsConfigs->Count(); ++index) PlaceStartPoint(index);
}

void GameMissionControl2::PlaceStartPoint(int missionIndex) {
    const Ref<GameMissionSetupBase> mission = m_MissionsConfigs->Item(missionIndex);
    const auto& [position, rotation] = mission->StartPosition();
    const auto trigger =
        m_TriggerPointObject->Object().Clone(position, rotation, m_TriggerHolder).Get<GameTriggerToPoint>();
    trigger->m_OnCharacterEnter.Add(
        this, [self = Self(this), missionIndex] { self->PlayerStartMissionTriggerHandler(missionIndex); });
    const auto mark = m_MarkObject->Object().Clone(position, {}, m_MarkHolder).Get<GameMarkMiniMap>();
    mark->Setup(*mission->MarkMapConfig());
    mark->Object().SetActive(true);
    m_Variables->Add({mission, mark, trigger});
}

void GameMissionControl2::OnFrame() {
    switch (m_State) {
        case TimedTransition:
            // The next state's own work runs on the following frame, not on the one where the time
            // runs out.
            m_TransitionTime -= Clock::Delta();
            if (m_TransitionTime <= 0) m_State = m_NextState;
            break;
        case StartUp:
            // Leaving StartUp at once makes the teleport and the loading happen a single time. The
            // three seconds are fixed and do not wait for the scene; with the one second of
            // Preplay, play begins about four seconds after this.
            SetTimedTransition(Preplay, kLoadSeconds);
            TeleportPlayerToMission();
            LazyLoadItems();
            break;
        case Preplay:
            SetTimedTransition(Playing, kPreplaySeconds);
            OnMissionStarted->Raise();
            break;
        case End:
            LazyUnLoadItems();
            // Inactive is set before the event, so a listener that confirms another mission does
            // not have its StartUp overwritten.
            m_State = Inactive;
            OnMissionEnded->Raise();
            break;
        default: break;
    }
}

void GameMissionControl2::SetTimedTransition(GameMissionStateCore nextState, float seconds) {
    m_State = TimedTransition;
    m_NextState = nextState;
    m_TransitionTime = seconds;
}

// Only selects; the mission starts with UserConfirmMission. Both variables are set before the
// event, so its listeners can read them.
void GameMissionControl2::PlayerStartMissionTriggerHandler(int missionIndex) {
    m_Variables->m_SelectedMission = missionIndex;
    m_Variables->m_CurrentMission = m_MissionsConfigs->Item(missionIndex);
    OnMissionSelected->Raise();
}

void GameMissionControl2::UserConfirmMission() {
    StartRoutine(Rearm());
    m_State = StartUp;
}

Vec3 GameMissionControl2::HeroPosition() const {
    if (m_PlayerPosition && m_PlayerPosition->Active()) return m_PlayerPosition->Position();
    return CharacterInteractionController::Instance()->GetPlayerPosition();
}

// Resets the start trigger once the hero is at least 5 units away, checked once a second, so it
// does not offer the mission again while he still stands there. The trigger is fetched before the
// first wait, so a later selection does not change which one is reset.
Routine GameMissionControl2::Rearm() {
    const Ref<GameTriggerToPoint> trigger = m_Variables->Item(m_Variables->m_SelectedMission).startPointTrigger;
    while (Distance(HeroPosition(), trigger->Object().Position()) < kRearmDistance) co_await Wait(kRearmCheckSeconds);
    trigger->Reset();
}

void GameMissionControl2::UserDieHadler() {
    // The state stays Playing while Win pays out, so winSequence is what keeps a death in that
    // time from turning the win into a defeat.
    if (m_State == Playing && !winSequence) MissionDefeat();
}

void GameMissionControl2::MissionDefeat() {
    m_State = End;
    OnMissionDefeate->Raise();
}

void GameMissionControl2::MissionComplete() {
    if (!winSequence) winSequence = StartRoutine(Win());
}

// With three rewards, the waits are 3 + 3 + 1 = 7 seconds before the hero is sent to the city, and
// End unloads the level 3 seconds later. The reward list is walked across the waits, so it must
// not change until the last one is paid.
Routine GameMissionControl2::Win() {
    Mission().IncreaseComleteCount();
    for (const Ref<GameMissionForReward>& reward : Mission().m_RewardList) {
        reward->Award();
        co_await Wait(kPerRewardSeconds);
    }
    co_await Wait(kAfterRewardsSeconds);
    OnMissionComplete->Raise();
    co_await Wait(kCompletePanelSeconds);
    TeleportPlayerToCity();
    SetTimedTransition(End, kReturnSeconds);
}

void GameMissionControl2::TeleportPlayerToMission() {
    // The platform is in place before the hero arrives and stays until the mission's scene is
    // loaded.
    m_TeleportPlatform->SetPosition(Mission().TeleportPosition().position);
    ActivateTeleportPlatform(true);
    StartRoutine(Teleport(Mission().TeleportPosition()));
}

// Tries again each frame until the teleport is accepted. The target is taken by value, so it
// outlives the caller across those frames.
Routine GameMissionControl2::Teleport(GameMissionPoint to) {
    while (!CharacterInteractionController::Instance()->TeleportPlayerToPosition(to.position, to.rotation))
        co_await NextFrame();
}

// Other scenes are ignored, so their loading does not remove the platform early. The count is
// tested first because an empty list has no selected item to ask for.
void GameMissionControl2::NoteLoadedScene(const std::string& name) {
    if (m_MissionsConfigs->Count() == 0 || name != m_MissionsConfigs->Item(m_Variables->m_SelectedMission)->SceneName())
        return;
    m_CurrenScene = Scenes::FindLoaded(name);
    ActivateTeleportPlatform(false);
}

void GameMissionControl2::LoadLevelMission() {
    // A level still held from before is not loaded twice; as no load follows, the platform is
    // switched off here.
    if (m_CurrenScene && m_CurrenScene->Name() == Mission().SceneName()) {
        ActivateTeleportPlatform(false);
        return Log::Error("Last Mission level not unload!!! Fix TI!!!!!");
    }
    Scenes::Load(Mission().SceneName(), LoadMode::Add);
}

void GameMissionControl2::LoadBoss() {
    UnloadBoss();
    const auto& [position, rotation] = Mission().BossSpawnPosition();
    const auto boss = Mission().BossObject()->Object().Clone(position, rotation).Get<GameBossControl>();
    m_Variables->m_CurrentBoss = boss;
    boss->Setup(Mission().m_LevelPoints);  // This drops the listeners of its death, so it comes first.
    boss->m_HitEntity->DiedEvent.Add(this, &GameMissionControl2::MissionCompleteHandler);
}

void GameMissionControl2::UnloadBoss() {
    if (m_Variables->m_CurrentBoss) m_Variables->m_CurrentBoss->Object().Destroy();
}

void GameMissionControl2::UnloadLevelMission() { Scenes::Unload(Mission().SceneName()); }

void GameMissionControl2::LazyLoadItems() {
    LoadLevelMission();
    LoadBoss();
}

void GameMissionControl2::LazyUnLoadItems() {
    UnloadBoss();
    UnloadLevelMission();
}

}  // namespace Veltrane
