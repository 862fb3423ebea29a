#pragma once

#include "engine/render/fwd.h"
#include "game/core/timing/timers.h"
#include "game/core/wiring/singleton.h"
#include "game/live/offers/offer_popup.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// Draws the weapons of the HUD's offer.
class FreeWeaponMgr : public SingletonDontDestroy<FreeWeaponMgr> {
public:
    std::vector<int> lstFreeWeaponID = {7014824, 7015880, 7018328, 7013554, 7030118,
                                        7013858, 7025496, 7016080, 7021174, 7021432};
    int curFreeWeapon = 0;  ///< Never drawn.

    /// Any one of the item ids.
    std::optional<int> GetItemFree();
    void ShowRate();
};

/// The offer's countdown.
class TimeFreeWeapon : public TimeCoolDownBase {
public:
    Ref<UiText> txtTime;
    Ref<UiImage> imgCoolDown;
    std::string vanish = "Vanish after {0}s";

    void SetMaxTime(float seconds);

private:
    /// Dialogues and vehicles switch the HUD off for a while; a countdown under way goes on when it is back.
    void OnEnable() override;
    void UpdateUI_Time(int time) override;

    float maxTime = 0;
};

/// A panel on the HUD that now and then offers the use of a weapon for a video. Once disabled it never comes back.
class FreeWeapon : public Component {
public:
    Ref<TimeFreeWeapon> timeFreeWeapon;  ///< Inside `bg`, so that hiding the panel ends the countdown.
    Ref<SceneObject> weaponBaseMeele, weaponBasePistol, weaponBaseRifle;
    Ref<SceneObject> bg;
    /// Game seconds: before the first showing, after one that was let go, after one that was taken, and of each.
    int timeFirstAppear = 60, timeSecondAppear = 60, time3Appear = 120, timeAppear = 30;
    Ref<Camera> camera;  ///< Draws the model into a texture while the panel is shown.

    void Show();
    void Hide();
    void ContinueShow();
    void UpdateWeapon(int weaponID);
    void ButtonClick();

private:
    void OnStart() override;
    void OnDisable() override { StopRoutines(); }

    void SetPanelShown(bool shown);
    void OfferAnotherAfter(int seconds);
    void ShowAfter(int seconds);
    void OnVanished();
    void OnWatched();
    void OnRewardClosed();
    void OnRewardUsed();

    Ref<SceneObject> objWeapon;
    Ref<HeroGameItemHeroWeapon> curWeaponItem;
    int curSlotID = 0;
};

/// Shows the weapon that a video has earned, and asks whether to take it up now.
class GUWeaponReward : public OfferPopup<GUWeaponReward> {
public:
    Ref<UiRawImage> icon;

    static void Show(TexturePtr renderTexture, Action onUse, Action onClose);
    void Init() override;
    void ButtonUseNow() { Answer(onUse); }
    void ButtonClose() { Answer(onClose); }

private:
    void Answer(Action action);

    TexturePtr renderTexture;
    Action onUse, onClose;
};

}  // namespace Veltrane
