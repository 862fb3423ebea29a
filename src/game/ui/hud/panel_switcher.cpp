/*
 * Drives two kinds of HUD panel: a switcher that shows one animated panel at a time, and a yes/no
 * question that pauses the game. The switcher leaves the current panel before it turns the next
 * one on. The question holds the two actions given to DisplayOffer until HidePanel drops them,
 * which also ends the pause if the question began it.
 */
#include "game/ui/hud/panel_switcher.h"

#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/ui/ui.h"
#include "game/core/app/gameplay_utils.h"
#include "game/core/save/base_profile.h"

namespace Veltrane {
namespace {

void SetOpenFlag(AnimPlayer& panel, bool open) {
    if (panel.IsLive() && panel.Graph()) panel.Set(GameMenuPopupManager::AnimKey, open);
}

}  // namespace

void GameMenuPopupManager::OnStart() {
    if (FirstOpen && !_currentPanelAnimator) OpenPanel(FirstOpen);
}

void GameMenuPopupManager::OpenPanel(const Ref<AnimPlayer>& panelAnimator) {
    if (panelAnimator == _currentPanelAnimator) return;
    LeaveCurrentPanel();
    panelAnimator->Object().SetActive(true);
    SetOpenFlag(*panelAnimator, true);
    _currentPanelAnimator = panelAnimator;
    PlaySound();
}

void GameMenuPopupManager::SwitchPanel(const Ref<AnimPlayer>& switchPanel) {
    const Ref<AnimPlayer> next = switchPanel == _currentPanelAnimator ? FirstOpen : switchPanel;
    LeaveCurrentPanel();
    next->Object().SetActive(true);
    // Unlike OpenPanel, this writes the flag as false, so the panel shows only because its object
    // is on.
    SetOpenFlag(*next, false);
    _currentPanelAnimator = next;
    PlaySound();
}

void GameMenuPopupManager::CloseCurrentPanel() {
    if (_currentPanelAnimator) _currentPanelAnimator->Object().SetActive(false);
}

void GameMenuPopupManager::ResetSaves() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void GameMenuPopupManager::LeaveCurrentPanel() {
    if (_currentPanelAnimator) SetOpenFlag(*_currentPanelAnimator, false);
    CloseCurrentPanel();
}

void GameMenuPopupManager::PlaySound() {
    if (const Ref<Speaker> speaker = Get<Speaker>(); speaker && speaker->Enabled()) speaker->Play();
}

void GameUniversalYesNoPopup::DisplayOffer(const std::optional<std::string>& header, const std::string& message,
                                           Action onYesAction, bool revertButtonsColor, Action onNoAction,
                                           bool disableYesBitton) {
    m_MasterBackground->color = revertButtonsColor ? m_SlaveColor : m_MasterColor;
    m_SlaveBackground->color = revertButtonsColor ? m_MasterColor : m_SlaveColor;
    Content->Object().SetActive(true);
    // No header hides the whole block, while an empty string still shows it.
    HeaderContent->Object().SetActive(header.has_value());
    if (header) HeaderText->text = ToUpper(*header);
    MessageText->text = message;
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    YesButton->interactable = !disableYesBitton;
    // A game that was already paused is left alone and `timeWasFrozen` is not touched, so
    // HidePanel will not resume a pause begun elsewhere. A second offer made while the first is
    // open also returns here, with the flag still true from the first, and closing it resumes the
    // game.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFrozen = true;
}

void GameUniversalYesNoPopup::DisplayOffer(const std::string& message, Action onYesAction) {
    DisplayOffer(std::nullopt, message, std::move(onYesAction));
}

void GameUniversalYesNoPopup::YesClick() {
    // Runs before HidePanel, which empties both actions, so the action still finds the question
    // open and the game paused.
    currentYesAction();
    HidePanel();
}

void GameUniversalYesNoPopup::NoClick() {
    currentNoAction();
    HidePanel();
}

void GameUniversalYesNoPopup::HidePanel() {
    if (timeWasFrozen) GameplayUtils::ResumeGame();
    Content->Object().SetActive(false);
    currentYesAction = currentNoAction = nullptr;
    timeWasFrozen = false;
}

}  // namespace Veltrane
