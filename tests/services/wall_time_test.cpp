/*
 * Checks wall-clock arithmetic in ticks, 10,000,000 to the second, counted from the start of year
 * 1. Dates are converted and formatted, then shifted and measured with ordinary and extreme
 * amounts. Shifted times are clamped between 0 and kTicksEnd - 1, and the device clocks must keep
 * to the same bounds.
 */
#include "platform/services/wall_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kunai {
namespace {

TEST(WallTimeTest, KnownDatesConvertBothWays) {
    struct Case {
        int year;
        unsigned month, day;
        int hour, minute, second;
        WallTicks ticks;
        const char* text;
    };
    // The year 2000 is divisible by 400, so it does have a 29 February.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, "0001-01-01T00:00:00"},
        {1970, 1, 1, 0, 0, 0, kUnixEpochTicks, "1970-01-01T00:00:00"},
        {2000, 2, 29, 23, 59, 59, 630'874'655'990'000'000, "2000-02-29T23:59:59"},
        {2026, 12, 24, 12, 0, 0, 639'337'104'000'000'000, "2026-12-24T12:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WallTicksAt(c.year, c.month, c.day, c.hour, c.minute, c.second), c.ticks) << c.text;
        // Half a second past 23:59:59 must still print 23:59:59; rounding up would roll the date
        // into March.
        EXPECT_EQ(FormatWallTime(c.ticks + kTicksPerSecond / 2), c.text) << "fractions are cut";
    }
}

// A shift of any size or a time of any distance never leaves the dates a clock shows, and ordinary ones
// are exact to the tick.
TEST(WallTimeTest, ShiftsAndDistancesStayWithinTheDates) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const WallTicks noon = WallTicksAt(2026, 12, 24, 12);
    struct Case {
        double seconds;
        WallTicks expected;
    };
    // 9.2e11 seconds is 9.2e18 ticks, which still fits 64 signed bits, but adding noon's 6.4e17
    // would pass the limit of about 9.22e18. The clamp therefore has to come before any
    // overflowing sum. NaN leaves the time unchanged.
    const Case cases[] = {
        {0, noon},
        {1.5, noon + 15'000'000},
        {-86'400, noon - kTicksPerDay},
        {9.2e11, kTicksEnd - 1},
        {-9.2e11, 0},
        {1e308, kTicksEnd - 1},
        {-1e308, 0},
        {kInf, kTicksEnd - 1},
        {-kInf, 0},
        {std::nan(""), noon},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddSeconds(noon, c.seconds), c.expected) << c.seconds;
    EXPECT_EQ(AddTicks(std::numeric_limits<WallTicks>::max(), 1), kTicksEnd - 1);
    EXPECT_EQ(AddTicks(std::numeric_limits<WallTicks>::min(), -1), 0);

    EXPECT_EQ(SecondsBetween(noon, noon + 36'000'000), 3.6);
    EXPECT_EQ(SecondsBetween(noon + kTicksPerDay, noon), -86'400);
    const WallTicks lowest = std::numeric_limits<WallTicks>::min();
    const WallTicks highest = std::numeric_limits<WallTicks>::max();
    // This distance is twice what a signed 64-bit count can hold, so subtracting the ticks as
    // integers would overflow.
    EXPECT_NEAR(SecondsBetween(lowest, highest), 2 * 9.223372036854775807e11, 1e6);
    EXPECT_LT(SecondsBetween(highest, lowest), 0);
}

// The device clocks move by any shift and stay within the dates.
TEST(WallTimeTest, DeviceClocksStayWithinTheDates) {
    ManualDevice manual(WallTicksAt(2026, 12, 24, 12));
    manual.ShiftClock(9.2e11);
    EXPECT_EQ(manual.Now(), kTicksEnd - 1);
    manual.ShiftClock(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(manual.Now(), 0);

    std::unique_ptr<Device> system = MakeSystemDevice("en");
    const WallTicks before = system->Now();
    system->ShiftClock(std::nan(""));
    // The system clock runs on between the two readings, so up to a minute's difference is
    // allowed.
    EXPECT_NEAR(static_cast<double>(system->Now() - before), 0, 60.0 * kTicksPerSecond);
    system->ShiftClock(1e308);
    // Exact equality works on a running clock because the huge shift pins it to the last tick.
    EXPECT_EQ(system->Now(), kTicksEnd - 1);
    system->ShiftClock(-1e308);
    EXPECT_EQ(system->Now(), 0);
}

}  // namespace
}  // namespace kunai
