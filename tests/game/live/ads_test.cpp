/*
 * Runs the ad, social, telemetry and remote-value managers through simulated sessions and checks
 * what comes out of them: toasts, ads on screen, time scale, paid rewards and log files. A case
 * usually sets a fault or provides a fake service, touches a manager so that it starts, advances
 * frames or seconds, and then asserts. Fakes are provided before the first Instance() call of the
 * manager that uses them. Restart begins a new session where a case needs fresh counters or checks
 * what was saved.
 */
#include "game/core/app/scene_flow.h"
#include "game/live/ads/app_open_ads.h"
#include "game/live/ads/help_offers.h"
#include "game/live/ads/native_ad_box.h"
#include "game/live/ads/older_ad_layer.h"
#include "game/live/offers/rewarded_offers.h"
#include "game/live/telemetry/telemetry.h"
#include "live_fixture.h"
#include "services/reporting.h"

namespace Veltrane {
namespace {

using namespace Services;
using AdsTest = LiveTest;

TEST_F(AdsTest, FailedLoadsBackOffToAMinuteAndNothingIsGrantedMeanwhile) {
    Break(ServiceName::Mediation);
    std::vector<float> failedAt;
    // Registered before LoadAds, so that the very first failure is recorded too. Every rewarded
    // notice counts as a failure here, which holds because mediation stays broken for the whole
    // test.
    AdMediator::Get().Notices.Add([&](const AdNotice& notice) {
        if (notice.format == AdFormat::Rewarded) failedAt.push_back(Clock::Now());
    });
    LoadAds();
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), [] { FAIL() << "granted"; });
    EXPECT_EQ(Toast(), "Video not available!");

    // The eighth failure comes 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 seconds after the first, so the
    // limit of 200 leaves little slack for a slower schedule.
    RunUntil([&] { return failedAt.size() == 8; }, 200);
    std::vector<int> gaps;
    for (size_t i = 1; i < failedAt.size(); ++i) gaps.push_back(RoundInt(failedAt[i] - failedAt[i - 1]));
    EXPECT_EQ(gaps, (std::vector{2, 4, 8, 16, 32, 64, 64}));
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainWhileAPopupPausesTheGame) {
    Break(ServiceName::Mediation);
    LoadAds();
    EXPECT_FALSE(Ads().RewardedAvailable(AdUnitKeys::rewardedID()));
    // At time scale 0 game time stands still, so only a retry timed in real seconds can happen.
    // The first one is due after about two seconds, within the three that run below.
    Clock::SetTimeScale(0);
    Break(ServiceName::Mediation, Fault::None);
    RunSeconds(3);
    EXPECT_TRUE(Ads().RewardedAvailable(AdUnitKeys::rewardedID()));
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), [] {});
    EXPECT_NE(Toast(), "Video not available!");
}

TEST_F(AdsTest, AVideoPaysOnCloseReloadsAndIsReportedWithoutItsUnit) {
    LoadAds();
    int paid = 0;
    Manager::Instance()->ShowRewardedAd(AdUnitKeys::rewardedID(), [&] { ++paid; });
    // The toast appears when the video opens, not when it pays. Its 3 is the count of the "Watch"
    // quest that the fixture puts on the first event day.
    EXPECT_EQ(Toast(), "Watch: <color=#00FF94>(1/3) </color>");
    EXPECT_EQ(paid, 0);
    SitThroughAd();
    EXPECT_EQ(paid, 1);
    // The showing flag outlasts the ad itself: it is still set just after the close, when the next
    // video has already loaded, and is down five seconds later.
    EXPECT_TRUE(Ads().adsIsShowing && Ads().RewardedAvailable(AdUnitKeys::rewardedID()));
    RunSeconds(5);
    EXPECT_FALSE(Ads().adsIsShowing);

    // Both logs are joined so that one search proves the unit id absent from the two of them.
    const std::string reports = DataFile("analytics.log") + DataFile("attribution.log");
    EXPECT_TRUE(Contains(reports, R"("ad_platform":"Mediation")") && Contains(reports, R"("network":"mediation")"));
    EXPECT_FALSE(Contains(reports, AdUnitKeys::rewardedID()));
}

