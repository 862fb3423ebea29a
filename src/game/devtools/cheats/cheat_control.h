#pragma once

#include "game/hero/fwd.h"
#include "game/ui/fwd.h"

namespace Veltrane::inline Cheats {

/// The buttons of the cheat panel, which only development builds show. It keeps to the hero that it found at its start.
class CheatControl : public Component {
public:
    Ref<SceneObject> cheatPanel;
    int expForAdd = 1'000'000, healthForAdd = 1'000'000, moneyForAdd = 1'000'000, GemsForAdd = 10'000;

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void AddGems();
    void GetWeapon() { AddMoney(); }
    /// Moves the marked quest on by one task.
    void CompleteTask();
    /// To the ground under the player's mark on the map.
    void Teleport();

private:
    void OnCreate() override { cheatPanel->SetActive(Run::Settings().development); }
    void OnStart() override;

    Ref<Player> player;
    Ref<GameCoreMiniMap> miniMap;
};

}  // namespace Veltrane::inline Cheats
