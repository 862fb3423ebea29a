#pragma once

#include <array>

#include "game/core/fwd.h"

namespace Veltrane {

namespace SceneKeys {
inline constexpr const char *Menu = "Menu", *GameMode = "GameMode", *Shop = "Shop", *FirstLoading = "FirstLoading";
}

namespace Constants {
/// A value's name is its scene's.
enum class Scenes : int { Menu, GameMode, PerformanceDetecting };
enum class MenuState : int { None, Levels };
}  // namespace Constants

/// The names of the spawn pools.
namespace PoolKeys {
inline constexpr const char* hit = "hit";
inline constexpr const char* skill = "skill";
inline constexpr const char* FireEffect = "FireEffect";
inline constexpr const char* WeaponBox = "WeaponBox";
inline constexpr const char* BulletTrail = "BulletTrail";
inline constexpr const char* HitGround = "HitGround";
inline constexpr const char* MoneyFly = "MoneyFly";
inline constexpr const char* santaClaus = "santaClaus";
inline constexpr const char* ReindeerCart = "ReindeerCart";
}  // namespace PoolKeys

namespace TagKeys {
inline constexpr const char* Building = "Building";
inline constexpr const char* Tree = "Tree";
inline constexpr const char* Terrain = "Terrain";
inline constexpr const char* Player = "Player";
inline constexpr const char* Road = "Road";
}  // namespace TagKeys

namespace LayerKeys {
inline constexpr const char* Building = "Building";
inline constexpr const char* Terrain = "Terrain";
inline constexpr const char* SimpleStaticObject = "SimpleStaticObject";
}  // namespace LayerKeys

/// The game's layers beside the engine's own. What touches what is set in content/scenes/layers.cpp.
namespace GameLayers {
constexpr int kTerrain = 8;  ///< Walkable ground, roads included.
constexpr int kBuilding = 9;
constexpr int kSimpleStaticObject = 10;
constexpr int kSmallDynamic = 11;  ///< Ragdolls and loose things.
constexpr int kBigDynamic = 12;    ///< Vehicles.
constexpr int kCharacter = 13;
constexpr int kCollisionSensor = 14;         ///< Triggers that look for characters, vehicles and other triggers.
constexpr int kTrafficPseudoObstacles = 15;  ///< Stop boxes; only `kTrafficSensor` touches them.
constexpr int kTrafficSensor = 16;           ///< A lane driver's forward trigger.
constexpr int kAmbiantSound = 17;            ///< Only `kHeroPresence` touches it.
constexpr int kHeroPresence = 18;
constexpr int kMiniMap = 21;
constexpr int kPreview = 22;       ///< Models that only a preview camera sees.
constexpr int kVehicleProbe = 27;  ///< Wheels, and the trigger at a rider's head: they pass through loose things.
constexpr int kAutopilotSensor = 28;
constexpr int kVehicleSource = 29;  ///< The box by which sensors know a vehicle.
constexpr int kGarageSensor = 30;

/// Gives the layers their names: "Terrain", "Building" and so on.
void DefineNames();
}  // namespace GameLayers

/// Patterns for `Format`, and fixed keys.
namespace StringKeys {
inline constexpr const char* null = "@null";
inline constexpr const char* x = "x{0}";
inline constexpr const char* plus = "+{0}";
inline constexpr const char* power = "Power +{0}";
inline constexpr const char* sub = "-{0}";
inline constexpr const char* expFormat = "{0}/{1}";
inline constexpr const char* rankFormat = "#{0}";
inline constexpr const char* times = "{0}/{1}";
inline constexpr const char* splash = "{0}/{1}";
inline constexpr const char* splashRed = "<color=red>{0}</color>/{1}";
inline constexpr const char* splashGreen = "<color=green>{0}</color>/{1}";
inline constexpr const char* toDay = "To Day";
inline constexpr const char* version = "Version: {0}.{1}";
inline constexpr const char* levelDefaultPath = "Levels/Level_1";
inline constexpr const char* max = "Max";
inline constexpr const char* stage = "Stage: {0}";
inline constexpr const char* SkillName = "{0}";
inline constexpr const char* enemyKey = "enemy_{0}";
inline constexpr const char* percent = "{0}%";
inline constexpr const char* lv = "lv{0}";
inline constexpr const char* dolar = "{0}$";
inline constexpr const char* Free = "Free";
inline constexpr const char* commonColor = "<color=#D9D9D9>Common</color>";
inline constexpr const char* uncommonColor = "<color=#00FF00>UnCommon</color>";
inline constexpr const char* rareColor = "<color=#00FFFF>Rare</color>";
inline constexpr const char* superRareColor = "<color=#6D9EEB>Super Rare</color>";
inline constexpr const char* epicColor = "<color=#FF00FF>Epic</color>";
inline constexpr const char* legendColor = "<color=#FFD966>Legend</color>";
inline constexpr const char* left = "_left";
inline constexpr const char* right = "_right";
inline constexpr const char* fragmentID = "{0}{1}_{2}";
inline constexpr const char* vehicleKey = "MainVehicle";
}  // namespace StringKeys

/// Texts that are shown as they stand.
namespace LocalizeKeys {
inline constexpr const char* watchVideoToClaim = "Watch Video To Claim";
inline constexpr const char* watch1VideoToReloadAmmo = "Watch 1 video to reload ammo";
inline constexpr const char* watch1VideoToGetFullStamina = "Watch 1 video to get full stamina";
inline constexpr const char* loading_0 = "Loading";
inline constexpr const char* loading_1 = "Loading.";
inline constexpr const char* loading_2 = "Loading..";
inline constexpr const char* loading_3 = "Loading...";
inline constexpr const char* spin = "spin";
inline constexpr const char* iMissYou = "I Miss You!";
inline constexpr const char* watchVideoToUnlockItem = "Watch <color=yellow>{0}</color> ads to unlock item";
inline constexpr const char* taskName_Ammo = "补充全部弹药！";
inline constexpr const char* taskDes_Ammo = "Get Ammo Des";
inline constexpr const char* taskName_1 = "Task 1";
inline constexpr const char* taskDes_1 = "Task 1 Des";
inline constexpr const char* taskName_2 = "Task 2";
inline constexpr const char* taskDes_2 = "Task 2 Des";
inline constexpr const char* taskName_3 = "Task 3";
inline constexpr const char* taskDes_3 = "Task 3 Des";
inline constexpr const char* infinityAmmo = " / ";
inline constexpr const char* bonusAmmo_1 = "奖励 x{0} 弹药";
inline constexpr const char* bonusAmmo_2 = "奖励 x<color=#DEAE39>{0}</color> 弹药";
inline constexpr const char* max = "max";
inline constexpr const char* NotEnoughGold = "金币不足";
inline constexpr const char* NotEnoughGem = "钻石不足";
inline constexpr const char* youLackGold = "你缺少 {0} 金币";
inline constexpr const char* youLackGem = "你缺少 {0} 钻石";
inline constexpr const char* gold = "金币：<color=#EEB55E>+{0}</color>";
inline constexpr const char* gem = "钻石：<color=#EEB55E>+{0}</color>";
inline constexpr const char* dailyQuestDay = "Daily Quest Day {0}";
}  // namespace LocalizeKeys

namespace SelectiveStringTagsContainer {
inline constexpr std::array MarkType = {"None", "Pickup", "Kill", "Enter", "Exit", "Use"};
}

}  // namespace Veltrane
