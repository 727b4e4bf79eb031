#include "game/timers/time_manager.h"

namespace kunai {

// The per-stage offline-gold computation belongs to the offline earnings; until it is in, the refresh
// leaves the list as it is.
void TimeManager::OnTimer() {}

}  // namespace kunai
