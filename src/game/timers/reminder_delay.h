#pragma once

#include "platform/services/device.h"

namespace kunai {

// Seconds from `now` to 12:00:00 local time `days` days after the date of `now`, rounded up to a whole
// number, so that a reminder is never due before noon.
int ReminderDelaySeconds(WallTicks now, int days);

}  // namespace kunai
