/*
 * Keeps one weapon in hand and connects it to its owner, the HUD, sound and damage. An attack runs
 * in two steps: an `Attack` overload records what to do, then `AttackWithWeapon` passes it to the
 * weapon. The weapon answers through its events, which come back here as sound, camera kick and a
 * hit on the victim. Each change of weapon puts the old one away before the new one is set up. The
 * flat `Weapons` list and the slots both feed the same `currentWeapon`.
 */
#include "game/combat/weapons/weapon_controller.h"

#include "engine/ui/graphics.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/core/audio/sound_controllers.h"
#include "game/hero/camera/camera_effects.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/ui/hud/level_ui.h"

namespace Veltrane {

void GameHeroWeaponController::Initialization() {
    player = Get<Player>();
    ActivateFists();
    Owner = Get<GameActor>();
    if (!Owner) Log::Error("Can't find owner!");
    if (Owner.As<Player>() && !AmmoText) Log::Error("AmmoText is not set");
    if (const auto volume = Get<BaseSoundController>()) volume->IsInGameSound = true;
    attackTargetParameters.AttackMethod = GameHeroAttackMethod::None;
    if (const auto ui = GameUIGame::Instance()) ui->OnExitInMenu.Add(this, &GameHeroWeaponController::OnExitToMenu);
}

void GameHeroWeaponController::OnExitToMenu() {
    // Every controller that was initialised while the UI existed hears this event, but only the
    // player's default one puts its weapon out of use.
    if (PlayerManager::Instance()->DefaultWeaponController() == this) Deinitialization();
}

void GameHeroWeaponController::Deinitialization() {
    if (currentWeapon) currentWeapon->DeInit();
}

void GameHeroWeaponController::UpdatePlayerStats() {
    constexpr size_t kMeleeSlot = 1;
    // Returning here leaves a transformer's own multiplier untouched.
    if (!player || player->IsTransformer) return;
    meleeWeaponDamageMultipler = player->stats.GetPlayerStat(GameStatsListCore::MeleeWeaponDamage);
    if (const auto melee = WeaponSet.Slots.at(kMeleeSlot).WeaponInstance.As<GameMeleeWeapon>())
        melee->UpdateStats(player);
}

// With the set locked, the weapon in hand stays. It is only set up again, and only when the HUD
// image shows some other weapon's sprite.
void GameHeroWeaponController::ActivateFists() {
    if (!WeaponSet.Locked)
        TakeInHand(WeaponSet.Slots.at(WeaponSet.FirstSlotOfType(GameHeroWeaponSlotTypes::None)).WeaponInstance);
    else if (currentWeapon && WeaponImage && WeaponImage->sprite != currentWeapon->image)
        InitWeapon();
}

// The old weapon must go first, because both may be the same instance, as when the current slot is
// chosen again. In the other order the weapon just set up would lose its listeners and be switched
// off. An empty `weapon` leaves the hand empty.
void GameHeroWeaponController::TakeInHand(Ref<GameHeroWeapon> weapon) {
    DeInitWeapon(currentWeapon);
    currentWeapon = weapon;
    InitWeapon();
}

void GameHeroWeaponController::InitWeapon() {
    if (!currentWeapon) return;
    if (WeaponImage) WeaponImage->sprite = currentWeapon->image;
    currentWeapon->Object().SetActive(true);
    currentWeapon->Init();
    currentWeapon->PerformAttackEvent.Set(this, &GameHeroWeaponController::OnPerformAttack);
    currentWeapon->InflictDamageEvent.Set(this, &GameHeroWeaponController::OnInflictDamage);

    const auto firearm = currentWeapon.As<GameRangedWeapon>();
    // A firearm with a non-zero `EnergyCost` has no rounds to show: its text is hidden and the
    // ammunition events below are not connected.
    const bool countsRounds = firearm && firearm->EnergyCost == 0;
    if (AmmoText) AmmoText->SetEnabled(countsRounds);
    // Set here because an energy weapon returns before `UpdateAmmoText`. A melee weapon leaves the
    // previous number standing.
    if (firearm) currentAmmo = firearm->AmmoInCartridgeCount();  // The HUD warns of an empty gun by this.
    if (!countsRounds) return;
    firearm->AmmoChangedEvent.Set(this, &GameHeroWeaponController::OnAmmoChanged);
    firearm->RechargeStartedEvent.Set(this, &GameHeroWeaponController::OnRechargeStarted);
    UpdateAmmoText(firearm);
}

void GameHeroWeaponController::DeInitWeapon(Ref<GameHeroWeapon> weapon) {
    if (!weapon) return;
    // These listeners go before `DeInit`, so an attack or hit raised while the weapon shuts down
    // no longer reaches this controller.
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    if (AmmoText) AmmoText->SetEnabled(false);
    weapon->Object().SetActive(false);
}

bool GameHeroWeaponController::CheckIsThisWeaponControllerWeapon(Ref<GameHeroWeapon> weapon) const {
    return weapon && weapon == currentWeapon;
}

void GameHeroWeaponController::HideWeapon() const {
    if (currentWeapon) currentWeapon->Object().SetActive(false);
}

void GameHeroWeaponController::ShowWeapon() const {
    if (currentWeapon) currentWeapon->Object().SetActive(true);
}

void GameHeroWeaponController::CheckReloadOnWakeUp() const {
    const auto firearm = currentWeapon.As<GameRangedWeapon>();
    if (firearm && firearm->IsCartridgeEmpty()) firearm->RechargeFinish();
}

// The recorded attack is not used up: `AttackWithWeapon` leaves it in place, so a clip with two
// attack events performs it twice. The next `Attack` overload replaces the method.
void GameHeroWeaponController::Attack() {
    if (currentWeapon) attackTargetParameters.AttackMethod = GameHeroAttackMethod::Attack;
}

void GameHeroWeaponController::Attack(Ref<GameActor> entity) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = GameHeroAttackMethod::AttackEntity;
    attackTargetParameters.Victim = entity;
}

