// Ownership and buying.

#include "game/store/shop/store_control.h"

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

/// A record, and whether the stored arrays hold it element for element, so that a change to it may store only the
/// elements it changed.
struct HeldRecord {
    OwnershipRecord record;
    bool asStored = false;
};

/// An id whose count is lost stays owned. A record with an element that could not be read is stored whole at its next
/// change, so that the damage is warned of once and then written over.
HeldRecord LoadRecord(bool inGems) {
    bool idsRead = false, countsRead = false;
    const auto ids =
        BaseProfile::ResolveArray<int>(ArrayKey(inGems, GameStoreControl::BIKeysArrayName), std::nullopt, &idsRead);
    const auto counts = BaseProfile::ResolveArray<int>(ArrayKey(inGems, GameStoreControl::BIValuesArrayName),
                                                       std::nullopt, &countsRead);
    // Through the record's own index, built once: a damaged save may hold a great many ids. An id stored twice keeps
    // its first place and takes its last count.
    OwnershipRecord record;
    record.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) record[ids[i]] = i < counts.size() ? counts[i] : 1;
    const bool asStored = idsRead && countsRead && record.size() == ids.size() && counts.size() == ids.size();
    return {std::move(record), asStored};
}

void SaveRecord(HeldRecord& held, bool inGems) {
    std::vector<int> ids, counts;
    ids.reserve(held.record.size());
    counts.reserve(held.record.size());
    for (const auto& [id, count] : held.record) {
        ids.push_back(id);
        counts.push_back(count);
    }
    BaseProfile::ReplaceArray(ids, ArrayKey(inGems, GameStoreControl::BIKeysArrayName));
    BaseProfile::ReplaceArray(counts, ArrayKey(inGems, GameStoreControl::BIValuesArrayName));
    held.asStored = true;
}

/// Stores the change to one id's count: its count alone, or, for an id new to the record and so last in it, its id and
/// both lengths too. A record that the stored arrays do not hold element for element is stored whole.
void SaveEntry(HeldRecord& held, bool inGems, int id, bool added) {
    if (!held.asStored) return SaveRecord(held, inGems);
    const size_t position = *held.record.PositionOf(id);
    const std::string ids = ArrayKey(inGems, GameStoreControl::BIKeysArrayName),
                      counts = ArrayKey(inGems, GameStoreControl::BIValuesArrayName);
    BaseProfile::StoreValue(held.record.at(id), counts + std::to_string(position));
    if (!added) return;
    const int length = Count(held.record);
    BaseProfile::StoreValue(id, ids + std::to_string(position));
    BaseProfile::StoreValue(length, ids + BaseProfile::ArrayLengthInteline);
    BaseProfile::StoreValue(length, counts + BaseProfile::ArrayLengthInteline);
}

/// Every change to the records is saved at once, so they hold what the profile holds until something changes the stored
/// ones under them.
struct Ownership {
    HeldRecord coins = LoadRecord(false), gems = LoadRecord(true);
    bool readAgain = false;  ///< The stored records changed under these: the next load reads them.

    HeldRecord& Of(bool inGems) { return inGems ? gems : coins; }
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

OwnershipRecord& GameStoreControl::BoughtItemsCoins() { return ownership->coins.record; }

OwnershipRecord& GameStoreControl::BoughtItemsGems() { return ownership->gems.record; }

void GameStoreControl::LoadBI() {
    // The profile is read only when it may differ from the records: a hostile save's arrays are long.
    if (Ownership& held = *ownership; held.readAgain) held = {};
}

void GameStoreControl::StoredBIChanged() {
    if (Ownership* held = ownership.Peek()) {
        held->readAgain = true;
        held->coins.asStored = held->gems.asStored = false;
    }
}

void GameStoreControl::SaveBI() {
    SaveRecord(ownership->coins, false);
    SaveRecord(ownership->gems, true);
}

void GameStoreControl::AddToBI(int ID, bool inGems, int units) {
    HeldRecord& held = ownership->Of(inGems);
    const bool added = !held.record.contains(ID);
    held.record[ID] += units;
    SaveEntry(held, inGems, ID, added);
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

void GameStoreControl::SetBIValue(int ID, int value) { AddToBI(ID, false, value - GetBIValue(ID)); }

void GameStoreControl::DeleteFromBI(int ID, bool fromGems) {
    RecordOf(fromGems).erase(ID);
    SaveBI();
}

void GameStoreControl::Give(const ItemRef& item, bool onBuy) {
    if (!item) return Log::Error("Game Item is Null 2");
    const GameStoreVariables& shop = item->ShopVariables;
    if (shop.MaxAmount == 1 && BoughtAlredy(item)) return;
    AddToBI(item->ID, shop.gemPrice, shop.PerStackAmount);
    if (shop.InstantEquip || GameStuffControl::Instance()->CanEquipInstantly(item, onBuy)) Equip(item, true);
    item->OnBuy();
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
