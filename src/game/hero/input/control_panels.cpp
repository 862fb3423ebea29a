/*
 * Chooses which on-screen controls are shown and switches their sticks, pads and buttons.
 * GameControlPopupManager registers the panels by type when it is created and opens the first one.
 * From then on SwitchPanel closes the active panel, has the menu manager show the next and opens
 * it. SwitchSubPanel goes one level deeper, where GameSubPopupManager swaps numbered children. A
 * panel's own work is in its OnOpen and OnClose, which have to come in pairs.
 */
#include "game/hero/input/control_panels.h"

#include "engine/anim/anim_player.h"
#include "game/core/app/manager.h"
#include "game/hero/input/buttons.h"
#include "game/hero/input/sticks.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/panel_switcher.h"
#include "game/ui/popups/tutorial.h"

namespace Veltrane {
namespace {

RunStatic<Ref<GameControlPopupManager>> instance;

bool FlightTutorialDue() {
    const Ref<GameMode> game = GameMode::Instance();
    return game && game->isTutorialFly;
}

}  // namespace

Ref<AnimPlayer> GameManagerPopup2::GetPanelAnimator() {
    if (!panelAnimator) panelAnimator = Get<AnimPlayer>();
    return panelAnimator;
}

void HeroSticks::EnableSticks(bool open) const {
    // The aim and rotate pads may be missing from a panel, but MoveJoystick has to be set.
    if (AimJoystick) AimJoystick->SetEnabled(false);
    if (RotatePad) RotatePad->SetEnabled(open);
    MoveJoystick->SetEnabled(open);
}

void GameCarManagerPopup::EnableSticks(bool open) {
    // Search::All also reaches sticks on inactive objects, so those are in the right state when
    // they are shown later.
    for (const Ref<Joystick>& stick : Object().GetAllBelow<Joystick>(Search::All)) stick->SetEnabled(open);
    for (const Ref<JoyPad>& pad : Object().GetAllBelow<JoyPad>(Search::All)) pad->SetEnabled(open);
}

void GameBikeManagerPopup::OnOpen() {
    EnableControls(true);
    CallAfter(GetInAnimationLength, {this, &GameBikeManagerPopup::ShowGetOutButton});
}

void GameBikeManagerPopup::OnClose() {
    EnableControls(false);
    // Without this, a panel closed before GetInAnimationLength has run out would still bring up
    // its get-out button.
    CancelCalls();
    GetOutButton->SetActive(false);
}

void GameBikeManagerPopup::EnableControls(bool open) {
    for (const Ref<Joystick>& stick : Joysticks) stick->SetEnabled(open);
    if (ButtonManager) ButtonManager->SetEnabled(open);
}

void GameBikeManagerPopup::ShowGetOutButton() { GetOutButton->SetActive(true); }

void SubCharacterPanel::OnOpen() {
    // OnClose removes this again; otherwise each reopening would add one more call per touch.
    MoveJoystick->onPointerDown.Add(this, &SubCharacterPanel::OnStickTouched);
    EnableSticks(true);
    if (!FlightTutorialDue()) return;
    Manager::Instance()->ChangeTimeScale(true);
    StartRoutine(ShowTutorial());
}

Routine SubCharacterPanel::ShowTutorial() {
    // By the end of the frame the panel switch that called OnOpen is over, and the popup comes on
    // top of its result.
    co_await EndOfFrame();
    const Ref<GameMode> game = GameMode::Instance();
    PopupTutorial::Show(game->objButtonJoystick, HandTutData{true, HandTutorialType::type_1, game->objThumpJoystick});
}

void SubCharacterPanel::OnStickTouched() {
    // Runs at every touch of the stick while the panel is open. Clearing isTutorialFly below makes
    // the first touch the only one that ends the tutorial.
    if (!FlightTutorialDue()) return;
    Manager::Instance()->ChangeTimeScale(false);
    PopupTutorial::Dismiss();
    GameMode::Instance()->isTutorialFly = false;
}

void SubCharacterPanel::OnClose() {
    MoveJoystick->onPointerDown.Remove(this, &SubCharacterPanel::OnStickTouched);
    EnableSticks(false);
}

void GameSubPopupManager::OnOpen(int index) {
    // The index starts at 0, so asking for sub-panel 0 does nothing until another one has been
    // opened.
    if (index == currentPanelIndex || index >= Count(ControlPanels)) return;
    SceneObject &closing = *ControlPanels.at(currentPanelIndex), &opening = *ControlPanels.at(index);
    closing.SetActive(false);
    CheckControlPanel(closing, false);
    opening.SetActive(true);
    CheckControlPanel(opening, true);
    currentPanelIndex = index;
}

void GameSubPopupManager::CheckControlPanel(SceneObject& panel, bool open) {
    const Ref<GameManagerPopup2> controls = panel.Get<GameManagerPopup2>();
    // A sub-panel without a controls component is simply shown or hidden.
    if (!controls) return;
    if (open)
        controls->OnOpen();
    else
        controls->OnClose();
}

Ref<GameControlPopupManager> GameControlPopupManager::Instance() {
    // Covers callers that come before OnCreate has set the instance. If the path is not in the
    // scene the result is empty, and the next call searches again.
    if (!*instance)
        if (const Ref<SceneObject> root = Scenes::Find(kPath)) *instance = root->Get<GameControlPopupManager>();
    return *instance;
}

void GameControlPopupManager::OnCreate() {
    *instance = this;
    RegisterPanels();
    Open(FindFirstPanel());
}

// Rebuilds the map from scratch, inactive panels included, because closed ones may be hidden.
// Sub-panels are skipped, as they are picked by number and their types could clash with a
// registered panel's.
void GameControlPopupManager::RegisterPanels() {
    panels.clear();
    for (const Ref<GameManagerPopup2>& panel : Object().GetAllBelow<GameManagerPopup2>(Search::All)) {
        if (panel.As<GameSubPopup>()) continue;
        if (panels.contains(panel->ControlsType))
            Fail(Format("There are two control panels of type {}", EnumName(panel->ControlsType)));
        panels[panel->ControlsType] = panel;
    }
}

// Follows FirstOpen downwards until it meets a panel. If this object's switcher opens A, which has
// only a switcher, and that one opens B, which has a panel, the result is B's.
Ref<GameManagerPopup2> GameControlPopupManager::FindFirstPanel() const {
    const SceneObject* holder = &Object();
    while (const Ref<GameMenuPopupManager> switcher = holder->Get<GameMenuPopupManager>()) {
        // A switcher that names its own object would keep the loop going for ever.
        if (!switcher->FirstOpen || &switcher->FirstOpen->Object() == holder) break;
        holder = &switcher->FirstOpen->Object();
        if (const Ref<GameManagerPopup2> panel = holder->Get<GameManagerPopup2>()) return panel;
    }
    Log::Error("{} has neither a control panel nor a menu panel manager component", holder->Path());
    Fail("Can't find ControlPanel component or MenuPanelManager");
}

// Does not close the panel that was active before; SwitchPanel does that first.
void GameControlPopupManager::Open(Ref<GameManagerPopup2> panel) {
    panel->OnOpen();
    activePanel = panel;
    curControlType = panel->ControlsType;
}

void GameControlPopupManager::SwitchPanel(GameActorControlsType type) {
    const Ref<GameManagerPopup2> panel = panels.at(type);
    if (!panel || panel == activePanel) return;
    // Closing comes before opening, so if two panels share a stick, it ends up enabled.
    activePanel->OnClose();
    if (!panelManager) panelManager = Get<GameMenuPopupManager>();
    panelManager->OpenPanel(panel->GetPanelAnimator());
    Open(panel);
}

void GameControlPopupManager::SwitchSubPanel(GameActorControlsType type, int index) {
    if (panels.empty()) return;  // The controls of a demo scene never wake.
    // Returns early if the panel is already open, and the sub-panel is still changed: asking for
    // Character and 1 while on foot swaps only the sub-panel.
    SwitchPanel(type);
    const Ref<GameSubPopupManager> subPanels = activePanel.As<GameSubPopupManager>();
    if (!subPanels) return;
    subPanels->OnOpen(index);
    curSubControlType = index;
}

// Registers the panels anew, so it can answer before OnCreate has filled the map.
SceneObject& GameControlPopupManager::GetControlPanel(GameActorControlsType type) {
    RegisterPanels();
    return panels.at(type)->Object();
}

}  // namespace Veltrane
