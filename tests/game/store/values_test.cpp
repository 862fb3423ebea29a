/*
 * Pins how the player's totals change, are announced and are saved, and how levels, stats and the
 * currency exchange build on them. Changes go through static setters or the living instance, which
 * clamp the value and tell the listeners, while the saved profile may lag behind until a step, an
 * unload or a restart writes it. The tests therefore compare the live value with the stored one.
 * The exchange tests start from a purchase that the player can't afford and follow it through the
 * panel to the finished sale.
 */
#include "engine/ui/ui.h"
#include "game/core/core.h"
#include "game/core/save/base_profile.h"
#include "game/store/stats/stats_control.h"
#include "game/store/values/exchange.h"
#include "game/store/values/value_displays.h"
#include "store_test.h"

namespace Veltrane {
namespace {

using Info = GameCharInfoType;
using ValuesTest = StoreTest;

// Reads the saved profile and not the live total; the two may differ between saves.
int Stored(const std::string& key) { return BaseProfile::GetValue<int>(key); }

// At VIP level 9 money changes grow by half and experience doubles. The fee grows too: -101
// becomes -151.5 and is cut to -151, which leaves 1500 - 151 = 1349. Adding the largest int must
// stop at the cap, though the bonus alone would overflow an int.
TEST_F(ValuesTest, ChangesTakeTheVipBonusAndClampWithoutOverflow) {
    Values& values = *Values::Instance();
    Values::SetVipLevel(9);
    values.ChangeInfoValue(Info::Money, 1000, true);
    values.ChangeInfoValue(Info::Experience, 1000, true);
    values.ChangeInfoValue(Info::Money, -101, true);
    EXPECT_EQ(Values::Money(), 1500 - 151);
    EXPECT_EQ(Values::Experience(), 2000);

    values.ChangeInfoValue(Info::Money, std::numeric_limits<int>::max(), true);
    EXPECT_EQ(Values::Money(), Values::MoneyMaxValue);
}

TEST_F(ValuesTest, ABalanceIsHeardAsStoredAndAGainOrFeeReportsHowFarItMoved) {
    // Starting at -1 proves that the listeners were called, since the first expected balance is 0.
    int money = -1, gems = -1;
    Server::Get<OnGoldChanged>().AddListener([&](int value) { money = value; });
    Server::Get<OnGemChanged>().AddListener([&](int value) { gems = value; });
    Values::SetMoney(-5);
    Values::SetGems(-50);
    EXPECT_EQ(std::pair(money, gems), std::pair(0, 0));
    Values::SetMoney(std::numeric_limits<int>::max());
    Values::SetGems(Values::UniversalMaxValue + 7);
    EXPECT_EQ(std::pair(money, gems), std::pair(Values::MoneyMaxValue, Values::UniversalMaxValue));

    Values::SetMoney(200);
    // The flag picks the purse, false for money and true for gems. The result is the change made
    // and not the one asked for: a fee of 500 from 200 moves -200, and a gain at the cap moves 0.
    EXPECT_EQ(Values::AddToBalance(false, -500), -200);
    EXPECT_EQ(money, 0);
    Values::SetGems(Values::UniversalMaxValue - 30);
    EXPECT_EQ(Values::AddToBalance(true, 30), 30);
    EXPECT_EQ(Values::AddToBalance(true, 5), 0);
    Values::SetVipLevel(5);
    EXPECT_EQ(Values::Instance()->ChangeInfoValue(Info::Money, 200, true), 300);
    Values::SetMoney(Values::MoneyMaxValue - 10);
    // The bonus would make 300 of the 200, but there is room for 10, so 10 is reported.
    EXPECT_EQ(Values::Instance()->ChangeInfoValue(Info::Money, 200, true), 10);
}

TEST_F(ValuesTest, GainsAreWrittenByStepsAndFallsAtTheNextFullSave) {
    Values::SetMoney(999);
    // 999 stays unsaved while 1000 is written at once. The fall to 10 leaves the old 1000 in the
    // profile until the restart saves everything.
    EXPECT_EQ(Stored("MoneyPlayerInfo"), 0);
    Values::SetMoney(1000);
    Values::SetMoney(10);
    EXPECT_EQ(Stored("MoneyPlayerInfo"), 1000);
    RestartRun();
    EXPECT_EQ(Values::Money(), 10);
}

TEST_F(ValuesTest, TheGameSceneKeepsTotalsAndItsUnloadSavesAndDropsListeners) {
    Scenes::Define("GameMode", [] { SceneObject::Create("Values").Add<Values>(); });
    Scenes::Define("Menu", [] {});
    int heard = 0;
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Load("GameMode");
        RunFrames();
        Values::Instance()->AddOnValueChangedEvent(Info::Gems, [&](int) { ++heard; });
        Values::AddToBalance(true, 30);
        Values::AddToBalance(true, -20);
        Scenes::Load("Menu");
        RunFrames();
    }
    // Two changes on each of two visits make 4. A listener that outlived its scene would hear the
    // second visit as well and make 6.
    EXPECT_EQ(heard, 4);
    // Each visit adds 30 - 20 = 10, so the second one continued from the first one's total.
    EXPECT_EQ(Stored("GemsPlayerInfo"), 20);

