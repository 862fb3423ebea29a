/*
 * Scores the device with groups of timed tests and sets the quality level from the average.
 * `StartGroup` starts a group, each test reports to `OnTestEnded`, and that moves on to the next
 * group until none is left or the average falls too low; `Conclude` then applies the grade. A pass
 * leads straight to the main menu, while a failure shows a panel and waits for a choice. Meanwhile
 * the physics step runs the progress bar on estimated time, not on results.
 */
#include "game/core/quality/device_test.h"

#include "engine/anim/anim_player.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui.h"
#include "game/core/app/scene_flow.h"
#include "game/core/quality/quality_control.h"
#include "game/core/save/base_profile.h"
#include "game/live/telemetry/analytics_adapters.h"
#include "game/ui/hud/panel_switcher.h"

namespace Veltrane {

bool GamePerformanceDetectingCore::MinimumRequirements() const {
    // True means that the device has less memory than `MinRam`: the caller then concludes with a
    // score of 0 and runs no test.
    return MinRam > static_cast<float>(Device::MemoryMiB());
}

void GamePerformanceDetectingCore::OnStart() {
    startTesting = true;
    Test->text = std::to_string(Device::MemoryMiB());
    if (MinimumRequirements()) return Conclude(0);

    for (const TestGroup& group : TestGroups) {
        float longest = 0;
        for (const Ref<GamePerformanceTest>& test : group.PerformanceTests)
            longest = std::max(longest, test->DetectingTime);
        // Tests of one group are started together, so a group adds its longest time only: groups
        // of 3 and 5 seconds, then 4, make 9.
        detectingTime += longest;
    }
    ProgressBar->SetMax(detectingTime);
    index = 0;
    StartGroup();
}

float GamePerformanceDetectingCore::AverageScore() const {
    float sum = 0;
    for (const auto& [test, score] : testResults) sum += score;
    // With no results the average is NaN, which compares false with everything, so the first group
    // is not taken for a low score.
    return testResults.empty() ? std::nanf("") : sum / static_cast<float>(testResults.size());
}

void GamePerformanceDetectingCore::StartGroup() {
    if (index >= Count(TestGroups) || AverageScore() < ResultToMidQuality) return Conclude(AverageScore());
    for (const Ref<GamePerformanceTest>& test : TestGroups[index].PerformanceTests) {
        test->Init();
        test->EndTestingEvent.Add(this, &GamePerformanceDetectingCore::OnTestEnded);
    }
}

void GamePerformanceDetectingCore::OnTestEnded(float result, Ref<GamePerformanceTest> test) {
    // A test still running when the verdict fell may report late. It must not conclude a second
    // time, nor look up a group at an `index` that may be past the last.
    if (testEnd) return;
    if (!test->IsNotReturnResults) testResults[test] = result;
    const bool groupDone = std::ranges::all_of(TestGroups.at(index).PerformanceTests, [](auto& t) { return t->IsEnd; });
    // A low average ends the group before all its tests are done; `StartGroup` then meets the same
    // average and concludes instead of starting another.
    if (!groupDone && !(AverageScore() < ResultToMidQuality)) return;
    ++index;
    StartGroup();
}

void GamePerformanceDetectingCore::Conclude(float score) {
    struct Grade {
        float above;
        int qualityIndex;
        const char* name;
        int value;
    };
    const Grade passes[] = {{ResultToUltraQuality, GameQualityControl::UltraQualityLevelIndex, "QUltra", 4},
                            {ResultToHighQuality, GameQualityControl::HighQualityLevelIndex, "QHigh", 3},
                            {ResultToMidQuality, GameQualityControl::MidQualityLevelIndex, "QMid", 2},
                            {ResultToLowQuality, GameQualityControl::LowQualityLevelIndex, "QLow", 1}};
    // The first bar that the score exceeds wins, so the bars must fall from ultra to low. With
    // bars of 60, 40, 20 and 10, a score of 45 is high, and exactly 20 is only low. NaN exceeds
    // none and counts as too slow.
    const auto pass = std::ranges::find_if(passes, [score](const Grade& grade) { return score > grade.above; });
    const bool passed = pass != std::end(passes);
    const Grade grade = passed ? *pass : Grade{0, GameQualityControl::LowQualityLevelIndex, "QToSlow", 0};

    testEnd = true;
    // Makes the next physics step show a full bar and hide it, even when the tests stopped early.
    detectingTime = 0;
    GameQualityControl::ChangeQuality(grade.qualityIndex, true);
    if (const auto analytics = BaseAnalyticsManager::Instance())
        analytics->SendEvent(AnalyticEventActionType::P, grade.name, grade.value);
    passed ? PlayAnyway() : ResultPanel->SetActive(true);
}

void GamePerformanceDetectingCore::PlayAnyway() {
    BaseProfile::SetPerformanceDetected();
    ResultPanel->SetActive(false);
    MainMenuLoader->Load();
}

void GamePerformanceDetectingCore::PlayBonusGame() {
    // Unlike `PlayAnyway`, this does not mark the detection as done.
    ResultPanel->SetActive(false);
    BonusGameLoader->Load();
}

void GamePerformanceDetectingCore::OnPhysicsStep() {
    if (!startTesting) return;
    detectingTime -= Clock::Delta();
    // With 5 of 20 seconds left the share is 0.75, shown as 75. Time that has run out gives 1
    // without dividing, which also covers a bar whose maximum was not set because memory was
    // short.
    const float share = detectingTime <= 0 ? 1 : 1 - detectingTime / ProgressBar->Max();
    ProgressBar->SetValue(ProgressBar->Max() * share);
    ProgressText->text = Format(StringKeys::percent, static_cast<int>(share * 100));
    if (detectingTime <= 0) ProgressBar->Object().SetActive(false);
}

void GamePerformanceDetectingCore::OnGui() {
    if (!IsDebug) return;
    constexpr Rect kPanel{15, 60, 500, 200};
    constexpr float kLineHeight = 62, kShadowOffset = 2;
    static const auto skin = [] {
        auto styles = std::make_shared<GuiSkin>();
        styles->styles["box"].background = Colors::kGrey;
        styles->styles["shadow"] = {.text = Colors::kBlack, .textSize = 62};
        styles->styles["face"] = {.text = Colors::kWhite, .textSize = 60};
        return styles;
    }();
    Gui::SetSkin(skin);
    Gui::Box(kPanel);
    Rect line{kPanel.x, kPanel.y, kPanel.width, kLineHeight};
    for (const std::string& text :
         {Format("Result: {}", AverageScore()), Format("Test ended: {}", testResults.size()), "RAM: " + Test->text}) {
        Gui::Label(line, text, "shadow");
        // The face is drawn second, 2 units right and down, so that it lies over its shadow. Three
        // lines of 62 from y 60 end at 246, inside the panel's 260.
        Gui::Label({line.x + kShadowOffset, line.y + kShadowOffset, line.width, line.height}, text, "face");
        line.y += kLineHeight;
    }
}

void GamePerformanceDetectingControl::OnStart() {
    if (BaseProfile::PerformanceDetected()) return;
    const Ref<GameMenuPopupManager> panels = Scenes::FindFirst<GameMenuPopupManager>();
    // The panel is taken out of `FirstOpen` as well as switched off, so the manager no longer
    // finds it there while the load proceeds.
    std::exchange(panels->FirstOpen, {})->Object().SetActive(false);
    Get<LoadSceneController>()->Load();
}

}  // namespace Veltrane