void GameHeroWeaponController::Attack(Vec3 direction) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = GameHeroAttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

void GameHeroWeaponController::AttackWithWeapon() {
    if (!currentWeapon) return;
    switch (attackTargetParameters.AttackMethod) {
        case GameHeroAttackMethod::Attack: return currentWeapon->Attack(Owner);
        case GameHeroAttackMethod::AttackByDirection:
            return currentWeapon->Attack(Owner, attackTargetParameters.Direction);
        case GameHeroAttackMethod::AttackEntity: return currentWeapon->Attack(Owner, attackTargetParameters.Victim);
        case GameHeroAttackMethod::None: return Log::Error("Unsupported attack method!");
    }
}

void GameHeroWeaponController::MeleeWeaponAttack(int attackState) {
    if (const auto melee = currentWeapon.As<GameMeleeWeapon>()) melee->MeleeAttack(attackState);
}

void GameHeroWeaponController::OnMessage(const Message& message) {
    const auto melee = currentWeapon.As<GameMeleeWeapon>();
    if (melee && message.name == "HitAlarm") melee->HitAlarm();
}

void GameHeroWeaponController::OnInflictDamage(Ref<GameHeroWeapon> weapon, Ref<GameActor> owner, Ref<GameActor> victim,
                                               Vec3 hitPos, Vec3 hitVector, float defenceReduction) {
    const bool boosted = player && weapon->Archetype == GameHeroWeaponArchetype::Melee;
    // For example, a multiplier of 1.5 and a `Damage` of 20 give 30 for the player's melee blow. A
    // firearm, or a controller without a `Player`, gives 20. The defence reduction is not applied
    // here but handed on to the victim.
    const float damage = (boosted ? meleeWeaponDamageMultipler : 1) * weapon->Damage;
    victim->OnHit(weapon->WeaponDamageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void GameHeroWeaponController::OnPerformAttack(Ref<GameHeroWeapon> weapon) {
    GameHeroWeaponManager::AnnounceAttack(*weapon, AudioSource);
    const auto firearm = weapon.As<GameRangedWeapon>();
    if (firearm && Owner.As<Player>()) CameraEffects::PlayFireKick(firearm->FireKickPower);
}

void GameHeroWeaponController::OnAmmoChanged(Ref<GameHeroWeapon> weapon) {
    UpdateAmmoText(weapon.As<GameRangedWeapon>());
}

void GameHeroWeaponController::OnRechargeStarted(Ref<GameHeroWeapon> weapon) {
    // The cast needs no check, since `InitWeapon` connects this handler to firearms only.
    weapon.As<GameRangedWeapon>()->PlayRechargeSound(AudioSource);
}

void GameHeroWeaponController::UpdateAmmoText() { UpdateAmmoText(currentWeapon.As<GameRangedWeapon>()); }

void GameHeroWeaponController::UpdateAmmoText(Ref<GameRangedWeapon> weapon) {
    // A melee weapon arrives here as an empty reference after the cast, so `UpdateAmmoText()` may
    // be called with anything in hand. The stored counts then stay as they were.
    if (!weapon || !Owner.As<Player>() || !AmmoText) return;
    AmmoText->text = weapon->AmmoCountText();
    currentAmmo = weapon->currentAmmo;
    maxAmmo = weapon->maxAmmo;
}

// Wraps upwards only: with three weapons, index 3 gives 0 and 5 gives 2. A negative index must be
// folded by the caller. This changes the reference alone; putting away the old weapon and setting
// up the new one is left to `InitWeapon(int)`.
void GameHeroWeaponController::GetWeapon(int index) {
    if (Weapons.empty()) return;
    currentWeaponIndex = index % Count(Weapons);
    currentWeapon = Weapons.at(currentWeaponIndex);
}

// Matches the name of the scene object, not the weapon's `Name` field. An unknown name selects the
// first weapon.
void GameHeroWeaponController::GetWeapon(std::string_view name) {
    const auto named =
        std::ranges::find_if(Weapons, [name](const auto& weapon) { return weapon && weapon->Object().Name() == name; });
    GetWeapon(named == Weapons.end() ? 0 : static_cast<int>(named - Weapons.begin()));
}

void GameHeroWeaponController::InitWeapon(int index) {
    // Must come before `GetWeapon`, which overwrites `currentWeapon`; the old weapon would
    // otherwise stay visible with its listeners attached.
    DeInitWeapon(currentWeapon);
    GetWeapon(index);
    InitWeapon();
}

void GameHeroWeaponController::SwitchWeapon(bool right) {
    if (Count(Weapons) < 2) return;
    const int index = currentWeaponIndex + (right ? 1 : -1);
    // With four weapons, a step left from 0 gives -1, folded here to 3. A step right from 3 gives
    // 4, which `GetWeapon` wraps to 0.
    InitWeapon(index < 0 ? index + Count(Weapons) : index);
}

bool GameHeroWeaponController::ActivateWeaponByType(GameHeroWeaponArchetype archetype) {
    const int index = FindUsableWeapon(Weapons, archetype);
    if (index >= 0) InitWeapon(index);
    return index >= 0;
}

void GameHeroWeaponController::AddWeaponInList(Ref<GameHeroWeapon> weapon) {
    if (!Has(Weapons, weapon)) Weapons.push_back(weapon);
}

void GameHeroWeaponController::RemoveWeaponFromList(Ref<GameHeroWeapon> weapon) {
    if (!Has(Weapons, weapon)) return;
    // Switches while the weapon is still listed, because `FindUsableWeapon` refuses a list of
    // fewer than two. With a gun and a knife, removing the gun first would leave one entry, and
    // the knife would not be drawn.
    ActivateWeaponByType(GameHeroWeaponArchetype::Melee);
    RemoveFirst(Weapons, weapon);
}

}  // namespace Veltrane
