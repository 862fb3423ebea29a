#pragma once

#include "game/game.h"
#include "game/hero/camera/cam_type.h"
#include "game/hero/input/game_input_control.h"

namespace Engine {
struct GuiSkin;
}

namespace Veltrane::inline Hero::inline Test10 {

/// What the controllers of the demo scenes share: two panels of buttons, and the set-up for each kind of camera. A
/// set-up changes target, input preset and cursor, but never the mode.
class DemoController : public Component {
public:
    Vec2 effectsGUIPos, gameModesGUIPos;  ///< Pixels from the top left.
    bool showGameModes = false;
    /// Raised by a mode's button, after its set-up, for a scene that wants the mode switched too.
    Event<GameCamType> modeChosen;

    virtual void SetupThirdPerson() { SetUpBehind(GameInputPreset::ThirdPerson); }
    virtual void SetupFPS() { SetUpBehind(GameInputPreset::FPS); }
    virtual void SetupRTS() { SetUpAbove(GameInputPreset::RTS); }
    virtual void SetupRPG() { SetUpAbove(GameInputPreset::RPG); }
    virtual void SetupOrbit();
    void SetupDead();
    /// These two modes need nothing.
    void SetupLookAt() {}
    void SetupDebug() {}
    /// What the button of that mode does.
    void Choose(GameCamType type);

    void OnCreate() override;

protected:
    virtual Ref<SceneObject> Followed() const = 0;
    virtual void SetUpBehind(GameInputPreset preset);
    virtual void SetUpAbove(GameInputPreset preset);
    void GiveTargetToCamera() const;
    /// Offers the first `count` modes.
    void DrawModes(std::string_view title, int count, float width);
    void DrawEffects(bool& open, bool withSprint) const;
};

/// For a scene with the hero. It works the ground marker and the crosshair, and leaves cursor and effects alone.
class GameTestMain : public DemoController {
public:
    Ref<Veltrane::Player> Player;  ///< The camera's target when not set.
    bool displayEffects = false;

    void SetupOrbit() override;

private:
    void OnStart() override;
    void OnGui() override;
    Ref<SceneObject> Followed() const override;
    void SetUpBehind(GameInputPreset preset) override;
    void SetUpAbove(GameInputPreset preset) override;
};

/// For a scene with any object to follow.
class GameDummyTest : public DemoController {
public:
    Ref<SceneObject> player;
    std::shared_ptr<const GuiSkin> skin;
    bool showEffects = true, displayEffects = false;

private:
    void OnGui() override;
    Ref<SceneObject> Followed() const override { return player; }
};

/// For a scene with several heroes, of whom one at most is under control.
class GameMultiplayerTest : public DemoController {
public:
    Ref<SceneObject> playersParent;
    std::shared_ptr<const GuiSkin> skin;
    bool switchPlayers = false;

    void SelectNone();
    void SelectPlayer(int index);

private:
    void OnCreate() override;
    void OnStart() override { GiveTargetToCamera(); }
    void OnGui() override;
    Ref<SceneObject> Followed() const override;

    std::vector<Ref<Player>> players;
    Ref<Player> currentPlayer;
};

/// Explains the controls of the current mode, and switches that mode's live window.
class GameHelpScreen : public Component {
public:
    Vec2 guiPos, showLiveGUIPos;
    std::shared_ptr<const GuiSkin> skin;
    bool show = true, showLiveGUI = false;

    static std::string HelpText(std::optional<GameCamType> mode);

private:
    void OnFrame() override;
    void OnGui() override;
    void DrawBox(float height, std::string_view text) const;
};

}  // namespace Veltrane::inline Hero::inline Test10
