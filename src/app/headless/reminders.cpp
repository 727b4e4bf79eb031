/*
 * Opens the notification store of the save folder and lists what is still pending by the system
 * device's present time.
 */
#include "app/headless/reminders.h"

#include "platform/services/local_services.h"
#include "platform/services/notification_store.h"
#include "platform/services/wall_time.h"

namespace kunai {

int PrintReminders(const std::filesystem::path& dataDir, std::ostream& out) {
    const NotificationStore store(dataDir / kNotificationsFileName);
    for (const PendingNotification& pending : store.Pending(MakeSystemDevice()->Now())) {
        out << pending.notification.id << ' ' << FormatWallTime(pending.due);
        // The separator goes with the message, so an empty one leaves no trailing space.
        if (!pending.notification.message.empty())
            out << ' ' << pending.notification.message;
        out << '\n';
    }
    return 0;
}

}  // namespace kunai
