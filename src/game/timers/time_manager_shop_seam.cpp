#include <algorithm>
#include <cmath>

#include "game/save/user_data_manager.h"
#include "game/timers/time_manager.h"
#include "platform/engine/world.h"

namespace kunai {

namespace {

// Whole seconds from now to a stored end time, 0 once it has passed.
int SecondsUntil(WallTicks endTime) {
    const WallTicks now = World::current().device().Now();
    const double seconds = static_cast<double>(endTime - now) / static_cast<double>(kTicksPerSecond);
    return std::max(0, static_cast<int>(std::ceil(seconds)));
}

}  // namespace

// The real-time countdowns belong to the timers; this reads the cool-downs the shop shows from their
// stored end times.
void TimeManager::SetFreeShopDiaTime() {
    m_freeShopDiaRemainTime = SecondsUntil(UserDataManager::instance()->FreeShopDiaTime());
}

void TimeManager::SetFreeShopGoldTime() {
    m_freeShopGoldRemainTime = SecondsUntil(UserDataManager::instance()->FreeShopGoldTime());
}

}  // namespace kunai
