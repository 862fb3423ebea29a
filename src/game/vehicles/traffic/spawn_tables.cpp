/*
 * Chooses what to spawn by weighted chance and serves the settings around it. Draws use the raw
 * weights of a mix, which need not add up to 100; averaging merges mixes by template and scales
 * the sums to percentages. The driver table draws from the mix of the matching vehicle and
 * otherwise falls back to a default. The rest picks a police list by stars, passes a slider's
 * value on to the quality settings and remembers when the player was last in an area.
 */
#include "game/vehicles/traffic/spawn_tables.h"

#include "engine/ui/widgets/controls.h"
#include "game/core/keys.h"
#include "game/core/quality/quality_control.h"
#include "game/hero/player/game_manager.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/dummy_driver.h"

namespace Veltrane {
namespace {

float TotalOf(const GamePrefabDistribution1& mix) {
    float total = 0;
    for (const GamePrefabDistribution1::Chance& chance : mix.Chances) total += chance.Percent;
    return total;
}

}  // namespace

Ref<SceneObject> GamePrefabDistribution1::GetRandomPrefab() const { return PrefabAt(Random::Float(0, TotalOf(*this))); }

// With weights 30 and 70, a draw of 29 takes the first and a draw of 30 the second, as the
// comparison is strict. A draw equal to the total passes every entry and gets the last one.
Ref<SceneObject> GamePrefabDistribution1::PrefabAt(float draw) const {
    if (Chances.empty()) Fail("A mix has no templates");
    float sum = 0;
    for (const Chance& chance : Chances) {
        sum += chance.Percent;
        if (draw < sum) return chance.Prefab;
    }
    return Chances.back().Prefab;
}

GamePrefabDistribution1& GamePrefabDistribution1::Normalize() {
    const float total = TotalOf(*this);
    if (total == 0 && !Chances.empty()) Fail("The weights of a mix add up to nothing");
    // Rounded to hundredths, so the sum may miss 100 a little: three equal weights become 33.33
    // each. Draws go by the actual total, so this does no harm.
    for (Chance& chance : Chances) chance.Percent = std::nearbyint(100 / total * chance.Percent * 100) / 100;
    return *this;
}

std::string GamePrefabDistribution1::GetStatusForLog() const {
    std::string text;
    for (const Chance& chance : Chances) text += Format("{0}% - {1}\n", chance.Percent, chance.Prefab->Name());
    return text;
}

// Weights are added as they stand, so a mix with a larger total counts for more. A 50, B 50
// together with A 100 gives 150 and 50, which become 75 and 25. There is no division by the number
// of mixes, as Normalize scales the sums anyway.
GamePrefabDistribution1 GamePrefabDistribution1::AverageDistribution(
    const std::vector<GamePrefabDistribution1>& mixes) {
    GamePrefabDistribution1 average;
    for (const GamePrefabDistribution1& mix : mixes) {
        for (const Chance& chance : mix.Chances) {
            const auto known = std::ranges::find(average.Chances, chance.Prefab.Id(),
                                                 [](const Chance& entry) { return entry.Prefab.Id(); });
            if (known != average.Chances.end())
                known->Percent += chance.Percent;
            else
                average.Chances.push_back(chance);
        }
    }
    return average.Normalize();
}

// Nearer mixes count for more, by one over the distance, which must be above zero. At distances 10
// and 30 the shares are 75% and 25%.
GamePrefabDistribution1 GamePrefabDistribution1::AverageDistanceDistribution(const std::vector<Distant>& mixes) {
    constexpr float kLeastPercent = 0.1f;
    float totalWeight = 0;
    for (const auto& [mix, distance] : mixes) totalWeight += 1 / distance;
    std::vector<GamePrefabDistribution1> weighted;
    for (const auto& [mix, distance] : mixes) {
        // Each copy is normalized first, so that only distance, and not the size of its raw
        // weights, decides how much a mix counts.
        for (Chance& chance : weighted.emplace_back(*mix).Normalize().Chances) {
            chance.Percent = 1 / distance * (chance.Percent / totalWeight);
            // Cut in each mix before merging: 1% in a mix with a 5% share comes to 0.05 and drops
            // to 0. The final Normalize spreads the loss over the rest.
            if (chance.Percent < kLeastPercent) chance.Percent = 0;
        }
    }
    return AverageDistribution(weighted);
}

Ref<GameHeroDummyDriver> GameVehicleDriversInWeight::GetVehicleDriver(
    const Ref<GameHeroDrivableVehicle>& vehicleTemplate) const {
    for (const VehicleDistribution& entry : VehicleDistributions) {
        if (entry.Vehicle != vehicleTemplate) continue;
        if (const auto driver = entry.Distribution.GetRandomPrefab()->Get<GameHeroDummyDriver>()) return driver;
        // Only the first entry for the vehicle is tried; if the drawn template carries no driver,
        // the default is used.
        break;
    }
    if (*GameManager::ShowDebugs) Log::Info("Driver for '{}' not find", vehicleTemplate->Object().Name());
    return DefaultDriver;
}

Ref<GameSpawnVehicleList> GameCopsSpawnerLists::GetListByStar(int starCount) const {
    // Star 1 is the first list; lower counts also get the first, and counts beyond the end get the
    // last.
    return m_Details.at(Clamp(starCount - 1, 0, Count(m_Details) - 1));
}

void GameTrafficSlider::OnCreate() { *DensitySlider = Get<UiSlider>(); }

void GameTrafficSlider::UpdteValue() {
    // Shows the pedestrian count alone, which stands for both since ChangeDensity sets the two
    // alike.
    if (*DensitySlider) (*DensitySlider)->SetValue(static_cast<float>(GameQualityControl::CountPedestrians()));
}

void GameTrafficSlider::ChangeDensity(float density) {
    GameQualityControl::SetCountPedestrians(static_cast<int>(density));
    GameQualityControl::SetCountVehicles(static_cast<int>(density));
}

// Zero means that the player has not been inside yet. Each stay renews the time, so the area lets
// go dt seconds after the last one without needing an exit event.
bool GameFastSpawnArea::PlayerInArea() { return *lastTimeTriggerStay != 0 && Clock::Now() - *lastTimeTriggerStay < dt; }

void GameFastSpawnArea::OnTriggerStay(Collider& other) {
    if (DebugLog) Log::Info("{}", other.Object().Name());
    if (!other.HasTag(TagKeys::Player)) return;
    if (DebugLog) Log::Info("Игрок в зоне.");
    *lastTimeTriggerStay = Clock::Now();
}

}  // namespace Veltrane
