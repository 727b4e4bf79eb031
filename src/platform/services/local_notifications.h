#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/services/rgba.h"

namespace kunai {

// The notification record of the local-notification package. Values the game does not set keep these
// defaults.
struct Notification {
    int id = 0;
    // From the moment the notification is sent.
    std::chrono::seconds delay{0};
    std::string message;
    std::string smallIcon = "app_icon";
    Rgba smallIconColour{1, 1, 1, 1};
    bool sound = true;
    bool vibration = true;
    bool light = true;
    std::optional<std::string> title;
    std::optional<std::string> ticker;
    std::optional<std::string> largeIcon;

    bool operator==(const Notification&) const = default;
};

// The operations of the local-notification package that the game uses.
class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;

    // A pending notification with this id no longer fires; nothing happens when there is none.
    virtual void Cancel(int id) = 0;
    // Shown by the device after the delay, also when the game is not running. A pending notification
    // with the same id is replaced.
    virtual void SendCustom(const Notification& notification) = 0;
};

}  // namespace kunai
