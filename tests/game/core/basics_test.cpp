/*
 * Checks the small building blocks that other game code leans on: singletons, event channels,
 * timers, formatting, random draws, tree copies, vector and line maths, picture downloads and
 * pausing. The timer tests use little components that count physics steps and note the step of a
 * callback, so the results are exact step numbers. Other tests call static helpers directly, after
 * setting shared state such as the screen, the calendar or the clock.
 */
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "game/core/app/gameplay_utils.h"
#include "game/core/core.h"
#include "game/core/timing/main_thread_executer.h"
#include "game/core/util/fast_math.h"
#include "game/core/wiring/game_event.h"
#include "support/one_shot_server.h"

namespace Veltrane {
namespace {

using BasicsTest = EngineTest;

struct Keeper : SingletonDontDestroy<Keeper> {};
struct Local : SingletonNormal<Local> {};

TEST_F(BasicsTest, SingletonsKeepTheFirstAndOnlyOneKindOutlivesItsScene) {
    // Asking for a Local makes none, whereas asking for a Keeper creates one on an object named
    // after the type.
    EXPECT_FALSE(Local::Instance());
    const Ref<Keeper> keeper = Keeper::Instance();
    EXPECT_EQ(keeper->Object().Name(), "Keeper_Singleton");
    // A second Keeper does not replace the first, and its reference must read as empty by the end
    // of the test.
    const Ref<Keeper> duplicate = Spawn<Keeper>();
    const Ref<Local> local = Spawn<Local>();
    EXPECT_EQ(Local::Instance(), local);

    Scenes::Define("Next", [] {});
    Scenes::Load("Next");
    RunFrames();
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_FALSE(duplicate || Local::Instance());
}

TEST_F(BasicsTest, AChannelCallsItsEnabledListenersLastFirst) {
    auto& channel = Library::MakeAsset<GameEvent>();
    std::string heard;
    for (const char name : {'a', 'b', 'c'}) {
        Spawn<GameEventListener>([&](GameEventListener& listener) {
            listener.Event = channel;
            listener.Response.Add([&heard, &listener, name] {
                heard += name;
                // The listener b switches itself off while the channel is still calling, which
                // must not disturb the listeners left in that round.
                listener.SetEnabled(name != 'b');
            });
        });
    }
    channel.Raise();
    channel.Raise();
    // The first raise gives "cba" and the second "ca", because b is disabled by then.
    EXPECT_EQ(heard, "cbaca");
}

struct Ticker : Component {
    void OnPhysicsStep() override {
        // Counted before the update, so a firing during the first step is recorded as 1.
        ++step;
        slow.ProceedOnFixedUpdate();
    }
    void Fire() {
        firings.push_back(step);
        // The period is changed from inside the callback and must already hold for the wait that
        // follows.
        if (firings.size() == 3) slow.SetUpdateTime(0.11f);
    }

    GameSlowUpdateCore slow{{this, &Ticker::Fire}, 0.5f};
    int step = 0;
    std::vector<int> firings;
};

TEST_F(BasicsTest, ASlowUpdateFiresAtOnceAndTakesANewPeriodFromItsCallback) {
    const Ticker& ticker = Spawn<Ticker>();
    RunUntil([&] { return ticker.firings.size() == 4; });
    // A period of 0.5 seconds takes 25 steps of 0.02. The new 0.11 is 5.5 steps, so it fires on
    // the sixth: 51 + 6 = 57.
    EXPECT_EQ(ticker.firings, (std::vector{1, 26, 51, 57}));
}

struct Countdown : TimeCoolDownBase {
    void UpdateUI_Time(int time) override { shown += std::to_string(time) + " "; }
    std::string shown;
};

TEST_F(BasicsTest, ACoolDownShowsEachSecondAndCompletesOnce) {
    // A run from 0 still shows -1 before it completes, and one from -1 completes without showing
    // anything.
    for (const auto& [from, expected] : {std::pair{3, "3 2 1 0 done"}, {0, "0 -1 done"}, {-1, "done"}}) {
        auto& countdown = Spawn<Countdown>();
        countdown.Run(from, [&] { countdown.shown += "done"; });
        RunSeconds(5);
        EXPECT_EQ(countdown.shown, expected);
    }
}

TEST_F(BasicsTest, ACancelledOrRestartedCoolDownForgetsItsOldCallback) {
    auto& countdown = Spawn<Countdown>();
    std::string calls;
    countdown.Run(2, [&] { calls += "cancelled "; });
    RunSeconds(0.5f);
    countdown.Cancel();
    RunSeconds(3);
    countdown.Run(3, [&] { calls += "replaced "; });
    RunSeconds(1.5f);
    countdown.Run(1, [&] { calls += "last"; });
    RunSeconds(3);
    // Cancel drops the callback but lets the count run on, hence "2 1 0" from the first run. The
    // second run gets as far as "3 2" before the third replaces it and adds "1 0".
    EXPECT_EQ(countdown.shown, "2 1 0 3 2 1 0 ");
    EXPECT_EQ(calls, "last");
}

struct OneShot : Component {
    void OnPhysicsStep() override {
        ++step;
        timer.Update();
    }
    void Complete() { completions.push_back(step); }

