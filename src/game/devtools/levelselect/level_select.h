#pragma once

#include "engine/anim/anim_player.h"
#include "engine/ui/fwd.h"
#include "engine/ui/pointer.h"
#include "game/ui/hud/level_ui.h"

// A menu of numbered levels, from before the game had one open world.
namespace Veltrane {

class LevelButtonController : public Component {
public:
    using LevelSelected = Callback<void(int)>;

    std::vector<Ref<SceneObject>> Stars;
    Ref<UiText> LevelText;
    Ref<UiButton> Button;

    /// Shows the stars that were earned and hides none.
    void Init(LevelSelected levelSelected, LevelInfo levelInfo, int level);
    void SelectLevel() { _levelSelected(_level); }

private:
    LevelSelected _levelSelected;
    LevelInfo _levelInfo;
    int _level = 0;
};

/// Unlocks level 1 and makes a button for each level below its object.
class LevelSelectManager : public Component {
public:
    Ref<GameMenuPopupManager> MenuPanelManager;
    Ref<AnimPlayer> LoadingPanel;
    Ref<LevelButtonController> LevelButtonPrefab;
    int LevelsCount = 0;

    void SelectLevel(int level);
    void LoadLevel();

private:
    void OnCreate() override;
};

/// Makes the menu open on its levels when `MApplication` asks for that.
class MenuPreSetter : public Component {
public:
    Ref<GameMenuPopupManager> MenuPanelManager;
    Ref<AnimPlayer> LevelsPanel;

private:
    void OnCreate() override;
};

/// A click loads the current scene again.
class LevelReset : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { Scenes::LoadInBackground(Scenes::Current().Name()); }
};

}  // namespace Veltrane
