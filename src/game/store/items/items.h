#pragma once

#include "game/store/items/item.h"

// The plain item classes. Outfits, superpowers and power-ups have headers of their own.

namespace Veltrane {

class HeroGameItemHeroWeapon : public HeroGameItemCore {
public:
    static constexpr float DamageLimit = 300;
    /// The scales of the shop's bars, over all weapons seen in this run.
    static inline RunStatic<float> maxDamage, minAttackDelay;

    Ref<GameHeroWeapon> Weapon;  ///< On its template.

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

/// Its count in the coin record is the ammunition in stock.
class HeroGameItemAmmo : public HeroGameItemCore {
public:
    GameHeroAmmoTypes AmmoType{};
    Ref<SceneObject> ammoPrefab;

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override { return FirstIs(parametrs, AmmoType); }
};

class GameItemPack : public HeroGameItemCore {
public:
    ItemList PackedItems;

    bool SameParametrWithOther(const ItemParameters& parametrs) const override {
        return FirstIs(parametrs, &PackedItems);
    }
};

class HeroGameItemBonus : public HeroGameItemCore {
public:
    GameBonusTypesCore BonusType = GameBonusTypesCore::VIP;
    int BonusValue = 1;

    bool CanBeBought() const override;
    /// By the type alone, or by type and value.
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

class HeroGameItemVehicleCore : public HeroGameItemCore {
public:
    /// The scales of the shop's bars, over all vehicles seen in this run.
    static inline RunStatic<float> maxSpeed, maxAcceleration;

    Ref<SceneObject> VehiclePrefab;
    float Speed = 0, Accelation = 0;  ///< Read from the template.

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

/// A building that pays its owner. Its shop name is its key in the profile.
class GameItemProperty : public HeroGameItemCore {
public:
    std::string Period;  ///< "[d.]hh:mm:ss"
    int Income = 0;      ///< Once a period, in the currency of its price.
};

}  // namespace Veltrane
