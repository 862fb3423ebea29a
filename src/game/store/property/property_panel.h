#pragma once

#include "engine/ui/fwd.h"
#include "game/store/property/server_time.h"
#include "game/ui/map/map_marks.h"

namespace Engine {
class AnimPlayer;
}

namespace Veltrane {

/// Switches the property panel between its two faces, for online and offline.
class CheckInternet : public Component {
public:
    Ref<SceneObject> Another, Propertys, InternetConnectionPanel;

    /// True when the device is offline.
    static bool CheckInternetConnection();
    /// For a retry button.
    void ConnectInternet() const;
};

/// A property's mark on the map; a tap opens its panel.
class GameMarkProperty : public GameMarkMiniMap {
public:
    Ref<Veltrane::GameItemProperty> GameItemProperty;
    Ref<SceneObject> PropertyPanel;     ///< Has the animation player and the `CheckInternet`.
    Ref<SceneObject> InteracitvePanel;  ///< Has the `InteractivePanelContainer`.

    void DrawIcon() override;
    void MarckOnClick() override;
    /// True, with the no-internet panel shown, when the device is offline.
    bool ConnectInternet() const;

private:
    void OnStart() override;

    Ref<AnimPlayer> PropertyPanelAnimator;
    Ref<Veltrane::CheckInternet> CheckInternet;
    Ref<InteractivePanelContainer> Container;
};

/// Sells a property, pays its income once a period, and takes the hero there.
class InteractivePanelContainer : public Component {
public:
    static constexpr const char *kOpenFlag = "OpenPanelState", *kCloseFlag = "ClosePanelState";
    /// Set by a teleport; the black-screen fader clears it.
    static inline RunStatic<bool> TeleportState;

    Ref<UiText> Income, Price, Period, Description, NameProperty, Remaining;
    Ref<SceneObject> PricePanel, CheckedButton, DontHaveMoneyPanel;
    Ref<UiButton> TeleportButton;
    Ref<AnimPlayer> InteractivePanelAnimator;
    Ref<UiImage> ImageOfProperty, PriceIcon;
    Ref<GameInfoRequirementPanel> RequirementPanel;
    Ref<GameMarkProperty> CurrentProperty;  ///< Empty while the panel is closed.

    void SetValues(const Ref<GameItemProperty>& gameItemProperty, const Ref<SceneObject>& sceneObject);
    void Buy();
    /// Collects the income, if it is due.
    void SetMoney();
    void Teleport() const;
    /// Closes the panel.
    void SetDefaultValue();
    void CheckSetTrigger();
    /// Closes the panel when the device is offline.
    void CheckInternet();

private:
    void OnCreate() override;
    void OnFrame() override { UpdateTimeStatus(); }
    void UpdateTimeStatus() const;
    bool IsOwned() const;
    /// Asks the time service again for the purchase time of an owned property that has none.
    void AskForMissingStamp() const;
    Duration TimeToIncome() const;

    bool _collectStatus = false;  ///< Collected since the panel was filled.
    Ref<DataMaster> _dataMaster;
    Ref<GameDateMaster> _dateMaster;
};

}  // namespace Veltrane
