/*
 * Takes the time spent in the background off the counters, using the moment stored on leaving.
 */
#include <limits>

#include "game/timers/time_manager.h"

namespace kunai {

void TimeManager::OnApplicationPause(bool pause) {
    const WallTicks now = World::current().device().Now();
    if (pause) {
        m_pauseTrueTime = now;
        return;
    }
    m_pauseFalseTime = now;
    // Measured from the zero date when no going-away came first, which clears every counter.
    const double elapsed = SecondsBetween(m_pauseTrueTime, now);
    // A clock set back while away gives no positive time, and the counters stay as they are.
    if (elapsed <= 0)
        return;
    const int away = elapsed < static_cast<double>(std::numeric_limits<int>::max())
                         ? static_cast<int>(elapsed)
                         : std::numeric_limits<int>::max();
    // For 90.6 s away, a counter of 100 drops to 10, while one of 90 becomes 0 and never goes
    // negative.
    for (int* counter : {&m_autoMergeRemainTime, &m_freeBoxRemainTime, &m_freeShopDiaRemainTime,
                         &m_freeShopGoldRemainTime, &m_santaRemainTime, &m_santaCoolTime})
        *counter = elapsed < *counter ? *counter - away : 0;
    m_pauseTime = elapsed;
}

}  // namespace kunai
