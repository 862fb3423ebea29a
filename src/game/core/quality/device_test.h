#pragma once

#include "game/core/quality/performance_tests.h"

namespace Veltrane {

/// Runs groups of tests one after the other, stops early on a weak device, and reports a quality level.
class GamePerformanceDetectingCore : public Component {
public:
    struct TestGroup {
        std::string Name;
        std::vector<Ref<GamePerformanceTest>> PerformanceTests;  ///< Run together.
    };

    float ResultToUltraQuality = 95, ResultToHighQuality = 70, ResultToMidQuality = 50, ResultToLowQuality = 20;
    float MinRam = 600;  ///< MB
    std::vector<TestGroup> TestGroups;
    Ref<SceneObject> ResultPanel;  ///< For a device found too slow.
    Ref<LoadSceneController> MainMenuLoader, BonusGameLoader;
    Ref<UiSlider> ProgressBar;
    Ref<UiText> ProgressText, Test;
    bool IsDebug = false;

    void PlayAnyway();
    void PlayBonusGame();
    /// True when the device falls short of them.
    bool MinimumRequirements() const;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnGui() override;

    /// Not a number until a score has been recorded.
    float AverageScore() const;
    void StartGroup();
    void OnTestEnded(float result, Ref<GamePerformanceTest> test);
    void Conclude(float score);

    float detectingTime = 0;
    int index = 0;
    OrderedMap<Ref<GamePerformanceTest>, float> testResults;
    bool testEnd = false, startTesting = false;
};

/// On a menu: goes on to the game, through the loader beside it, for as long as the device test has not run.
class GamePerformanceDetectingControl : public Component {
private:
    void OnStart() override;
};

}  // namespace Veltrane
