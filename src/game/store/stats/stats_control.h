#pragma once

#include "engine/render/fwd.h"
#include "game/core/wiring/list_asset.h"
#include "game/hero/actor/stat.h"
#include "game/store/fwd.h"

namespace Veltrane {

/// The names are the profile keys of the points spent.
enum class GameStatsListCore : int {
    none = -1,
    Health,
    HealthRegeneration,
    Stamina,
    StaminaRegeneration,
    DrivingMaxSpeed,
    CarAcceleration,
    MeleeWeaponDamage,
    MeleeWeaponAttackSpeed,
    ScatterBullets,
    SpecialWeaponDamage,
    SpecialWeaponStaminaCost,
    SuperFlySpeedMult,
    SuperFlySprintStaminaCost,
    ExplosionDamageMult,
    ExplosionForceMult,
    BulletsDefence,
    EnergyDefence,
    ExplosionsDefence,
    SpecialStat1,
    SpecialStat2,
    SpecialStat3,
};

/// The ladder of one stat.
struct GameStatsMaskCore {
    std::string name;
    GameStatsListCore stat = GameStatsListCore::Health;
    std::vector<float> values = std::vector<float>(6);  ///< After 0, 1, ... points spent.
    int SpentPoints = 0;
    float bonusvalue = 0;  ///< From what the hero wears.

    int TopRung() const { return Count(values) - 1; }
    float ActualValue() const;
};

class GameUpgradeListCore : public BaseListScriptable<GameStatsMaskCore> {
public:
    /// The first ladder of that stat, or null.
    GameStatsMaskCore* GetStatMas(GameStatsListCore stat);
    void ResetBonusValues();
};

/// The stats on one tab of the upgrade screen.
class GameUpgradeGroupCore : public BaseListScriptable<GameStatsListCore> {
public:
    SpritePtr m_Icon;
};

/// How a stat is shown.
struct GameStatIconCore {
    SpritePtr icon;
    GameStatsListCore statType = GameStatsListCore::Health;
    std::string statShowName;
    float statMinBonusValue = 0, statMaxBonusValue = 0;  ///< The range of an outfit's bonus bar.
};

class GameStatIconListCore : public BaseListScriptable<GameStatIconCore> {
public:
    /// An empty record for a stat that has none.
    GameStatIconCore GetDefinition(GameStatsListCore stat) const;
};

/// The hero's upgradable stats; a member of the player.
class GameStatsControl : public Entity {
public:
    int TimeForFullStaminaRegeneration = 60;  ///< Seconds.
    GameHeroStat stamina;
    Ref<GameUpgradeListCore> upgradeValues;

    /// The first one initialised that still exists.
    static Ref<GameStatsControl> Instance();

    /// The points spent on a stat, as the profile has them.
    static int GetStat(GameStatsListCore stat);
    static void SaveStat(GameStatsListCore stat, int value);

    void Init();
    void UpdateSpentPoints();
    void UpdateStats(bool resetCurrent);
    /// 0 for a stat without a ladder.
    float GetPlayerStat(GameStatsListCore stat) const;
};

}  // namespace Veltrane
