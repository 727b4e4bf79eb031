/*
 * Turns a notification's delay into a wall-clock due time in ticks, and leaves replacing, saving
 * and filtering to the store.
 */
#include "platform/engine/world.h"
#include "platform/services/local_notification_center.h"

namespace kunai {

void LocalNotificationCenter::SendCustom(const Notification& notification) {
    const WallTicks due = World::current().device().Now() + notification.delay.count() * kTicksPerSecond;
    m_store.Put({notification, due});
}

std::vector<PendingNotification> LocalNotificationCenter::Pending() const {
    return m_store.Pending(World::current().device().Now());
}

}  // namespace kunai
