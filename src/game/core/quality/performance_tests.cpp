/*
 * Scores a device by frame rate, by cloning objects and by timed regular-expression work. Each
 * test idles until `Init` arms it, then advances from its own `OnFrame` or `OnPhysicsStep` while
 * `timer` runs down. It finishes through `EndTesting`, which passes the score to
 * `CallEndTestingEvent` for the listeners. The text helpers at the end keep no state and work on
 * whatever text they are given.
 */
#include "game/core/quality/performance_tests.h"

#include <numeric>
#include <regex>

namespace Veltrane {
namespace {

constexpr float kFailedClonePenalty = 10;

/// A header line and a few lines of bases, the same on every device.
const std::string& SampleText() {
    // Built once, on the first call, which comes from inside the stretch that `CPUTest` times, so
    // the first step also pays for it. The text has 8 + 8 * 61 = 496 characters.
    static const std::string text = [] {
        constexpr int kLines = 8, kLineLength = 60;
        Dice dice(1);
        std::string lines = ">sample\n";
        for (int line = 0; line < kLines; ++line) {
            for (int i = 0; i < kLineLength; ++i) lines += "acgt"[dice.Int(0, 4)];
            lines += '\n';
        }
        return lines;
    }();
    return text;
}

}  // namespace

void GamePerformanceTest::CallEndTestingEvent(float result, const Ref<GamePerformanceTest>& test) {
    // Set before the event is raised: a listener sees the test as ended, and one that calls `Init`
    // at once does not have its restart undone.
    IsEnd = true;
    EndTestingEvent(result, test);
}

void GameFpsTest::Init() {
    isInit = true;
    timer = DetectingTime;
}

void GameFpsTest::OnFrame() {
    if (!isInit) return;
    timer -= Clock::Delta();
    if (timer <= 0) {
        isInit = false;
        // Frames over time replaces the running mean of rates, which favours short frames: 10 ms
        // and 30 ms average 67 fps, yet are 2 frames in 40 ms, or 50 fps. `Result` is taken before
        // `ChangeFps` below writes `absFps` again.
        absFps = fpsCounter / DetectingTime;
        EndTesting();
    }
    ChangeFps();
}

// A frame without time, as in a pause, is not counted: it has no rate.
void GameFpsTest::ChangeFps() {
    if (Clock::Delta() <= 0) return;
    fps = 1 / Clock::Delta();
    sumFps += fps;
    absFps = sumFps / ++fpsCounter;
}

void GameFpsTest::EndTesting() {
    Result = absFps * 100 / MaxFps;
    CallEndTestingEvent(Result, this);
}

void GameInstantiateTest::Init() {
    IsEnd = false;
    timer = DetectingTime / InstantiateObjectsCount;
    // When clones are due more often than physics steps, several are made in one step: 400 clones
    // in 2 s are 0.005 s apart, so a step of 0.02 s would make 4.
    Counter = timer > 0 && timer < Clock::kStep ? Clock::kStep / timer : 1;
    count = 0;
}

void GameInstantiateTest::OnPhysicsStep() {
    if (IsEnd) return;
    for (int i = 0; timer <= 0 && i < static_cast<int>(Counter); ++i) CloneOne();
    timer -= Clock::Delta();
    if (static_cast<float>(count) >= InstantiateObjectsCount) EndTesting();
}

void GameInstantiateTest::CloneOne() {
    try {
        const Ref<SceneObject> prefab = Random::Pick(InstantiateObjects), point = Random::Pick(InstantiatePoints);
        SceneObject& clone = prefab->Clone(point->Position(), point->Rotation());
        clone.SetName(std::to_string(count++));
        ObjectsInScene.emplace_back(clone);
    } catch (const std::exception&) {
        Result -= kFailedClonePenalty;
    }
    // The queue is in order of creation, so the oldest clone goes first. Its reference may already
    // be empty if something else destroyed it.
    if (static_cast<float>(ObjectsInScene.size()) <= MaxObjectOnScene) return;
    if (ObjectsInScene.front()) ObjectsInScene.front()->Destroy();
    ObjectsInScene.pop_front();
}

void GameInstantiateTest::EndTesting() {
    CallEndTestingEvent(Result, this);
    Log::Info("{} {}", Object().Name(), Result);
}

// Each pattern pairs an eight-base motif with its reverse complement. From the second on, one
// position takes the three bases that the first pattern does not have there, so the fourth matches
// "agcgtaaa".
std::vector<std::string> GameVariants::variantsCopy() {
    return {"agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
            "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
            "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"};
}

void CPUTest::Init() {
    isInit = true;
    timer = DetectingTime;
    t = absLeadTime = maxLeadTime = 0;
    minLeadTime = 10000;
}

void CPUTest::OnPhysicsStep() {
    if (IsEnd || !isInit) return;
    // Compiled once and ahead of the stopwatch, so that the score measures matching and not the
    // building of the pattern.
    static const std::regex headersAndBreaks(">.*\n|\n");
    const Stopwatch stopwatch;
    for (int i = 0; i < static_cast<int>(count * point); ++i) {
        (void)std::regex_replace(SampleText(), headersAndBreaks, "");
        (void)GameVariants::variantsCopy();
    }
    t = stopwatch.Seconds() * 1000;
    results.push_back(t);
    minLeadTime = std::min(minLeadTime, t);
    maxLeadTime = std::max(maxLeadTime, t);
    absLeadTime = std::reduce(results.begin(), results.end()) / static_cast<double>(results.size());

    timer -= Clock::Delta();
    if (timer > 0) return;
    isInit = false;
    EndTesting();
}

void CPUTest::EndTesting() {
    // An average step of 10 ms scores 100 - 20 = 80; one above 50 ms goes below zero, as nothing
    // clamps it here.
    Result = static_cast<float>(100 - absLeadTime * 100 / MaxLeadTime);
    Log::Info("{}", Result);
    CallEndTestingEvent(Result, this);
    t = 0;
}

std::vector<int> CPUTest::CountRegexes(const std::string& text) {
    std::vector<int> counts;
    for (const std::string& variant : GameVariants::variantsCopy()) {
        const std::regex pattern(variant);
        counts.push_back(static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), {})));
    }
    return counts;
}

// Ten characters on four processors give pieces of 2, 2, 2 and 4. A match that straddles a cut is
// whole in neither piece. The processor count must be at least 1, as it is the divisor.
std::vector<std::string> CPUTest::Chunks(const std::string& text) {
    const auto pieces = static_cast<size_t>(Device::ProcessorCount());
    const size_t length = text.size() / pieces;
    std::vector<std::string> chunks;
    for (size_t i = 0; i < pieces; ++i)
        chunks.push_back(text.substr(i * length, i + 1 < pieces ? length : text.size()));
    return chunks;
}

}  // namespace Veltrane
