/*
 * Decides when a pick-up is collected and what the hero gets for it. A trigger touched by the hero
 * or his vehicle calls the virtual TakePickUp; the derived kinds pay out first and then call the
 * base version, which reports the pick-up as taken and gives the object back. That base call comes
 * last because the object may be pooled or destroyed by it. An inactive sector leads straight to
 * ReturnPickup, with no reward and no record of taking.
 */
#include "game/combat/pickups/pickups.h"

#include "engine/scene/frame_time.h"
#include "game/combat/hero_lookup.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/weapon.h"
#include "game/core/audio/point_audio.h"
#include "game/core/save/data_manager.h"
#include "game/core/world/sector_grid.h"
#include "game/hero/player/player.h"
#include "game/quests/collectibles.h"
#include "game/quests/event_control.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/player_values.h"
#include "game/ui/hud/message_feed.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

void Post(GameMessageType kind, std::string text) {
    GameInGameLogControl::Instance()->RegisterNewMessage(kind, std::move(text));
}

/// The line says what reached the wallet: the VIP bonus included, and nothing past the most that it holds.
void PayMoney(int amount) {
    Post(GameMessageType::Money,
         std::to_string(CharacterInfoControl::Instance()->ChangeInfoValue(GameCharInfoType::Money, amount, true)));
}

bool BelongsToHero(const Collider& collider) {
    if (collider.Get<GameHeroSensor>()) return true;
    // The status is looked for above the collider that touched, so a part of the vehicle is
    // enough, but only while the vehicle's faction is Player.
    const auto vehicle = collider.Object().GetAbove<GameHeroVehicleStatus>();
    return vehicle && vehicle->Faction == GameHeroFaction::Player;
}

}  // namespace

void GamePick::OnFrame() {
    constexpr float kDegreesPerFrame = 1;
    RotateCenter->TurnLocal(Quat::FromYaw(kDegreesPerFrame * Clock::TunedFrames(Clock::Delta())));
}

void GamePick::OnPhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

void GamePick::CheckSector() {
    if (!GameSectorControl::Instance()->IsInActiveSector(Object().Position())) ReturnPickup();
}

void GamePick::OnTriggerEnter(Collider& other) {
    // One already marked for destruction is ignored, so it cannot pay out any more.
    if (!Object().IsDoomed() && BelongsToHero(other)) TakePickUp();
}

void GamePick::TakePickUp() {
    // Must come before the return: the sound is played at the pick-up's position, so the object
    // has to be still in place.
    GamePickControl::Instance()->OnTakedPickup(this);
    ReturnPickup();
}

void GamePick::ReturnPickup() {
    // After a taking there is nothing left to remove; this matters when the sector went inactive.
    GamePickControl::Instance()->UnregisterPickup(this);
    if (!GamePoolControl::Instance()->ReturnToPool(Object())) Object().Destroy();
}

void GameMoneyPick::TakePickUp() {
    PayMoney(Random::Int(GamePickControl::MinMoney, GamePickControl::MaxMoney + 1));
    GamePick::TakePickUp();
}

void GameHealthPick::TakePickUp() {
    constexpr std::array kShareBySize = {0.2f, 0.4f, 0.8f};
    Player& hero = *CurrentHero();
    if (hero.Health->Current >= hero.Health->Max) return;
    // The enum value is the index, Small being 0; Random is -1 and has no share, so at() throws
    // for it. With a maximum of 112, a Medium pack is worth trunc(0.4 * 112) = 44.
    const float share = kShareBySize.at(static_cast<size_t>(HealthPackType));
    const float before = hero.Health->Current;
    hero.AddHealth(std::trunc(share * hero.Health->Max));
    // What the bar gained, which the maximum may cut short of the pack's share.
    Post(GameMessageType::HealthPack, std::to_string(RoundInt(hero.Health->Current - before)));
    GamePick::TakePickUp();
}

void GameEnergyPick::TakePickUp() {
    GameHeroStat& stamina = CurrentHero()->stats.stamina;
    // Measured around the call, so that the message shows the real change in stamina.
    const float before = stamina.Current;
    stamina.SetAmount(enegryCountInPickUp);
    Post(GameMessageType::Enegry, std::to_string(RoundInt(stamina.Current - before)));
    GamePick::TakePickUp();
}

void GameBulletsPick::TakePickUp() {
    GameAmmoController::Instance()->AddAmmoPickup(BulletType);
    Post(GameMessageType::Bullets, EnumName(BulletType));
    GamePick::TakePickUp();
}

void GameWeaponPick::TakePickUp() {
    WeaponItem = HeroItemsControl::Instance()->GetItem(GameItemWeaponId).As<HeroGameItemHeroWeapon>();
    GameStoreControl& store = *GameStoreControl::Instance();
    if (store.BoughtAlredy(WeaponItem))
        GameAmmoController::Instance()->AddAmmo(WeaponItem->Weapon->AmmoType);
    else
        store.Give(WeaponItem, false);
    store.Equip(WeaponItem, true);
    // Played here because PickupSound has no case for weapons.
    if (const auto audio = GamePointAudioControl::Instance())
        audio->PlaySoundAtPoint(Object().Position(), GamePickControl::Instance()->WeaponItemPickupSound);
    GameCollectionPickUpsControl::Instance()->ElementWasTaken(Object());
    Post(GameMessageType::Item, WeaponItem->ShopVariables.Name);
    GamePick::TakePickUp();
}

void GameCollectionPick::TakePickUp() {
    constexpr int kReward = 2000;
    GameCollectionPickUpsControl::Instance()->ElementWasTaken(Object());
    PayMoney(kReward);
    DataManager::SavePaidState();  // The find is stored at once: its money goes with it.
    // Without a collectionPickupSound, audio stays null and this sound is skipped; the base call
    // still runs PickupSound for the find.
    if (const auto audio = collectionPickupSound ? GamePointAudioControl::Instance() : nullptr)
        audio->PlaySoundAtPoint(CurrentHero()->Object().Position(), GameTypeOfSoundCore::GetCollectionItem);
    GamePick::TakePickUp();
}

void GameQuestPick::TakePickUp() {
    Post(GameMessageType::QuestItem, EnumName(type));
    // The event carries the place, so it is sent while the object still stands where it was picked
    // up.
    GameEventControl::Instance()->Event.PickedQwestItemEvent(Object().Position(), type, RelatedTask);
    GamePick::TakePickUp();
}

}  // namespace Veltrane
