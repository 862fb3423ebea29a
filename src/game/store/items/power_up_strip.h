#pragma once

#include "engine/ui/fwd.h"
#include "game/core/timing/timers.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// A running power-up on the HUD: icon, countdown and a ring that fills.
class HeroPowerUpTimeStatusItemCore : public Component {
public:
    /// Seconds by which its own smooth countdown may stray from the power-up's stepped one.
    static constexpr float MaxTimeDiff = 4;
    static constexpr float DescriptionShowedTime = 3;

    Ref<HeroGameItemPowerUpOk> CurrentPowerUp;
    Ref<UiImage> ShowedImage, Filler;
    Ref<UiText> TimerText;
    bool ShowDescriptionOnClick = false;

    void Init(const Ref<HeroGameItemPowerUpOk>& displayedPowerUp);
    void ShowDescription() const;
    int GetRemainingMinutes() const;
    int GetRemainingSeconds() const;

private:
    void OnFrame() override;

    float remainingTime = 0;
    int lastRemMin = -1, lastRemSec = -1;
};

/// The HUD's strip of running power-ups.
class HeroPowerUpTimeStatusPopup : public Component {
public:
    static constexpr float CheckActualPowerUpPeriod = 2;

    Ref<SceneObject> ContentContainer;
    Ref<HeroPowerUpTimeStatusItemCore> StatusItemPrefab;
    Ref<UiAspectFitter> RatioFitter;
    Ref<UiGrid> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;
    int MaxShowedItemsCount = 0;         ///< 0 is no limit.
    int MinRemainingDurationToShow = 0;  ///< Above 0, a power-up shows only once it has no more seconds left.

    void CheckActualPowerUp();
    void FillContent();

private:
    void OnCreate() override;
    void OnEnable() override { CheckActualPowerUp(); }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    OrderedMap<Ref<HeroGameItemPowerUpOk>, Ref<HeroPowerUpTimeStatusItemCore>> powerUpToStatus;
    Ref<UiImage> background;
    GameSlowUpdateCore slowUpdateProc{{this, &HeroPowerUpTimeStatusPopup::CheckActualPowerUp},
                                      CheckActualPowerUpPeriod};
};

}  // namespace Veltrane
