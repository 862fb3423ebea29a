#pragma once

#include <unordered_set>

#include "engine/audio/sound.h"
#include "game/combat/fwd.h"

namespace Veltrane {

/// Places pooled pick-ups, keeps their number down, and remembers which were taken.
class GamePickControl : public Component {
public:
    static constexpr int kOrder = -100;  ///< Before anybody can ask for the instance, and make a bare one.

    enum class PickupType : int { Money, Bullets, HealthPack, QuestItem, EnegryPack, Weapon, Collection };
    enum class HealthPackType : int { Random = -1, Small, Medium, Large };

    static constexpr int MaxPlacedPickups = 20;
    static constexpr int MinMoney = 160, MaxMoney = 240;

    std::vector<Ref<GamePick>> Pickups;  ///< Templates.
    SoundPtr MoneyPickupSound, BulletsPickupSound, HealthPackPickupSound, QuestItemPickupSound, WeaponItemPickupSound,
        CollectionItemPickupSound;

    /// Makes one with no templates if the scene has none.
    static Ref<GamePickControl> Instance();

    // These fail when there is no template of the kind.
    void GenerateMoneyOnPoint(Vec3 position);
    void GenerateBulletsOnPoint(Vec3 position, GameHeroAmmoTypes bulletsType);
    void GenerateEnergyOnPoint(Vec3 position);
    void GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType = HealthPackType::Random);

    void PlacePickupPrefab(Ref<GamePick> prefab, Vec3 position);
    /// With too many placed, the oldest goes back to the pool and counts as taken.
    void RegisterPickup(Ref<GamePick> pickUp);
    void UnregisterPickup(Ref<GamePick> pickUp);
    void OnTakedPickup(Ref<GamePick> pickUp);
    bool PickupWasTaked(Ref<GamePick> pickUp) const { return takedPickup.contains(pickUp); }
    void PickupSound(Ref<GamePick> pickup) const;

private:
    void OnCreate() override;

    std::vector<Ref<GameMoneyPick>> moneyPickupPrefabs;
    std::vector<Ref<GameBulletsPick>> bulletsPickupPrefabs;
    std::vector<Ref<GameHealthPick>> healthPackPrefabs;
    std::vector<Ref<GameEnergyPick>> energyPackPrefabs;
    std::vector<Ref<GameWeaponPick>> weaponPackPrefabs;
    std::vector<Ref<GameCollectionPick>> CollectionPackPrefabs;
    std::vector<Ref<GamePick>> dropedPickup;  ///< Oldest first.
    std::unordered_set<Ref<GamePick>> takedPickup;
};

}  // namespace Veltrane
