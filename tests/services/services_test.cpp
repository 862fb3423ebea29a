/*
 * Checks the services around the game, such as settings, remote values, reminders, ads, time and
 * links, often by writing a file into the data folder and looking at what the service then does or
 * logs. Changed settings are looked at afresh after `RestartRun`. Answers come through callbacks
 * while frames run, and the fixture's helpers turn them into plain return values. The text "hush"
 * marks what must not turn up in the log.
 */
#include <algorithm>
#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "services/device.h"
#include "services/local/ad_stage.h"
#include "services/reporting.h"
#include "services/settings.h"
#include "services/web.h"
#include "support/one_shot_server.h"

namespace Services {
namespace {

using namespace Engine;

class ServicesTest : public EngineTest {
protected:
    /// The network takes wall time, which frames do not.
    template <class T>
    static T Await(const std::optional<T>& answer) {
        // The limit of 20 s is wall time, with 1 ms of sleep between frames so that the network
        // gets its turn. If no answer has come by then, `value` throws and the test fails.
        for (const Stopwatch watch; !answer && watch.Seconds() < 20; usleep(1000)) RunFrames();
        return answer.value();
    }

    static std::optional<std::string> AskTime() {
        // The outer optional says whether an answer has come, the inner one whether it has a body.
        // A refused request thus counts as answered and does not wait for the limit.
        std::optional<std::optional<std::string>> answer;
        TimeService::Get().RequestTime([&](std::optional<std::string> body) { answer.emplace(std::move(body)); });
        return Await(answer);
    }

    static std::string FetchError(Web::Request request) {
        std::optional<std::string> error;
        Web::Get().Fetch(std::move(request), [&](const Web::Reply& reply) { error = reply.error; });
        return Await(error);
    }

