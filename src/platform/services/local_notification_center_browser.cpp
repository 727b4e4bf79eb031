#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/local_notification_center.h"

namespace kunai {

// A page cannot wake the phone later without a push service, which the game does not have: reminders
// are dropped, and the log says so once per page.
void LocalNotificationCenter::SendCustom(const Notification&) {
    static bool told = false;
    if (told)
        return;
    told = true;
    Log::Info("reminders are not available in the browser; none will be shown");
}

std::vector<PendingNotification> LocalNotificationCenter::Pending() const {
    return m_store.Pending(World::current().device().Now());
}

}  // namespace kunai
