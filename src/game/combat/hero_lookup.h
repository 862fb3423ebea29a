#pragma once

#include "game/combat/fwd.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// The hero as the vehicles' interaction controller knows him.
Ref<Player> CurrentHero();

/// The switch that lets components' debug lines into the log.
bool DebugsShown();

}  // namespace Veltrane
