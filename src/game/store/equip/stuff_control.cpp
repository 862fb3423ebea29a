/*
 * Turns an item into its effect on the hero and keeps the current loadout in step. EquipItem is
 * the general entry: ProceedItem branches on the item's type, then the stats are refreshed and the
 * loadout is saved. Weapons go through the hero's weapon controller, superpowers through
 * CharAbilityControl and vehicles through GarageManager. Skins and abilities refer to each other,
 * so their removal passes a flag that stops one from calling the other again. Init registers the
 * instance, loads the loadout and then puts it on, in that order.
 */
#include "game/store/equip/stuff_control.h"

#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/world/respawner.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/store/equip/garage.h"
#include "game/store/equip/loadout.h"
#include "game/store/items/abilities.h"
#include "game/store/items/power_ups.h"
#include "game/store/items/registry.h"
#include "game/store/items/skins.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/level_control.h"
#include "game/store/values/player_values.h"

namespace Veltrane {
namespace {

using ItemRef = Ref<HeroGameItemCore>;
using Kind = HeroItemsTypesCore;

// Dereferences the player manager unchecked, so it needs a scene with the hero. EquipAll tests
// CurrentHelper before it gets here.
GameHeroWeaponController& HeroWeapons() { return *PlayerManager::Instance()->DefaultWeaponController(); }

template <class T>
Ref<T> Proceeding(const ItemRef& item, std::string_view what) {
    return ExpectItem<T>(item, "proceed", what);
}

void ApplyBonus(const HeroGameItemBonus& bonus) {
    switch (bonus.BonusType) {
        case GameBonusTypesCore::VIP:
            // The level is set, not added, and only upward: at level 3 a bonus of 2 changes
            // nothing.
            if (CharacterInfoControl::VipLevel() < bonus.BonusValue)
                CharacterInfoControl::SetVipLevel(bonus.BonusValue);
            break;
        case GameBonusTypesCore::Money: CharacterInfoControl::AddToBalance(false, bonus.BonusValue); break;
        case GameBonusTypesCore::EXP: GameLvControl::Instance()->AddExperience(bonus.BonusValue, false); break;
        case GameBonusTypesCore::WeaponSlot: break;  // Owning it is what unlocks the slot.
    }
}

}  // namespace

int HeroSlot::For(GameHeroWeaponTypes type) {
    switch (type) {
        case GameHeroWeaponTypes::Melee: return kMelee;
        case GameHeroWeaponTypes::Pistol: return kPistol;
        // Rifles, shotguns and SMGs share slot 3, so these types compete for one place when the
        // slot is chosen automatically.
        case GameHeroWeaponTypes::Rifle:
        case GameHeroWeaponTypes::Shotgun:
        case GameHeroWeaponTypes::SMG: return kRifle;
        case GameHeroWeaponTypes::Heavy: return kHeavy;
        // Types not listed go to slot 0, which UnequipWeapon(int) refuses to empty.
        default: return kFists;
    }
}

Ref<StuffHelper> GameStuffControl::CurrentHelper() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->DefaultStuffHelper() : nullptr;
}

Ref<StuffHelper> GameStuffControl::CurrentHelperRagdoll() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->DefaultRagdollStuffHelper() : nullptr;
}

// The list is static and does not go with this object, so without the clearing it would keep
// naming power-ups after the manager is destroyed.
void GameStuffControl::OnDestroy() { ActivePowerUps->clear(); }

void GameStuffControl::Init() {
    *instance = this;
    GameCharrStoreProfile::LoadLoadout();
    EquipAll();
}

void GameStuffControl::EquipAll() {
    if (!CurrentHelper()) return;
    // A copy, because equipping changes the current loadout: EquipSkin zeroes and rewrites slots,
    // which would alter the map under the loop and could lose items not yet reached.
    const GameLoadout saved = *GameCharrStoreProfile::CurrentLoadout;
    for (const auto& [key, id] : saved.Weapons) {
        EquipWeapon(HeroItemsControl::Find<HeroGameItemHeroWeapon>(id), GameLoadout::WeaponSlotFromKey(key), true,
                    false);
    }
    // True is essential here. The loadout already lists these items as equipped, so a plain use
    // would toggle them off, and an item in several slots comes up once for each.
    for (const auto& [key, id] : saved.Skin) EquipItem(HeroItemsControl::Find(id), true);
    RefreshStats();
}

// Null is allowed: the stats are still refreshed, but nothing is saved. The refresh comes after
// ProceedItem because the bonuses are computed from the skins then in the loadout.
void GameStuffControl::EquipItem(const ItemRef& item, bool equipOnly) {
    if (item) ProceedItem(item, equipOnly);
    RefreshStats();
    if (item) GameCharrStoreProfile::SaveLoadout();
}

