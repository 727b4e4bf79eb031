/*
 * Converts between calendar dates and ticks by way of whole days: chrono counts days from 1970,
 * and kUnixEpochDays moves that count to or from year 1.
 */
#include "platform/services/wall_time.h"

#include <chrono>
#include <cstdio>

namespace kunai {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr WallTicks kUnixEpochDays = kUnixEpochTicks / kTicksPerDay;

}  // namespace

WallTicks WallTicksAt(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    // Year and month must be valid, but a day past the month's end runs on into the next month: 31
    // April counts as 1 May.
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    const WallTicks days = date.time_since_epoch().count() + kUnixEpochDays;
    return days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond;
}

std::string FormatWallTime(WallTicks ticks) {
    using namespace std::chrono;
    const WallTicks days = ticks / kTicksPerDay;
    // Fractions of a second are cut off, not rounded. Noon leaves 43'200, which splits into 43'200
    // / 3600 = 12 hours and no minutes or seconds.
    const WallTicks secondOfDay = (ticks % kTicksPerDay) / kTicksPerSecond;
    const year_month_day date{sys_days{std::chrono::days{days - kUnixEpochDays}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    return text;
}

}  // namespace kunai
