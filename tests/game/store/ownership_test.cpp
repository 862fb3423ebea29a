/*
 * Checks which items the player owns, how that is kept on disk, and what may be bought at which
 * price. Ownership is held in two records, one for coins and one for gems, each stored as an array
 * of ids and a matching array of counts. The store answers from the records it holds, and a change
 * made to the stored arrays underneath is taken in only at a later load. Many tests therefore
 * write storage directly, make the store load it, and end the run to see what was really saved.
 */
#include <numeric>

#include "engine/storage/preferences.h"
#include "game/core/save/base_profile.h"
#include "game/store/property/time_manager.h"
#include "store_test.h"
#include "support/timing.h"

namespace Veltrane {
namespace {

using OwnershipTest = StoreTest;

TEST_F(OwnershipTest, TheFirstHolderOfAnIdWinsAndInactiveItemsAreLeftOut) {
    OpenStore([&] {
        Stock(1, {.price = 10});
        Stock(1, {.price = 20});
        Stock(2).Object().SetActive(false);
    });
    EXPECT_EQ(Item(1)->ShopVariables.price, 10);
    EXPECT_FALSE(store->BoughtAlredy(2));
    EXPECT_TRUE(Logged("Game Item is Null"));
}

TEST_F(OwnershipTest, EachCurrencyHasItsRecordAndBothSurviveARestart) {
    const auto stock = [&] {
        Stock(1, {.price = 5, .gemPrice = true});
        Stock(2, {.price = 40, .MaxAmount = 0, .PerStackAmount = 30});
    };
    OpenStore(stock);
    Values::SetGems(12);
    Values::SetMoney(80);
    // Item 1 costs 5 of the 12 gems once. Two of item 2 use up the 80 coins, the third cannot be
    // paid, and two stacks of 30 make the 60 read back below.
    for (const int id : {1, 1, 2, 2, 2}) store->Buy(Item(id));
    EXPECT_EQ(std::pair(Values::Gems(), Values::Money()), std::pair(7, 0))
        << "an owned single item is not charged again";
    EXPECT_EQ(Values::TotalSpentMoney(), -80);
    EXPECT_EQ(BaseProfile::ResolveArray<int>("GemsBoughtItemsKeys"), std::vector{1});

    RestartRun();
    OpenStore(stock);
    EXPECT_EQ(store->GetBIValue(2), 60);
    EXPECT_EQ(std::pair(store->GetBIValue(1, true), store->GetBIValue(1, false)), std::pair(1, 0));

    // Without its counts the coin record no longer gives item 2, while the gem record is still
    // stored and gives item 1.
    BaseProfile::ClearArray("BoughtItemsValues");
    GameStoreControl::ClearBI(true);
    OpenStore(stock);
    EXPECT_EQ(std::pair(store->BoughtAlredy(1), store->BoughtAlredy(2)), std::pair(true, false));
}

TEST_F(OwnershipTest, AHostileLengthIsReadOnceAndAgainOnlyAfterTheStoredRecordsChange) {
    // Only the length is stored, with no elements behind it. The ids that are not there all fold
    // into the single key 0.
    BaseProfile::StoreValue(100'000, "BoughtItemsKeysLength");
    const auto reads = [this] {
        return std::ranges::count_if(
            logLines, [](const std::string& line) { return Contains(line, "more of the array v1_3_BoughtItemsKeys"); });
    };
    EXPECT_EQ(GameStoreControl::BoughtItemsCoins().size(), 1u) << "every missing id reads as 0";
    EXPECT_EQ(reads(), 1);
    OpenStore([&] { Stock(1); });
    OpenStore([&] { Stock(1); });
    EXPECT_EQ(reads(), 1) << "the store keeps the records it holds when it starts";

    // What changes the stored records under those held is read at the next load, and not before.
    for (void (*change)() : {+[] { GameStoreControl::ClearBI(); }, +[] { BaseProfile::ClearProfile(); }}) {
        // Given in each round, since the one before ends with the item lost.
        store->Give(Item(1));
        change();
        EXPECT_TRUE(store->BoughtAlredy(1));
        GameStoreControl::LoadBI();
        EXPECT_FALSE(store->BoughtAlredy(1));
    }
}

TEST_F(OwnershipTest, ALongRecordLoadsInATimeThatGrowsAsItsLength) {
    // Each id was placed by a search of those before it, which made a damaged save's start minutes long.
    constexpr int kFew = 5'000, kMany = 50'000;
    const auto store = [](int count) {
        std::vector<int> ids(count);
        std::iota(ids.begin(), ids.end(), 1);
        BaseProfile::StoreArray(ids, "BoughtItemsKeys");
        BaseProfile::StoreArray(std::vector(count, 3), "BoughtItemsValues");
    };
    const auto load = [] {
        // Without this LoadBI would keep the records it already holds, and the timing would
        // measure no reading.
        GameStoreControl::StoredBIChanged();
        GameStoreControl::LoadBI();
        GameStoreControl::BoughtItemsCoins();
    };
    const double growth = GrowthByTurns(store, load, kFew, kMany, 5);
    // Ten times the ids should take about ten times as long; a search of all earlier ids for each
    // would take about a hundred, and the limit of 30 lies between.
    EXPECT_LT(growth, 3.0 * kMany / kFew) << "a record ten times as long took " << growth << " times as long";
    EXPECT_EQ(GameStoreControl::BoughtItemsCoins().size(), size_t{kMany});
    EXPECT_EQ(GameStoreControl::BoughtItemsCoins().at(kMany), 3);
}

TEST_F(OwnershipTest, AThingBoughtAndItsPriceAreKeptTogetherThroughACrash) {
    // A fall in a balance waits for the next full save; the item is written at once.
    const auto stock = [&] { Stock(1, {.price = 5, .gemPrice = true}); };
    OpenStore(stock);
    Values::SetGems(12);
    // Lets the 12 gems reach the save, since the first kill below must fall back on them.
    RunFrames();
    store->Buy(Item(1));
    RunFrames();
    KillRun();  // Before the save of that frame reached the disk: neither the item nor its price.
    OpenStore(stock);
    EXPECT_FALSE(store->BoughtAlredy(1));
    EXPECT_EQ(Values::Gems(), 12);

    store->Buy(Item(1));
    // The second frame lets the save reach the disk, so the item and the 12 - 5 = 7 gems survive
    // together.
    RunFrames(2);
    KillRun();
    OpenStore(stock);
    EXPECT_TRUE(store->BoughtAlredy(1));
    EXPECT_EQ(Values::Gems(), 7);
}

/// Stores a record of `ids` each held once, its elements' texts written out of their usual form (parsed alike), so
/// that `Restored` can tell how many a change has stored again.
void StoreMarkedRecord(const std::vector<int>& ids) {
    for (const char* array : {"BoughtItemsKeys", "BoughtItemsValues"}) BaseProfile::ClearArray(array);
    BaseProfile::StoreArray(ids, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector(ids.size(), 1), "BoughtItemsValues");
    for (const char* array : {"BoughtItemsKeys", "BoughtItemsValues"})
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string entry = BaseProfile::SerializationPrefix + std::string(array) + std::to_string(i);
            // Puts a space after the first character: the text still parses alike, and an ordinary
            // store of the element writes it without the space.
            Preferences::SetString(entry, "{ " + Preferences::GetString(entry).substr(1));
        }
    // The arrays were written past the store, which must drop what it holds and read them before
    // the next change.
    GameStoreControl::StoredBIChanged();
    GameStoreControl::LoadBI();
}

/// The elements of both arrays stored since `StoreMarkedRecord`.
int Restored() {
    // Counts from the last marking and not from the last change, so the figures in a test add up.
    // The entry for the length is left out.
    int restored = 0;
    for (const char* array : {"BoughtItemsKeys", "BoughtItemsValues"})
        Preferences::ForEachNumbered(
            BaseProfile::SerializationPrefix + std::string(array),
            [&](int, const Preferences::Stored& entry) { restored += !entry.Text().starts_with("{ "); });
    return restored;
}

TEST_F(OwnershipTest, AChangeToALongRecordStoresOnlyTheElementsItChanged) {
    // Each purchase stored the whole record again, element by element: 0.66 s on the game's thread for 100,000 ids.
    constexpr int kIds = 1000;
    const auto stock = [&] {
        Stock(1, {.price = 1, .MaxAmount = 0});
        Stock(2, {.price = 1, .gemPrice = true});
    };
    OpenStore(stock);
    std::vector<int> ids(kIds);
    std::iota(ids.begin(), ids.end(), 100);
    StoreMarkedRecord(ids);
    Values::SetMoney(10);
    Values::SetGems(10);

    // Ids 1 and 2 lie outside the record's 100 to 1099, so the first purchase adds an element to
    // each array.
    store->Buy(Item(1));
    EXPECT_EQ(Restored(), 2) << "a new id: its id and its count";
    store->Buy(Item(1));
    EXPECT_EQ(Restored(), 2) << "an id held already: its count, where it stood";
    store->SetBIValue(ids[500], 7);
    EXPECT_EQ(Restored(), 3);
    // Item 2 costs gems and goes to the gem arrays, which Restored does not look at.
    store->Buy(Item(2));
    EXPECT_EQ(Restored(), 3) << "the other record";

    const GameStoreControl::OwnershipRecord coins = GameStoreControl::BoughtItemsCoins(),
                                            gems = GameStoreControl::BoughtItemsGems();
    EXPECT_EQ(std::tuple(coins.size(), coins.at(1), coins.at(ids[500])), std::tuple(size_t{kIds + 1}, 2, 7));
    RestartRun();
    OpenStore(stock);
    EXPECT_EQ(GameStoreControl::BoughtItemsCoins(), coins);
    EXPECT_EQ(GameStoreControl::BoughtItemsGems(), gems);

    // A record that the arrays do not hold element for element (an id twice, here) is stored whole, once.
    ids[1] = ids[0];
    // With 100 held twice the record has 999 ids but the arrays 1000 elements. Item 1 brings it to
    // 1000, and both arrays are written whole: 2000.
    StoreMarkedRecord(ids);
    store->Buy(Item(1));
    EXPECT_EQ(Restored(), 2 * kIds) << "the ids less the twin, and the new one";
    store->DeleteFromBI(1, false);
    RestartRun();
    OpenStore(stock);
    EXPECT_EQ(GameStoreControl::BoughtItemsCoins().size(), size_t{kIds - 1});
    EXPECT_FALSE(store->BoughtAlredy(1));
    EXPECT_EQ(store->GetBIValue(ids.back()), 1);
}

// An element of the record that cannot be read is warned of at the start, and the next change stores the record whole
// over it, so that the next start finds nothing to warn of.
TEST_F(OwnershipTest, ARecordFoundDamagedIsStoredWholeAtItsNextChange) {
    const auto stock = [&] { Stock(1, {.price = 1, .MaxAmount = 0}); };
    OpenStore(stock);
    for (const auto& [entry, damage] :
         {std::pair{"v1_3_BoughtItemsKeys1", "abc"}, {"v1_3_BoughtItemsValues2", "[1]"}}) {
        SCOPED_TRACE(entry);
        StoreMarkedRecord({100, 101, 102});
        // Damaged after the load, so only the next run sees it; flushed first because KillRun
        // loses what is not on disk.
        Preferences::SetString(entry, damage);
        ASSERT_TRUE(Preferences::FlushAndWait());
        KillRun();
        logLines.clear();
        OpenStore(stock);
        EXPECT_TRUE(Logged("BaseProfile: Error loading value with key = " + std::string(entry)));
        Values::SetMoney(10);
        store->Buy(Item(1));
        EXPECT_NE(Preferences::GetString(entry), damage);
        EXPECT_EQ(Restored(), 8) << "both arrays of four, whole";

        RestartRun();
        logLines.clear();
        OpenStore(stock);
        EXPECT_FALSE(Logged("BaseProfile: Error loading value"));
        EXPECT_TRUE(store->BoughtAlredy(1));
        EXPECT_EQ(store->GetBIValue(100), 1);
    }
}

TEST_F(OwnershipTest, ARecordFindsEveryIdAfterOneIsTakenOut) {
    OwnershipRecord record = OwnershipRecord::OfUnique({{5, 1}, {6, 2}, {7, 3}});
    record[8] = 4;
    EXPECT_EQ(record.erase(6), 1u);
    EXPECT_EQ(record.erase(6), 0u);
    EXPECT_FALSE(record.contains(6));
    EXPECT_EQ(std::tuple(record.at(5), record.at(7), record.at(8)), std::tuple(1, 3, 4));
    // Taking out 6 shifts what follows down by one: 8 goes from position 3 to 2, and the lookup
    // must follow.
    EXPECT_EQ(record.PositionOf(8), 2u);
    record[6] += 9;
    EXPECT_EQ(record, OwnershipRecord::OfUnique({{5, 1}, {7, 3}, {8, 4}, {6, 9}}));
}

TEST_F(OwnershipTest, WhatMayBeBought) {
    OpenStore([&] {
        Stock(1, {.MaxAmount = 5});
        Stock(2, {.MaxAmount = 0, .playerLvl = 3, .VipLvl = 1});
        auto& money = Stock<HeroGameItemBonus>(3, {.InstantEquip = true, .MaxAmount = 0}, Kind::Money);
        money.BonusType = GameBonusTypesCore::Money;
        money.BonusValue = 500;
    });
    for (int count = 0; count <= 4; ++count) {
        // With MaxAmount 5, buying ends once four are held.
        EXPECT_EQ(store->ItemAvailableForBuy(Item(1)), count < 4);
        store->Give(Item(1));
    }
    Values::SetLevel(3);
    // Level 3 meets playerLvl, but VipLvl 1 is still unmet.
    EXPECT_FALSE(store->ItemAvailableForBuy(Item(2)));
    store->Give(Item(2));
    EXPECT_TRUE(store->ItemAvailableForBuy(Item(2))) << "once owned, the gates are open";

    // Standing 999 below the limit leaves room for 500; after that 499 are left, one too few for
    // another.
    Values::SetMoney(Values::MoneyMaxValue - 999);
    EXPECT_TRUE(store->ItemAvailableForBuy(Item(3)));
    store->Give(Item(3));
    EXPECT_FALSE(store->ItemAvailableForBuy(Item(3)));
}

TEST_F(OwnershipTest, ASalePriceIsChargedAsShown) {
    OpenStore([&] { Stock(1, {.price = 35}); });
    (*GameSalesControl::currentSales)[1] = 10;
    Values::SetMoney(40);
    // 10% off 35 is 31.5, and the fraction is dropped: 31 is shown, and 40 - 31 leaves 9.
    EXPECT_EQ(GameSalesControl::ShownPrice(*Item(1)), 31);
    store->Buy(Item(1));
    EXPECT_EQ(Values::Money(), 9);
}

TEST_F(OwnershipTest, AStoredSaleStaysWithinThePrice) {
    OrderedMap<int, int> stored;
    stored[1] = 150;
    stored[2] = -20;
    BaseProfile::StoreValue(stored, GameSalesControl::currentSalesKey);
    // Dated today, so that opening the store keeps these sales and draws no new ones.
    BaseProfile::StoreValue(TimeManager::ToFileTime(Calendar::Local().Midnight()),
                            GameSalesControl::lastSalesUpdateKey);
    OpenStore([&] {
        for (const int id : {1, 2}) Stock(id, {.price = 500});
    });
    EXPECT_EQ(std::pair(GameSalesControl::GetSale(1), GameSalesControl::GetSale(2)), std::pair(100.f, 0.f));
    EXPECT_EQ(std::pair(GameSalesControl::ShownPrice(*Item(1)), GameSalesControl::ChargedPrice(*Item(1))),
              std::pair(0, 0));
    Values::SetMoney(50);
    store->Buy(Item(1));
    store->Buy(Item(2));
    EXPECT_EQ(Values::Money(), 50) << "the first is free, and the second is too dear";
    EXPECT_TRUE(store->BoughtAlredy(1));
    EXPECT_FALSE(store->BoughtAlredy(2));
}

TEST_F(OwnershipTest, SalesHoldForTheDayAndEndEvenWhenTooFewItemsAreEligible) {
    const auto stock = [&] {
        for (const int id : {1, 2, 3}) Stock(id, {.price = 100});
        Stock(4, {.isDivision = true, .price = 100});
        Stock(5, {.HideInShop = true, .price = 100});
        Stock(6);
    };
    OpenStore(stock, 5);
    const auto today = *GameSalesControl::currentSales;
    // Items 4 to 6 are a division, hidden in the shop and stocked without a price, and none of
    // them is on sale.
    EXPECT_TRUE(today.size() == 2 && today.contains(2) && today.contains(3));
    store->Give(Item(2));
    // Empties the sales in memory, so the reopened store has to bring back the day's own; item 2
    // keeps its sale although it is now owned.
    GameSalesControl::currentSales->clear();
    OpenStore(stock, 5);
    EXPECT_EQ(*GameSalesControl::currentSales, today);

    Calendar::Advance(Duration::OfDays(1));
    OpenStore(stock, 5);
    // On the new day item 2 is owned and gets no sale, and yesterday's must not linger.
    EXPECT_EQ(GameSalesControl::GetSale(2), 0);
    EXPECT_TRUE(Has(std::array{10.f, 20.f, 30.f}, GameSalesControl::GetSale(3)));
}

}  // namespace
}  // namespace Veltrane
