#pragma once

#include "game/core/timing/timers.h"
#include "game/live/weapons/free_weapon_data.h"

namespace Veltrane {

/// The HUD widget of a weapon on trial, which `GameMode` drives. However the trial ends, the countdown stops and the
/// offer is forgotten.
class TimeTrial : public TimeCoolDownBase {
public:
    int maxTime = 60;
    Ref<UiText> txtTime;
    Ref<UiImage> imgBar, imgIcon;
    Ref<SceneObject> bg;
    Color fadeColor = Colors::kRed;  ///< What the icon pulses to in the last seconds.
    float durationFade = 0.75f;

    /// Binds it to an offer, and watches that offer's slot.
    void Init(const FreeWeaponData& offer);
    void UpdateUI();
    void Run(int seconds, Action completed) override;
    /// Ends the trial, if one is running, takes the lent weapon back and puts back what its slot held before.
    void Cancel() override;
    void ShowBG(bool value) { bg->SetActive(value); }

private:
    void OnEnable() override;
    void StopTime() override;
    void UpdateUI_Time(int time) override;
    void OnFade();
    void OnWeaponSlotChanged();
    /// Returns the offer that was on trial.
    std::optional<FreeWeaponData> End();

    std::optional<FreeWeaponData> freeWeaponData;
    GameWeaponNameInList WeaponNameList = GameWeaponNameInList::None;
    bool isFadeColor = false;
    Tween tween;
};

}  // namespace Veltrane
