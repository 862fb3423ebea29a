/*
 * Derives item values when the registry is assembled and decides which look-ups and purchases an
 * item allows. Weapons and vehicles widen scales shared by their class in each Init, so a scale is
 * complete only after the last one has run.
 */
#include "game/store/items/items.h"

#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/weapon.h"
#include "game/store/values/player_values.h"
#include "game/vehicles/core/vehicle.h"

namespace Veltrane {

// A delay scale of 0 means that no weapon has been seen yet. Damage of 350 counts as 300 on the
// scale.
void HeroGameItemHeroWeapon::Init() {
    *maxDamage = std::min(std::max(*maxDamage, Weapon->Damage), DamageLimit);
    *minAttackDelay = *minAttackDelay == 0 ? Weapon->AttackDelay : std::min(*minAttackDelay, Weapon->AttackDelay);
}

bool HeroGameItemHeroWeapon::SameParametrWithOther(const ItemParameters& parametrs) const {
    return FirstIs(parametrs, Weapon.Ptr());
}

void HeroGameItemAmmo::Init() { GameAmmoController::Instance()->CreateContainer(this); }

bool HeroGameItemBonus::CanBeBought() const {
    using Values = CharacterInfoControl;
    switch (BonusType) {
        // Subtracting from the maximum keeps the sum from overflowing: with room for 100, a bonus
        // of 100 passes and 101 fails.
        case GameBonusTypesCore::Money: return BonusValue <= Values::MoneyMaxValue - Values::Money();
        case GameBonusTypesCore::VIP: return Values::VipLevel() < BonusValue;
        default: return true;
    }
}

// The whole list must match, so a third entry matches nothing.
bool HeroGameItemBonus::SameParametrWithOther(const ItemParameters& parametrs) const {
    return parametrs == ItemParameters{BonusType} || parametrs == ItemParameters{BonusType, BonusValue};
}

void HeroGameItemVehicleCore::Init() {
    const GameHeroDrivableVehicle& vehicle = *VehiclePrefab->Get<GameHeroDrivableVehicle>();
    Speed = vehicle.MaxSpeed;
    Accelation = vehicle.Acceleration;
    *maxSpeed = std::max(*maxSpeed, Speed);
    *maxAcceleration = std::max(*maxAcceleration, Accelation);
}

bool HeroGameItemVehicleCore::SameParametrWithOther(const ItemParameters& parametrs) const {
    return FirstIs(parametrs, VehiclePrefab.Ptr());
}

}  // namespace Veltrane