TEST_F(AdsTest, AllPlacementsShareOneGapClock) {
    LoadAds();
    const std::string& unit = AdUnitKeys::interstitialID();
    RunSeconds(130);
    EXPECT_FALSE(Ads().IsShowPopupQuestStart(unit));
    Ads().ResetCurrentTime();
    RunSeconds(30 + 46);
    // Seventy-six seconds after the reset the default placement still refuses while quest start
    // agrees: one clock, different limits. The refusal is checked first, because a yes uses up the
    // gap.
    EXPECT_FALSE(Ads().IsShowPopupDefault(unit));
    EXPECT_TRUE(Ads().IsShowPopupQuestStart(unit));
    // Asking is not a plain query. The yes above restarted the wait, so the same question asked at
    // once gets a no.
    EXPECT_FALSE(Ads().IsShowPopupQuestStart(unit));
}

TEST_F(AdsTest, SlotsAlternateByTheRemoteCounts) {
    // With counts 3 and 1, three interstitials are followed by one video, and eight slots show two
    // full rounds. A video count of 0 leaves interstitials only; an interstitial count of 0 still
    // opens with one before the videos take over.
    for (const auto& [interstitials, videos, expected] :
         {std::tuple{3, 1, "iiiriiir"}, {3, 0, "iiiiiiii"}, {0, 1, "irrrrrrr"}}) {
        // A new session puts the slot counter back to its start; otherwise each row would begin
        // where the last one stopped.
        Restart();
        Data().RemotePrefs().count_times_interstitial_config = interstitials;
        Data().RemotePrefs().count_times_rewarded_config = videos;
        std::string slots;
        for (int i = 0; i < 8; ++i) slots += Manager::Instance()->IsShowInter() ? 'i' : 'r';
        EXPECT_EQ(slots, expected);
    }
}

TEST_F(AdsTest, TheSecondAdBringsTheOfferThatEndsAllUnaskedOnes) {
    DefinePopup<PopupNoAds>();
    LoadAds();
    Ads().ShowBanner(AdUnitKeys::bannerID());
    const auto force = [] { Manager::Instance()->ShowInterstitialAdForce(AdUnitKeys::interstitialID(), "test"); };
    // The first forced ad closes without the popup and the second brings it. The assertion stops
    // the test there, since the lines below dereference the popup.
    for (const bool offered : {false, true}) {
        force();
        SitThroughAd();
        ASSERT_EQ(bool(PopupNoAds::Instance()), offered);
    }
    EXPECT_TRUE(Manager::Instance()->IsPause() && AdStage::Get().IsBannerShown());
    // Taking the offer plays one more ad. Once that closes, the pause is lifted and the banner is
    // gone.
    PopupNoAds::Instance()->ButtonTake();
    SitThroughAd();
    EXPECT_FALSE(Manager::Instance()->IsPause() || AdStage::Get().IsBannerShown());

    // The choice has to survive a new session. The last check covers two routes at once: the
    // forced interstitial and the app-open ad on regaining focus.
    Restart();
    LoadAds();
    AppOpenAdsManager::Instance()->SetActiveForeground();
    RunFrames(4);
    force();
    Loop::NotifyFocus(false);
    Loop::NotifyFocus(true);
    EXPECT_FALSE(AdIsUp());
}

TEST_F(AdsTest, ASprintBlocksVideosOnlyUntilTheMenu) {
    LoadAds();
    Manager& manager = *Manager::Instance();
    manager.isSprint = manager.isTrial = true;
    manager.ShowRewardedAd(AdUnitKeys::rewardedID(), {});
    EXPECT_FALSE(AdIsUp());
    // Entering the menu ends the sprint's block and clears isTrial, so the very same call now puts
    // an ad up.
    manager.ChangeSceneType(Manager::SceneType::MainMenu);
    manager.ShowRewardedAd(AdUnitKeys::rewardedID(), {});
    EXPECT_TRUE(AdIsUp() && !manager.isTrial);
}

TEST_F(AdsTest, TheEntrySceneDoesNotWaitForASilentMediator) {
    // A silent service reports neither success nor failure, so only a time limit can let the entry
    // scene go on. The checks place that limit between two and four seconds.
    Break(ServiceName::Mediation, Fault::Silent);
    Scenes::Define(SceneKeys::FirstLoading, [] {});
    Spawn<PrivacyPolicy>();
    RunSeconds(2);
    EXPECT_NE(Scenes::Current().Name(), SceneKeys::FirstLoading);
    RunSeconds(2);
    EXPECT_EQ(Scenes::Current().Name(), SceneKeys::FirstLoading);
    EXPECT_TRUE(Logged("has not answered"));
}

