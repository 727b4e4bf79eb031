/*
 * Moves and compares wall-clock moments in 64-bit integers, turning to long double only where
 * those would overflow. AddSeconds scales its shift and leaves the rest to AddTicks, whose results
 * all pass through ClampToDates.
 */
#include "platform/services/wall_ticks.h"

#include <cmath>

namespace kunai {
namespace {

WallTicks ClampToDates(long double ticks) {
    if (ticks <= 0)
        return 0;
    // The bound is tested before the cast, because converting an out-of-range floating value to an
    // integer is undefined.
    if (ticks >= static_cast<long double>(kTicksEnd - 1))
        return kTicksEnd - 1;
    return static_cast<WallTicks>(ticks);
}

}  // namespace

WallTicks AddSeconds(WallTicks ticks, double seconds) {
    return AddTicks(ticks, seconds * static_cast<double>(kTicksPerSecond));
}

WallTicks AddTicks(WallTicks ticks, double shift) {
    if (std::isnan(shift))
        return ClampToDates(static_cast<long double>(ticks));
    // A shift that fits is added exactly; only one beyond the dates needs the wide sum and the clamp.
    const double whole = std::trunc(shift);
    WallTicks sum = 0;
    // The size test must come first: it keeps the cast to WallTicks in range, as kTicksEnd is far
    // below the 64-bit limit.
    if (std::fabs(whole) < static_cast<double>(kTicksEnd) &&
        !__builtin_add_overflow(ticks, static_cast<WallTicks>(whole), &sum))
        return ClampToDates(static_cast<long double>(sum));
    return ClampToDates(static_cast<long double>(ticks) + static_cast<long double>(whole));
}

double SecondsBetween(WallTicks from, WallTicks to) {
    WallTicks difference = 0;
    if (__builtin_sub_overflow(to, from, &difference))
        return static_cast<double>((static_cast<long double>(to) - static_cast<long double>(from)) /
                                   kTicksPerSecond);
    return static_cast<double>(difference) / kTicksPerSecond;
}

}  // namespace kunai
