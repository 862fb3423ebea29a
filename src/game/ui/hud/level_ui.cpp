/*
 * Runs a level from its start to its recorded result, and asks the main menu's questions. Complete
 * is where a level ends: it stops the game, opens the panel for the outcome and, after a win,
 * shows the stars and saves the progress through LevelsProfile. Questions that need a yes pass
 * their action to the shared popup, so nothing is reset or left before the answer. The displays
 * only pass on the values they are given.
 */
#include "game/ui/hud/level_ui.h"

#include <thread>

#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/core/app/gameplay_utils.h"
#include "game/core/app/manager.h"
#include "game/core/app/scene_flow.h"
#include "game/core/save/base_profile.h"
#include "game/core/save/data_manager.h"
#include "game/devtools/levelselect/application.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/store/popups/popup_weapon_pack.h"

namespace Veltrane {
namespace {

void RecordWin(int level, int starsCount) {
    LevelInfo won = LevelsProfile::GetLevelInfo(level);
    // Only a better result is stored: after a win with 2 stars, one with 1 star changes nothing.
    // The next level is written only while it is locked, since writing it again would wipe the
    // stars already earned there.
    if (starsCount > won.StarsCount) {
        won.StarsCount = starsCount;
        LevelsProfile::SetLevelInfo(level, won);
    }
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable)
        LevelsProfile::SetLevelInfo(level + 1, {.StarsCount = 0, .IsAvailable = true});
}

}  // namespace

void GameUIGame::OnCreate() {
    // Complete leaves the game stopped and its flag set, and both are shared beyond this object.
    // Without these resets a level opened after a finished one could start frozen and ignore its
    // own end.
    GameplayUtils::ResumeGame();
    *_isCompleted = false;
    *instance = this;
}

void GameUIGame::OnFrame() {
    if (Input::Pressed(ScreenshotKey)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
}

void GameUIGame::Pause() {
    // Listeners hear of the pause while the game is still running.
    OnPausePanelOpen();
    GameplayUtils::PauseGame();
}

void GameUIGame::Resume() {
    GameplayUtils::ResumeGame();
    Manager::Instance()->ShowInterstitialAdDefault(AdUnitKeys::interstitialID(), "resume");
}

void GameUIGame::Complete(bool won, int starsCount) {
    if (std::exchange(*_isCompleted, true)) return;
    GameplayUtils::PauseGame();
    OpenResult(won ? WinPanel : LoosePanel);
    if (!won) return;
    // The stars are set after the panel is opened, because the controller hides all of them in
    // OnCreate; if that ran later, it would undo this. A loss has already returned, so it neither
    // shows stars nor unlocks a level.
    if (const Ref<WinnerStarsController> stars = WinPanel->Get<WinnerStarsController>()) stars->SetStarts(starsCount);
    RecordWin(MApplication::CurrentLevel(), starsCount);
}

void GameUIGame::OpenResult(const Ref<AnimPlayer>& panel) {
    PanelManager->OpenPanel(panel);
    if (const Ref<Speaker> speaker = panel->Get<Speaker>()) speaker->Play();
}

void GameUIGame::SetHP(float value) {
    if (HpBar) HpBar->SetValue(value);
}

void GameUIGame::SetProgress(float value) {
    if (ProgeressBar) ProgeressBar->SetValue(value);
}

void GameUIGame::SetTime(Moment time) {
    const Duration clock = time.TimeOfDay();
    // Takes what is left of the current second and cuts it to tenths without rounding: 2.37
    // seconds leaves 0.37, which gives 3.
    const int64_t tenths = clock.ticks % Duration::kSecond / (Duration::kSecond / 10);
    if (Timer) Timer->text = Format("{:02}:{:02}.{}", clock.Minutes(), clock.Seconds(), tenths);
}

void GameUIGame::SetScore(int score) {
    if (Score) Score->text = std::to_string(score);
}

void GameUIGame::ExitInMenu() {
    GameUniversalYesNoPopup::Instance()->DisplayOffer("Exit game", "Are you sure?", {this, &GameUIGame::LeaveForMenu});
}

void GameUIGame::LeaveForMenu() {
    constexpr std::chrono::milliseconds kHold{500};
    // The order matters: listeners get the level while it still exists, then the calling thread
    // stands still for half a second, and only then does time run again and the menu load. The
    // scene is found by the enum value's name, so renaming that value changes which scene is asked
    // for.
    OnExitInMenu();
    std::this_thread::sleep_for(kHold);
    GameplayUtils::ResumeGame();
    Scenes::Load(EnumName(Constants::Scenes::Menu));
}

void GameUIGame::ButtonWeaponPack() {
    Manager::Instance()->ChangeTimeScale(true);
    PopupWeaponPack::Show([self = Self(this)] {
        Manager::Instance()->ChangeTimeScale(false);
        self->RefreshWeaponPackButton();
    });
}

void GameUIGame::RefreshWeaponPackButton() {
    // Called at the start and again when the pack popup calls back, so buying the last pack there
    // removes the button at once.
    if (objButtonWeaponPack)
        objButtonWeaponPack->SetActive(!DataManager::Instance()->GameInfoPrefs().IsBoughtAllPack());
}

void GameUIMain::StartNewGame() {
    const auto start = [self = Self(this)] {
        self->PanelManager->ResetSaves();
        self->PanelManager->OpenPanel(self->LoadingPanel);
        self->SceneController->Load();
    };
    GameUniversalYesNoPopup::Instance()->DisplayOffer("START A NEW GAME?", "All progress will be lost.", start);
}

void GameUIMain::CloseApplication() {
    GameUniversalYesNoPopup::Instance()->DisplayOffer("EXIT GAME", "Are you sure?",
                                                      {PanelManager, &GameMenuPopupManager::ExitApplication});
}

namespace LevelsProfile {

LevelInfo GetLevelInfo(int level) {
    // A level that was never stored reads as locked and without stars.
    LevelInfo info;
    info.IsAvailable = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false);
    info.StarsCount = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0);
    return info;
}

void SetLevelInfo(int level, const LevelInfo& info) {
    BaseProfile::StoreValue(info.IsAvailable, GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount, GetLevelId(level, LevelInfo_StarsCount));
}

// Level 3 with the stars parameter gives "LevelInfo_3_LevelInfo.StarsCount". These are the keys of
// saved progress, so a change to the format or to the parameter names makes earlier progress
// unreadable.
std::string GetLevelId(int level, std::string_view param) { return Format("LevelInfo_{}_{}", level, param); }

}  // namespace LevelsProfile

void WinnerStarsController::OnCreate() {
    for (const Ref<SceneObject>& star : Stars) star->SetActive(false);
}

void WinnerStarsController::SetStarts(int starsCount) {
    // The count is capped at the stars the panel has: 5 on a panel of 3 lights all 3, and zero or
    // less lights none.
    for (int index = 0; index < std::min(starsCount, Count(Stars)); ++index)
        Stars[static_cast<size_t>(index)]->SetActive(true);
}

}  // namespace Veltrane
