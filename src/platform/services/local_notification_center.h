#pragma once

#include <filesystem>
#include <vector>

#include "platform/engine/component.h"
#include "platform/services/local_notifications.h"
#include "platform/services/notification_store.h"

namespace kunai {

// Our own local-notification package: notifications become due at the device's wall-clock time of
// sending plus their delay and are kept in the save folder until then.
class LocalNotificationCenter : public Component, public LocalNotifications {
  public:
    explicit LocalNotificationCenter(std::filesystem::path file) : m_store(std::move(file)) {}

    void Cancel(int id) override { m_store.Cancel(id); }
    void SendCustom(const Notification& notification) override;

    // The notifications not yet due, earliest first.
    std::vector<PendingNotification> Pending() const;

  private:
    NotificationStore m_store;
};

}  // namespace kunai