    Values::SetLevel(7);
    Values::ClearPlayerInfo();
    // Clearing returns to the starting values, 60 gems and level 1, and not to zero.
    EXPECT_EQ(std::pair(Values::Gems(), Values::Level()), std::pair(60, 1));
}

TEST_F(ValuesTest, ExperienceCarriesOverLevelsAndTheTopLevelStillGivesPoints) {
    OpenStore();
    GameCharrExperienceShow& bar =
        Spawn<GameCharrExperienceShow>([](auto& it) { it.TextLink = it.Object().template Add<UiText>(); });
    const GameLvUpedBtn& badge = Spawn<GameLvUpedBtn>();
    EXPECT_FALSE(badge.Object().Active());
    Values::SetVipLevel(5);
    // VIP level 5 doubles the 1160 to 2320. Levels 1 and 2 cost 1100 and 1210, so 10 are left
    // towards the 1331 of level 3, with one point for each level passed.
    GameLvControl::Instance()->AddExperience(1160, true);
    EXPECT_EQ(std::pair(Values::Level(), Values::UpgradePoints()), std::pair(3, 2));
    EXPECT_EQ(bar.TextLink->text, "10/1331");
    EXPECT_TRUE(badge.Object().Active());

    Values::SetLevel(50);
    // The store is rebuilt so that the level control starts from level 50 and knows its cost.
    // Filling that level gives a third point but no level 51.
    OpenStore();
    GameLvControl::Instance()->AddExperience(GameLvControl::Instance()->ExpForNextLevel);
    EXPECT_EQ(std::pair(Values::Level(), Values::UpgradePoints()), std::pair(50, 3));
}

// The level and its point are stored at once, while the experience that paid for them falls: a kill of the game must
// not leave the new level with the old experience, to be spent on the next one again.
TEST_F(ValuesTest, ALevelUpIsKeptWithTheExperienceItTookWhenTheGameIsKilled) {
    OpenStore();
    // The first level costs 1100, so 150 must be left after it.
    GameLvControl::Instance()->AddExperience(1100 + 150);
    ASSERT_EQ(std::tuple(Values::Level(), Values::Experience(), Values::UpgradePoints()), std::tuple(2, 150, 1));
    RunFrames(2);
    KillRun();
    EXPECT_EQ(std::tuple(Values::Level(), Values::Experience(), Values::UpgradePoints()), std::tuple(2, 150, 1));
}

TEST_F(ValuesTest, SavingAStatReachesTheLivingHeroAndSurvivesADamagedCount) {
    auto& ladders = Library::MakeAsset<GameUpgradeListCore>();
    ladders.Add({.stat = GameStatsListCore::Stamina, .values = {60, 120, 180}});
    auto first = std::make_unique<GameStatsControl>();
    GameStatsControl second;
    for (GameStatsControl* stats : {first.get(), &second}) {
        stats->upgradeValues = ladders;
        stats->Init();
    }
    // Destroying the control that was set up first must not cut off the second: the static
    // SaveStat still has to find it.
    first.reset();
    GameStatsControl::SaveStat(GameStatsListCore::Stamina, 1);
    EXPECT_EQ(std::pair(second.stamina.Current, second.stamina.RegenPerSecond), std::pair(120.f, 2.f));
    // Health has no ladder in the list and reads 0 instead of failing.
    EXPECT_EQ(second.GetPlayerStat(GameStatsListCore::Health), 0);
    // The ladder has three steps, so a saved count of 99 is held to the last one, 180.
    GameStatsControl::SaveStat(GameStatsListCore::Stamina, 99);
    EXPECT_EQ(second.stamina.Max, 180);
}

class ExchangeTest : public StoreTest {
protected:
    ExchangeTest() {
        OpenStore([&] { Stock(1, {.price = 350}); });
        SceneObject& root = SceneObject::Create("Exchange");
        // Inactive before the panel is added, so that the panel isn't running while its fields are
        // still empty.
        root.SetActive(false);
        Panel& it = root.Add<Panel>();
        store->BuyMoneyPanel = panel = it;
        it.m_Processor = Library::MakeAsset<GameConvertCurrency>();
        it.m_Processor->m_Config = Library::MakeAsset<GameConvertSetup2>();
        it.m_Processor->m_Config->rate = 100;
        for (auto* label : {&it.m_BalanceInCurrencyLabel, &it.m_BalanceOutCurrencyLabel, &it.m_InCurrencyLabel,
                            &it.m_OutCurrencyLabel, &it.m_ProfitLabel, &it.m_RemainigBonusOutCurrencyLabel})
            *label = root.AddChild("Label").Add<UiText>();
        for (auto* object :
             {&it.m_RemainigBalanceRect, &it.m_VipObject, &it.m_GetVipButton, &it.m_GetGemButton, &it.m_ExtendedButton})
            *object = root.AddChild("Object");
        for (auto* button : {&it.m_ExchangeButton, &it.m_PlusButton, &it.m_MinusButton})
            *button = root.AddChild("Button").Add<UiButton>();
        it.m_ExchangeSlider = root.AddChild("Slider").Add<UiSlider>();
        // Connected by hand, so that moving the slider updates the panel.
        it.m_ExchangeSlider->changed.Add(&it, &Panel::OnSliderValueChanged);
        Values::SetMoney(100);
    }

