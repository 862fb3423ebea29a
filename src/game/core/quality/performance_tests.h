#pragma once

#include "game/core/fwd.h"

namespace Veltrane {

/// One measurement of the device test. Scores run from 0 to about 100.
class GamePerformanceTest : public Component {
public:
    /// Told the score and the test that made it.
    using CalcOfResults = Event<float, Ref<GamePerformanceTest>>;

    CalcOfResults EndTestingEvent;
    bool IsEnd = false;
    bool IsNotReturnResults = false;  ///< It only loads the device; its score does not count.
    float DetectingTime = 0;
    float Result = 0;

    virtual void Init() = 0;
    virtual float GetResult() const { return Result; }
    virtual void EndTesting() = 0;

    void CallEndTestingEvent(float result, const Ref<GamePerformanceTest>& test);
};

/// Scores the frame rate as a percentage of `MaxFps`.
class GameFpsTest : public GamePerformanceTest {
public:
    float MaxFps = 58;

    void Init() override;
    void EndTesting() override;
    /// Counts this frame, unless it took no time.
    void ChangeFps();

private:
    void OnFrame() override;

    float timer = 0, sumFps = 0, fpsCounter = 0, fps = 0, absFps = 0;
    bool isInit = false;
};

/// Clones templates as fast as it can. Its score is the `Result` it starts with, less 10 per failed clone.
class GameInstantiateTest : public GamePerformanceTest {
public:
    std::vector<Ref<SceneObject>> InstantiateObjects, InstantiatePoints;
    float MaxObjectOnScene = 0;
    float InstantiateObjectsCount = 0;

    GameInstantiateTest() { IsEnd = true; }  // Idle until `Init`.

    void Init() override;
    void EndTesting() override;

private:
    void OnPhysicsStep() override;
    void CloneOne();

    float timer = 0;
    std::deque<Ref<SceneObject>> ObjectsInScene;
    float Counter = 0;
    int count = 0;
};

namespace GameVariants {
/// The nine patterns of the processor test.
std::vector<std::string> variantsCopy();
}  // namespace GameVariants

/// Times regular-expression work on a fixed text: 100 less 2 for each millisecond that a step takes.
class CPUTest : public GamePerformanceTest {
public:
    static constexpr float point = 0.27f;
    static constexpr double MaxLeadTime = 50;  ///< Milliseconds that score 0.

    float count = 100;

    void Init() override;
    void EndTesting() override;

    /// How often each of the nine patterns matches.
    static std::vector<int> CountRegexes(const std::string& text);
    /// One piece per processor; the last takes the remainder.
    static std::vector<std::string> Chunks(const std::string& text);

private:
    void OnPhysicsStep() override;

    double t = 0, absLeadTime = 0, minLeadTime = 0, maxLeadTime = 0;
    bool isInit = false;
    float timer = 0;
    std::vector<double> results;
};

}  // namespace Veltrane