void GameStuffControl::ProceedItem(const ItemRef& item, bool equipOnly) {
    switch (item->Type) {
        case Kind::Weapon: ProceedWeapon(item, equipOnly); break;
        case Kind::PatronContainer:
            if (const auto ammo = Proceeding<HeroGameItemAmmo>(item, "ammo"))
                GameAmmoController::Instance()->UpdateAmmo(ammo->AmmoType);
            break;
        case Kind::Clothes:
        case Kind::Accessory:
            if (const auto skin = Proceeding<GameItemSkin>(item, "skin")) ProceedSkin(*skin, equipOnly);
            break;
        case Kind::Ability:
            if (const auto ability = Proceeding<HeroGameItemAbility>(item, "ability")) ProceedAbility(*ability);
            break;
        case Kind::Pack:
            if (const auto pack = Proceeding<GameItemPack>(item, "ItemPack")) {
                for (const ItemRef& packed : pack->PackedItems) GameStoreControl::Instance()->Give(packed, false);
            }
            break;
        case Kind::Bonus:
        case Kind::Money:
            if (const auto bonus = Proceeding<HeroGameItemBonus>(item, "bonus")) ApplyBonus(*bonus);
            break;
        case Kind::PowerUp:
            if (const auto powerUp = Proceeding<HeroGameItemPowerUpOk>(item, "PowerUp")) {
                // Toggles whatever `equipOnly` says, as that flag is passed on only for weapons
                // and skins.
                powerUp->isActive ? powerUp->Deactivate() : powerUp->Activate();
            }
            break;
        case Kind::Vehicle:
            if (const auto vehicle = Proceeding<HeroGameItemVehicleCore>(item, "vehicle"))
                GarageManager::Instance()->SetVehicle(vehicle);
            break;
        default: Log::Error("Unknown item type");
    }
}

void GameStuffControl::ProceedWeapon(const ItemRef& item, bool equipOnly) {
    const auto weapon = Proceeding<HeroGameItemHeroWeapon>(item, "weapon");
    if (!weapon) return;
    // A weapon already held comes off unless `equipOnly` is set. One not held opens the store's
    // dialog panel if the store is open, and otherwise goes straight to the slot for its type, a
    // shotgun to slot 3 for example.
    if (std::string key; AlredyEquiped(item, key)) {
        if (!equipOnly) UnequipWeapon(key);
    } else if (GameStoreControl::IsOpen()) {
        GameStoreControl::Instance()->OpenDialogPanel(item);
    } else {
        HeroWeapons().EquipWeapon(weapon, HeroSlot::For(weapon->Weapon->Type), false);
    }
}

void GameStuffControl::ProceedSkin(GameItemSkin& skin, bool equipOnly) {
    // With `equipOnly` a worn skin is put on again, which leaves its own slots filled and redraws
    // the models.
    if (equipOnly || !AlredyEquiped(skin))
        EquipSkin(skin);
    else
        UnequipSkin(skin, true);
}

void GameStuffControl::ProceedAbility(HeroGameItemAbility& ability) {
    if (CharAbilityControl::IsAbilityAdded(ability))
        UnequipAbility(ability, true);
    else
        GameStoreControl::Instance()->OpenDialogPanel(ability);
}

void GameStuffControl::EquipWeapon(const Ref<HeroGameItemHeroWeapon>& weaponItem, int slotIndex, bool equipOnly,
                                   bool temporary) {
    if (!weaponItem) return;
    bool toggledOff = false;
    // A weapon held in slot 3 and asked for in slot 3 only comes off. Asked for in slot 4, it
    // leaves 3 first and then goes into 4, so it does not stay in both.
    if (std::string key; !equipOnly && AlredyEquiped(weaponItem, key)) {
        const int heldIn = GameLoadout::WeaponSlotFromKey(key);
        HeroWeapons().UnEquipWeapon(heldIn);
        toggledOff = heldIn == slotIndex;
    }
    if (!toggledOff) {
        HeroWeapons().EquipWeapon(weaponItem, slotIndex, temporary);
        // EquipAll ends here for each weapon: it restores what was loaded, so there is no new
        // choice to save and no store display to update.
        if (equipOnly) return;
        GameCharrStoreProfile::SaveLoadout();
    }
    GameStoreControl::Instance()->UpdateInfo();
}

