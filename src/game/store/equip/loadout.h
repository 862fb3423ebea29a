#pragma once

#include "game/combat/fwd.h"
#include "game/store/fwd.h"

namespace Engine {
class Archive;
}

namespace Veltrane::inline GameStore {

/// What the hero holds and wears, as item ids; 0 is an empty slot.
struct GameLoadout {
    static constexpr const char* kTypeTag = "Veltrane.GameStore.GameLoadout";
    static constexpr std::string_view WeaponsKeyPrefix = "WeaponSlot";
    static constexpr int fromBase = 10;

    OrderedMap<std::string, int> Weapons;  ///< Only the slots that were ever set.
    OrderedMap<std::string, int> Skin;     ///< Every outfit slot.
    std::array<int, 3> ActiveSuperpowers{};
    std::array<int, 5> PasiveSuperpowers{};

    GameLoadout();
    void Fields(Archive& field);

    static std::string KeyFromWeaponSlot(int slotIndex);
    /// These three fail for what names no slot.
    static int WeaponSlotFromKey(std::string_view key);
    static const std::string& KeyFromSkinSlot(GameSkinSlotCore slot);
    static GameSkinSlotCore SkinSlotFromKey(std::string_view key);

    int& InSkinSlot(GameSkinSlotCore slot) { return Skin[KeyFromSkinSlot(slot)]; }
    int InSkinSlot(GameSkinSlotCore slot) const { return Skin.at(KeyFromSkinSlot(slot)); }
    /// Distinct, and without 0.
    std::vector<int> GetEquipedSkinIDs() const;
    /// The outfit's values, then the weapons'.
    std::vector<int> AllValues() const;
};

}  // namespace Veltrane::inline GameStore

namespace Veltrane {

/// Keeps the loadout in the profile.
class GameCharrStoreProfile : public Component {
public:
    static constexpr const char* loadoutSavingKey = "Loadout";
    static inline RunStatic<GameLoadout> CurrentLoadout;

    struct WeaponProfile {
        GameWeaponNameInList WeaponName{};
        Ref<GameHeroWeapon> PlayerWeaponLink;
    };

    Ref<GameHeroWeaponController> weaponController;

    /// Fails when there is none.
    static Ref<GameCharrStoreProfile> Instance();

    static void SaveLoadout();
    static void LoadLoadout();
    static void ClearLoadout();

private:
    void OnCreate() override { *instance = this; }

    static inline RunStatic<Ref<GameCharrStoreProfile>> instance;
};

}  // namespace Veltrane
