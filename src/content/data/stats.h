#pragma once

#include "game/store/stats/stats_control.h"

namespace Content {

/// The stat ladders, shared by every hero and by the upgrade screen.
Veltrane::GameUpgradeListCore& HeroUpgrades();
Veltrane::GameStatIconListCore& StatDefinitions();
/// The tabs of the upgrade screen.
std::vector<Engine::Ref<Veltrane::GameUpgradeGroupCore>> StatGroups();

void DefineStats();

}  // namespace Content
