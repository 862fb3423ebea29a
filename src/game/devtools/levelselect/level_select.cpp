/*
 * Fills the level menu and starts the level that the player picks. Each button gets its number,
 * its saved progress and a callback to the manager. A click stores the number in `MApplication`,
 * where the loaded scene can find it, then shows the loading panel and the ads and loads after a
 * short delay.
 */
#include "game/devtools/levelselect/level_select.h"

#include "engine/ui/graphics.h"
#include "engine/ui/widgets/controls.h"
#include "game/core/app/manager.h"
#include "game/devtools/levelselect/application.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/ads/older_ad_layer.h"
#include "game/ui/hud/panel_switcher.h"

namespace Veltrane {
namespace {

constexpr float kLoadDelaySeconds = 0.5f;

}  // namespace

void LevelButtonController::Init(LevelSelected levelSelected, LevelInfo levelInfo, int level) {
    _levelSelected = std::move(levelSelected);
    _levelInfo = levelInfo;
    _level = level;
    if (_levelInfo.IsAvailable) {
        // The smaller count wins, so 5 earned stars on a button with 3 star objects light 3.
        for (int i = 0; i < std::min(_levelInfo.StarsCount, Count(Stars)); ++i) Stars[i]->SetActive(true);
    } else {
        Button->interactable = false;
    }
    LevelText->text = std::to_string(level);
}

void LevelSelectManager::OnCreate() {
    // Comes before the loop, which reads the profile again for each button and so finds level 1
    // open. It also happens when there is no prefab.
    if (LevelInfo first = LevelsProfile::GetLevelInfo(1); !first.IsAvailable) {
        first.IsAvailable = true;
        LevelsProfile::SetLevelInfo(1, first);
    }
    if (!LevelButtonPrefab) return;
    for (int level = 1; level <= LevelsCount; ++level) {
        SceneObject& button = LevelButtonPrefab->Object().Clone(Object());
        button.SetName(Format("Level{}", level));
        button.SetLocalScale(kOne);
        button.Get<LevelButtonController>()->Init({this, &LevelSelectManager::SelectLevel},
                                                  LevelsProfile::GetLevelInfo(level), level);
        // Switched on last, when number, stars and callback are in place.
        button.SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    MApplication::SetCurrentLevel(level);
    MenuPanelManager->OpenPanel(LoadingPanel);
    GameModeAdControl_Old::ShowFullscreenAd();
    Manager::Instance()->ShowInterstitialAdDefault(AdUnitKeys::interstitialID(), "select_level");
    CallAfter(kLoadDelaySeconds, {this, &LevelSelectManager::LoadLevel});
}

// The same scene serves all levels, so only the stored number tells them apart.
void LevelSelectManager::LoadLevel() { Scenes::Load(EnumName(Constants::Scenes::GameMode)); }

void MenuPreSetter::OnCreate() {
    // Stands before the early return, so the time scale is reset however the menu was reached.
    Clock::SetTimeScale(1);
    if (MApplication::MenuState() != Constants::MenuState::Levels) return;
    MenuPanelManager->FirstOpen = LevelsPanel;
    // Uses up the request, so the next visit to the menu opens as usual unless it is asked for
    // again.
    MApplication::SetMenuState(Constants::MenuState::None);
}

}  // namespace Veltrane
