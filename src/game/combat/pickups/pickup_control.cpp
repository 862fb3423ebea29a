/*
 * Sorts the pick-up templates by kind, takes copies from the pool for callers that want one at a
 * point, and tracks them from placing to taking. A placed pick-up is held in dropedPickup; once
 * taken, or pushed out by newer ones, it moves to takedPickup until the same object is registered
 * again. The sorting happens in OnCreate, so the Generate methods depend on it having run.
 */
#include "game/combat/pickups/pickup_control.h"

#include "game/combat/pickups/pickups.h"
#include "game/core/audio/point_audio.h"
#include "game/core/pooling/object_pool.h"

namespace Veltrane {
namespace {

RunStatic<Ref<GamePickControl>> instance;

template <class Kind>
void FileIfKind(const Ref<GamePick>& prefab, std::vector<Ref<Kind>>& list) {
    if (const Ref<Kind> kind = prefab.As<Kind>()) list.push_back(kind);
}

}  // namespace

Ref<GamePickControl> GamePickControl::Instance() {
    if (!*instance) *instance = SceneObject::Create("PickupManager").Add<GamePickControl>();
    return *instance;
}

void GamePickControl::OnCreate() {
    *instance = this;
    // A template that fits none of these kinds, such as a quest item, is in no list but can still
    // be placed through PlacePickupPrefab.
    for (const Ref<GamePick>& prefab : Pickups) {
        FileIfKind(prefab, bulletsPickupPrefabs);
        FileIfKind(prefab, healthPackPrefabs);
        FileIfKind(prefab, moneyPickupPrefabs);
        FileIfKind(prefab, energyPackPrefabs);
        FileIfKind(prefab, weaponPackPrefabs);
        FileIfKind(prefab, CollectionPackPrefabs);
    }
}

void GamePickControl::GenerateMoneyOnPoint(Vec3 position) {
    if (moneyPickupPrefabs.empty()) Fail("Pickup Money not assigned!");
    PlacePickupPrefab(moneyPickupPrefabs.front(), position);
}

void GamePickControl::GenerateBulletsOnPoint(Vec3 position, GameHeroAmmoTypes bulletsType) {
    for (const Ref<GameBulletsPick>& prefab : bulletsPickupPrefabs) {
        if (prefab->BulletType == bulletsType) return PlacePickupPrefab(prefab, position);
    }
    Fail("Pickup bullets for weapon " + EnumName(bulletsType) + " not assigned!");
}

void GamePickControl::GenerateEnergyOnPoint(Vec3 position) {
    if (energyPackPrefabs.empty()) Fail("Pickup Energy not assigned!");
    PlacePickupPrefab(energyPackPrefabs.back(), position);
}

void GamePickControl::GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType) {
    constexpr HealthPackType kSizes[] = {HealthPackType::Small, HealthPackType::Medium, HealthPackType::Large};
    // Random is settled to a real size before the search, because templates are matched by exact
    // size.
    const HealthPackType size = healthPackType == HealthPackType::Random ? Random::Pick(kSizes) : healthPackType;
    for (const Ref<GameHealthPick>& prefab : healthPackPrefabs) {
        if (prefab->HealthPackType == size) return PlacePickupPrefab(prefab, position);
    }
    Fail("Pickup for Helathpack type of " + EnumName(healthPackType) + " not assigned!");
}

void GamePickControl::PlacePickupPrefab(Ref<GamePick> prefab, Vec3 position) {
    RegisterPickup(GamePoolControl::Instance()->GetFromPool(prefab, position));
}

void GamePickControl::RegisterPickup(Ref<GamePick> pickUp) {
    // An object from the pool may still be listed from its last use; removing it first keeps each
    // pick-up in the list once, at its newest place.
    UnregisterPickup(pickUp);
    // Destroyed pick-ups go first, so that they neither count towards the limit nor turn up as the
    // oldest.
    std::erase_if(dropedPickup, [](const Ref<GamePick>& placed) { return !placed; });
    // With 20 placed, the oldest is recycled and 19 remain, so the new one brings the count back
    // to 20.
    if (Count(dropedPickup) >= MaxPlacedPickups) {
        const Ref<GamePick> oldest = dropedPickup.front();
        GamePoolControl::Instance()->ReturnToPool(oldest->Object());
        UnregisterPickup(oldest);
        takedPickup.insert(oldest);
    }
    dropedPickup.push_back(pickUp);
    // A reused object starts untaken, or PickupWasTaked would still answer for its previous use.
    takedPickup.erase(pickUp);
}

void GamePickControl::UnregisterPickup(Ref<GamePick> pickUp) { RemoveFirst(dropedPickup, pickUp); }

void GamePickControl::OnTakedPickup(Ref<GamePick> pickUp) {
    PickupSound(pickUp);
    takedPickup.insert(pickUp);
    UnregisterPickup(pickUp);
}

void GamePickControl::PickupSound(Ref<GamePick> pickup) const {
    // Weapon and energy pick-ups match no branch and leave the clip empty; GameWeaponPick plays
    // its own sound.
    SoundPtr clip;
    if (pickup.As<GameMoneyPick>()) clip = MoneyPickupSound;
    if (pickup.As<GameBulletsPick>()) clip = BulletsPickupSound;
    if (pickup.As<GameHealthPick>()) clip = HealthPackPickupSound;
    if (pickup.As<GameQuestPick>()) clip = QuestItemPickupSound;
    if (pickup.As<GameCollectionPick>()) clip = CollectionItemPickupSound;
    if (const auto audio = GamePointAudioControl::Instance())
        audio->PlaySoundAtPoint(pickup->Object().Position(), clip);
}

}  // namespace Veltrane
