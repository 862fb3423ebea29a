#pragma once

#include "game/combat/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// The hero's weapon slots by what they take.
namespace HeroSlot {
constexpr int kFists = 0, kMelee = 1, kPistol = 2, kRifle = 3, kHeavy = 4;
/// Where a weapon goes when the player is not asked.
int For(GameHeroWeaponTypes type);
}  // namespace HeroSlot

/// The equip engine: turns the use of an item into its effect on the hero, and saves the loadout.
class GameStuffControl : public SingletonNormal<GameStuffControl> {
public:
    /// The power-ups that are on, in the order switched on.
    static inline RunStatic<std::vector<Ref<HeroGameItemPowerUpOk>>> ActivePowerUps;

    /// Of the default hero and of his ragdoll; empty in a scene without him.
    static Ref<StuffHelper> CurrentHelper();
    static Ref<StuffHelper> CurrentHelperRagdoll();

    /// Loads the loadout and puts it on.
    void Init();
    void EquipAll();
    /// Unless `equipOnly`, using what is already equipped takes it off.
    void EquipItem(const Ref<HeroGameItemCore>& item, bool equipOnly = false);
    bool CanEquipInstantly(const Ref<HeroGameItemCore>& item, bool onBuy) const;
    bool AlredyEquiped(const Ref<HeroGameItemCore>& item) const;
    /// `key` is the loadout's key of a weapon or skin, and else empty.
    bool AlredyEquiped(const Ref<HeroGameItemCore>& item, std::string& key) const;
    void CalculateBonusStats(const Ref<GameUpgradeListCore>& upgradeValues) const;

    // Weapons.

    void EquipWeapon(const Ref<HeroGameItemHeroWeapon>& weaponItem, int slotIndex, bool equipOnly = false,
                     bool temporary = false);
    void UnequipWeapon(const std::string& slotKey);
    /// Ignores slot 0.
    void UnequipWeapon(int slotIndex);
    bool WeaponSlotIsEmpty(int slotIndex) const;

    // Superpowers.

    void EquipAbility(const Ref<HeroGameItemAbility>& abilityItem, int slotIndex);
    void UnequipAbility(const Ref<HeroGameItemAbility>& abilityItem, bool withSkin);

    // Outfits. No model means the hero's, and no loadout the current one.

    void EquipSkin(const Ref<GameItemSkin>& skin, bool withoutUpdate = false);
    void UnequipSkin(const Ref<GameItemSkin>& skin, bool withAbility, bool withoutUpdate = false);
    bool SkinSlotIsEmpty(GameSkinSlotCore slot) const { return IDInSkinSlot(slot) == 0; }
    int IDInSkinSlot(GameSkinSlotCore slot) const;
    Ref<HeroGameItemCore> ItemInSkinSlot(GameSkinSlotCore slot) const;
    /// The skins of another main slot that fill the item's further slots, once for each such slot.
    std::vector<Ref<HeroGameItemCore>> GetSkinConflicts(const Ref<HeroGameItemCore>& item) const;

    void UpdateClothes(Ref<StuffHelper> customHelper = {}, const GameLoadout* customLoadout = nullptr) const;
    void UpdateAllAccesories(Ref<StuffHelper> customHelper = {}, const GameLoadout* customLoadout = nullptr) const;
    void UpdateOneAccesory(Ref<StuffHelper> targetHelper, const GameLoadout* targetLoadout,
                           const std::string& key) const;
    static void ClearPlaceholder(const Ref<SceneObject>& placeholder);
    static void ClotheAnAccessory(const Ref<HeroGameItemAccessoryCore>& accessory, const Ref<SceneObject>& placeholder);
    static void ClearSkinSlot(GameSkinSlotCore slot, Ref<StuffHelper> model = {});

private:
    void OnDestroy() override;

    void ProceedItem(const Ref<HeroGameItemCore>& item, bool equipOnly);
    void ProceedWeapon(const Ref<HeroGameItemCore>& item, bool equipOnly);
    void ProceedSkin(GameItemSkin& skin, bool equipOnly);
    void ProceedAbility(HeroGameItemAbility& ability);
    void RefreshStats() const;
    void RefreshOutfit() const;
};

/// `item` as a T. If it is none, warns of an attempt to `verb` an unknown item as `what`.
template <class T>
Ref<T> ExpectItem(const Ref<HeroGameItemCore>& item, std::string_view verb, std::string_view what) {
    const Ref<T> typed = item.As<T>();
    if (!typed) Log::Warning("Trying to {} unknown item as {}.", verb, what);
    return typed;
}

}  // namespace Veltrane