    TimeSlowUpdate timer{-1, 0, {this, &OneShot::Complete}};
    int step = 0;
    std::vector<int> completions;
};

TEST_F(BasicsTest, AOneShotTimerWaitsForItsResetAndCompletesOnlyBelowZero) {
    auto& shot = Spawn<OneShot>();
    // The timer stays idle until ResetTime is called, however many steps pass.
    RunSeconds(0.2f);
    EXPECT_TRUE(shot.completions.empty());
    std::vector<int> expected;
    // With 0.04 and steps of 0.02 the time left is 0.02, then 0, then below 0, so the third step
    // completes. With 0 the first step is enough.
    for (const auto& [maxTime, steps] : {std::pair{0.f, 1}, {0.04f, 3}}) {  // At exactly 0 it is still counting.
        shot.timer.maxTime = maxTime;
        shot.timer.ResetTime();
        expected.push_back(shot.step + steps);
        // About ten steps, so a timer that completed more than once would leave extra entries.
        RunSeconds(0.2f);
        EXPECT_FALSE(shot.timer.isBusy);
    }
    shot.timer.ResetTime();
    const int before = shot.step;
    // A frame need not contain a physics step, so this waits for one to be certain that the timer
    // is running when it is cancelled.
    RunUntil([&] { return shot.step > before; });
    EXPECT_TRUE(shot.timer.isBusy);
    shot.timer.Cancel();
    RunSeconds(0.2f);
    EXPECT_EQ(shot.completions, expected);
}

TEST_F(BasicsTest, WaitsAreMadeOncePerLength) {
    // The addresses are compared because equal lengths must share one object. Waits in game time
    // and in real time are kept apart even at the same length.
    EXPECT_EQ(&Helper::Wait(0.5f), &Helper::Wait(0.5f));
    EXPECT_NE(&Helper::Wait(0.5f), &Helper::Wait(0.25f));
    EXPECT_NE(&Helper::Wait(0.5f), &Helper::WaitRealTime(0.5f));
    EXPECT_EQ(&Utilss::oneSecond(), &Helper::Wait(1));
}

TEST_F(BasicsTest, TheExecuterRunsFiveAFrameAndOutlivesAFailure) {
    auto& executer = Spawn<GameMainThreadExecuterOk>();
    int done = 0;
    // The cast gives both branches of the conditional the type void.
    for (int i = 0; i < 12; ++i) executer.Run([&done, i] { i == 6 ? Fail("broken") : void(++done); });
    // Jobs 0 to 4 run in the first frame. Job 5 runs in the second, then job 6 fails and ends that
    // frame, leaving 6 done. Jobs 7 to 11 fill the third, so 11 of the 12 succeed.
    for (const int expected : {5, 6, 11}) {
        RunFrames();
        EXPECT_EQ(done, expected);
    }
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(BasicsTest, NumbersAndTimesAreFormatted) {
    // Below 10,000 the number is written out, and so are negative ones. The shortened part keeps
    // two decimals under 100 and one from there on, without trailing zeros: 15.505 becomes 15.51
    // and 123.456789 becomes 123.5.
    for (const auto& [number, text] : {std::pair{9999, "9999"},
                                       {25'000, "25k"},
                                       {15'505, "15.51k"},
                                       {99'999, "100k"},
                                       {150'040, "150k"},
                                       {1'234'567, "1.23M"},
                                       {123'456'789, "123.5M"},
                                       {2'147'483'647, "2147.5M"},
                                       {0, "0"},
                                       {-20'000, "-20000"}})
        EXPECT_EQ(StringsUtility::FormatNumber(number), text);
    // Hours appear once there is a full one, and a negative time carries its sign in both parts.
    for (const auto& [seconds, text] : {std::pair{3599, "59:59"}, {3600, "01:00:00"}, {-61, "-01:-01"}})
        EXPECT_EQ(Helper::FormatTimer(seconds), text);
    // 90,061 seconds are one day, one hour and 61 seconds, and the rest is dropped.
    EXPECT_EQ(Helper::FormatTimer_ToDay(90'061), "01d:01h");
    // The accented letter takes several bytes in UTF-8 but must give a single dash.
    EXPECT_EQ(Helper::RemoveSpecialCharacter("a b_cé"), "a-b-c-");
    // Digits are paired from the right, so 1,234,507 splits into 1, 23, 45 and 07, and the last
    // loses its leading zero. Zero itself gives no parts.
    EXPECT_EQ(Helper::SplitNumber2(1'234'507), (std::vector{1, 23, 45, 7}));
    EXPECT_EQ(Helper::SplitNumber2(100), (std::vector{1, 0}));
    EXPECT_TRUE(Helper::SplitNumber2(0).empty());
    EXPECT_EQ(Helper::GetStartDayInWeek(10, 1), 6);

    // The layer number wraps at 32, so 33 tests bit 1.
    EXPECT_TRUE(GameExtensionMethods::LayerInMask(0b10, 33));
    EXPECT_TRUE(Utilss::isBeetween(5, 10, 0) && Utilss::isBeetween(5, 0, 10) && !Utilss::isBeetween(11, 10, 0));

    Screen::SetSize(1920, 1080);
    // A density of 0 must give the ratio 1, not 0.
    for (const auto& [dpi, ratio] : {std::pair{320.f, 2.f}, {0.f, 1.f}}) {
        Screen::SetDpi(dpi);
        EXPECT_EQ(ScreenUtils::DpxRatio(), ratio);
    }
}

TEST_F(BasicsTest, ScreenshotsAreNamedOnTheTwentyFourHourClockAndNeverShareAName) {
    Screen::SetSize(40, 20);
    // Two in the afternoon and two at night differ only in the hour, which a twelve-hour clock
    // would write alike.
    for (const auto& [hour, name] :
         {std::pair{14, "screen-40x20-250303-140509.png"}, {2, "screen-40x20-250303-020509.png"}}) {
        Calendar::Set(Moment::Of(2025, 3, 3, hour, 5, 9));
        EXPECT_EQ(GameplayUtils::ScreenshotName(), name);
    }
    // The calendar stands still at the last moment set, so the three shots want the same name and
    // the later ones need a number.
    for (int shot = 0; shot < 3; ++shot) GameplayUtils::PerformScreenshot();
    for (const char* name :
         {"screen-40x20-250303-020509.png", "screen-40x20-250303-020509-2.png", "screen-40x20-250303-020509-3.png"})
        EXPECT_TRUE(Files::Exists(Files::DataPath(name))) << name;
}

TEST_F(BasicsTest, TheWeightedDrawFollowsItsWeights) {
    // When the weights add up to nothing, the first entry is returned.
    EXPECT_EQ(Helper::RandomSystem({{7, 0}, {9, 0}}), 7);
    EXPECT_THROW(Helper::RandomSystem({}), std::out_of_range);
    int heavy = 0;
    for (int i = 0; i < 4000; ++i) heavy += Helper::RandomSystem({{1, 1}, {2, 3}}) == 2;
    // Weights of 1 and 3 give the second entry three quarters of 4000 draws. The standard
    // deviation is about 27, so chance rarely goes beyond the tolerance of 100.
    EXPECT_NEAR(heavy, 3000, 100);

    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{0, 1, 2};
        Helper::Shuffle(list);
        ++orders[list];
    }
    EXPECT_EQ(Count(orders), 6);
    // Three items have six orders, so 6000 shuffles should give about 1000 of each, with a
    // standard deviation near 29.
    for (const auto& [order, times] : orders) EXPECT_NEAR(times, 1000, 120);
}

TEST_F(BasicsTest, TreesAreListedDepthFirstAndCopiedByName) {
    SceneObject& reference = SceneObject::Create("Reference");
    SceneObject& arm = reference.AddChild("Arm", {1, 0, 0});
    arm.AddChild("Hand", {2, 0, 0});
    reference.AddChild("Leg", {3, 0, 0});
    reference.SetLocalScale(Vec3{2, 2, 2});
    SceneObject& subject = SceneObject::Create("Subject");
    // The children are added in a different order from the reference, so copying by position
    // instead of by name would put the leg's place on the arm.
    SceneObject& leg = subject.AddChild("Leg");
    SceneObject& hand = subject.AddChild("Arm").AddChild("Hand");

    std::string names;
    for (const Ref<SceneObject>& object : Helper::GetAllTransforms(reference)) names += object->Name() + " ";
    // The root is left out of the list, though its scale is copied below.
    EXPECT_EQ(names, "Arm Hand Leg ");
    GameHelperUtils::CopyTransforms(reference, subject);
    EXPECT_TRUE(Near(subject.LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(hand.LocalPosition(), {2, 0, 0}) && Near(leg.LocalPosition(), {3, 0, 0}));
}

TEST_F(BasicsTest, VectorsRoundHalvesToEvenUnlessToldOtherwise) {
    using enum Vector3Extension::Midpoint;
    // These halves are exact in binary: 12.5 hundredths go to the even 12, and -37.5 go to -38.
    EXPECT_TRUE(Near(Vector3Extension::Round(Vec3{0.125f, 2.5f, -0.375f}, 2), {0.12f, 2.5f, -0.38f}));
    for (const auto& [rounding, expected] : {std::pair{ToEven, Vec2{2, -2}}, {AwayFromZero, Vec2{3, -2}}})
        EXPECT_EQ(Vector3Extension::Round(Vec2{2.5f, -1.5f}, 0, rounding), expected);
    // The limit is compared with the squared distance: 0.1 apart gives 0.01, under 0.011, whereas
    // the plain distance would be over it.
    EXPECT_TRUE(Vector3Extension::Compare({1, 0, 0}, {1.1f, 0, 0}, 0.011) &&
                !Vector3Extension::Compare({}, kRight, 0.5));
}

TEST_F(BasicsTest, ASegmentMeetsTheRightEdgeFirst) {
    const Rect rect{0, 0, 10, 10};
    // The segment also crosses the left edge at x = 0, but the right edge wins. It is reached two
    // thirds of the way along, where z is 2.
    EXPECT_TRUE(Near(GameFastMathCore::LineIntersectionRect({-10, 5, 0}, {20, 5, 3}, rect), {10, 5, 2}));
    EXPECT_TRUE(Near(GameFastMathCore::LineIntersectionRect({5, 5, 0}, {6, -5, 0}, rect), {5.5f, 0, 0}));
    // A segment wholly inside meets no edge and gives the zero vector, which a caller cannot tell
    // from a hit at the origin.
    EXPECT_TRUE(Near(GameFastMathCore::LineIntersectionRect({2, 2, 0}, {3, 3, 0}, rect), {}));
}

TEST_F(BasicsTest, APictureIsDownloadedTheRightWayUpAndAnythingElseIsLogged) {
    const auto download = [](const std::string& body) {
        const OneShotServer server("HTTP/1.0 200 OK\r\n\r\n" + body);
        // The optional separates no answer yet from an answer without a texture, which is what a
        // failed download gives.
        std::optional<TexturePtr> answer;
        Helper::LoadTextureFromWeb(server.url, [&](TexturePtr texture) { answer = texture; });
        // The answer arrives in real time, so frames are run with short sleeps for up to 20
        // seconds. After that, value() throws instead of letting the test hang.
        for (const Stopwatch watch; !answer && watch.Seconds() < 20; usleep(1000)) RunFrames();
        return answer.value();
    };
    Texture picture(3, 2);
    // A single coloured corner makes the picture uneven, so one turned upside down would not
    // match.
    picture.SetPixel(2, 0, Colors::kRed);
    const std::vector<uint8_t> png = picture.EncodePng();
    EXPECT_EQ(download({png.begin(), png.end()})->Block(0, 0, 3, 2), picture.Block(0, 0, 3, 2));
    EXPECT_FALSE(download("<html>"));
    EXPECT_TRUE(Logged("Not a picture, URL:http://127.0.0.1"));
}

TEST_F(BasicsTest, TwoPausesAreUndoneByOneResume) {
    Clock::SetTimeScale(0.5f);
    GameplayUtils::PauseGame();
    // The second pause must not remember the stopped clock as the speed to go back to, or the
    // resume would leave the game frozen.
    GameplayUtils::PauseGame();
    GameplayUtils::ResumeGame();
    EXPECT_EQ(Clock::TimeScale(), 0.5f);
}

}  // namespace
}  // namespace Veltrane
