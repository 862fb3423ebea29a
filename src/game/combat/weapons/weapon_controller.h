#pragma once

#include "engine/ui/fwd.h"
#include "game/combat/weapons/weapon.h"
#include "game/hero/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

struct GameHeroWeaponSlot {
    GameHeroWeaponSlotTypes WeaponSlotType = GameHeroWeaponSlotTypes::None;
    Ref<GameHeroWeapon> WeaponPrefab;    ///< The template that is equipped; empty for an empty slot.
    Ref<GameHeroWeapon> WeaponInstance;  ///< Its pooled instance, below the placeholder.
    Ref<SceneObject> Placeholder;
    Ref<HeroGameItemCore> BuyToUnlock;
    bool isTemporary = false;  ///< The saved loadout still names the weapon that it held before.

    bool Available() const;
};

struct GameHeroWeaponSet {
    std::vector<GameHeroWeaponSlot> Slots;
    bool Locked = false;  ///< While set, the weapon in hand stays and no slot changes.

    /// Empty for an index out of range.
    Ref<GameHeroWeapon> WeaponInSlot(int slotIndex) const;
    bool SlotIsEmpty(int slotIndex) const { return !WeaponInSlot(slotIndex); }
    /// The index forms give -1, and the others null, when there is no such slot.
    int FirstSlotOfType(GameHeroWeaponSlotTypes type) const;
    GameHeroWeaponSlot* GetFirstSlotOfType(GameHeroWeaponSlotTypes type);
    GameHeroWeaponSlot* GetEmptySlotOfType(GameHeroWeaponSlotTypes type);
    /// Also takes a `Universal` slot, and only one that is available.
    int GetEmptySlotOfTypeInt(GameHeroWeaponSlotTypes type) const;
};

/// The hero's weapons: his slots, the weapon in hand, the pending attack and the damage that he deals.
class GameHeroWeaponController : public Component {
public:
    bool DebugLog = false;
    int currentAmmo = 0, maxAmmo = 0;  ///< Magazine and reserve as last shown.
    Ref<Speaker> AudioSource;
    Ref<GameActor> Owner;
    Ref<UiText> AmmoText;
    Ref<UiImage> WeaponImage;
    std::vector<Ref<GameHeroWeapon>> Weapons;  ///< A flat list beside the slots, with its own operations below.
    GameHeroWeaponSet WeaponSet;
    float meleeWeaponDamageMultipler = 0;  ///< Follows the hero's stat, but for a transformer: set it there.

    void Initialization();
    void Deinitialization();
    void UpdatePlayerStats();

    Ref<GameHeroWeapon> CurrentWeapon() const { return currentWeapon; }
    int CurrentSlotIndex() const { return currentSlotIndex; }
    bool CheckIsThisWeaponControllerWeapon(Ref<GameHeroWeapon> weapon) const;

    // These three only record the attack; the animation performs it through `AttackWithWeapon`.
    void Attack();
    void Attack(Ref<GameActor> entity);
    void Attack(Vec3 direction);
    void AttackWithWeapon();
    void MeleeWeaponAttack(int attackState);
    /// The stance is the animation's business: neither changes anything here.
    void Aim() {}
    void Hold() {}

    void HideWeapon() const;
    void ShowWeapon() const;
    void CheckReloadOnWakeUp() const;
    void UpdateAmmoText();
    void UpdateAmmoText(Ref<GameRangedWeapon> weapon);

    /// Returns the item id that the slot held, 0 for none, or -1 if refused. A `temporary` weapon has endless
    /// ammunition and stays out of the saved loadout.
    int EquipWeapon(Ref<HeroGameItemHeroWeapon> weaponItem, int slotIndex, bool temporary = false);
    void UnEquipWeapon(int slotIndex);
    /// Takes back a weapon lent into the slot and puts back the one that the saved loadout names for it. A weapon of
    /// the player's own stays where it is. False if the slot held nothing lent, or may not change now.
    bool GiveBackLent(int slotIndex);
    bool HoldsLent(int slotIndex) const;
    void ChooseSlot(int slotIndex);
    void ActivateFists();
    static GameHeroWeaponSlotTypes GetTargetSlot(Ref<GameHeroWeapon> weapon);
    bool WeaponSlotIsEmpty(int slotIndex) const { return WeaponSet.SlotIsEmpty(slotIndex); }
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }

    void SwitchWeapon(bool right);
    void InitWeapon(int index);
    void GetWeapon(int index);
    void GetWeapon(std::string_view name);
    bool ActivateWeaponByType(GameHeroWeaponArchetype archetype);
    void AddWeaponInList(Ref<GameHeroWeapon> weapon);
    void RemoveWeaponFromList(Ref<GameHeroWeapon> weapon);
    /// The hero never drops a weapon.
    void LostCurrentWeapon() {}

private:
    /// The clip event "HitAlarm" lets bystanders notice a blow.
    void OnMessage(const Message& message) override;

    void InitWeapon();
    void DeInitWeapon(Ref<GameHeroWeapon> weapon);
    void TakeInHand(Ref<GameHeroWeapon> weapon);
    /// False if the slot may not change now; else frees the hero's hands of it.
    bool OpenSlot(int slotIndex);
    void FillSlot(GameHeroWeaponSlot& slot, Ref<GameHeroWeapon> prefab);
    void OnExitToMenu();
    void OnInflictDamage(Ref<GameHeroWeapon> weapon, Ref<GameActor> owner, Ref<GameActor> victim, Vec3 hitPos,
                         Vec3 hitVector, float defenceReduction);
    void OnPerformAttack(Ref<GameHeroWeapon> weapon);
    void OnAmmoChanged(Ref<GameHeroWeapon> weapon);
    void OnRechargeStarted(Ref<GameHeroWeapon> weapon);

    Ref<GameHeroWeapon> currentWeapon;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    GameHeroAttackTargetParameters attackTargetParameters;
    Ref<Player> player;
};

}  // namespace Veltrane
