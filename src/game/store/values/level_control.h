#pragma once

#include "game/store/fwd.h"

namespace Veltrane {

/// Turns experience into levels, each worth one upgrade point.
class GameLvControl : public Component {
public:
    static constexpr int kOrder = StoreOrder::kLevels;

    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;  ///< Growth of the threshold with each level, as a fraction.
    int ExpForNextLevel = 0;               ///< What it takes to leave the current level.
    Event<> OnLevelUpAction;

    static Ref<GameLvControl> Instance() { return *instance; }

    /// Performs every level-up that the experience earns.
    void AddExperience(int exp, bool useVIPmult = false);
    /// At the top level it still grants the point and raises the events.
    void LevelUp();
    int CalculateExpForLvl(int lvl, int exp) const;

private:
    void OnCreate() override;
    void UpdateThreshold();

    static inline RunStatic<Ref<GameLvControl>> instance;
};

}  // namespace Veltrane
