/*
 * One table, kStats, feeds three kinds of library asset, so that a stat's name, icon, values and
 * tab are written in a single row. DefineStats walks the table once for the ladders, once for the
 * definitions and once per group, to give a tab the stats that point to it. The other functions
 * look those assets up by the same paths, so DefineStats has to come first.
 */
#include "content/data/stats.h"

#include "engine/ui/font.h"

namespace Content {
namespace {

using namespace Veltrane;
using Stat = GameStatsListCore;

constexpr const char *kLaddersPath = "Stats/Upgrades", *kDefinitionsPath = "Stats/Definitions";

struct Group {
    const char* path;
    const char* icon;
};
constexpr Group kBody{"Stats/Body", "heart"}, kCombat{"Stats/Combat", "sword"}, kSpeed{"Stats/Speed", "speedometer"};
// StatGroups returns the tabs in the order in which they stand here.
constexpr const Group* kGroups[] = {&kBody, &kCombat, &kSpeed};

struct StatSpec {
    Stat stat;
    const Group* group;
    const char* name;
    const char* icon;
    // One value per step of the ladder, in order. A row with fewer than six numbers still
    // compiles, and its ladder would end in zeros.
    std::array<float, 6> rungs;
    float topBonus;  ///< The most that one outfit adds.
};

// The ladders, the definitions and the tabs keep the order of these rows. Do not assume that rungs
// rise: Accuracy runs down from 1 to 0.4.
constexpr StatSpec kStats[] = {
    {Stat::Health, &kBody, "Health", "heart", {300, 375, 450, 550, 675, 800}, 150},
    {Stat::HealthRegeneration, &kBody, "Recovery", "heart-pulse", {2, 3, 4, 5.5f, 7, 9}, 3},
    {Stat::Stamina, &kBody, "Stamina", "flash", {100, 125, 150, 180, 215, 260}, 60},
    {Stat::BulletsDefence, &kBody, "Bullet armour", "shield", {0, 0.08f, 0.16f, 0.24f, 0.32f, 0.4f}, 0.2f},
    {Stat::ExplosionsDefence, &kBody, "Blast armour", "fire", {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 0.2f},
    {Stat::EnergyDefence, &kBody, "Energy armour", "security", {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 0.2f},
    {Stat::MeleeWeaponDamage, &kCombat, "Melee damage", "sword", {1, 1.2f, 1.45f, 1.75f, 2.1f, 2.5f}, 0.5f},
    {Stat::MeleeWeaponAttackSpeed, &kCombat, "Melee speed", "timer", {1, 1.08f, 1.16f, 1.24f, 1.32f, 1.4f}, 0.2f},
    {Stat::ScatterBullets, &kCombat, "Accuracy", "crosshairs", {1, 0.88f, 0.76f, 0.64f, 0.52f, 0.4f}, 0},
    {Stat::ExplosionDamageMult, &kCombat, "Blast damage", "fire", {1, 1.15f, 1.3f, 1.5f, 1.75f, 2}, 0.4f},
    {Stat::ExplosionForceMult, &kCombat, "Blast force", "weather-windy", {1, 1.1f, 1.2f, 1.35f, 1.5f, 1.7f}, 0.3f},
    {Stat::DrivingMaxSpeed, &kSpeed, "Top speed", "speedometer", {1, 1.05f, 1.1f, 1.16f, 1.23f, 1.3f}, 0.15f},
    {Stat::CarAcceleration, &kSpeed, "Acceleration", "car", {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}, 0.2f},
    {Stat::SuperFlySpeedMult, &kSpeed, "Flight speed", "airplane", {1, 1.1f, 1.2f, 1.35f, 1.5f, 1.7f}, 0.3f},
};

}  // namespace

GameUpgradeListCore& HeroUpgrades() { return Library::GetAsset<GameUpgradeListCore>(kLaddersPath); }

GameStatIconListCore& StatDefinitions() { return Library::GetAsset<GameStatIconListCore>(kDefinitionsPath); }

std::vector<Ref<GameUpgradeGroupCore>> StatGroups() {
    std::vector<Ref<GameUpgradeGroupCore>> groups;
    for (const Group* group : kGroups) groups.emplace_back(Library::GetAsset<GameUpgradeGroupCore>(group->path));
    return groups;
}

void DefineStats() {
    Library::DefineAsset<GameUpgradeListCore>(kLaddersPath, [](GameUpgradeListCore& list) {
        for (const StatSpec& spec : kStats) list.Add({spec.name, spec.stat, {spec.rungs.begin(), spec.rungs.end()}});
    });
    Library::DefineAsset<GameStatIconListCore>(kDefinitionsPath, [](GameStatIconListCore& list) {
        for (const StatSpec& spec : kStats)
            list.Add({IconSprite(spec.icon, true), spec.stat, spec.name, 0, spec.topBonus});
    });
    for (const Group* group : kGroups) {
        // The pointer is captured by value and the groups are static, so the function does not
        // depend on the loop variable.
        Library::DefineAsset<GameUpgradeGroupCore>(group->path, [group](GameUpgradeGroupCore& list) {
            list.m_Icon = IconSprite(group->icon, true);
            for (const StatSpec& spec : kStats) {
                // Groups are told apart by address, not by path. Stats/Combat takes the five rows
                // from Melee damage to Blast force.
                if (spec.group == group) list.Add(spec.stat);
            }
        });
    }
}

}  // namespace Content
