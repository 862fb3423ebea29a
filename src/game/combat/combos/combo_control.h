#pragma once

#include "engine/ui/fwd.h"
#include "game/combat/fwd.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// Counts the hero's kills that follow each other within a time window: all of them, and those with one weapon.
class GameComboControl : public Component {
public:
    struct ComboInfo {
        GameWeaponNameInList WeaponNameInList = GameWeaponNameInList::None;
        int ComboMultiplier = 0;
        Ref<GameActor> LastVictim;
    };
    using ComboDelegate = Event<const ComboInfo&>;
    class BaseComboEffect;

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;
    bool AutoCalculateMaxTime = true;  ///< The fewer pedestrians the settings allow, the longer the window.
    float AutoCalculateMult = 1;
    Ref<SceneObject> ComboPanel;
    Ref<UiText> ComboMeterText;
    Ref<UiSlider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;
    ComboDelegate OverallComboEvent;
    ComboDelegate WeaponComboEvent;  ///< Not raised while the hero drives.

    /// Empty if the scene has none.
    static Ref<GameComboControl> Instance();

    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    float TimeLeft() const;
    float KillingDellay() const { return Clock::Now() - previousKillTime; }

    void ComboCount(Ref<GameActor> enemy);
    void OnPlayerDie(float deathTime);
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    /// Kills alone do not show the meter: special weapons and quests do, through this.
    void UpdateComboMeter(int comboMult, std::string_view weaponName, bool turnOff = false);

    /// Turns the meter off, unless another listener has just shown the latest kill on it.
    void ReleaseMeter();

private:
    void OnStart() override;
    void OnFrame() override;

    bool HasMeter() const;
    void ShowMeter(bool shown) const;
    void ManageComboMeter();

    GameWeaponNameInList previousWeapon = GameWeaponNameInList::None;
    float maxTimeBetweenKills = 0;
    float previousKillTime = 0;  ///< 0 while no combo runs.
    float previousComboMeterUpdateTime = 0;
    std::optional<bool> killIsShown;  ///< Set only while a kill is being announced.
    ComboInfo weaponComboInfo, overallComboInfo;
};

/// Moves its object under the combo control, so that the effects in it go on while their weapon is put away.
class CombosPlaceholder : public Component {
    void OnStart() override;
};

}  // namespace Veltrane
