#pragma once

#include "game/store/items/item.h"

namespace Veltrane {

/// An item that runs for a limited playing time, and refills after a cooldown on the device's clock. A game that ends
/// while it runs leaves it switched off then: its time left and its cooldown hold across the restart.
class HeroGameItemPowerUpOk : public HeroGameItemCore {
public:
    static constexpr int updateCD = 3;  ///< Playing time goes in steps of this many seconds.
    static constexpr const char *durationStorePrefix = "duration", *cdStartStorePrefix = "cdStart";

    int Duration = 60;        ///< Seconds for each unit owned.
    int64_t Cooldawn = 600;   ///< Seconds from a switch-off until the time refills.
    int64_t cdStartTime = 0;  ///< The file time of the last switch-off.
    int RemainingDuration = 0;
    int RemainingCooldawn = 0;  ///< As of the last `UpdateItem`.
    bool isActive = false;
    bool Paused = false;  ///< While the store is open.

    bool CanBeEquiped() const override { return RemainingDuration > 0 || !OnCoolDown(); }
    void UpdateItem() override;
    void OnBuy() override;
    virtual void Activate();
    virtual void Deactivate();

    void ResetDuration();
    void Pause() { Paused = true; }
    void Continue() { Paused = false; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    bool OnCoolDown() const;
    std::string Key(const char* prefix) const { return prefix + std::to_string(ID); }
    void SaveDuration() const;
    void SaveTimers() const;
    void SaveWhileRunning() const;

    float remainingUpdateCD = updateCD;
};

/// Swaps the hero for another while it runs.
class HeroGameItemCharrChanger : public HeroGameItemPowerUpOk {
public:
    Ref<SceneObject> NewPlayerPrefab;
    Vec3 ModelSizeVector{1, 2, 1};  ///< The room that the other hero needs, in metres.

    bool CanBeEquiped() const override;
    void Activate() override;
    void Deactivate() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override {
        return FirstIs(parametrs, NewPlayerPrefab.Ptr());
    }

private:
    bool HasRoom() const;
};

}  // namespace Veltrane
