#pragma once

#include "platform/services/device.h"

namespace kunai {

// Seconds from `now` to 12:00:00 local time `days` days after the date of `now`, taken as a float and
// rounded up to a whole number, as the reminders are planned.
int ReminderDelaySeconds(WallTicks now, int days);

}  // namespace kunai
