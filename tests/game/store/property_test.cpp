/*
 * Pins the rules for owned properties that pay income over time: how device time is counted, how a
 * time service's answer is read, and when a panel pays. The fixture sells one property through the
 * real store and opens its panel by hand. Buying asks the time service for a stamp, the stamp is
 * saved under the property's name, and each later opening measures the period against it. The
 * saved profile, the calendar and the time service are shared state, so the order of buying,
 * waiting and opening is what the tests check.
 */
#include "engine/anim/anim_player.h"
#include "engine/ui/ui.h"
#include "game/core/save/base_profile.h"
#include "game/store/property/property_panel.h"
#include "game/store/property/time_manager.h"
#include "game/store/shop/info_panels.h"
#include "services/web.h"
#include "store_test.h"

namespace Veltrane {
namespace {

// After 11.5 s a 10 s wait stands at -1.5, which must read -1, while rounding down would give -2.
// A 12 s wait is still running. The later 48.5 s make exactly 60, so the clock stands on 00:00:00
// and the day has already turned.
TEST_F(StoreTest, DeviceTimeDropsFractionsTowardZeroAndTurnsTheDayAtLocalMidnight) {
    Calendar::Set(Moment::Of(2025, 3, 3, 23, 59), Duration::OfHours(7));
    const int64_t start = TimeManager::FileTimeNow();
    Calendar::Advance(Duration::OfSeconds(11.5));
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 10), -1);
    EXPECT_TRUE(TimeManager::OnCoolDown(start, 12));
    EXPECT_FALSE(TimeManager::AnotherDay(start));
    Calendar::Advance(Duration::OfSeconds(48.5));
    EXPECT_TRUE(TimeManager::AnotherDay(start));
}

TEST_F(StoreTest, OnlyAUsableTimeIsTakenFromTheService) {
    EXPECT_EQ(RequestPrototype::Parse(R"({"code":200,"message":1700000000000})")->message, 1'700'000'000'000);
    // Empty text, a wrong JSON shape, a missing or non-numeric message, a negative time and the
    // largest 64-bit value each give no result instead of an exception.
    for (const char* body :
         {"", "[]", "{}", R"({"message":"soon"})", R"({"message":-1})", R"({"message":9223372036854775807})"})
        EXPECT_FALSE(RequestPrototype::Parse(body)) << body;
    // One day, 2 h, 3 min and 4 s: 86400 + 7200 + 180 + 4 = 93784. A period of two parts throws.
    EXPECT_EQ(GameDateMaster::ParsePeriod("1.02:03:04").InSeconds(), 93784);
    EXPECT_THROW(GameDateMaster::ParsePeriod("10:00"), Failure);
}

/// A property, "Diner", that pays 7 every 30 s, on a panel without a screen.
class PropertyTest : public StoreTest {
protected:
    PropertyTest() {
        OpenStore([&] {
            auto& diner = Stock<GameItemProperty>(1, {.price = 100, .Name = "Diner"});
            diner.Period = "00:00:30";
            diner.Income = 7;
            SceneObject& root = store->Object();
            root.Add<DataMaster>();
            root.Add<GameDateMaster>();
            InteractivePanelContainer& it = *(panel = root.Add<InteractivePanelContainer>());
            for (auto* label : {&it.Income, &it.Price, &it.Period, &it.Description, &it.NameProperty, &it.Remaining})
                *label = root.AddChild("Label").Add<UiText>();
            for (auto* object : {&it.PricePanel, &it.CheckedButton, &it.DontHaveMoneyPanel})
                *object = root.AddChild("Object");
            it.ImageOfProperty = it.PriceIcon = root.AddChild("Image").Add<UiImage>();
            it.TeleportButton = root.AddChild("Teleport").Add<UiButton>();
            it.RequirementPanel = Library::MakeTemplate("Gate").Add<GameInfoRequirementPanel>();
            it.RequirementPanel->m_VIPObject = it.RequirementPanel->m_LvlObject =
                it.RequirementPanel->m_SeparatorObject = root.AddChild("Row");
        });
        // Looked up after OpenStore, because the item exists from then on.
        mark.Add<GameMarkProperty>().GameItemProperty = Item<GameItemProperty>(1);
    }

    /// Opens the panel and taps collect, and answers the money after.
    int OpenAndCollect() {
        // SetValues comes first, since it tells the panel which property SetMoney collects for.
        // The result is the whole balance and not the payment, so a repeated 7 below means that
        // nothing more was paid.
        panel->SetValues(Item<GameItemProperty>(1), mark);
        panel->SetMoney();
        return Values::Money();
    }

    Ref<InteractivePanelContainer> panel;
    SceneObject& mark = Library::MakeTemplate("Mark");
};

TEST_F(PropertyTest, APropertyPaysOnceAPeriodHoweverOftenItsPanelIsOpened) {
    EXPECT_EQ(OpenAndCollect(), 0) << "not owned";
    Values::SetMoney(100);
    // The price takes the whole 100, so the balance restarts at 0 and any later money is income.
    panel->Buy();
    EXPECT_EQ(OpenAndCollect(), 0) << "the stamp is in flight";
    RunSeconds(20);
    EXPECT_EQ(OpenAndCollect(), 0);
    EXPECT_TRUE(panel->Remaining->text.starts_with("00:00:")) << panel->Remaining->text;
    // 20 + 12 = 32 s pass the 30 s period. The collect button must appear on the open panel,
    // before it is opened again.
    RunSeconds(12);
    EXPECT_TRUE(panel->CheckedButton->Active());
    EXPECT_EQ(OpenAndCollect(), 7);
    EXPECT_EQ(OpenAndCollect(), 7);
    // Collecting starts a new period, so neither an immediate opening nor one 2 s later pays.
    RunSeconds(2);
    EXPECT_EQ(OpenAndCollect(), 7);

    EXPECT_EQ(BaseProfile::ResolveArray<std::string>("SavedPropertyArray"), std::vector<std::string>{"Diner"});
    EXPECT_TRUE(BaseProfile::GetValue<std::string>("Diner").starts_with("-"));
    DataMaster::DeleteAllPropertys();
    EXPECT_FALSE(BaseProfile::HasKey("Diner"));
}

/// A time service that answers every request with a failure.
class FailingTimeService : public Services::TimeService {
public:
    bool IsReachable() const override { return true; }
    // Answers before it returns, so the caller's callback runs inside its own request.
    void RequestTime(Callback<void(std::optional<std::string>)> answer) override { answer(std::nullopt); }
};

TEST_F(PropertyTest, WithoutAPurchaseTimeNothingIsPaidUntilOneIsStored) {
    Services::TimeService::Provide(std::make_unique<FailingTimeService>());
    OpenAndCollect();
    Values::SetMoney(100);
    panel->Buy();
    // The purchase stands although its time could not be fetched.
    ASSERT_TRUE(store->BoughtAlredy(1));
    for (int opening = 0; opening < 5; ++opening) {
        RunSeconds(1);
        EXPECT_EQ(OpenAndCollect(), 0) << "opening " << opening;
    }
    Services::TimeService::Provide(Services::TimeService::MakeLocal());
    // This opening starts the request but pays nothing, as no period can be measured yet. Once the
    // stamp is saved, 31 s are enough for one payment.
    EXPECT_EQ(OpenAndCollect(), 0) << "an opening asks for the purchase time again";
    EXPECT_TRUE(RunUntil([] { return BaseProfile::HasKey("Diner"); }));
    RunSeconds(31);
    EXPECT_EQ(OpenAndCollect(), 7);
}

}  // namespace
}  // namespace Veltrane