void GameStuffControl::UnequipWeapon(const std::string& slotKey) {
    // The key must name a weapon slot, as WeaponSlotFromKey fails on an outfit key such as
    // "HatID".
    HeroWeapons().UnEquipWeapon(GameLoadout::WeaponSlotFromKey(slotKey));
    GameStoreControl::Instance()->UpdateInfo();
    GameCharrStoreProfile::SaveLoadout();
}

void GameStuffControl::UnequipWeapon(int slotIndex) {
    if (slotIndex != HeroSlot::kFists) UnequipWeapon(GameLoadout::KeyFromWeaponSlot(slotIndex));
}

bool GameStuffControl::WeaponSlotIsEmpty(int slotIndex) const { return HeroWeapons().WeaponSet.SlotIsEmpty(slotIndex); }

void GameStuffControl::EquipAbility(const Ref<HeroGameItemAbility>& abilityItem, int slotIndex) {
    if (!abilityItem) return;
    CharAbilityControl::AddAbility(abilityItem, slotIndex);
    // Each skin displaces what it overlaps, and a displaced skin takes its related abilities
    // along, so equipping one superpower can remove another.
    for (const Ref<GameItemSkin>& skin : abilityItem->RelatedSkins) EquipSkin(skin);
}

void GameStuffControl::UnequipAbility(const Ref<HeroGameItemAbility>& abilityItem, bool withSkin) {
    if (!abilityItem) return;
    CharAbilityControl::RemoveAbility(abilityItem);
    if (!withSkin) return;
    for (const Ref<GameItemSkin>& skin : abilityItem->RelatedSkins) {
        // The ability has already been removed above, so UnequipSkin gets false; with true it
        // would call UnequipAbility for it again.
        if (CharAbilityControl::SkinCanBeRemoved(skin, abilityItem)) UnequipSkin(skin, false);
    }
}

bool GameStuffControl::CanEquipInstantly(const ItemRef& item, bool /*onBuy*/) const {
    return Has(std::array{Kind::Weapon, Kind::Clothes, Kind::Accessory, Kind::Vehicle}, item->Type);
}

bool GameStuffControl::AlredyEquiped(const ItemRef& item) const {
    std::string key;
    return AlredyEquiped(item, key);
}

// Power-ups, vehicles and abilities are answered from their live state and leave `key` empty.
// Other items are looked up by id in the loadout, weapons before skins, and `key` is the first
// slot found even if the item fills more.
bool GameStuffControl::AlredyEquiped(const ItemRef& item, std::string& key) const {
    key.clear();
    if (const auto powerUp = item.As<HeroGameItemPowerUpOk>()) return powerUp->isActive;
    if (const auto vehicle = item.As<HeroGameItemVehicleCore>()) {
        // Compares prefabs, the same test by which GarageManager::SetVehicle decides that there is
        // nothing to do.
        return GarageManager::Instance()->MainRespawner->ObjectPrefab == vehicle->VehiclePrefab;
    }
    if (const auto ability = item.As<HeroGameItemAbility>()) return CharAbilityControl::IsAbilityAdded(ability);
    const GameLoadout& loadout = *GameCharrStoreProfile::CurrentLoadout;
    for (const auto* slots : {&loadout.Weapons, &loadout.Skin}) {
        // The item's id must not be 0, since 0 marks an empty slot and would match the first one.
        const auto found = std::ranges::find(*slots, item->ID, &std::pair<std::string, int>::second);
        if (found == slots->end()) continue;
        key = found->first;
        return true;
    }
    return false;
}

void GameStuffControl::CalculateBonusStats(const Ref<GameUpgradeListCore>& upgradeValues) const {
    // Reset first, so that repeated calls do not pile up. A jacket with +5 and a hat with +3 on
    // the same stat give 8 after every call, and a suit over three slots counts once because the
    // ids are distinct.
    upgradeValues->ResetBonusValues();
    for (const int id : GameCharrStoreProfile::CurrentLoadout->GetEquipedSkinIDs()) {
        const Ref<GameItemSkin> skin = HeroItemsControl::Find<GameItemSkin>(id);
        if (!skin) continue;
        for (const GameStatAtt& bonus : skin->StatAttributes) {
            // A stat for which the list has no entry is skipped.
            if (GameStatsMaskCore* ladder = upgradeValues->GetStatMas(bonus.StatType()))
                ladder->bonusvalue += bonus.GetStatValue();
        }
    }
}

// Without refilling anything: changing clothes must not heal.
void GameStuffControl::RefreshStats() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // EquipItem calls this in any scene, so a missing player manager is a normal case and not an
    // error.
    if (!players) return;
    Player& hero = *players->Player;
    CalculateBonusStats(hero.stats.upgradeValues);
    hero.UpdateStats(false);
}

}  // namespace Veltrane
