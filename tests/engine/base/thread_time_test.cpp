#include <thread>

#include "engine/base/thread_time.h"
#include "engine/scene/background.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ThreadTimeTest = EngineTest;

constexpr auto kNap = std::chrono::milliseconds(60);
constexpr double kNapSeconds = 0.06;

// A frame that waits for another thread's work takes that time too, which the thread's own processor time misses.
TEST_F(ThreadTimeTest, AWaitForBackgroundWorkIsCounted) {
    const double before = WaitedSeconds(), cpuBefore = ThreadCpuSeconds();
    Background::Start([] { std::this_thread::sleep_for(kNap); });
    Background::Finish();
    EXPECT_GE(WaitedSeconds() - before, kNapSeconds * 0.9);
    EXPECT_LT(ThreadCpuSeconds() - cpuBefore, kNapSeconds / 2);
}

}  // namespace
}  // namespace Engine
