/*
 * Pays mission rewards, stores each mission's count of wins and runs the start triggers in the
 * city. A trigger tells its listeners when the hero enters, and GameMissionControlVariables resets
 * or switches the triggers of its missions together. The count lives in the preferences under
 * missionId, so two missions with the same id would share one count.
 */
#include "game/quests/missions/mission_setup.h"

#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "game/core/save/data_manager.h"
#include "game/store/values/player_values.h"
#include "game/ui/hud/message_feed.h"
#include "game/ui/map/map_marks.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void GameSimpleReward::Award() {
    const Ref<CharacterInfoControl> values = CharacterInfoControl::Instance();
    if (!values) return Log::Error("PlayerInfoManager.Instance - not init, can't gain Reward.");
    // The line says what was paid: the VIP bonus included, and no more than the balance holds.
    const int paid = values->ChangeInfoValue(rewardType, amount, useVipMultiply);
    DataManager::SavePaidState();  // The mission's count of wins is stored at once.
    // Gems and money are announced; other reward types are paid without a message.
    if (rewardType == GameCharInfoType::Gems)
        GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::Gems, std::to_string(paid));
    if (rewardType == GameCharInfoType::Money)
        GameInGameLogControl::Instance()->RegisterNewMessage(GameMessageType::Money, Format("+{}", paid));
}

void GameMissionSetupBase::Load() { CompleteCount = Preferences::GetInt(missionId); }

void GameMissionSetupBase::Save() const {
    Preferences::SetInt(missionId, CompleteCount);
    Preferences::Flush();
}

void GameMissionSetupBase::IncreaseComleteCount() {
    ++CompleteCount;
    Save();
}

// With duplicate ids the first mission in the list wins.
Ref<GameMissionSetupBase> GameMissionInList::GetDefinition(std::string_view id) const {
    const auto found = std::ranges::find_if(m_Details, [&](const auto& mission) { return mission->missionId == id; });
    return found == m_Details.end() ? nullptr : *found;
}

void GameTriggerToPoint::OnEnable() {
    if (!m_Collider) m_Collider = Get<Collider>();
}

void GameTriggerToPoint::OnTriggerEnter(Collider& other) {
    if (!other.Get<GameHeroSensor>() || (triggered && m_Once)) return;
    // Set before the listeners run, so that a listener that calls Reset leaves the trigger armed.
    triggered = true;
    if (m_Once) m_Collider->SetEnabled(false);
    m_OnCharacterEnter();
}

void GameTriggerToPoint::Reset() {
    triggered = false;
    m_Collider->SetEnabled(true);
    m_OnTriggerReset();
}

// m_SelectedMission and m_CurrentBoss keep their values.
void GameMissionControlVariables::Clear() {
    m_Missions.clear();
    m_CurrentMission = nullptr;
}

void GameMissionControlVariables::ResetStartTriggers() const {
    for (const GameMissionContainer& slot : m_Missions) slot.startPointTrigger->Reset();
}

// Showing a trigger does not rearm it: a one-time trigger that has fired still needs
// ResetStartTriggers.
void GameMissionControlVariables::SetActiveStartTriggers(bool shown) const {
    for (const GameMissionContainer& slot : m_Missions) {
        slot.markStartPoint->Object().SetActive(shown);
        slot.startPointTrigger->Object().SetActive(shown);
    }
}

}  // namespace Veltrane