TEST_F(AdsTest, TheAppOpenAdGreetsAReturnUntilItHasExpired) {
    AppOpenAdsManager& opening = *AppOpenAdsManager::Instance();
    const auto comeBack = [] {
        Loop::NotifyFocus(false);
        Loop::NotifyFocus(true);
    };
    RunFrames(4);
    // Four frames have passed, but SetActiveForeground has not been called, so a return shows
    // nothing yet.
    comeBack();
    EXPECT_FALSE(AdIsUp());

    std::vector<bool> answers;
    SceneObject& loadingScreen = SceneObject::Create("Loading");
    // The answer is tied to the loading screen, which is destroyed below. The second ad must
    // therefore add nothing to `answers`, which ends with a single true.
    opening.ShowOpenAds({&loadingScreen, [&](bool shown) { answers.push_back(shown); }});
    SitThroughAd();
    loadingScreen.DestroyNow();
    opening.SetActiveForeground();
    comeBack();
    SitThroughAd();
    EXPECT_EQ(answers, std::vector{true});

    // Just over four hours makes the waiting ad too old to show.
    Calendar::Advance(Duration::OfHours(4.02));
    comeBack();
    EXPECT_FALSE(AdIsUp());
}

// Fails inside the Load call itself, so a whole waterfall can run down without waiting for a later
// answer. Native requests are never answered.
struct FailingNetwork : AdNetwork {
    void Initialize(Action ready) override { ready(); }
    void Load(AdFormat format, const std::string&, Callback<void(std::shared_ptr<FullScreenAd>)> answer) override {
        ++loads[format];
        answer(nullptr);
    }
    void LoadNative(const std::string&, Callback<void(std::shared_ptr<NativeAd>)>) override {}
    std::map<AdFormat, int> loads;
};

TEST_F(AdsTest, TheWaterfallsGiveUpAfterTheirLastUnit) {
    auto& network = static_cast<FailingNetwork&>(AdNetwork::Provide(std::make_unique<FailingNetwork>()));
    AppOpenAdsManager::Instance();
    RunFrames(2);
    // Exact counts: one more attempt after the last unit, in either format, would break the
    // equality.
    EXPECT_EQ(network.loads, (std::map<AdFormat, int>{{AdFormat::AppOpen, 9}, {AdFormat::Interstitial, 3}}));
    // Empty means that no answer came, which a plain bool could not tell from a refusal. No frame
    // runs before the check, so the refusal must come within the call.
    std::optional<bool> shown;
    AppOpenAdsManager::Instance()->ShowOpenAds([&](bool answer) { shown = answer; });
    EXPECT_EQ(shown, false);
}

TEST_F(AdsTest, TheNativeBoxLaysOutAnAdOrRunsOutOfUnits) {
    const auto loadBox = []() -> NativeAdsUI& {
        auto& box = Spawn<NativeAdsUI>([](NativeAdsUI& made) {
            SceneObject& root = made.Object();
            for (auto* object : {&made.objAds, &made.objLoading, &made.objLogo}) *object = root.AddChild("Part");
            for (auto* image : {&made.imgAdsIcon, &made.imgAdsChoise, &made.imgLogo})
                *image = root.AddChild("Image").Add<UiRawImage>();
            for (auto* text : {&made.txtHeadline, &made.txtAdsAvertiser, &made.txtCallToAction})
                *text = root.AddChild("Text").Add<UiText>();
        });
        RunFrames(6);
        return box;
    };
    const NativeAdsUI& filled = loadBox();
    EXPECT_TRUE(filled.objAds->Active() && !filled.objLoading->Active() && !filled.txtHeadline->text.empty());
    // The logo is stretched sideways to its picture's proportions: 16 by 9 gives an x scale of
    // about 1.78.
    EXPECT_FLOAT_EQ(filled.objLogo->LocalScale().x, 16.f / 9);
    EXPECT_TRUE(Contains(DataFile("attribution.log"), R"("ad_format":"unit")"));

    Break(ServiceName::AdNetwork);
    EXPECT_TRUE(loadBox().objLoading->Active());
    EXPECT_TRUE(Logged("Get Native ID: 2") && Logged("Out of native ID"));
}

