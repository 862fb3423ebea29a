#pragma once

#include "game/live/weapons/free_weapon_data.h"
#include "game/store/fwd.h"
#include "game/ui/effects/effect_config.h"

namespace Veltrane {

/// The staged presentation of an offer, all in real time: dark background, frame, model, typed name, stat bars, action
/// button, close button. The weapon, vehicle and outfit popups share it.
class RevealLayout {
public:
    Ref<SceneObject> content;  ///< Holds the model.
    SceneObjectConfig bgConfig;
    CanvasGroupConfig canvasGroupBGDarkConfig, canvasGroupConfig;
    SceneObjectConfig objWeaponIconConfig, objButtonVideo, objButtonClose;
    TextLabelConfig txtWeaponNameConfig;
    std::vector<Ref<ItemStats>> itemStats;
    float timeDelayScaleStats = 0.15f, timeDelayUpdateStats = 0.15f, timeDelayUpdateValueStats = 0.1f;
    Ref<SceneObject> objVideo, objClaim;  ///< The action button's faces; one is shown.

    /// Runs `onComplete` after `time` real seconds.
    static Routine DelayCallback(float time, Action onComplete);

protected:
    struct Stat {
        int value = 0, max = 0;
    };

    void NoteIconPlace();
    /// Puts the icon back in its place, with the offer's model in it.
    void ShowModel();
    /// Bars beyond `stats` stay hidden.
    Routine Reveal(std::string name, std::vector<Stat> stats);
    /// Flies the icon to the HUD's weapon button.
    Routine FlyToHud(Action onComplete);
    /// The offer's item; it may be missing.
    Ref<HeroGameItemCore> OfferedItem() const;

    FreeWeaponData freeWeaponData;
    Callback<void(bool)> onCloseAndClaimReward;

private:
    void HideAll();
    void SetCatchingPointers(bool catching);

    Ref<SceneObject> model;
    Vec3 iconPosition, iconScale;
};

}  // namespace Veltrane
