#include <numeric>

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
    for (const int id : {1, 1, 2, 2, 2}) store->Buy(Item(id));
    EXPECT_EQ(std::pair(Values::Gems(), Values::Money()), std::pair(7, 0))
        << "an owned single item is not charged again";
    EXPECT_EQ(Values::TotalSpentMoney(), -80);
    EXPECT_EQ(BaseProfile::ResolveArray<int>("GemsBoughtItemsKeys"), std::vector{1});

    RestartRun();
    OpenStore(stock);
    EXPECT_EQ(store->GetBIValue(2), 60);
    EXPECT_EQ(std::pair(store->GetBIValue(1, true), store->GetBIValue(1, false)), std::pair(1, 0));

    BaseProfile::ClearArray("BoughtItemsValues");
    GameStoreControl::ClearBI(true);
    OpenStore(stock);
    EXPECT_EQ(std::pair(store->BoughtAlredy(1), store->BoughtAlredy(2)), std::pair(true, false));
}

TEST_F(OwnershipTest, AHostileLengthIsReadOnceAndAgainOnlyAfterTheStoredRecordsChange) {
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
        store->Give(Item(1));
        change();
        EXPECT_TRUE(store->BoughtAlredy(1));
        GameStoreControl::LoadBI();
        EXPECT_FALSE(store->BoughtAlredy(1));
    }
}

TEST_F(OwnershipTest, ALongRecordLoadsInAboutTheTimeItsArraysTakeToRead) {
    // Each id was placed by a search of those before it, which made a damaged save's start minutes long.
    constexpr int kIds = 50'000;
    std::vector<int> ids(kIds);
    std::iota(ids.begin(), ids.end(), 1);
    BaseProfile::StoreArray(ids, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector(kIds, 3), "BoughtItemsValues");
    const auto [read, load] = FastestByTurns(
        [] {
            for (const char* key : {"BoughtItemsKeys", "BoughtItemsValues"}) BaseProfile::ResolveArray<int>(key);
        },
        [] {
            GameStoreControl::StoredBIChanged();
            GameStoreControl::LoadBI();
            GameStoreControl::BoughtItemsCoins();
        });
    EXPECT_LT(load, 2 * read) << load.count() << " s against " << read.count() << " s";
    EXPECT_EQ(GameStoreControl::BoughtItemsCoins().size(), size_t{kIds});
    EXPECT_EQ(GameStoreControl::BoughtItemsCoins().at(kIds), 3);
}

TEST_F(OwnershipTest, AThingBoughtAndItsPriceAreKeptTogetherThroughACrash) {
    // A fall in a balance waits for the next full save; the item is written at once.
    const auto stock = [&] { Stock(1, {.price = 5, .gemPrice = true}); };
    OpenStore(stock);
    Values::SetGems(12);
    RunFrames();
    store->Buy(Item(1));
    RunFrames();
    KillRun();  // Before the save of that frame reached the disk: neither the item nor its price.
    OpenStore(stock);
    EXPECT_FALSE(store->BoughtAlredy(1));
    EXPECT_EQ(Values::Gems(), 12);

    store->Buy(Item(1));
    RunFrames(2);
    KillRun();
    OpenStore(stock);
    EXPECT_TRUE(store->BoughtAlredy(1));
    EXPECT_EQ(Values::Gems(), 7);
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
        EXPECT_EQ(store->ItemAvailableForBuy(Item(1)), count < 4);
        store->Give(Item(1));
    }
    Values::SetLevel(3);
    EXPECT_FALSE(store->ItemAvailableForBuy(Item(2)));
    store->Give(Item(2));
    EXPECT_TRUE(store->ItemAvailableForBuy(Item(2))) << "once owned, the gates are open";

    Values::SetMoney(Values::MoneyMaxValue - 999);
    EXPECT_TRUE(store->ItemAvailableForBuy(Item(3)));
    store->Give(Item(3));
    EXPECT_FALSE(store->ItemAvailableForBuy(Item(3)));
}

TEST_F(OwnershipTest, ASalePriceIsChargedAsShown) {
    OpenStore([&] { Stock(1, {.price = 35}); });
    (*GameSalesControl::currentSales)[1] = 10;
    Values::SetMoney(40);
    EXPECT_EQ(GameSalesControl::ShownPrice(*Item(1)), 31);
    store->Buy(Item(1));
    EXPECT_EQ(Values::Money(), 9);
}

TEST_F(OwnershipTest, AStoredSaleStaysWithinThePrice) {
    OrderedMap<int, int> stored;
    stored[1] = 150;
    stored[2] = -20;
    BaseProfile::StoreValue(stored, GameSalesControl::currentSalesKey);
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
    EXPECT_TRUE(today.size() == 2 && today.contains(2) && today.contains(3));
    store->Give(Item(2));
    GameSalesControl::currentSales->clear();
    OpenStore(stock, 5);
    EXPECT_EQ(*GameSalesControl::currentSales, today);

    Calendar::Advance(Duration::OfDays(1));
    OpenStore(stock, 5);
    EXPECT_EQ(GameSalesControl::GetSale(2), 0);
    EXPECT_TRUE(Has(std::array{10.f, 20.f, 30.f}, GameSalesControl::GetSale(3)));
}

}  // namespace
}  // namespace Veltrane
