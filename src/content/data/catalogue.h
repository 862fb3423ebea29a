#pragma once

#include "game/store/fwd.h"

namespace Content {

/// The ids of the items that quests, offers and rewards name. Saved games hold ids: never change one.
namespace ItemId {
constexpr int kKnife = 7014824, kMachete = 7015880, kBat = 7001003, kKatana = 7021432;
constexpr int kPistol = 7001008, kHeavyPistol = 7018328, kRevolver = 7013554;
constexpr int kCarbine = 7032086, kAssaultRifle = 7030118, kShotgun = 7013858, kRocketLauncher = 7016080;
constexpr int kHatchback = 7003001, kMuscleCar = 7003003, kRacer = 7003005, kSuperbike = 7003009;
constexpr int kMidnightSuit = 7004001, kEmberSuit = 7004002, kViperJacket = 7004004, kTopHat = 7005001;
constexpr int kRope = 7006001, kKick = 7006002, kFlight = 7006003, kLanding = 7006004, kWallClimb = 7006005;
constexpr int kSpareHolster = 7007001;  ///< Unlocks the extra weapon slot.
constexpr int kFirstVipRank = 7008000;  ///< Rank n is this plus n.
constexpr int kFirstProperty = 7009001;
}  // namespace ItemId

/// Makes the root "Items": the registry with every item below it, and the lists of the HUD's shop.
Veltrane::HeroItemsControl& AddCatalogue();
/// The same with only the clothes, for the menu.
Veltrane::HeroItemsControl& AddClothesCatalogue();
/// An item of the scene being built, whose registry is not assembled yet. An unknown id fails.
Engine::Ref<Veltrane::HeroGameItemCore> CatalogueItem(int id);

}  // namespace Content
