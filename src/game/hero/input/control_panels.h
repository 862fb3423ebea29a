#pragma once

#include "game/hero/input/game_controls.h"
#include "game/ui/fwd.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane {

/// The on-screen controls for one way of getting about.
class GameManagerPopup2 : public Component {
public:
    GameActorControlsType ControlsType = GameActorControlsType::None;

    virtual void OnOpen() {}
    virtual void OnClose() {}

    GameActorControlsType GetPanelType() const { return ControlsType; }
    Ref<AnimPlayer> GetPanelAnimator();

private:
    Ref<AnimPlayer> panelAnimator;
};

/// The three controls that move the hero and his camera.
struct HeroSticks {
    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;

    /// The aim pad is always switched off.
    void EnableSticks(bool open) const;
};

class GameHeroManagerPopup : public GameManagerPopup2, public HeroSticks {
public:
    void OnOpen() override { EnableSticks(true); }
    void OnClose() override { EnableSticks(false); }
};

class GameHeroFlyManagerPopup : public GameHeroManagerPopup {};

/// Switches every stick and pad below it.
class GameCarManagerPopup : public GameManagerPopup2 {
public:
    void OnOpen() override { EnableSticks(true); }
    void OnClose() override { EnableSticks(false); }

private:
    void EnableSticks(bool open);
};

class GameBikeManagerPopup : public GameManagerPopup2 {
public:
    std::vector<Ref<Joystick>> Joysticks;
    Ref<ControlBtnController> ButtonManager;
    Ref<SceneObject> GetOutButton;  ///< Shown once the rider has mounted.
    float GetInAnimationLength = 0;

    void OnOpen() override;
    void OnClose() override;

private:
    void EnableControls(bool open);
    void ShowGetOutButton();
};

/// A panel that lives inside a GameSubPopupManager and is not registered by its type.
class GameSubPopup : public GameManagerPopup2 {};

/// A sub-panel of the hero's controls. It also asks for the first touch of the flight tutorial.
class SubCharacterPanel : public GameSubPopup, public HeroSticks {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    Routine ShowTutorial();
    void OnStickTouched();
};

/// A panel that shows one of several numbered sub-panels.
class GameSubPopupManager : public GameManagerPopup2 {
public:
    std::vector<Ref<SceneObject>> ControlPanels;

    using GameManagerPopup2::OnOpen;
    /// Ignores the present index and one that is too large.
    void OnOpen(int index);
    /// Sub-panels are chosen by number alone.
    void OnOpen(GameActorControlsType) {}
    static void CheckControlPanel(SceneObject& panel, bool open);

private:
    int currentPanelIndex = 0;
};

/// Keeps exactly one of the control panels below it open.
class GameControlPopupManager : public Component {
public:
    static constexpr std::string_view kPath = "UI/Canvas/Game/Controls";

    GameActorControlsType curControlType = GameActorControlsType::None;
    int curSubControlType = 0;

    static Ref<GameControlPopupManager> Instance();

    /// A type without a panel fails.
    void SwitchPanel(GameActorControlsType type);
    void SwitchSubPanel(GameActorControlsType type, int index);
    SceneObject& GetControlPanel(GameActorControlsType type);

private:
    void OnCreate() override;

    void RegisterPanels();
    Ref<GameManagerPopup2> FindFirstPanel() const;
    void Open(Ref<GameManagerPopup2> panel);

    Ref<GameManagerPopup2> activePanel;
    OrderedMap<GameActorControlsType, Ref<GameManagerPopup2>> panels;
    Ref<GameMenuPopupManager> panelManager;
};

}  // namespace Veltrane
