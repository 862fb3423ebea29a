#pragma once

#include "game/ui/fwd.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane {

/// Keeps one of a set of panels open. A panel is an object with an animator, which is told through its flag "Open".
/// A speaker on the switcher's own object sounds at every switch.
class GameMenuPopupManager : public Component {
public:
    static constexpr const char* AnimKey = "Open";

    Ref<AnimPlayer> FirstOpen;

    /// Does nothing for the current panel.
    void OpenPanel(const Ref<AnimPlayer>& panelAnimator);
    /// Shows a panel without setting its flag; for the current one, goes back to `FirstOpen`.
    void SwitchPanel(const Ref<AnimPlayer>& switchPanel);
    /// The panel still counts as the current one.
    void CloseCurrentPanel();
    Ref<AnimPlayer> GetCurrentPanel() const { return _currentPanelAnimator; }

    void ResetSaves();
    void ExitApplication() { Loop::RequestQuit(); }

private:
    void OnStart() override;
    void LeaveCurrentPanel();
    void PlaySound();

    Ref<AnimPlayer> _currentPanelAnimator;
};

/// The scene's one yes/no question. It freezes a running game for as long as it is open.
class GameUniversalYesNoPopup : public Component {
public:
    Color m_MasterColor = Colors::kGreen, m_SlaveColor = Colors::kGrey;
    Ref<UiImage> m_MasterBackground, m_SlaveBackground;
    Ref<UiRect> Content, HeaderContent;
    Ref<UiText> HeaderText, MessageText;
    Ref<UiButton> YesButton;

    static Ref<GameUniversalYesNoPopup> Instance() { return *instance; }

    void DisplayOffer(const std::optional<std::string>& header, const std::string& message, Action onYesAction,
                      bool revertButtonsColor = false, Action onNoAction = {}, bool disableYesBitton = false);
    void DisplayOffer(const std::string& message, Action onYesAction);
    void YesClick();
    void NoClick();
    void HidePanel();

private:
    void OnCreate() override { *instance = this; }

    static inline RunStatic<Ref<GameUniversalYesNoPopup>> instance;
    Action currentYesAction, currentNoAction;
    bool timeWasFrozen = false;
};

}  // namespace Veltrane
