/*
 * Plays the sound and muzzle flash of an attack, and runs the buttons of the weapon-choice panel.
 * A weapon controller calls the static `AnnounceAttack`, which reaches the scene's manager through
 * the instance stored at creation. On the panel, each button reads its slot from the player's
 * weapon controller whenever it refreshes. A click either chooses that slot and closes the panel,
 * or starts the video that unlocks it.
 */
#include "game/combat/weapons/weapon_manager.h"

#include "engine/ui/graphics.h"
#include "engine/ui/widgets/controls.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/motion/anim_companions.h"
#include "game/hero/player/player_manager.h"
#include "game/live/offers/offer_popup.h"
#include "game/store/shop/store_control.h"
#include "game/ui/hud/level_ui.h"

namespace Veltrane {
namespace {

RunStatic<Ref<GameHeroWeaponManager>> instance;

GameHeroWeaponController& HeroWeapons() { return *PlayerManager::Instance()->WeaponController; }

}  // namespace

Ref<GameHeroWeaponManager> GameHeroWeaponManager::Instance() { return *instance; }

void GameHeroWeaponManager::OnCreate() { *instance = this; }

void GameHeroWeaponManager::OnFrame() {
    if (!DoFlash || !isFlashing) return;
    // With a `FlashDuration` of 0.1 and frames of 0.04 s, the timer runs 0.06, 0.02, -0.02, so the
    // flash ends on the third frame. Each new shot starts it afresh.
    flashTimeout -= Clock::Delta();
    if (flashTimeout < 0) isFlashing = false;
}

void GameHeroWeaponManager::AnnounceAttack(const GameHeroWeapon& weapon, Ref<Speaker> source) {
    weapon.PlayAttackSound(source);
    const auto* firearm = dynamic_cast<const GameRangedWeapon*>(&weapon);
    // The sound above needs no manager. The flash needs one, and a muzzle to place it at, so a
    // scene without a manager still hears its shots.
    if (firearm && firearm->Muzzle && *instance) (*instance)->StartShootSFX(firearm->Muzzle, firearm->ShotSfx);
}

Ref<GameGunFX> GameHeroWeaponManager::GetShotSFX(GameShotFXType type) const {
    if (type == GameShotFXType::AlternativeLaser) return AlternativeLaserShotSfx;
    // Types other than the two lasers share the gun flash.
    return type == GameShotFXType::Laser ? LaserShotSfx : GunShotSfx;
}

void GameHeroWeaponManager::StartShootSFX(Ref<SceneObject> parent, GameShotFXType type) {
    flashTimeout = FlashDuration;
    isFlashing = true;
    GetShotSFX(type)->Emit(parent->Position(), parent->Forward());
}

void GameHeroWeaponManager::StartTraceSfx(Ref<SceneObject> parent, Ref<SceneObject> /*traceSfx*/, Vec3 shootDirection,
                                          float traceLength) const {
    // Every tracer uses the shared effect; the `traceSfx` argument has no influence.
    GameTraceFX::Instance()->Emit(parent->Position(), shootDirection, traceLength);
}

void GameHeroWeaponManager::ResetShootSFX() {
    isFlashing = false;
    for (const Ref<GameGunFX>& flash : {GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx})
        flash->Object().SetParent(Object());
}

void GameHeroWeaponManager::CloseWeaponPanel() const {
    chooseWeaponPanel->SetActive(false);
    GameUIGame::Instance()->Resume();
}

void GameHeroUIWeaponHelper::OnCreate() {
    if (!Button) Button = Get<UiButton>();
    if (!ButtonIcon) ButtonIcon = Get<UiImage>();
    Button->clicked.Add(this, &GameHeroUIWeaponHelper::OnClick);
}

const GameHeroWeaponSlot& GameHeroUIWeaponHelper::Slot() const {
    return HeroWeapons().WeaponSet.Slots.at(RelatedSlotIndex);
}

void GameHeroUIWeaponHelper::Refresh() {
    const Ref<GameHeroWeapon> weapon = Slot().WeaponPrefab;
    const bool locked = !Slot().Available();
    // Requires a weapon, so an empty slot is not highlighted even when its index is the current
    // one.
    const bool selected = weapon && RelatedSlotIndex == HeroWeapons().CurrentSlotIndex();

    // A locked slot stays clickable because the click offers the video. An unlocked empty slot has
    // nothing to choose and is disabled.
    Button->interactable = weapon || locked;
    if (weapon)
        WeaponIcon->sprite = weapon->image;
    else
        WeaponIcon->sprite = locked ? GameStoreControl::Instance()->ShopIcons.LockedSlotSprite : EmptySlotIcon;
    bgSelect->Object().SetActive(selected);
    bgNormal->Object().SetActive(!selected);
    bgClose->Object().SetActive(false);
    if (objLocked) objLocked->SetActive(locked);
    if (objAdd) objAdd->SetActive(!locked && !weapon);
}

void GameHeroUIWeaponHelper::OnClick() {
    if (!Slot().Available()) return PlayRewardedVideo({this, &GameHeroUIWeaponHelper::UnlockSlot});
    HeroWeapons().ChooseSlot(RelatedSlotIndex);
    GameHeroWeaponManager::Instance()->CloseWeaponPanel();
}

void GameHeroUIWeaponHelper::UnlockSlot() {
    // The video has paid for it: what the store would charge for the same item is not asked again.
    const Ref<HeroGameItemCore> item = Slot().BuyToUnlock;
    // `BuyToUnlock` is set here, because a slot without it counts as available and `OnClick` does
    // not offer the video for it.
    if (item->ShopVariables.price == 0)
        GameStoreControl::Instance()->Buy(item);
    else
        GameStoreControl::Instance()->Give(item, true);
    // Must follow the grant: `Refresh` asks the store again whether the slot is available.
    Refresh();
    ReportRewarded("unlock_slot");
}

}  // namespace Veltrane
