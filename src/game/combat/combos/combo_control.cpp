/*
 * Turns the hero's kills into two running counts and announces both. Each kill reaches ComboCount,
 * which updates the counts and raises the overall event before the weapon event. Listeners answer
 * during these events by showing the meter or releasing it, and killIsShown keeps one listener
 * from wiping what another has just shown. OnFrame ends the combos once the time window has
 * passed, and the hero's death ends them at once.
 */
#include "game/combat/combos/combo_control.h"

#include "engine/ui/graphics.h"
#include "engine/ui/widgets/controls.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/hero_lookup.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/quality/quality_control.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_die_manager.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

constexpr GameWeaponNameInList kNoWeapon = GameWeaponNameInList::None;

RunStatic<Ref<GameComboControl>> instance;

}  // namespace

// The search is repeated on each call until it finds one.
Ref<GameComboControl> GameComboControl::Instance() {
    if (!*instance) *instance = Scenes::FindFirst<GameComboControl>();
    return *instance;
}

void GameComboControl::OnStart() {
    constexpr float kPedestrianSeconds = 90;
    if (DebugLog) Log::Info("Combo manager started");
    GameEntityControl::Instance()->PlayerKillEvent.Add(this, &GameComboControl::ComboCount);
    if (const auto deaths = PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Add(this, &GameComboControl::OnPlayerDie);

    // More pedestrians make kills easier to string together, so the window shrinks: 30 of them
    // give 3 seconds at a multiplier of 1. A count of 0 is taken as 1, which gives 90 seconds.
    if (AutoCalculateMaxTime)
        MaxTimeBetweenKills =
            kPedestrianSeconds / std::max(GameQualityControl::CountPedestrians(), 1) * AutoCalculateMult;
    maxTimeBetweenKills = MaxTimeBetweenKills;

    if (HasMeter())
        ShowMeter(false);
    else
        Log::Info("Some components of ComboManager was NOT be seted. It's may cause some problems.");
}

void GameComboControl::OnFrame() {
    if (KillingDellay() > maxTimeBetweenKills) ResetAllCombos();
    ManageComboMeter();
}

float GameComboControl::TimeLeft() const {
    return std::max(previousKillTime + maxTimeBetweenKills - Clock::Now(), 0.f);
}

void GameComboControl::ComboCount(Ref<GameActor> enemy) {
    if (enemy.As<GameHeroVehicleStatus>()) return;
    GameWeaponNameInList weapon = kNoWeapon;
    // After a reset previousWeapon is None, which lets the first kill count however long ago the
    // last one was.
    if (KillingDellay() <= maxTimeBetweenKills || previousWeapon == kNoWeapon) {
        // The ability that killed goes before the weapon in hand. After two kills with one weapon
        // and a third with another, the overall count is 3 and the weapon count is 1.
        weapon = enemy->KilledByAbillity;
        const Ref<GameHeroWeapon> inHand = CurrentHero()->WeaponController()->CurrentWeapon();
        if (weapon == kNoWeapon && inHand) weapon = inHand->WeaponNameInList;
        overallComboInfo = {weapon, overallComboInfo.ComboMultiplier + 1, enemy};
        weaponComboInfo = {weapon, weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1, enemy};
    }
    previousKillTime = Clock::Now();
    previousWeapon = weapon;

    // Opens the announcement: false means that no listener has shown this kill yet. The reset
    // below closes it, so later meter calls leave the flag empty.
    killIsShown = false;
    OverallComboEvent(overallComboInfo);
    if (!CharacterInteractionController::Instance()->IsDrivingAVehicle()) WeaponComboEvent(weaponComboInfo);
    killIsShown.reset();
    if (!DebugLog) return;
    const std::string& victim = enemy->Object().Name();
    Log::Info("{} killed. X{} overallCOMBO by {}", victim, overallComboInfo.ComboMultiplier, EnumName(weapon));
    Log::Info("{} killed. X{} weaponCOMBO by {}", victim, weaponComboInfo.ComboMultiplier, EnumName(weapon));
}

void GameComboControl::OnPlayerDie(float /*deathTime*/) { ResetAllCombos(); }

void GameComboControl::ResetAllCombos() {
    UpdateComboMeter(0, "", true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

// Clearing previousWeapon also lets the next kill past the time check in ComboCount, and the
// overall count goes on from where it was.
void GameComboControl::ResetWeaponCombo() {
    previousWeapon = weaponComboInfo.WeaponNameInList = kNoWeapon;
    weaponComboInfo.ComboMultiplier = 0;
}

void GameComboControl::ResetOverallCombo() {
    previousWeapon = overallComboInfo.WeaponNameInList = kNoWeapon;
    overallComboInfo.ComboMultiplier = 0;
}

void GameComboControl::ManageComboMeter() {
    const float timeLeft = TimeLeft();
    // Setting the time to 0 makes this run once for each combo. The small margin ends it just
    // before the slider is quite empty.
    if (timeLeft <= 0.001f && previousKillTime != 0) {
        UpdateComboMeter(0, "", true);
        previousKillTime = 0;
    }
    if (ComboMeterSlider && ComboMeterSlider->Object().ActiveSelf())
        ComboMeterSlider->SetValue(timeLeft / maxTimeBetweenKills);
}

void GameComboControl::UpdateComboMeter(int comboMult, std::string_view weaponName, bool turnOff) {
    // Tests whether a kill is being announced, not whether the flag is true. It is set even if the
    // cooldown below drops the text.
    if (killIsShown) killIsShown = !turnOff;
    if (!HasMeter()) return;
    // Turning it off holds no text back: that happens every frame between combos, and would hide each first kill.
    const bool shown = ComboPanel->ActiveSelf();
    if (!turnOff && shown && Clock::Now() - previousComboMeterUpdateTime < ComboMeterUpdateCooldown) return;
    ShowMeter(!turnOff);
    ComboMeterText->text = turnOff ? "" : Format("X{} COMBO with {}", comboMult, weaponName);
    previousComboMeterUpdateTime = Clock::Now();
}

// Outside an announcement the flag is empty, which counts as not shown, so the meter is turned
// off.
void GameComboControl::ReleaseMeter() {
    if (!killIsShown.value_or(false)) UpdateComboMeter(0, "", true);
}

bool GameComboControl::HasMeter() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }

void GameComboControl::ShowMeter(bool shown) const {
    ComboPanel->SetActive(shown);
    ComboMeterText->Object().SetActive(shown);
    ComboMeterSlider->Object().SetActive(shown);
}

void CombosPlaceholder::OnStart() {
    if (const auto combos = GameComboControl::Instance()) Object().SetParent(combos->Object());
}

}  // namespace Veltrane
