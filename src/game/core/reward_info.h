#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

enum class CurrencyType : int { coin, gem };

/// One line of a reward.
struct RewardInfo {
    CurrencyType rewardType = CurrencyType::coin;
    int number = 0;
};

}  // namespace Veltrane
