#pragma once

#include "engine/input/keys.h"
#include "game/core/fwd.h"
#include "game/quests/fwd.h"
#include "game/ui/hud/panel_switcher.h"

namespace Veltrane {

/// The level's pause, its displays, and its end. Every display and panel is optional.
class GameUIGame : public Component {
public:
    static constexpr int kOrder = CreationOrder::kSceneServices;

    Ref<GameMenuPopupManager> PanelManager;
    Ref<AnimPlayer> LoosePanel, WinPanel;
    Ref<GameAchievmentCompleteShowManager> achievmentUI;
    Ref<GameQuestCompleteShowManager> questCompleteUI;
    Ref<UiText> Timer, Score;
    Ref<UiSlider> ProgeressBar, HpBar;
    Ref<SceneObject> objButtonWeaponPack;
    Key ScreenshotKey = Key::Keypad0;
    Key PauseKey = Key::KeypadPeriod;  ///< Halts an editor; a built game has none to halt.
    bool HDScreenshots = false;

    Event<> OnPausePanelOpen;
    Event<> OnExitInMenu;  ///< Before the menu is loaded: the last chance to save.

    static Ref<GameUIGame> Instance() { return *instance; }
    static bool IsCompleted() { return *_isCompleted; }

    void Pause();
    /// Also asks for an interstitial.
    void Resume();

    /// Only the first call of a level counts.
    void Complete(bool won, int starsCount);
    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }

    void SetHP(float value);
    void SetProgress(float value);
    void SetTime(Moment time);
    void SetScore(int score);

    /// Asks first.
    void ExitInMenu();
    void ButtonWeaponPack();

private:
    void OnCreate() override;
    void OnStart() override { RefreshWeaponPackButton(); }
    void OnFrame() override;

    void RefreshWeaponPackButton();
    void OpenResult(const Ref<AnimPlayer>& panel);
    void LeaveForMenu();

    static inline RunStatic<Ref<GameUIGame>> instance;
    static inline RunStatic<bool> _isCompleted;
};

/// The main menu's two questions.
class GameUIMain : public Component {
public:
    Ref<GameMenuPopupManager> PanelManager;
    Ref<LoadSceneController> SceneController;
    Ref<AnimPlayer> LoadingPanel;

    void StartNewGame();
    void CloseApplication();
};

struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

/// Each level's progress, read from and written to the profile at every call.
namespace LevelsProfile {

inline constexpr const char* LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
inline constexpr const char* LevelInfo_StarsCount = "LevelInfo.StarsCount";

LevelInfo GetLevelInfo(int level);
void SetLevelInfo(int level, const LevelInfo& info);
std::string GetLevelId(int level, std::string_view param);

}  // namespace LevelsProfile

class WinnerStarsController : public Component {
public:
    std::vector<Ref<SceneObject>> Stars;

    /// Shows the first stars and hides none.
    void SetStarts(int starsCount);

private:
    void OnCreate() override;
};

}  // namespace Veltrane
