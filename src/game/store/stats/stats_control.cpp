/*
 * Turns the points spent in the profile into the hero's stat values and sets up stamina from them.
 * `Init` first copies the points into the ladders and then computes stamina, which reads those
 * copies, so the order matters. `SaveStat` writes to the profile and runs `Init` again on the
 * current instance, which keeps the ladders in step with what is stored.
 */
#include "game/store/stats/stats_control.h"

#include <limits>

#include "game/core/save/base_profile.h"

namespace Veltrane {
namespace {

/// In the order initialised.
RunStatic<std::vector<Ref<GameStatsControl>>> initialised;

}  // namespace

// A count of points that a damaged profile has put off the ladder reads the nearest rung.
float GameStatsMaskCore::ActualValue() const { return values.at(Clamp(SpentPoints, 0, TopRung())) + bonusvalue; }

GameStatsMaskCore* GameUpgradeListCore::GetStatMas(GameStatsListCore stat) {
    const auto found = std::ranges::find(m_Details, stat, &GameStatsMaskCore::stat);
    // Points into the list's own storage, so it must not be kept across a change to the list.
    return found == m_Details.end() ? nullptr : &*found;
}

void GameUpgradeListCore::ResetBonusValues() {
    for (GameStatsMaskCore& ladder : m_Details) ladder.bonusvalue = 0;
}

GameStatIconCore GameStatIconListCore::GetDefinition(GameStatsListCore stat) const {
    const auto found = std::ranges::find(m_Details, stat, &GameStatIconCore::statType);
    return found == m_Details.end() ? GameStatIconCore{} : *found;
}

Ref<GameStatsControl> GameStatsControl::Instance() {
    // Controls that no longer exist are dropped at each lookup, so the next one in line takes
    // over.
    std::erase_if(*initialised, [](const Ref<GameStatsControl>& stats) { return !stats; });
    return initialised->empty() ? nullptr : initialised->front();
}

// No count of points spent is below none; one above the ladder's top reads the top rung (see `ActualValue`).
int GameStatsControl::GetStat(GameStatsListCore stat) {
    return BaseProfile::ResolveValue(EnumName(stat), 0, BaseProfile::Range{0, std::numeric_limits<int>::max()});
}

void GameStatsControl::SaveStat(GameStatsListCore stat, int value) {
    BaseProfile::StoreValue(value, EnumName(stat));
    if (const Ref<GameStatsControl> stats = Instance()) stats->Init();
}

void GameStatsControl::Init() {
    // `Init` runs again after each save; the control keeps its first place and is not listed
    // twice.
    if (!Has(*initialised, this)) initialised->emplace_back(this);
    UpdateSpentPoints();
    UpdateStats(true);
}

void GameStatsControl::UpdateSpentPoints() {
    for (GameStatsMaskCore& ladder : upgradeValues->m_Details) ladder.SpentPoints = GetStat(ladder.stat);
}

void GameStatsControl::UpdateStats(bool resetCurrent) {
    const float most = GetPlayerStat(GameStatsListCore::Stamina);
    // Without a reset the current stamina is carried over and just the maximum changes.
    stamina.Setup(resetCurrent ? most : stamina.Current, most);
    // A full bar takes the set time to refill: at 120 stamina and 60 seconds it gains 2 a second.
    stamina.RegenPerSecond = most / static_cast<float>(TimeForFullStaminaRegeneration);
}

float GameStatsControl::GetPlayerStat(GameStatsListCore stat) const {
    const GameStatsMaskCore* ladder = upgradeValues->GetStatMas(stat);
    return ladder ? ladder->ActualValue() : 0;
}

}  // namespace Veltrane
