#pragma once

#include <filesystem>
#include <vector>

#include "platform/services/device.h"
#include "platform/services/local_notifications.h"

namespace kunai {

struct PendingNotification {
    Notification notification;
    WallTicks due = 0;  // local wall-clock time
    bool operator==(const PendingNotification&) const = default;
};

// The notifications the device holds, kept in one JSON file that every change rewrites whole (through a
// temporary file and a rename, so a killed process leaves the old or the new list, never half of one).
// A file that does not read is moved aside to "<file>.bad" and the store starts empty. Without a file
// name the store is kept in memory only.
class NotificationStore {
  public:
    explicit NotificationStore(std::filesystem::path file);

    // Replaces any notification with the same id.
    void Put(PendingNotification pending);
    void Cancel(int id);
    // The notifications not yet due at `now`, earliest first.
    std::vector<PendingNotification> Pending(WallTicks now) const;

  private:
    void Read();
    void Write() const;

    std::filesystem::path m_path;
    std::vector<PendingNotification> m_notifications;
};

}  // namespace kunai
