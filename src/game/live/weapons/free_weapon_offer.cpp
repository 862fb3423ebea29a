/*
 * Puts a weapon on a HUD panel from time to time and offers its use for a video. A weapon is drawn
 * and its model built while the panel is hidden; after a delay the panel shows with a countdown.
 * If that runs out, another weapon is drawn, but once the reward popup is answered the same weapon
 * returns after `time3Appear`. The popup's picture comes from the panel's own camera, so the panel
 * has to stay shown until the answer.
 */
#include "game/live/weapons/free_weapon_offer.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/combat/weapons/weapon.h"
#include "game/core/app/manager.h"
#include "game/core/util/helper.h"
#include "game/live/weapons/free_weapon_data.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/ui/popups/system_popups.h"

namespace Veltrane {
namespace {
constexpr float kMeleeScale = 40, kFirearmScale = 50;
}

// Works on a copy, so the configured list stays whole and a later draw can give the same id again.
// If nothing but `curFreeWeapon` is left the result is empty, and `OfferAnotherAfter` then
// schedules nothing.
std::optional<int> FreeWeaponMgr::GetItemFree() {
    std::vector<int> candidates = lstFreeWeaponID;
    std::erase(candidates, curFreeWeapon);
    if (candidates.empty()) return std::nullopt;
    Helper::Shuffle(candidates);
    return candidates.front();
}

void FreeWeaponMgr::ShowRate() { PopupRating::Show({}); }

void TimeFreeWeapon::SetMaxTime(float seconds) {
    maxTime = seconds;
    imgCoolDown->SetFillAmount(1);
}

void TimeFreeWeapon::OnEnable() {
    if (curTime > 0 && onComplete && !check) StartTicking();
}

void TimeFreeWeapon::UpdateUI_Time(int time) {
    // Heads for the fill due one second later: with a maximum of 30, time 30 glides to 29/30 and
    // time 1 to 0. `SetMaxTime` has to come first, because `maxTime` starts at 0 and is the
    // divisor.
    TweenFill(imgCoolDown, static_cast<float>(time - 1) / maxTime, 1).With(Ease::Linear);
    txtTime->text = Format(vanish, time);
}

void FreeWeapon::OnStart() {
    timeFreeWeapon->SetMaxTime(static_cast<float>(timeAppear));
    OfferAnotherAfter(timeFirstAppear);
}

void FreeWeapon::SetPanelShown(bool shown) {
    bg->SetActive(shown);
    camera->SetEnabled(shown);
}

void FreeWeapon::Show() {
    SetPanelShown(true);
    timeFreeWeapon->SetMaxTime(static_cast<float>(timeAppear));
    timeFreeWeapon->Run(timeAppear, {this, &FreeWeapon::OnVanished});
}

void FreeWeapon::Hide() { SetPanelShown(false); }

void FreeWeapon::OnVanished() { OfferAnotherAfter(timeSecondAppear); }

void FreeWeapon::OfferAnotherAfter(int seconds) {
    Hide();
    const std::optional<int> weaponID = FreeWeaponMgr::Instance()->GetItemFree();
    if (!weaponID) return;
    UpdateWeapon(*weaponID);
    ShowAfter(seconds);
}

void FreeWeapon::ShowAfter(int seconds) {
    StartRoutine(Utilss::delayCoroutine({this, &FreeWeapon::Show}, static_cast<float>(seconds)));
}

void FreeWeapon::ContinueShow() {
    Hide();
    ShowAfter(time3Appear);
}

void FreeWeapon::UpdateWeapon(int weaponID) {
    const Ref<HeroGameItemCore> item = HeroItemsControl::Instance()->GetItem(weaponID);
    if (objWeapon) objWeapon->Destroy();
    if (!item) return;
    curWeaponItem = item.As<HeroGameItemHeroWeapon>();
    if (!curWeaponItem || !curWeaponItem->Weapon) return;

    using enum GameHeroWeaponTypes;
    const GameHeroWeaponTypes type = curWeaponItem->Weapon->Type;
    const bool longGun = type == Rifle || type == Shotgun || type == Heavy;
    // Past this check the type is one of five known ones, which is why `.value()` below can count
    // on a slot.
    if (type != Melee && type != Pistol && !longGun) return;
    const Ref<SceneObject>& anchor = longGun ? weaponBaseRifle : type == Pistol ? weaponBasePistol : weaponBaseMeele;
    objWeapon = CloneForDisplay(curWeaponItem->Weapon->Object(), *anchor);
    objWeapon->SetLocalPose({});
    objWeapon->SetLocalScale(kOne * (type == Melee ? kMeleeScale : kFirearmScale));
    curSlotID = SlotOfWeaponType(type).value();
}

void FreeWeapon::ButtonClick() { PlayRewardedVideo({this, &FreeWeapon::OnWatched}); }

void FreeWeapon::OnWatched() {
    Manager::Instance()->ChangeTimeScale(true);
    GUWeaponReward::Show(camera->target, {this, &FreeWeapon::OnRewardUsed}, {this, &FreeWeapon::OnRewardClosed});
    ReportRewarded("free_weapon_z");
}

void FreeWeapon::OnRewardClosed() {
    Manager::Instance()->ChangeTimeScale(false);
    ContinueShow();
}

void FreeWeapon::OnRewardUsed() {
    OnRewardClosed();
    // Runs after the panel is hidden and time goes on again. The last argument is the temporary
    // flag, as in `PopupWeaponBox::EquipWeapon`.
    if (curWeaponItem) GameStuffControl::Instance()->EquipWeapon(curWeaponItem, curSlotID, true, false);
}

void GUWeaponReward::Show(TexturePtr renderTexture, Action onUse, Action onClose) {
    GUWeaponReward& popup = Fetch();
    popup.renderTexture = std::move(renderTexture);
    popup.onUse = std::move(onUse);
    popup.onClose = std::move(onClose);
    Open();
}

void GUWeaponReward::Init() {
    OfferPopup::Init();
    icon->texture = renderTexture;
}

// `action` is a copy, so it can still run after `Dismiss`, whatever happens to the popup's fields.
void GUWeaponReward::Answer(Action action) {
    if (!TakeAnswer()) return;
    Dismiss();
    action();
}

}  // namespace Veltrane
