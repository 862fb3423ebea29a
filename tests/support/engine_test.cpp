/*
 * Gives each test a run on its own temporary folder, stepped by hand one fixed frame at a time.
 * Restarts replace the run but keep the settings, folder and log lines, after checking the old run
 * for unclaimed failures.
 */
#include "support/engine_test.h"

#include "engine/storage/preferences.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

std::string MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brasslune-test-XXXXXX";
    // Overwrites the X's in `pattern` itself, so the string returned is the folder's real path.
    if (!mkdtemp(pattern.data())) Fail("Cannot make a temporary folder");
    return pattern;
}

}  // namespace

EngineTest::EngineTest()
    : settings{.seed = 1, .date = Moment::Of(2025, 6, 11, 12), .dataFolder = MakeTemporaryFolder(), .lockstep = true} {
    // Set before the run starts, so that its startup lines are kept too.
    Log::SetSink([this](Log::Level, std::string_view line) { logLines.emplace_back(line); });
    run.emplace(settings);
}

EngineTest::~EngineTest() {
    EXPECT_EQ(TakeFailures(), 0) << Loop::LastFailure();
    // Ended by hand while the sink and the data folder still exist; left to the member's own
    // destruction, it would outlive both.
    run.reset();
    Log::SetSink({});
    if (HasFailure()) std::cerr << Join(logLines, "\n") << '\n';
    std::error_code ignored;
    std::filesystem::remove_all(settings.dataFolder, ignored);
}

void EngineTest::RunFrames(int count) {
    while (count-- > 0) Loop::RunFrame(kFrameSeconds);
}

void EngineTest::RunSeconds(float realSeconds) { RunFrames(RoundInt(realSeconds / kFrameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // Tested before each frame, so a condition that already holds costs none. The return tests it
    // again, so it must bear repeating.
    for (int left = RoundInt(limitSeconds / kFrameSeconds); left > 0 && !condition(); --left) RunFrames();
    return condition();
}

void EngineTest::RestartRun() {
    // Comes before the check, so that what throws on quitting is counted.
    Loop::NotifyQuit();
    EXPECT_EQ(TakeFailures(), 0) << Loop::LastFailure();
    run.emplace(settings);
    claimedFailures = 0;
}

void EngineTest::KillRun() {
    Preferences::Abandon();  // From here on, whatever the old run stores stays in memory and goes with it.
    EXPECT_EQ(TakeFailures(), 0) << Loop::LastFailure();
    run.emplace(settings);
    claimedFailures = 0;
}

// With 3 failures in total and 1 claimed, returns 2 and claims all 3; a second call returns 0.
int EngineTest::TakeFailures() { return Loop::FailureCount() - std::exchange(claimedFailures, Loop::FailureCount()); }

bool EngineTest::Logged(std::string_view piece) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return Contains(line, piece); });
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                         << ::testing::PrintToString(expected);
}

void PrintTo(Vec2 v, std::ostream* out) { *out << Format("({}, {})", v.x, v.y); }
void PrintTo(Vec3 v, std::ostream* out) { *out << Format("({}, {}, {})", v.x, v.y, v.z); }

}  // namespace Engine
