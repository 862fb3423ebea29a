// Ownership and buying.

#include "game/store/shop/store_control.h"

#include <unordered_map>

#include "game/core/app/manager.h"
#include "game/core/reward_info.h"
#include "game/core/save/base_profile.h"
#include "game/core/save/data_manager.h"
#include "game/live/ads/ad_unit_keys.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/rewards/reward_popup.h"
#include "game/live/telemetry/telemetry.h"
#include "game/quests/event_control.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/abilities.h"
#include "game/store/items/registry.h"
#include "game/store/shop/info_panels.h"
#include "game/store/shop/sales.h"
#include "game/store/values/exchange.h"
#include "game/store/values/player_values.h"

namespace Veltrane {
namespace {

using Values = CharacterInfoControl;
using OwnershipRecord = GameStoreControl::OwnershipRecord;

constexpr int kMoneyPerGem = 80;

std::string ArrayKey(bool inGems, const char* name) {
    return std::string(inGems ? GameStoreControl::GemsPrefix : "") + name;
}

/// An id whose count is lost stays owned.
OwnershipRecord LoadRecord(bool inGems) {
    const auto ids = BaseProfile::ResolveArray<int>(ArrayKey(inGems, GameStoreControl::BIKeysArrayName));
    const auto counts = BaseProfile::ResolveArray<int>(ArrayKey(inGems, GameStoreControl::BIValuesArrayName));
    // As the record's own look-ups would place them, through an index: a damaged save may hold a great many ids.
    std::vector<OwnershipRecord::value_type> entries;
    std::unordered_map<int, size_t> entryOf;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto [entry, added] = entryOf.try_emplace(ids[i], entries.size());
        if (added) entries.emplace_back(ids[i], 0);
        entries[entry->second].second = i < counts.size() ? counts[i] : 1;
    }
    return OwnershipRecord::OfUnique(std::move(entries));
}

void SaveRecord(const OwnershipRecord& record, bool inGems) {
    std::vector<int> ids, counts;
    for (const auto& [id, count] : record) {
        ids.push_back(id);
        counts.push_back(count);
    }
    BaseProfile::ReplaceArray(ids, ArrayKey(inGems, GameStoreControl::BIKeysArrayName));
    BaseProfile::ReplaceArray(counts, ArrayKey(inGems, GameStoreControl::BIValuesArrayName));
}

/// Every change to the records is saved at once, so they hold what the profile holds until something changes the stored
/// ones under them.
struct Ownership {
    OwnershipRecord coins = LoadRecord(false), gems = LoadRecord(true);
    bool readAgain = false;  ///< The stored records changed under these: the next load reads them.
};
RunStatic<Ownership> ownership;

}  // namespace

void GameStoreControl::OnCreate() {
    if (Register()) Init();
}

void GameStoreControl::Init() {
    if (inited) return;
    *instance = this;
    HeroItemsControl::Instance()->Init();
    GameStuffControl::Instance()->Init();
    CharAbilityControl::LoadAbilities();
    CharAbilityControl::EnableEbilities();
    if (Links.InfoPanelManager) Links.InfoPanelManager->Init();
    LoadBI();
    GameSalesControl::Instance()->Init();
    inited = true;
    FillShopStuffDictionary();
}

OwnershipRecord& GameStoreControl::BoughtItemsCoins() { return ownership->coins; }

OwnershipRecord& GameStoreControl::BoughtItemsGems() { return ownership->gems; }

void GameStoreControl::LoadBI() {
    // The profile is read only when it may differ from the records: a hostile save's arrays are long.
    if (Ownership& held = *ownership; held.readAgain) held = {};
}

void GameStoreControl::StoredBIChanged() {
    if (Ownership* held = ownership.Peek()) held->readAgain = true;
}

void GameStoreControl::SaveBI() {
    SaveRecord(ownership->coins, false);
    SaveRecord(ownership->gems, true);
}

