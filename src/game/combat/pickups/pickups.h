#pragma once

#include "game/combat/pickups/pickup_control.h"
#include "game/core/timing/timers.h"
#include "game/quests/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// A spinning trigger that the hero collects on foot or in his vehicle. It vanishes when its sector goes inactive.
class GamePick : public Component {
public:
    Ref<SceneObject> RotateCenter;

    virtual void TakePickUp();
    /// Back to the pool; one that is not pooled is destroyed.
    void ReturnPickup();

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void CheckSector();

    GameSlowUpdateCore slowUpdateProc{{this, &GamePick::CheckSector}, 2};
};

class GameMoneyPick : public GamePick {
public:
    void TakePickUp() override;
};

/// Stays where it is while the hero is unhurt.
class GameHealthPick : public GamePick {
public:
    GamePickControl::HealthPackType HealthPackType = GamePickControl::HealthPackType::Small;

    void TakePickUp() override;
};

class GameEnergyPick : public GamePick {
public:
    float enegryCountInPickUp = 35;

    void TakePickUp() override;
};

class GameBulletsPick : public GamePick {
public:
    GameHeroAmmoTypes BulletType = GameHeroAmmoTypes::mm9;

    void TakePickUp() override;
};

/// Gives the weapon, or ammunition if the hero owns it already, and equips it.
class GameWeaponPick : public GamePick {
public:
    int GameItemWeaponId = 0;
    Ref<HeroGameItemHeroWeapon> WeaponItem;

    void TakePickUp() override;
};

class GameCollectionPick : public GamePick {
public:
    CollectionTypes CollectionType{};
    SoundPtr collectionPickupSound;
    std::string m_ShowedName;

    void TakePickUp() override;
};

class GameQuestPick : public GamePick {
public:
    static constexpr float QuestItemSpawnY = 1;

    GameQuestPickupType type{};
    Ref<GameBaseGameTask> RelatedTask;

    void TakePickUp() override;
    void DeInit() { RelatedTask = nullptr; }
};

}  // namespace Veltrane
