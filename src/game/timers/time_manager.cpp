/*
 * Turns a reminder id and a delay in seconds into a local notification. The earlier one with the
 * same id is cancelled first, and without a notification service nothing is scheduled.
 */
#include "game/timers/time_manager.h"

#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "platform/services/local_notifications.h"
#include "platform/services/service_ref.h"

namespace kunai {
void TimeManager::ScheduleLocalPush(int id, int time) {
    LocalNotifications* notifications = ServiceRef<LocalNotifications>::Find().get();
    if (!notifications) {
        Log::Warning("reminders: no local-notification package; reminder not scheduled");
        return;
    }
    notifications->Cancel(id);
    Notification notification;
    notification.id = id;
    notification.delay = std::chrono::seconds(time);
    // A missing text does not hold the reminder back; it goes out with the message left at its
    // default.
    if (std::optional<std::string> text = LanguageText(LanguageId::Notification))
        notification.message = std::move(*text);
    notification.smallIcon = "message";
    notification.smallIconColour = Rgba{0, 0.6f, 1, 1};
    notifications->SendCustom(notification);
}

}  // namespace kunai