    static void WriteData(std::string_view name, std::string_view text) {
        ASSERT_FALSE(Files::Write(Files::DataPath(name), text));
    }
};

TEST_F(ServicesTest, OwnSettingsOverrideTheShippedOnesAndABadFileIsIgnoredUnquoted) {
    WriteData("settings.json", R"({"bannerUnit": "mine", "faults": {"Time": "Fail"}})");
    EXPECT_EQ(Settings::Get().bannerUnit, "mine");
    EXPECT_EQ(Settings::Get().productName, "Brasslune");
    EXPECT_FALSE(TimeService::Get().IsReachable());

    // The last string is never closed, so the file is not valid JSON, and even its good first
    // value is dropped. The warning may name the file but not quote the token.
    WriteData("settings.json", R"({"bannerUnit": "mine", "timeToken": "hush)");
    RestartRun();
    EXPECT_NE(Settings::Get().bannerUnit, "mine");
    EXPECT_TRUE(Logged("Ignoring settings.json"));
    EXPECT_FALSE(Logged("hush"));
}

TEST_F(ServicesTest, AMalformedValuesFileAndNamesGivenTwiceAreWarnedOfUnquoted) {
    const auto fetch = [] {
        std::optional<bool> fetched;
        RemoteValues::Get().Fetch([&](bool done) { fetched = done; });
        // No answer and a failed fetch both give false; `*fetched` is read only when there is an
        // answer.
        return RunUntil([&] { return fetched.has_value(); }) && *fetched;
    };
    // The second text is valid JSON, but an array has no names to look values up by.
    for (const char* malformed : {R"({"gap": "hush)", "[7]"}) {
        WriteData("remote_values.json", malformed);
        EXPECT_FALSE(fetch());
        EXPECT_TRUE(Logged("Ignoring remote_values.json in the data folder")) << malformed;
    }
    // A repeated name is only warned of: the fetch succeeds, and the pair is noticed although it
    // sits in a nested object.
    WriteData("remote_values.json", R"({"gap": 1, "limits": {"gap": 2, "gap": 3}})");
    EXPECT_TRUE(fetch());
    EXPECT_TRUE(Logged(R"(remote_values.json in the data folder names "gap" more than once)"));

    WriteData("settings.json", R"({"browser": "hush", "bannerUnit": "a", "browser": "hush"})");
    RestartRun();
    EXPECT_EQ(Settings::Get().bannerUnit, "a");
    EXPECT_TRUE(Logged(R"(settings.json in the data folder names "browser" more than once)"));
    EXPECT_FALSE(Logged("hush"));
}

TEST_F(ServicesTest, RemindersThatCannotBeStoredAreWarnedOfOncePerSpell) {
    Notifications& notifications = Notifications::Get();
    notifications.RegisterChannel({.id = "daily"});
    const std::string blocker = Files::TemporaryOf(Files::DataPath("notifications.json"));
    const auto warnings = [&] {
        return std::ranges::count_if(logLines, [](const std::string& line) { return Contains(line, "notifications"); });
    };
    std::filesystem::create_directories(blocker);  // Fails each write, as a full disk would.
    // Thirteen failures in a row give one warning. The write that succeeds afterwards ends the
    // spell, so the next failure warns again.
    for (int i = 0; i < 13; ++i) notifications.Schedule({.channel = "daily"});
    EXPECT_EQ(warnings(), 1);
    std::filesystem::remove(blocker);
    notifications.Schedule({.channel = "daily"});
    std::filesystem::create_directories(blocker);
    notifications.Schedule({.channel = "daily"});
    EXPECT_EQ(warnings(), 2);
}

TEST_F(ServicesTest, AVideoSuspendsTheGameAndCannotBeSkipped) {
    AdMediator& ads = AdMediator::Get();
    std::vector<AdNotice::Kind> notices;
    ads.Notices.Add([&](const AdNotice& notice) { notices.push_back(notice.kind); });
    ads.Load(AdFormat::Rewarded, "unit");
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
    RunFrames();

    ads.Show(AdFormat::Rewarded, "unit");
    const float shownAt = Clock::Now();
    RunSeconds(2);
    AdStage::Get().Skip();
    RunSeconds(1);
    // The skip had no effect, as the clock has stood still since the video opened. The time scale
    // is still 1, so the game is held by suspending the loop and not by slowing its time.
    EXPECT_EQ(Clock::Now(), shownAt);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(RunUntil([] { return !Loop::Suspended(); }));

    // Nothing has been loaded since the first video was shown, so this one ends in
    // `DisplayFailed`.
    ads.Show(AdFormat::Rewarded, "unit");
    RunFrames();
    using enum AdNotice::Kind;
    EXPECT_EQ(notices, (std::vector{Loaded, Displayed, RevenuePaid, Rewarded, Closed, DisplayFailed}));
}

TEST_F(ServicesTest, RemoteValuesCountOnceActivatedAndOutlastAFailedFetch) {
    WriteData("remote_values.json", R"({"gap": 7.5, "on": true})");
    const auto fetchAndActivate = [] {
        RemoteValues::Get().Fetch([](bool) { RemoteValues::Get().Activate(); });
        RunFrames();
    };
    fetchAndActivate();
    // One frame is too few: values count only once the callback has activated them, and they can
    // be read after the next frame.
    EXPECT_FALSE(RemoteValues::Get().Number("gap"));
    RunFrames();
    EXPECT_EQ(RemoteValues::Get().Number("gap"), 7.5);
    EXPECT_FALSE(RemoteValues::Get().Number("on"));

    WriteData("remote_values.json", "{");
    RestartRun();
    fetchAndActivate();
    RunFrames();
    // The new file breaks off after its brace, so the values activated in the previous run stay in
    // force.
    EXPECT_EQ(RemoteValues::Get().Flag("on"), true);
}

TEST_F(ServicesTest, TimeComesFromTheServerWithItsTokenOrElseFromTheDevice) {
    Calendar::Set(Moment::Of(1970, 1, 2));
    // One day after the Unix epoch is 24 * 3,600 * 1,000 = 86,400,000 ms. The slack of 100 covers
    // the time that passes before the answer.
    EXPECT_NEAR(Json::Parse(AskTime().value()).At("message").AsDouble(), 86'400'000, 100);

    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    Settings::Get().timeUrl = server.url;
    Settings::Get().timeToken = "hush";
    EXPECT_EQ(AskTime(), "{}");
    EXPECT_TRUE(Contains(server.Request(), "Auth-Token: hush\r\n"));

    const OneShotServer refusing("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
    Settings::Get().timeUrl = refusing.url;
    EXPECT_FALSE(AskTime());
    // The log gives the status but neither the token nor the server's address.
    EXPECT_TRUE(Logged("HTTP status 403"));
    EXPECT_FALSE(Logged("hush") || Logged("127.0.0.1"));
}

TEST_F(ServicesTest, OnlySafeRequestsAndLinksGoOut) {
    EXPECT_EQ(FetchError({"file:///etc/hostname"}), "Not a web address");
    // The host merely begins with localhost and is another one, so the header may not travel to it
    // over plain http.
    EXPECT_EQ(FetchError({"http://localhost.example.org/", "Auth-Token", "hush"}), "The header needs https");
    // Sends nothing back, so the request has to end by its own limit of 0.1 s.
    const OneShotServer mute("");
    EXPECT_TRUE(Contains(FetchError({.url = mute.url, .timeoutSeconds = 0.1f}), "Timeout"));

    // An empty link, one that reads as a command-line option, a local file, and a web address with
    // a further argument behind a space: none of them may be opened.
    for (const char* link : {"", "--help", "file:///bin/sh", "https://example.org/ -x"})
        EXPECT_FALSE(Links::Get().Open(link));
    EXPECT_TRUE(Links::Get().Open("https://example.org/"));
    EXPECT_TRUE(Contains(Files::Read(Files::DataPath("links.log")).value(), "https://example.org/"));
}

}  // namespace
}  // namespace Services
