/*
 * Checks how moments are read from and written as text, and how a set date runs on with frame
 * time.
 */
#include "support/engine_test.h"

namespace Engine {
namespace {

using CalendarTest = EngineTest;

TEST_F(CalendarTest, ReadsOnlyRealDates) {
    EXPECT_EQ(Moment::Parse("1970-01-01")->ticks, Moment::kTicksAt1970);
    EXPECT_EQ(Moment::Parse("2024-02-29 23:59:58")->ToString(), "2024-02-29T23:59:58");
    for (const char* text : {"", "2025", "2025-02-29", "2025-13-01", "2025/01/01", "2025-01-01T24:00:00"})
        EXPECT_FALSE(Moment::Parse(text)) << text;
}

TEST_F(CalendarTest, ASetDateMovesWithTheFramesEvenInAPause) {
    // Local time passes midnight half a second before the check; universal time, two hours behind,
    // still reads 22:00 on the old day.
    Calendar::Set(Moment::Of(2025, 12, 31, 23, 59, 59), Duration::OfHours(2));
    Clock::SetTimeScale(0);
    RunSeconds(1.5f);
    EXPECT_EQ(Calendar::Local().Midnight(), Moment::Of(2026, 1, 1));
    EXPECT_EQ(Calendar::Universal().ToString(), "2025-12-31T22:00:00");
    EXPECT_EQ((Moment::Of(2025, 1, 1) - Moment::Of(2025, 1, 3, 4, 5, 6)).ToString(), "-2.04:05:06");
}

}  // namespace
}  // namespace Engine
