/*
 * Follows rewards from the moment they are offered to the balance, inventory or save that they end
 * in, along with the winter event, reminders and promotion strip around them. Popups and scenes
 * are assembled by hand with just the parts that the code under test touches. Most time-dependent
 * cases move the calendar or restart on a later day, then check that a reward is paid once and
 * that its state outlives the session.
 */
#include "engine/anim/anim_player.h"
#include "engine/audio/speaker.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/storage/json.h"
#include "game/core/keys.h"
#include "game/core/util/small_components.h"
#include "game/live/noel/santa_claus.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/outreach/cross_promotion.h"
#include "game/live/outreach/reminders.h"
#include "game/live/rewards/daily_reward.h"
#include "game/live/rewards/day_bonus_panel.h"
#include "game/live/rewards/reward_popup.h"
#include "game/live/weapons/free_weapon_data.h"
#include "game/store/equip/stuff_control.h"
#include "game/store/items/registry.h"
#include "game/store/shop/sales.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/player_values.h"
#include "live_fixture.h"

namespace Veltrane {
namespace {

class RewardsTest : public LiveTest {
protected:
    /// A week of tiles; the first day gives `firstDayItem` when it is set.
    static void DefineDailyRewardPopup(std::vector<int> firstDayItem = {}) {
        // The item list is moved into the builder because that runs only when the popup is opened,
        // after this function has returned.
        DefinePopup<PopupDailyReward>([firstDayItem = std::move(firstDayItem)](PopupDailyReward& popup,
                                                                               SceneObject& root) {
            for (int day = 0; day < GameDailyRewardPrefs::kDays; ++day) {
                auto& tile = root.AddChild("Day").Add<ItemDailyReward>();
                // One text component serves as both labels, and one child object below as all four
                // markers: they only have to exist, not to differ.
                tile.txtDay = tile.txtCurrency = tile.Object().Add<UiText>();
                tile.objGem = tile.objHighlight = tile.objEffSelected = tile.objTick = tile.Object().AddChild("Part");
                if (day == 0) tile.itemID = firstDayItem;
                popup.lstItemDailyReward.emplace_back(tile);
            }
            popup.objButtonClaim = root.AddChild("Buttons");
            popup.objButtonClaimNow = popup.objButtonClaim->AddChild("ClaimNow");
            popup.objButtonClaimVideo = popup.objButtonClaim->AddChild("ClaimVideo");
            popup.animatorEventConfig = root.Add<AnimatorEventConfig>();
        });
    }
};

TEST_F(RewardsTest, DailySlotsUnlockOneAtATimeAndEndAfterTheSeventh) {
    const auto slots = []() -> auto& { return Data().GameDailyRewardPrefs().lstDailyRewardPrefs; };
    const auto states = [&] {
        std::string digits;
        // One digit per day: 0 is still locked, 1 can be claimed and 2 has been claimed. "2000000"
        // is a week with its first day taken and the second not yet open.
        for (const DailyRewardPrefs& slot : slots()) digits += std::to_string(static_cast<int>(slot.itemState));
        return digits;
    };
    EXPECT_EQ(states(), "1000000");
    // Three days away open nothing more, because the first slot is still unclaimed.
    Restart(3);
    EXPECT_EQ(states(), "1000000");
    slots()[0].Claim(false);
    // A claim alone does not open the next slot either: a restart on the same date leaves it
    // locked. The loop below therefore moves one day on before each claim.
    Restart(0);
    EXPECT_EQ(states(), "2000000");
    for (int day = 1; day < 7; ++day) {
        Restart(1);
        ASSERT_TRUE(slots()[day].CanClaim());
        slots()[day].Claim(false);
    }
    // After the seventh claim another day changes nothing: the week does not begin again.
    Restart(1);
    EXPECT_EQ(states(), "2222222");
}

TEST_F(RewardsTest, AnItemDayWaitsForTheStoreAndResumesPlayWhenItHasNoWeapon) {
    constexpr int kCap = 42;
    DefineDailyRewardPopup({kCap});
    const DailyRewardPrefs& slot = Data().GameDailyRewardPrefs().lstDailyRewardPrefs[0];

    // Without a store, as in the menu, the item day cannot be claimed.
    PopupDailyReward::Show();
    PopupDailyReward::Instance()->ButtonClaimNow();
    // The button goes away, yet the slot stays claimable, so the failed attempt costs the player
    // nothing.
    EXPECT_FALSE(PopupDailyReward::Instance()->objButtonClaimNow->Active());
    EXPECT_TRUE(slot.CanClaim());
    PopupDailyReward::Instance()->ButtonClose();

    // The item day needs these store components in the scene. The cap is a Property rather than a
    // weapon, so claiming it has to close the popup and set the time scale back to 1 by itself.
    Scenes::Assemble([] {
        SceneObject& store = SceneObject::Create("Store");
        store.Add<GameStoreControl>();
        store.Add<GameStuffControl>();
        store.Add<GameSalesControl>();
        store.Add<HeroItemsControl>();
        auto& cap = store.AddChild("Cap").Add<HeroGameItemCore>();
        cap.ID = kCap;
        cap.Type = HeroItemsTypesCore::Property;
    });
    Manager::Instance()->ChangeTimeScale(true);  // As the intro does before it opens the popup.
    PopupDailyReward::Show();
    PopupDailyReward::Instance()->ButtonClaimNow();
    EXPECT_TRUE(slot.IsClaim() && slot.isItem);
    EXPECT_TRUE(Manager::Instance()->CheckItemUnlocked(kCap));
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(PopupDailyReward::Instance());
}

TEST_F(RewardsTest, AClaimedDayIsKeptWithItsGemsThroughACrash) {
    DefineDailyRewardPopup();
    // Claiming the day opens this second popup, and its own claim button is what pays the gems.
    DefinePopup<PopupReward>([](PopupReward& popup, SceneObject& root) {
        popup.group = root.Add<UiGroup>();
        popup.objButtonClaim = root.AddChild("Claim");
        popup.objButtonOk = root.AddChild("Ok");
        popup.objButtonX2Reward = root.AddChild("Double");
    });
    PopupDailyReward::Show();
    PopupDailyReward::Instance()->ButtonClaimNow();
    PopupReward::Instance()->ButtonClaim();
    RunFrames();
    ASSERT_EQ(CharacterInfoControl::Gems(), 300);
    RunFrames();  // The save handed to the disk at the end of the last frame is done when this one begins.

    // The crash follows one frame after the save was handed over. Both halves must be on disk
    // together: the day as claimed and the 300 gems, with no reward left pending that could be
    // paid a second time.
    Crash();
    EXPECT_TRUE(Data().GameDailyRewardPrefs().lstDailyRewardPrefs[0].IsClaim());
    EXPECT_FALSE(Data().GameDailyRewardPrefs().HadReward());
    EXPECT_EQ(CharacterInfoControl::Gems(), 300);
}

TEST_F(RewardsTest, AnOfferAnswersOnceAndAMissingVideoIsNoAnswer) {
    DefinePopup<PopupAddStamina>([](PopupAddStamina& popup, SceneObject& root) {
        popup.txtTitles = root.Add<UiText>();
        popup.animatorEventConfig = root.Add<AnimatorEventConfig>();
    });
    std::vector<bool> answers;
    PopupAddStamina::Show([&](bool watched) { answers.push_back(watched); });
    PopupAddStamina& popup = *PopupAddStamina::Instance();
    // No ads have been loaded yet, so the video is missing. That gives a toast but no answer, and
    // the popup stays usable for another try.
    popup.ButtonVideo();
    EXPECT_EQ(Toast(), "Video not available!");
    RunFrames(3);
    popup.ButtonVideo();
    SitThroughAd();
    // The offer was settled when the video closed. Neither button may start another ad or add a
    // second answer, so the list holds one true.
    popup.ButtonVideo();
    popup.ButtonClose();
    EXPECT_FALSE(AdIsUp());
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(RewardsTest, AnEventStepCountsForTheLastQuestOfItsKindOnEventDaysOnly) {
    GameNoelEventPrefs& event = Data().GameNoelEventPrefs();
    // No quest of the day asks for a tank, so this step passes without even a toast.
    event.SetQuest_DriveTank();
    EXPECT_EQ(Toast(), "");
    event.SetQuest_DriveCar();
    EXPECT_FALSE(event.CanClaimPoint());
    // Three car steps in all against a goal of 2: the count stops at 2/2. They go to "Drive", the
    // later of the two car quests, and "Shadowed" stays at 0.
    for (int i = 0; i < 2; ++i) event.SetQuest_DriveCar();
    EXPECT_EQ(Toast(), "Drive: <color=#00FF94>(2/2) </color>");
    EXPECT_TRUE(event.CanClaimPoint() && event.GetDataQuestOfDay()[0].times == 0);
    event.GetDataQuestOfDay()[1].Claim();

    // The event lasts two days, so two restarts lead past its end. Data() is touched each time so
    // that the session loads its save on that day.
    for (int day = 0; day < 2; ++day) {
        Restart(1);
        Data();
    }
    GameNoelEventPrefs& over = Data().GameNoelEventPrefs();
    over.SetQuest_SantaClauses();
    // After the event there are no quests, and a step does nothing, but the 50 points from the
    // claimed quest are kept.
    EXPECT_TRUE(over.GetDataQuestOfDay().empty() && !over.CanClaimPoint() && Toast().empty());
    EXPECT_EQ(over.GetProgressPoint(), 50);
    over.SetNextDay();
    EXPECT_EQ(over.GetDay(), 0);
}

TEST_F(RewardsTest, SantaCountsOnceAndIsWholeAgainAtTheNextSpot) {
    // Touching the data on the first day starts the event, so that the restart lands on day two,
    // whose only quest is the Santa hunt.
    Data();
    Restart(1);
    SceneObject& prefab = Library::MakeTemplate("Santa");
    auto& santa = prefab.Add<SantaClaus>();
    santa.animator = prefab.AddChild("Model").Add<AnimPlayer>();
    santa.collider = prefab.Add<SphereCollider>(1.f).SetTrigger();
    santa.bangEffect = prefab.Add<ParticleEmitter>();
    santa.audioSource = prefab.Add<Speaker>();

    SceneObject& hero = SceneObject::Create("Hero");
    // The hero gets the Player tag, a collider and a kinematic body, so that moving it into the
    // figure's trigger can be noticed.
    hero.SetTag(TagKeys::Player);
    hero.Add<SphereCollider>();
    hero.Add<Body>().SetKinematic(true);
    auto& manager = Spawn<SantaClausManager>();
    for (const float x : {10.f, 500.f}) {
        auto& spot = manager.Object().AddChild("Spot", {x, 0, 0}).Add<SantaClausPoint>();
        spot.santaClausPrefab = prefab;
        manager.lstSantaClausPoints.emplace_back(spot);
    }
    manager.Init(hero, SceneObject::Create("Icon"));
    RunSeconds(1.5f);
    // Held across both spots: the checks after the move look at this same figure, not at a newly
    // made one.
    const Ref<SantaClaus> figure = Scenes::FindFirst<SantaClaus>();
    // Into the figure, away and back again. The second touch must not count, so the quest stands
    // at 1.
    for (const float x : {10.f, 0.f, 10.f}) {
        hero.SetPosition({x, 0, 0});
        RunSeconds(0.3f);
    }
    // Long enough for the caught figure to play out its end and be switched off.
    RunSeconds(6);
    EXPECT_EQ(Data().GameNoelEventPrefs().GetDataQuestOfDay()[0].times, 1);
    EXPECT_FALSE(figure->Object().Active());

    // Close to the second spot, the figure has to return to its first state: model visible,
    // dancing and no longer laughing.
    hero.SetPosition({498, 0, 0});
    RunSeconds(1.5f);
    EXPECT_TRUE(figure->animator->Object().Active());
    EXPECT_TRUE(figure->animator->Flag("dancing") && !figure->animator->Flag("laughing"));
}

TEST_F(RewardsTest, TheDayBonusAndTheFollowBonusPayOnce) {
    const int before = CharacterInfoControl::Money();
    auto& bonuses = Spawn<DailyBonusesManager>([](DailyBonusesManager& made) {
        made.Bonuses = {{.Money = 100}, {.Money = 200}};
        made.m_ViewPanel = made.m_ButtonBonusContainer = made.m_InfoRewardContainer = made.Object().AddChild("Panel");
    });
    // The second call falls on the same day and pays nothing, so only the first 100 arrives. The
    // next day adds 200, which makes 300.
    for (int i = 0; i < 2; ++i) bonuses.ProceedCurrentBonus();
    EXPECT_EQ(CharacterInfoControl::Money(), before + 100);
    Calendar::Advance(Duration::OfDays(1));
    bonuses.ProceedCurrentBonus();
    EXPECT_EQ(CharacterInfoControl::Money(), before + 300);

    auto& follow = Spawn<GameFollowUsOk>([](GameFollowUsOk& made) { made.bonusText = made.Object().Add<UiText>(); });
    follow.openSocialPage();
    follow.openVideoPage();
    // The two pages together add 15,000 to the 300 from the day bonuses.
    EXPECT_EQ(CharacterInfoControl::Money(), before + 15'300);
    EXPECT_EQ(follow.bonusText->text, "Follow us");
}

TEST_F(RewardsTest, ARewardAtTheCapKeepsTheBalanceAtTheCap) {
    CharacterInfoControl::SetMoney(CharacterInfoControl::MoneyMaxValue);
    PayReward({CurrencyType::coin, 500'000});
    EXPECT_EQ(CharacterInfoControl::Money(), CharacterInfoControl::MoneyMaxValue);
    CharacterInfoControl::SetGems(CharacterInfoControl::UniversalMaxValue - 10);
    // Ten below the cap plus the largest int does not fit in an int, so the sum has to be limited
    // without overflowing first.
    PayReward({CurrencyType::gem, std::numeric_limits<int>::max()});
    EXPECT_EQ(CharacterInfoControl::Gems(), CharacterInfoControl::UniversalMaxValue);
}

TEST_F(RewardsTest, QuittingSchedulesTwelveRemindersAndStartingCancelsThem) {
    Calendar::Set(Moment::Of(2025, 5, 30, 21));
    // The manager has to exist before the restart, since it writes the reminders when the session
    // ends.
    NotificationManager::Instance();
    RunFrames();
    Restart();
    const Json pending = Json::Parse(DataFile("notifications.json"));
    // The twelve reminders spread over four dates, from 30 May to 2 June, so the day arithmetic
    // has to cross the end of a month.
    ASSERT_EQ(pending.Items().size(), 12u);
    EXPECT_EQ(pending.Items().front().At("at").AsString(), "2025-05-30T08:30:00");
    EXPECT_EQ(pending.Items().back().At("at").AsString(), "2025-06-02T20:00:00");
    EXPECT_EQ(pending.Items().back().At("text").AsString(), "Race is begin, drive your dream car now");

    NotificationManager::Instance();
    RunFrames();
    // Starting again empties the list but leaves the file in place, holding an empty array.
    EXPECT_EQ(DataFile("notifications.json"), "[]");
}

TEST_F(RewardsTest, AShowpieceKeepsOnlyItsMeshesAndShowsAtAnyDistance) {
    // A popup's model stands a hundred or more screen units from its camera: a street's draw distance hid it.
    SceneObject& gun = Library::MakeTemplate("Gun");
    // A sound source is a part that a display copy must lose, while the mesh on the child has to
    // survive with its limit of 12 reset to 0, which means no limit.
    gun.Add<Speaker>();
    gun.AddChild("Barrel").Add<MeshView>().drawDistance = 12;
    const SceneObject& copy = CloneForDisplay(gun, SceneObject::Create("Popup"));
    EXPECT_FALSE(copy.Get<Speaker>());
    ASSERT_TRUE(copy.GetBelow<MeshView>());
    EXPECT_EQ(copy.GetBelow<MeshView>()->drawDistance, 0);
}

TEST_F(RewardsTest, ThePromotionStripCyclesInRealTime) {
    auto& setup = Library::MakeAsset<GameCrossPromoSetup>();
    setup.ShowPromo = true;
    setup.GameIconSprite = std::make_shared<Sprite>();
    setup.PromoLink = "https://example.org/";
    // A tenth of a minute is six seconds between appearances.
    setup.FrequencyOfPromoInMinutes = 0.1f;
    const auto& strip = Spawn<GameCrossPromotionPopup>([&](GameCrossPromotionPopup& made) {
        made.config = setup;
        made.Object().Add<UiRect>();
        made.imageComponent = made.Object().Add<UiImage>();
        made.textComponent = made.Object().Add<UiText>();
    });
    Clock::SetTimeScale(0);
    // Checked at 5.9, 6.5, 13.5 and 15.5 seconds: waiting at 50, slid in to 0, moved out to -50,
    // then back at 50 for the next round. With the time scale at 0, only real time can drive this.
    // The tolerance of 4 allows for a slide that is not quite finished.
    for (const auto& [seconds, y] : {std::pair{5.9f, 50}, {0.6f, 0}, {7.f, -50}, {2.f, 50}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(strip.Get<UiRect>()->AnchoredPosition().y, y, 4);
    }
}

}  // namespace
}  // namespace Veltrane
