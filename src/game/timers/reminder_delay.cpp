#include "game/timers/reminder_delay.h"

#include <cmath>

#include "platform/services/wall_time.h"

namespace kunai {

int ReminderDelaySeconds(WallTicks now, int days) {
    // Local ticks count from a midnight, so whole days of ticks are whole calendar days.
    const WallTicks noon = (now / kTicksPerDay + days) * kTicksPerDay + 12 * 3600 * kTicksPerSecond;
    const double seconds = static_cast<double>(noon - now) / kTicksPerSecond;
    return static_cast<int>(std::ceil(static_cast<float>(seconds)));
}

}  // namespace kunai