/// A social client that covers the game when it is told to.
struct CoveringClient : SocialClient {
    Callback<void(bool)> gameShown;
    // The ready action is dropped, in keeping with IsInitialized staying false; the test needs
    // only the callback that hides and shows the game.
    void Initialize(Action, Callback<void(bool)> shown) override { gameShown = std::move(shown); }
    bool IsInitialized() const override { return false; }
    void ReportActivation() override {}
};

TEST_F(AdsTest, TheSocialClientGivesBackTheTimeScaleThatItFound) {
    auto& client = static_cast<CoveringClient&>(SocialClient::Provide(std::make_unique<CoveringClient>()));
    SocialManager::Instance();
    for (const float scale : {0.f, 1.f, 0.5f}) {
        Clock::SetTimeScale(scale);
        client.gameShown(false);
        EXPECT_EQ(Clock::TimeScale(), 0);
        // A second hide in a row finds the scale already at 0 and must not remember that as the
        // value to give back. Starting from 0 matters as well: a game paused before the cover has
        // to stay paused.
        client.gameShown(false);
        client.gameShown(true);
        EXPECT_EQ(Clock::TimeScale(), scale);
    }
}

TEST_F(AdsTest, RemoteValuesArriveOneStartLateAndAMissingKeyKeepsItsValue) {
    // Each value tests a rule: 7.9 is cut to 7, the 0 is refused in favour of 60, the broken "{"
    // leaves the three built-in ids, and the wrapped list is unpacked. Write gives a true value on
    // failure, hence the negated assertion.
    ASSERT_FALSE(Files::Write(Files::DataPath("remote_values.json"),
                              R"({"time_show_inter_default": 7.9, "time_refresh_weapon_box": 0, "open_ads_ids": "{",
                                  "ads_native_banner_ids": {"ads_ids": ["mine"]}})"));
    // The first start still plays with the built-in 60; the values it receives take effect at the
    // second, as 7.
    for (const int expectedGap : {60, 7}) {
        Restart();
        // Logged before any frame has run, this event is dropped rather than queued, as the log
        // shows below.
        TelemetryManager::Instance()->LogEvent_ClickButton("early");
        RunFrames(5);
        EXPECT_EQ(Data().RemotePrefs().time_show_inter_default, expectedGap);
    }
    TelemetryManager::Instance()->LogEvent_Buy_Weapon("Heavy Pistol");
    EXPECT_TRUE(Contains(DataFile("analytics.log"), "buy_weaponHeavyPistol"));
    EXPECT_FALSE(Contains(DataFile("analytics.log"), "early"));

    Restart();
    const RemotePrefs& remote = Data().RemotePrefs();
    // Neither key is in the file, so both keep their built-in values even after several starts.
    EXPECT_TRUE(remote.time_refresh_ads_when_use_fly == 90 && remote.enable_popup_add_stamina);
    EXPECT_EQ(remote.time_refresh_weapon_box, 60);
    EXPECT_EQ(remote.open_ads_ids.size(), 3u);
    EXPECT_EQ(remote.ads_native_banner_ids, std::vector<std::string>{"mine"});
}

TEST_F(AdsTest, HelpIsDeclinedAtOnceAndTheOldStripFitsTheScreen) {
    std::optional<bool> helped;
    auto& offers = Spawn<GemHelperAdsControl>();
    RunSeconds(1);
    offers.OfferAssistance(GameHelperAdsType::Ammo, [&](bool answer) { helped = answer; });
    // The refusal arrives within the call, with no frame run and no ad shown.
    EXPECT_EQ(helped, false);

    // Size and density are fixed before the strip is spawned, so that its expected height does not
    // rest on the defaults.
    Screen::SetSize(1920, 1080);
    Screen::SetDpi(320);
    const auto& strip = Spawn<GameModeAdControl_Old>([](GameModeAdControl_Old& made) {
        made.ActiveOnAwake = true;
        made.BannerPanel = made.Object().AddChild("Banner").Add<UiRect>();
        made.MainPanel = made.Object().AddChild("Main").Add<UiRect>();
    });
    EXPECT_EQ(strip.BannerPanel->ExtraSize(), (Vec2{0, 100}));
}

}  // namespace
}  // namespace Veltrane
