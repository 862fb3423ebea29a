#pragma once

#include "game/game.h"

namespace Veltrane {

enum class GameBonusTypesCore : int;
enum class GameCharInfoType : int;
enum class GameSkinSlotCore : int;
enum class GameStatsListCore : int;
enum class HeroItemsTypesCore : int;
enum class ShopCoinType : int;

inline namespace Hero {
class CharacterInfoControl;
}
class GameLvControl;
class GameStatsControl;
class GameUpgradeListCore;
class GameStatIconListCore;
class StatView;

class HeroGameItemCore;
class HeroGameItemHeroWeapon;
class HeroGameItemAmmo;
class GameItemSkin;
class GameItemClothes;
class GameItemSkinConfig;
class HeroGameItemAccessoryCore;
class HeroGameItemAbility;
class GameItemPack;
class HeroGameItemBonus;
class HeroGameItemPowerUpOk;
class HeroGameItemCharrChanger;
class HeroGameItemVehicleCore;
class GameItemProperty;
class HeroItemsControl;
class GameItemManager;

inline namespace GameStore {
struct GameLoadout;
}
class GameCharrStoreProfile;
class GameStuffControl;
class StuffHelper;
class GarageManager;

class GameStoreControl;
class GameStoreCategory;
class GameStoreItem;
class GameBuyButtonShow;
class GameStoreInfoPopupManager;
class GameInfoRequirementPanel;
class ShopDialogPanel;
class GameDialogSlotHelper;
inline namespace GameConvert {
class GameExtendedConvertManager;
}

class PopupShop;
class WeaponShop;
class VehicleShop;
class ItemStats;
class GameMarkProperty;
class InteractivePanelContainer;

/// Where the store's components wake among the rest of a scene.
namespace StoreOrder {
constexpr int kLevels = -1400;  ///< After the player's values, before any display.
constexpr int kStore = 10;      ///< After the hero, the ammunition stocks and the garage, which it equips.
constexpr int kAfterStore = 11;
}  // namespace StoreOrder

}  // namespace Veltrane