void GameStoreControl::SavePlayerInfo() const {
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

void GameStoreControl::ClearBI(bool coinsOnly) {
    BaseProfile::ClearArray(ArrayKey(false, BIKeysArrayName));
    if (!coinsOnly) BaseProfile::ClearArray(ArrayKey(true, BIKeysArrayName));
    StoredBIChanged();
}

bool GameStoreControl::BoughtAlredy(const ItemRef& item) const {
    if (!item) Log::Error("Game Item is Null");
    return item && RecordOf(item->ShopVariables.gemPrice).contains(item->ID);
}

bool GameStoreControl::BoughtAlredy(int gameItemID) const { return BoughtAlredy(HeroItemsControl::Find(gameItemID)); }

int GameStoreControl::GetBIValue(int ID, bool inGems) const {
    const OwnershipRecord& record = RecordOf(inGems);
    return record.contains(ID) ? record.at(ID) : 0;
}

void GameStoreControl::SetBIValue(int ID, int value) {
    BoughtItemsCoins()[ID] = value;
    SaveBI();
}

void GameStoreControl::DeleteFromBI(int ID, bool fromGems) {
    RecordOf(fromGems).erase(ID);
    SaveBI();
}

void GameStoreControl::Give(const ItemRef& item, bool onBuy) {
    if (!item) return Log::Error("Game Item is Null 2");
    const GameStoreVariables& shop = item->ShopVariables;
    if (shop.MaxAmount == 1 && BoughtAlredy(item)) return;
    RecordOf(shop.gemPrice)[item->ID] += shop.PerStackAmount;
    if (shop.InstantEquip || GameStuffControl::Instance()->CanEquipInstantly(item, onBuy)) Equip(item, true);
    item->OnBuy();
    SavePlayerInfo();
    DataManager::SavePaidState();
    UpdateInfo();
}

void GameStoreControl::Equip(ItemRef item, bool equipOnly) {
    if (!item && CurrentSelectedItem) item = CurrentSelectedItem->GameItem;
    GameStuffControl::Instance()->EquipItem(item, equipOnly);
    UpdateInfo();
}

bool GameStoreControl::ItemAvailableForBuy(const ItemRef& item) const {
    const GameStoreVariables& shop = item->ShopVariables;
    if (!BoughtAlredy(item)) {
        if (Values::Level() < shop.playerLvl || Values::VipLevel() < shop.VipLvl) return false;
    } else if (shop.MaxAmount != 0) {
        if (shop.MaxAmount == 1 || CountOf(*item) + shop.PerStackAmount >= shop.MaxAmount) return false;
    }
    return item->CanBeBought();
}

bool GameStoreControl::EnoughMoneyToBuyItem(const ItemRef& item) const {
    return Values::Balance(item->ShopVariables.gemPrice) >= GameSalesControl::ChargedPrice(*item);
}

bool GameStoreControl::ItemAvailableForEquip(const ItemRef& item) const {
    return BoughtAlredy(item) && !item->ShopVariables.InstantEquip && item->CanBeEquiped();
}

void GameStoreControl::Buy(const ItemRef& item) {
    if (!item) return Log::Error("ShopManager: Buy fail!");
    if (ShowDebug) Log::Info("try buy item {0}", item->Object().Name());
    if (item->ShopVariables.MaxAmount == 1 && BoughtAlredy(item)) return;
    const bool inGems = item->ShopVariables.gemPrice;
    if (!EnoughMoneyToBuyItem(item)) return inGems ? ActivateGemsPanel(true) : ActivateMoneyPanel(true, item);

    const int price = GameSalesControl::ChargedPrice(*item);
    Values::AddToBalance(inGems, -price);
    if (!inGems) Values::Instance()->AddSpendMoney(-price);
    GiveAsPurchase(item);
}

void GameStoreControl::GiveAsPurchase(const ItemRef& item) {
    // The item is paid for: a quest that fails on hearing of it must not keep it from the player.
    Guarded(this, [&] {
        const Ref<GameEventControl> quests = GameEventControl::Existing();
        if (!quests) return;
        quests->Event.GetShopEvent();
        quests->Event.BuyItemEvent(item);
    });
    Give(item, true);
}

void GameStoreControl::BuySelectedItem() {
    const ItemRef item = CurrentSelectedItem->GameItem;
    const GameStoreVariables& shop = item->ShopVariables;
    TelemetryManager::Instance()->LogEvent_Buy_Weapon(shop.Name);
    const bool gemsCoverIt = !shop.gemPrice && Values::Gems() * kMoneyPerGem >= GameSalesControl::ChargedPrice(*item);
    if (EnoughMoneyToBuyItem(item) || gemsCoverIt)
        Buy(item);
    else
        PopupFreeGem::Show({this, &GameStoreControl::OnFreeGemAnswer});
}

void GameStoreControl::OnFreeGemAnswer(bool watched) {
    if (watched)
        PopupReward::Show({{CurrencyType::gem, PopupFreeGem::kGems}}, {this, &GameStoreControl::OnFreeGemsClaimed}, {},
                          false);
}

void GameStoreControl::OnFreeGemsClaimed() {
    Manager::Instance()->ChangeTimeScale(false);
    Values::AddToBalance(true, PopupFreeGem::kGems);
    PopupFreeGem::Dismiss();
    Buy(CurrentSelectedItem->GameItem);
}

void GameStoreControl::BuySelectedItemByVideo() {
    if (CurrentSelectedItem && CurrentSelectedItem->GameItem) {
        Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), {this, &GameStoreControl::OnItemVideoWatched});
    }
    TelemetryManager::Instance()->LogEvent_ClickButton("video_weapon_shop");
}

void GameStoreControl::OnItemVideoWatched() {
    const ItemRef item = CurrentSelectedItem->GameItem;
    if (DataManager::Instance()->GameInfoPrefs().SeNumberItemVideoWatched(item->ID) < item->ShopVariables.videoNumber)
        UpdateInfo();
    else
        GiveAsPurchase(item);
    TelemetryManager::Instance()->LogEventRewarded("buy_item_shop");
}

void GameStoreControl::ActivateMoneyPanel(bool value, const ItemRef& itemToBuy) {
    if (!BuyMoneyPanel) return;
    if (itemToBuy) {
        BuyMoneyPanel->SetTargetCost(GameSalesControl::ChargedPrice(*itemToBuy) - Values::Money());
        BuyMoneyPanel->SetOnExchangeEvent({this, [self = Self(this), itemToBuy] { self->Buy(itemToBuy); }});
    }
    ActivatePanel(BuyMoneyPanel->Object(), value);
}

void GameStoreControl::ActivatePanel(const Ref<SceneObject>& panel, bool value) {
    if (panel) panel->SetActive(value);
    UpdateInfo();
}

}  // namespace Veltrane
