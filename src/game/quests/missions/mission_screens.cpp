/*
 * Opens and closes the mission windows as a boss mission goes from choice to fight to result, and
 * moves the boss's health bar. The controller's events lead into the handlers, which read the
 * mission and the boss from the shared GameMissionControlVariables; Confirm and Reject go back to
 * the controller through its Instance. The start and defeat windows pause the game, and Confirm,
 * Reject and RejectRestartMission lift the pause.
 */
#include "game/quests/missions/mission_screens.h"

#include "engine/ui/ui.h"
#include "game/quests/boss/boss.h"
#include "game/quests/missions/mission_control.h"

namespace Veltrane {

void GameDefeatMissionShow::SetIcon(SpritePtr sprite) { m_Icon->sprite = std::move(sprite); }
void GameDefeatMissionShow::SetTitle(std::string text) { m_TitleLabel->text = std::move(text); }
void GameDefeatMissionShow::SetDefinition(std::string text) { m_DefinitionLabel->text = std::move(text); }
void GameDefeatMissionShow::SetObjective(std::string text) { m_ObjectiveLabel->text = std::move(text); }

void GameDefeatMissionShow::Present(const GameMissionSetupBase& mission) {
    SetIcon(mission.Icon());
    SetTitle(mission.Title());
    SetDefinition(mission.Definition());
    SetObjective(mission.Objective());
}

void GameRewardShow::SetIcon(SpritePtr sprite, Color color) {
    SetIcon(std::move(sprite));
    m_Icon->color = color;
}

// A value below 1 restarts the shake from progress 0, even in the middle of one. A full bar leaves
// it alone, so filling the bar with 1 for a new fight does not shake it.
void GameBossShow::SetSliderValue(float value) {
    m_Slider->SetValue(value);
    if (value < 1) m_TimerShake = 0;
}

// The offsets are read before progress moves on, so the curves are sampled below 1; the next frame
// puts the holder back at its origin and no offset is left over.
void GameBossShow::OnFrame() {
    if (m_TimerShake >= 1) return m_Holder->SetLocalPosition({});
    m_Holder->SetLocalPosition(Vec3{m_OffsetX.At(m_TimerShake), m_OffsetY.At(m_TimerShake), 0} * m_ShakePower);
    m_TimerShake += Clock::Delta() * m_ShakeSpeed;
}

// The completion panel is left out, because it stays up until MissionEndHandler.
void GameMissionShowManager::HideWindows() const {
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
}

void GameMissionShowManager::ShowFight(bool shown) const {
    ActivateBossHpBar(shown);
    SetActiveDisabledObjects(!shown);
    SetActiveEnabledObjects(shown);
}

void GameMissionShowManager::SetActiveEnabledObjects(bool shown) const {
    for (const Ref<SceneObject>& object : m_EnabledOnStart) object->SetActive(shown);
}

void GameMissionShowManager::SetActiveDisabledObjects(bool shown) const {
    for (const Ref<SceneObject>& object : m_DisabledOnStart) object->SetActive(shown);
}

void GameMissionShowManager::MissionSelectedHandler() {
    const GameMissionSetupBase& mission = *m_Manager->m_CurrentMission;
    m_StartMissionView->Present(mission);
    const Ref<SceneObject> holder = m_StartMissionView->GetRewardHolder();
    // Lines from an earlier showing go first, or they would pile up with the new ones, for
    // instance on a restart after a defeat.
    holder->DestroyChildren();
    for (const Ref<GameMissionForReward>& reward : mission.m_RewardList) {
        const Ref<GameRewardShow> line = m_RewardViewObject->Object().Clone(holder).Get<GameRewardShow>();
        line->SetIcon(reward->icon, reward->iconColor);
        line->SetLabel(reward->title);
    }
    HideWindows();
    ActivateStartWindow(true);
    Pause(true);
}

// The wait panel is up before the controller takes over, and MissionStartHandler hides it.
void GameMissionShowManager::Confirm() {
    Pause(false);
    ActivateStartWindow(false);
    ActivateWaitPanel(true);
    m_Manager->Instance->UserConfirmMission();
}

void GameMissionShowManager::Reject() {
    Pause(false);
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    m_Manager->Instance->UserRejectMission();
}

void GameMissionShowManager::MissionStartHandler() {
    HideWindows();
    m_BossHpBar->SetIcon(m_Manager->m_CurrentMission->Icon());
    m_BossHpBar->SetLabel(ToUpper(m_Manager->m_CurrentMission->Title()));
    m_BossHpBar->SetSliderValue(1);
    // Each fight adds the listener to its own boss, so m_CurrentBoss must be set before this
    // handler runs.
    m_Manager->m_CurrentBoss->m_HitEntity->DamageEvent.Add(this, &GameMissionShowManager::ShowBossHealth);
    ShowFight(true);
}

void GameMissionShowManager::ShowBossHealth(float, Ref<GameActor>) {
    m_BossHpBar->SetSliderValue(m_Manager->m_CurrentBoss->GetHpStatus());
}

void GameMissionShowManager::MissionCompleteHandler() {
    HideWindows();
    ActiveCompletePanel(true);
}

void GameMissionShowManager::MissionDefeatHandler() {
    m_DefeatMissionView->Present(*m_Manager->m_CurrentMission);
    HideWindows();
    ActivateDefeatMissionPanel(true);
    Pause(true);
}

void GameMissionShowManager::MissionEndHandler() {
    ActiveCompletePanel(false);
    ShowFight(false);
}

void GameMissionShowManager::RejectRestartMission() {
    HideWindows();
    Pause(false);
}

}  // namespace Veltrane