    using Panel = GameExtendedConvertManager;
    Ref<Panel> panel;
};

TEST_F(ExchangeTest, AShortfallIsPreselectedAndTradingTheLastGemsStillPays) {
    Values::SetGems(3);
    Values::SetVipLevel(1);
    store->Buy(Item(1));
    // 350 - 100 = 250 money is missing, and at 100 a gem that takes 3 gems.
    EXPECT_EQ(panel->m_ExchangeSlider->Value(), 3);
    // The label shows the balances after the trade: no gems, and 100 + 300 money without the VIP
    // bonus.
    EXPECT_EQ(panel->m_ProfitLabel->text, "{gem}  0 {down}  {money}  400 {up}");
    EXPECT_TRUE(panel->m_ExtendedButton->Active());
    panel->Exchange();
    panel->DoOnExchangeEvent();
    EXPECT_TRUE(store->BoughtAlredy(1));
    // VIP level 1 adds a tenth, so 3 gems pay 330 and the purchase then takes 350, leaving 80.
    // Spending down to exactly 0 gems is allowed.
    EXPECT_EQ(std::pair(Values::Gems(), Values::Money()), std::pair(0, 100 + 330 - 350));
}

TEST_F(ExchangeTest, TheBuyingButtonGoesWhenTheTargetIsOutOfReachOrLeft) {
    Values::SetGems(2);
    store->Buy(Item(1));
    // 2 gems bring the money to 300 at most, short of the price of 350.
    EXPECT_FALSE(panel->m_ExtendedButton->Active());
    EXPECT_FALSE(panel->m_ExchangeButton->interactable);

    // Closed first, so that the next purchase opens the panel afresh with 9 gems.
    panel->Object().SetActive(false);
    Values::SetGems(9);
    store->Buy(Item(1));
    // One step up keeps the button that also buys the item; the second step takes it away.
    panel->Increase();
    EXPECT_TRUE(panel->m_ExtendedButton->Active());
    panel->Increase();
    EXPECT_FALSE(panel->m_ExtendedButton->Active());
}

}  // namespace
}  // namespace Veltrane
