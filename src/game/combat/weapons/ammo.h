#pragma once

#include "game/combat/fwd.h"
#include "game/hero/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// The hero's stock of one ammunition type, shared by all his firearms and saved as the item's value in the store.
class GameJointAmmoContainer : public Component {
public:
    Ref<HeroGameItemAmmo> GameItemAmmo;

    virtual int GetAmmoCount() const { return ammoCount; }
    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }

    /// Saves what the hero holds of it: the count, and the rounds that his gun in hand has drawn from it.
    void SaveAmmo();
    /// Replaces the count with the saved one, less the rounds that were in his gun when it was saved.
    void UpdateAmmo();

private:
    int Loaded() const;

    int ammoCount = 0;
    int loadedWhenSaved = 0;
};

/// A stock whose count is the hero's stamina.
class GameEnergyAmmoContainer : public GameJointAmmoContainer {
public:
    bool IsPlayer = false;

    void OnCreate() override;
    int GetAmmoCount() const override;

private:
    Ref<Player> hero;
};

/// The scene's stocks. Those placed below it start with their saved count; those created later with one stack.
class GameAmmoController : public Component {
public:
    static Ref<GameAmmoController> Instance();

    void Init();
    /// Adds a stack to the item's stock, or creates it.
    void AddContainer(Ref<HeroGameItemAmmo> item);
    /// Nothing if the item's ammunition type has a stock.
    void CreateContainer(Ref<HeroGameItemAmmo> item);
    Ref<GameJointAmmoContainer> GetContainer(GameHeroAmmoTypes type);

    /// One stack, plus the bonus.
    void AddAmmo(GameHeroAmmoTypes type, int ammoBonus = 0);
    /// Half a stack.
    void AddAmmoPickup(GameHeroAmmoTypes type);
    void UpdateAmmo(GameHeroAmmoTypes type);

private:
    void Grant(GameHeroAmmoTypes type, int stackDivisor, int bonus);

    std::vector<Ref<GameJointAmmoContainer>> ammoContainers;
    bool inited = false;
};

}  // namespace Veltrane
