/*
 * Drives the device test with scores set by hand, and checks the grade it logs, what it stores in
 * the profile and whether it shows the result panel. Start builds the core around groups of tests
 * spawned beforehand; a case then sets Result and calls EndTesting, which reports to the core. The
 * other cases run the real frame rate and processor tests, the menu's hand-over and the far clip
 * slider.
 */
#include "game/core/quality/device_test.h"

#include "engine/anim/anim_player.h"
#include "engine/ui/ui.h"
#include "game/core/app/scene_flow.h"
#include "game/core/quality/quality_control.h"
#include "game/core/save/base_profile.h"
#include "game/live/telemetry/analytics_adapters.h"
#include "game/ui/hud/panel_switcher.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

struct FixedScore : GamePerformanceTest {
    void Init() override { started = true; }
    void EndTesting() override { CallEndTestingEvent(Result, this); }
    bool started = false;
};

class QualityTest : public EngineTest {
protected:
    GamePerformanceDetectingCore& Start(std::vector<GamePerformanceDetectingCore::TestGroup> groups) {
        Scenes::Define(SceneKeys::GameMode, [] {});
        Spawn<AnalyticsManager>([](auto& analytics) { analytics.EnableDebug = true; });
        auto& core = Spawn<GamePerformanceDetectingCore>([&](GamePerformanceDetectingCore& made) {
            SceneObject& root = made.Object();
            made.TestGroups = groups;
            made.ResultPanel = root.AddChild("Result");
            // Hidden first, so that a panel found active later was shown by the core.
            made.ResultPanel->SetActive(false);
            made.MainMenuLoader = root.Add<LoadSceneController>();
            made.ProgressBar = root.AddChild("Bar").Add<UiSlider>();
            made.ProgressText = made.Test = root.AddChild("Text").Add<UiText>();
        });
        RunFrames();
        return core;
    }
};

TEST_F(QualityTest, AScoreGivesItsGrade) {
    for (const auto& [score, grade] :
         {std::pair{96, "QUltra = 4"}, {71, "QHigh = 3"}, {51, "QMid = 2"}, {21, "QLow = 1"}, {20, "QToSlow = 0"}}) {
        // The profile outlives a restart, so without this the mark left by a passing score would
        // still be there for 20, which must leave none.
        BaseProfile::ClearProfile();
        RestartRun();
        auto& test = Spawn<FixedScore>();
        const auto& core = Start({{"Only", {test}}});
        test.Result = static_cast<float>(score);
        test.EndTesting();
        EXPECT_TRUE(Logged(std::string("'P.") + grade)) << score;
        EXPECT_EQ(BaseProfile::PerformanceDetected(), score > 20);
        EXPECT_EQ(core.ResultPanel->Active(), score <= 20);
    }
}

TEST_F(QualityTest, ALowAverageEndsItEarly) {
    auto &slow = Spawn<FixedScore>(), &unfinished = Spawn<FixedScore>(), &later = Spawn<FixedScore>();
    Start({{"First", {slow, unfinished}}, {"Second", {later}}});
    // The unfinished test must not count as zero: (40 + 0) / 2 = 20 would grade as QToSlow, where
    // 40 alone gives QLow.
    slow.Result = 40;
    slow.EndTesting();
    EXPECT_TRUE(Logged("'P.QLow = 1'"));
    EXPECT_FALSE(later.started);
}

TEST_F(QualityTest, TheFrameRateAndProcessorTestsReport) {
    auto& frames = Spawn<GameFpsTest>([](auto& made) { made.DetectingTime = 5; });
    auto& processor = Spawn<CPUTest>([](auto& made) { made.DetectingTime = 0.1f; });
    frames.Init();
    processor.Init();
    // 50 frames of 0.0249 s make 1.245 s, so the pause falls well inside the 5 s of measuring.
    for (int i = 0; i < 50; ++i) Loop::RunFrame(0.0249f);
    // Frames of a pause take no time, and are not counted.
    Clock::SetTimeScale(0);
    RunFrames(10);
    frames.ChangeFps();
    Clock::SetTimeScale(1);
    while (!frames.IsEnd) Loop::RunFrame(0.0249f);
    EXPECT_NEAR(frames.GetResult(), 68.97f, 0.01f);
    EXPECT_TRUE(processor.IsEnd);
    // The first two words are reverse complements of each other and count together as 2; the third
    // differs in its first letter and counts apart.
    EXPECT_EQ(CPUTest::CountRegexes("agggtaaa tttaccct cgggtaaa"), (std::vector{2, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(QualityTest, TheMenuHandsOverToTheGameUntilTheDeviceHasBeenTested) {
    Scenes::Define(SceneKeys::GameMode, [] {});
    // The tested pass comes first: the untested one ends in the GameMode scene, where the check
    // for staying in the menu would fail.
    for (const bool tested : {true, false}) {
        if (tested) BaseProfile::SetPerformanceDetected();
        auto& panels = Spawn<GameMenuPopupManager>([](GameMenuPopupManager& made) {
            made.FirstOpen = made.Object().AddChild("FirstPanel").Add<AnimPlayer>();
        });
        // Taken before the frames run, since panels may be destroyed with the menu; the Ref can
        // still be tested then.
        const Ref<SceneObject> firstPanel = panels.FirstOpen->Object();
        Spawn<GamePerformanceDetectingControl>([](auto& made) { made.Object().template Add<LoadSceneController>(); });
        RunFrames(2);
        EXPECT_EQ(firstPanel && firstPanel->ActiveSelf(), tested);  // Gone with the menu, when it is left.
        EXPECT_EQ(Scenes::Current().Name() == SceneKeys::GameMode, !tested);
        BaseProfile::ClearProfile();
    }
}

TEST_F(QualityTest, TheFarClipSliderShowsTheStoredValueWithoutOverwritingIt) {
    GameQualityControl::SetFarClipPlane(400);
    // The listener is attached during the spawn, so a change fired while the slider takes its
    // range would reach ChangeValue; 400 differs from both ends, so storing either would show.
    const auto& slider = Spawn<UiSlider>([](UiSlider& made) {
        made.changed.Add(&made.Object().Add<GameQualitySlider>(), &GameQualitySlider::ChangeValue);
    });
    EXPECT_EQ((std::array{slider.Min(), slider.Value(), slider.Max()}), (std::array{180.f, 400.f, 650.f}));
    EXPECT_EQ(GameQualityControl::FarClipPlane(), 400);
}

}  // namespace
}  // namespace Veltrane
