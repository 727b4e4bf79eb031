#include "game/timers/reminder_delay.h"

#include "platform/services/wall_time.h"

namespace kunai {

int ReminderDelaySeconds(WallTicks now, int days) {
    // Local ticks count from a midnight, so whole days of ticks are whole calendar days.
    const WallTicks noon = (now / kTicksPerDay + days) * kTicksPerDay + 12 * 3600 * kTicksPerSecond;
    // Rounded up in whole ticks: a float of a week's seconds loses the fraction and lands before noon.
    return static_cast<int>((noon - now + kTicksPerSecond - 1) / kTicksPerSecond);
}

}  // namespace kunai
