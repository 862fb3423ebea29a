/*
 * Offers a weapon pack for watched videos and hides the offer once the pack has been given. The
 * count of videos is kept by Manager rather than by the popup, so it carries over when the popup
 * is closed and opened again.
 */
#include "game/store/popups/popup_weapon_pack.h"

#include "game/core/app/manager.h"
#include "game/core/save/data_manager.h"
#include "game/core/util/small_components.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/telemetry/telemetry.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/ui/popups/system_popups.h"

namespace Veltrane {

void PopupWeaponPack::Show(Action onClose) {
    Fetch().onClose = std::move(onClose);
    Open();
}

void PopupWeaponPack::Init() {
    constexpr float kLongestIntroSeconds = 2;
    BasePopup::Init();
    animatorEventConfig->onEvent = {this, &PopupWeaponPack::OnAnimDone};
    PopupBlockOperation::Show(kLongestIntroSeconds, &PopupBlockOperation::Dismiss);
    UpdateUI();
}

// An event of any name lifts the blocker.
void PopupWeaponPack::OnAnimDone(const std::string&) { PopupBlockOperation::Dismiss(); }

void PopupWeaponPack::UpdateUI() const {
    objBuySuccessPack1->SetActive(false);
    objPack1->SetActive(!DataManager::Instance()->GameInfoPrefs().isBuyPack1);
}

void PopupWeaponPack::ButtonClose() {
    Dismiss();
    onClose();
}

void PopupWeaponPack::ButtonClickPack1() {
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), {this, &PopupWeaponPack::OnPack1VideoWatched});
    TelemetryManager::Instance()->LogEvent_ClickButton("pack_1_click");
}

void PopupWeaponPack::OnPack1VideoWatched() {
    int& watched = Manager::Instance()->numberVideoPack1;
    // With a maximum of 3, two videos only count up and the third gives the items.
    if (++watched < maxNumberVideoPack1) {
        UpdateUI();
    } else {
        watched = maxNumberVideoPack1;
        // The flag is set before UpdateUI, which reads it to hide the offer; the success panel is
        // shown afterwards, as UpdateUI hides it.
        DataManager::Instance()->GameInfoPrefs().SetBuyPack1();
        UpdateUI();
        for (const int id : kPack1) GameStoreControl::Instance()->Give(HeroItemsControl::Find(id), false);
        objBuySuccessPack1->SetActive(true);
    }
    TelemetryManager::Instance()->LogEventRewarded("weapon_pack");
}

}  // namespace Veltrane
