#pragma once

#include "engine/storage/archive.h"
#include "game/combat/fwd.h"
#include "game/quests/fwd.h"
#include "game/store/fwd.h"

namespace Veltrane {

struct GameFactionRelationRewardCore {
    GameHeroFaction Faction{};
    float ChangeRelationValue = 0;

    void Fields(Archive& field);
};

/// What a quest or an achievement pays. Amounts of 0 or less, and an id that names no item, are nothing.
struct GameHeroUniversalReward {
    int ExperienceReward = 0;
    int MoneyReward = 0;
    bool RewardInGems = false;  ///< `MoneyReward` is paid in gems.
    int ItemRewardID = 0;
    std::vector<GameFactionRelationRewardCore> RelationRewards;

    bool IsHaveReward() const;
    /// Pays, and says so in the feed. A weapon that is owned already is paid as ammunition.
    void GiveReward() const;

    void Fields(Archive& field);
};

/// The offer that ends a buy quest: the weapon or the car that the scene's spontaneous start has chosen.
class GameBuyItemRewardCore {
public:
    bool isBuyRewardActive = false;
    bool rewardIsACarNotAWeapon = false;
    int price = 0;  ///< In money; worked out each time the offer is shown.

    /// Empty when everything of its kind has been bought.
    Ref<HeroGameItemCore> OfferedItem() const;
    int takeRewardId() const;
    bool IsHaveBuyReward() const;
    /// Does nothing when the player cannot pay.
    void BuyItem() const;

    void Fields(Archive& field);

private:
    [[maybe_unused]] int rewardItemID = 0;  ///< Never stored; `takeRewardId` asks the offered item.
};

/// Adds gems, or money with the VIP bonus, and says so in the feed.
void PayQuestMoney(int amount, bool inGems);

}  // namespace Veltrane
