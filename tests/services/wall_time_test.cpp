#include "platform/services/wall_time.h"

#include <gtest/gtest.h>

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
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, "0001-01-01T00:00:00"},
        {1970, 1, 1, 0, 0, 0, kUnixEpochTicks, "1970-01-01T00:00:00"},
        {2000, 2, 29, 23, 59, 59, 630'874'655'990'000'000, "2000-02-29T23:59:59"},
        {2026, 12, 24, 12, 0, 0, 639'337'104'000'000'000, "2026-12-24T12:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WallTicksAt(c.year, c.month, c.day, c.hour, c.minute, c.second), c.ticks) << c.text;
        EXPECT_EQ(FormatWallTime(c.ticks + kTicksPerSecond / 2), c.text) << "fractions are cut";
    }
}

}  // namespace
}  // namespace kunai
