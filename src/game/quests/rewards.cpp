/*
 * Pays out rewards and sells the item of a buy offer. `GiveReward` handles money, experience, the
 * item and faction relations in turn, posts the first three to the feed, and saves at the end. A
 * buy offer keeps no item of its own: it asks `GameStartousQuest` each time, so a new draw there
 * changes what is on sale. Its price has to be worked out before `BuyItem` is called.
 */
#include "game/quests/rewards.h"

#include "game/combat/factions/factions_control.h"
#include "game/combat/weapons/ammo.h"
#include "game/combat/weapons/weapon.h"
#include "game/core/save/data_manager.h"
#include "game/quests/event_control.h"
#include "game/quests/quest_timers.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/level_control.h"
#include "game/store/values/player_values.h"
#include "game/ui/hud/message_feed.h"

namespace Veltrane {
namespace {

void Post(GameMessageType type, std::string_view text) {
    GameInGameLogControl::Instance()->RegisterNewMessage(type, text);
}

/// "500", or "500 + 50" for a VIP.
std::string WithVipBonus(GameCharInfoType kind, int amount) {
    // Builds only the text; the bonus itself is added elsewhere. The multiplier is a percentage:
    // 10 * 500 / 100 gives the 50.
    if (CharacterInfoControl::VipLevel() <= 0) return std::to_string(amount);
    return Format("{} + {}", amount,
                  CharacterInfoControl::Instance()->GetVipMult(kind) * static_cast<float>(amount) / 100);
}

void GiveItem(const Ref<HeroGameItemCore>& item) {
    Post(GameMessageType::Item, item->ShopVariables.Name);
    const Ref<GameStoreControl> store = GameStoreControl::Instance();
    const Ref<HeroGameItemHeroWeapon> weapon = item.As<HeroGameItemHeroWeapon>();
    // Only an owned weapon turns into ammunition. Any other item goes to `Give`, even if it is
    // owned.
    if (weapon && store->BoughtAlredy(item))
        GameAmmoController::Instance()->AddAmmo(weapon->Weapon->AmmoType);
    else
        store->Give(item, false);
}

}  // namespace

void PayQuestMoney(int amount, bool inGems) {
    if (inGems)
        Post(GameMessageType::Gems, std::to_string(amount));
    else
        Post(GameMessageType::Money, WithVipBonus(GameCharInfoType::Money, amount));
    // The last argument asks for the VIP bonus. Gems are paid without it, which is why their feed
    // line is a plain number.
    CharacterInfoControl::Instance()->ChangeInfoValue(inGems ? GameCharInfoType::Gems : GameCharInfoType::Money, amount,
                                                      !inGems);
    DataManager::SavePaidState();  // With whatever the quest stores of what it paid for.
}

void GameFactionRelationRewardCore::Fields(Archive& field) {
    field("Faction", Faction);
    field("ChangeRelationValue", ChangeRelationValue);
}

// Relation changes count by their presence, even if each one is by 0. The completion panels use
// this test to decide whether to open.
bool GameHeroUniversalReward::IsHaveReward() const {
    return MoneyReward > 0 || ExperienceReward > 0 || HeroItemsControl::Find(ItemRewardID) || !RelationRewards.empty();
}

void GameHeroUniversalReward::GiveReward() const {
    if (MoneyReward > 0) PayQuestMoney(MoneyReward, RewardInGems);
    if (ExperienceReward > 0) {
        // The text is worked out from the state before the experience is added, and posted
        // afterwards.
        const std::string line = WithVipBonus(GameCharInfoType::Experience, ExperienceReward);
        GameLvControl::Instance()->AddExperience(ExperienceReward, true);
        Post(GameMessageType::Experience, line);
    }
    if (const Ref<HeroGameItemCore> item = HeroItemsControl::Find(ItemRewardID)) GiveItem(item);
    for (const GameFactionRelationRewardCore& change : RelationRewards) {
        const Ref<GameHeroFactionsControl> factions = GameHeroFactionsControl::Instance();
        factions->ChangePlayerRelations(change.Faction, change.ChangeRelationValue);
        factions->SavePlayerRelations();
    }
    // The save inside `PayQuestMoney` came before the experience, the item and the relations, so
    // another is needed to cover them.
    DataManager::SavePaidState();
}

void GameHeroUniversalReward::Fields(Archive& field) {
    field("ExperienceReward", ExperienceReward);
    field("MoneyReward", MoneyReward);
    field("RewardInGems", RewardInGems);
    field("ItemRewardID", ItemRewardID);
    field("RelationRewards", RelationRewards);
}

Ref<HeroGameItemCore> GameBuyItemRewardCore::OfferedItem() const {
    const Ref<GameStartousQuest> setup = GameStartousQuest::Instance();
    return rewardIsACarNotAWeapon ? setup->rewardItemCar : setup->rewardItemWeapon;
}

// Needs an offered item, as it reads the id straight from it. `IsHaveBuyReward` therefore tests
// `OfferedItem` first and asks for the id only when there is one.
int GameBuyItemRewardCore::takeRewardId() const { return OfferedItem()->ID; }

bool GameBuyItemRewardCore::IsHaveBuyReward() const { return OfferedItem() && HeroItemsControl::Find(takeRewardId()); }

// Call it only after `IsHaveBuyReward` has been true and `ChangeBuyItemRewardPrice` has set the
// price. Having exactly the price is enough.
void GameBuyItemRewardCore::BuyItem() const {
    if (CharacterInfoControl::Money() < price) return;
    CharacterInfoControl::SetMoney(CharacterInfoControl::Money() - price);
    const Ref<HeroGameItemCore> item = HeroItemsControl::Find(takeRewardId());
    // Both events are raised after the money has been taken and before the item is given.
    GameEventControl::Instance()->Event.GetShopEvent();
    GameEventControl::Instance()->Event.BuyItemEvent(item);
    GameStoreControl::Instance()->Give(item, true);
}

void GameBuyItemRewardCore::Fields(Archive& field) {
    field("isBuyRewardActive", isBuyRewardActive);
    field("rewardIsACarNotAWeapon", rewardIsACarNotAWeapon);
    field("price", price);
}

}  // namespace Veltrane
