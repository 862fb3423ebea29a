/*
 * Keeps a firearm's rounds and decides whether it may fire. Rounds move from the reserve to the
 * magazine in `RechargeFinish` and back in `Discharge`; `Reserve` and `SetReserve` hide whether
 * the reserve is a shared container or the weapon's own count. `GetRangedAttackState` is more than
 * a query: on an empty magazine it can start the reload routine, and its time stamp keeps a big
 * gun visible. `Init` has to come first, as it finds the player and the container.
 */
#include "game/combat/weapons/ranged_weapon.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/ammo_offer.h"
#include "game/core/keys.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/target_manager.h"

namespace Veltrane {

void GameRangedWeapon::OnCreate() {
    GameHeroWeapon::OnCreate();
    // The radius of the cone at distance 1: 45 degrees give 1, 5 degrees about 0.087.
    maxScatterRadius = std::tan(Radians(ScatterAngle));
    if (DebugLog) Log::Info("{}", maxScatterRadius);
    if (!Muzzle) Muzzle = Object().Find(MuzzleName);
    if (!Muzzle) Log::Error("Can't find Muzzle");
    Archetype = GameHeroWeaponArchetype::Ranged;
    if (WeaponObjects.empty()) WeaponObjects = {Object()};
}

void GameRangedWeapon::Init() {
    GameHeroWeapon::Init();
    player = WeaponOwner().As<Player>();
    const auto stocks = player ? GameAmmoController::Instance() : nullptr;
    AmmoContainer = stocks ? stocks->GetContainer(AmmoType) : nullptr;
    // Fills the magazine at once, without the reload delay. It reads the player and the container,
    // so both are set above.
    if (IsCartridgeEmpty()) RechargeFinish();
}

void GameRangedWeapon::DeInit() {
    AmmoChangedEvent.Clear();
    RechargeStartedEvent.Clear();
    Discharge();
    GameHeroWeapon::DeInit();
}

void GameRangedWeapon::OnFrame() {
    if (BigGun && !IsRecharging) ShowWeaponObjects(Clock::Now() - LastGetStateTime <= TimeToDisableBigGunModel);
}

void GameRangedWeapon::OnDisable() {
    recharging.Stop();
    // The stopped routine can no longer clear `IsRecharging`, and left true it would have
    // `GetRangedAttackState` keep answering `Recharge`; so the reload completes at once.
    if (IsRecharging && !Object().IsDoomed()) RechargeFinish();
}

void GameRangedWeapon::ShowWeaponObjects(bool shown) const {
    for (const Ref<SceneObject>& object : WeaponObjects) object->SetActive(shown);
}

int GameRangedWeapon::AmmoInCartridgeCount() const {
    // Rounded down: stamina 35 at a cost of 10 is 3 shots, and stamina 9 counts as empty.
    if (player && EnergyCost > 0) return static_cast<int>(player->stats.stamina.Current / EnergyCost);
    return ammoInCartridgeCount;
}

int GameRangedWeapon::AmmoCount() const { return Reserve() + ammoInCartridgeCount; }

std::string GameRangedWeapon::AmmoCountText() {
    if (!IsFiniteAmmo) return Format("{} / max", ammoInCartridgeCount);
    currentAmmo = ammoInCartridgeCount;
    maxAmmo = Reserve();
    return Format("{} / {}", currentAmmo, maxAmmo);
}

int GameRangedWeapon::Reserve() const { return AmmoContainer ? AmmoContainer->AmmoCount() : AmmoOutOfCartridgeCount; }

void GameRangedWeapon::SetReserve(int count) {
    if (AmmoContainer)
        AmmoContainer->SetAmmoCount(count);
    else
        AmmoOutOfCartridgeCount = count;
}

void GameRangedWeapon::SaveStock() const {
    if (!AmmoContainer || EnergyCost > 0) return;
    const auto players = PlayerManager::Instance();
    if (players && WeaponOwner() == players->DefaulPlayer()) AmmoContainer->SaveAmmo();
}

// The magazine is not floored at 0 here, so a caller checks the state first, as `PrepareAttack`
// does. A stamina payment is one `EnergyCost`, whatever the amount.
void GameRangedWeapon::ChangeAmmo(int amount) {
    if (amount > 0)
        SetReserve(Reserve() + amount);
    else if (EnergyCost != 0 && player)
        player->stats.stamina.Change(-EnergyCost);
    else
        ammoInCartridgeCount += amount;
    AmmoChangedEvent(this);
}

void GameRangedWeapon::Discharge() {
    const int rounds = std::exchange(ammoInCartridgeCount, 0);  // Else the save would count them twice.
    if (!IsFiniteAmmo) return;
    SetReserve(Reserve() + rounds);
    SaveStock();
}

Ref<GameActor> GameRangedWeapon::FriendInLineOfFire() const {
    const Ref<GameActor> owner = WeaponOwner();
    if (!owner) return {};
    // The hero is judged along his camera's aim, anyone else from the weapon along the way its
    // owner faces.
    const Ray line = owner.As<Player>() ? TargetManager::Instance()->GetCameraScreenPointToRay()
                                        : Ray{ShotOrigin().Position(), owner->Object().Forward()};
    // A lowered gun's muzzle lies behind its owner, who is no friend in the way.
    const Physics::Filter others = Physics::Filter(LayerBit(GameLayers::kCharacter)).Except(owner->Get<Body>());
    // Just the character layer is tested, so a wall in between does not hide a friend.
    const auto hit = Physics::CastRay(line, AttackDistance, others);
    const Ref<GameActor> actor = hit ? hit->Object().Get<GameActor>() : nullptr;
    return actor && AreFriends(*actor, *owner) ? actor : nullptr;
}

HeroRangedAttackStateCore GameRangedWeapon::GetRangedAttackState(bool isShoot) {
    using enum HeroRangedAttackStateCore;
    LastGetStateTime = Clock::Now();
    if (RefusingShotOnCooldown()) return Idle;
    // Tested before the cooldown, so that a caller who is not shooting hears of a friend between
    // shots too.
    if (FriendInLineOfFire()) return ShootInFriendly;
    if (IsOnCooldown()) return Idle;
    if (IsRecharging) return Recharge;
    if (!IsCartridgeEmpty()) return isShoot ? Shoot : Idle;
    CheckRecharge(isShoot);
    return IsRecharging && EnergyCost == 0 ? Recharge : Idle;
}

void GameRangedWeapon::CheckRecharge(bool isShoot) {
    if (!HasReserve())
        OfferAmmunition(*this, isShoot);
    else if (!IsRecharging && ammoInCartridgeCount < AmmoCartridgeCapacity)
        RechargeCall();
}

void GameRangedWeapon::RechargeCall() { Restart(recharging, RechargeRoutine()); }

Routine GameRangedWeapon::RechargeRoutine() {
    IsRecharging = true;
    rechargeStartTime = Clock::Now();
    RechargeStartedEvent(this);
    // `OnFrame` leaves the visibility alone during a reload, so a hidden model has to be shown
    // here.
    if (BigGun) ShowWeaponObjects(true);
    co_await Wait(RechargeDelay);
    RechargeFinish();
}

void GameRangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // With a capacity of 12, 4 loaded and 5 in reserve, 8 are wanted and 5 taken, leaving 9
        // and 0. The inner `max` covers a magazine set above its capacity, which then takes
        // nothing.
        const int taken = Clamp(Reserve(), 0, std::max(AmmoCartridgeCapacity - ammoInCartridgeCount, 0));
        ammoInCartridgeCount += taken;
        SetReserve(Reserve() - taken);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    AmmoChangedEvent(this);
    RechargeSuccessfullEvent(this);
    SaveStock();
}

float GameRangedWeapon::GetRechargeStatus() const { return (Clock::Now() - rechargeStartTime) / RechargeDelay; }

}  // namespace Veltrane
