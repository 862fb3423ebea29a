/*
 * Runs the HUD countdown of a lent weapon and ends the trial when time is cancelled or the weapon
 * leaves its slot. `Init` stores the offer and listens for slot changes, and `Run` starts the
 * clock. `Cancel` and `OnWeaponSlotChanged` both go through `End`, which empties the stored offer;
 * an empty offer is the sign that no trial is on.
 */
#include "game/live/weapons/time_trial.h"

#include "engine/ui/ui.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/util/helper.h"
#include "game/core/wiring/event_hub.h"
#include "game/hero/player/player_manager.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/game_mode.h"

namespace Veltrane {
namespace {
constexpr int kPulseFromSeconds = 10;
}

void TimeTrial::Init(const FreeWeaponData& offer) {
    // Drops the listener of an earlier offer, so that binding again does not register it twice.
    StopTime();
    freeWeaponData = offer;
    UpdateUI();
    Server::Get<Veltrane::OnWeaponSlotChanged>().AddListener(this, &TimeTrial::OnWeaponSlotChanged);
}

void TimeTrial::UpdateUI() {
    const auto item = HeroItemsControl::Instance()->GetItem(freeWeaponData.value().id).As<HeroGameItemHeroWeapon>();
    if (!item || !item->Weapon) return;
    WeaponNameList = item->Weapon->WeaponNameInList;
    imgIcon->sprite = item->ShopVariables.ItemIcon;
}

void TimeTrial::Run(int seconds, Action completed) {
    TimeCoolDownBase::Run(seconds, std::move(completed));
    isFadeColor = false;
    // A pulse left from an earlier run would go on tinting the icon after the reset to white.
    tween.Kill();
    imgIcon->color = Colors::kWhite;
}

void TimeTrial::OnEnable() {
    if (freeWeaponData && curTime > 0) StartTicking();
}

void TimeTrial::StopTime() {
    Server::Get<Veltrane::OnWeaponSlotChanged>().RemoveListener(this, &TimeTrial::OnWeaponSlotChanged);
}

std::optional<FreeWeaponData> TimeTrial::End() {
    // The qualified call is needed: `Cancel` is overridden here and begins with `End`, so a plain
    // call would recurse without end.
    TimeCoolDownBase::Cancel();
    check.Stop();
    StopTime();
    return std::exchange(freeWeaponData, {});
}

void TimeTrial::Cancel() {
    // Ends first, which removes the listener, so a slot change caused by giving the weapon back
    // does not come round to `OnWeaponSlotChanged`.
    const auto offer = End();
    if (!offer) return;
    GameHeroWeaponController& weapons = *PlayerManager::Instance()->DefaultWeaponController();
    const auto weapon = weapons.WeaponSet.WeaponInSlot(offer->slotIndex);
    // Only the lent weapon goes: one that has become the player's own in the meantime stays.
    if (!weapon || weapon->WeaponNameInList != WeaponNameList || !weapons.GiveBackLent(offer->slotIndex)) return;
    if (const Ref<GameStoreControl> store = GameStoreControl::Instance()) store->UpdateInfo();
}

void TimeTrial::UpdateUI_Time(int time) {
    txtTime->text = Helper::FormatTimer(time);
    TweenFill(imgBar, static_cast<float>(time) / static_cast<float>(maxTime), 1).With(Ease::Linear);
    // The flag flips on the first tick at 10 seconds or less, so the pulse starts once and the
    // ticks at 9, 8 and so on leave it alone.
    if (time <= kPulseFromSeconds && !std::exchange(isFadeColor, true)) OnFade();
}

void TimeTrial::OnFade() {
    tween.Kill();
    tween = TweenColor(imgIcon, fadeColor, durationFade).InRealTime().Repeated(Tween::kForever, Tween::Repeat::Mirror);
}

void TimeTrial::OnWeaponSlotChanged() {
    if (!freeWeaponData) return;
    const auto weapon = PlayerManager::Instance()->WeaponController->WeaponSet.WeaponInSlot(freeWeaponData->slotIndex);
    // The event does not say which slot changed; while the lent weapon is still in its slot the
    // trial goes on.
    if (weapon && weapon->WeaponNameInList == WeaponNameList) return;
    GameMode::Instance()->ShowTimeTrial(End(), false, false);
}

}  // namespace Veltrane
