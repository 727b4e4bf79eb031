#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/singleton.h"
#include "platform/services/analytics_sdk.h"
#include "platform/services/service_ref.h"

namespace kunai {

// The game's adapter to the analytics SDK. An event raised before the SDK has finished initialising, or
// after it failed to, is dropped: there is no queue and no retry.
class AnalyticsClient : public ManagerSingleton<AnalyticsClient> {
  public:
    void InitAnalytics();
    // The SDK's initialisation-finished notification.
    void InitCallback();
    // The SDK covers (false) or uncovers (true) the game; the game does not react.
    void OnGameShown(bool) {}
    void LogEvent(const std::string& logEvent, std::optional<float> valueToSum,
                  const std::map<std::string, std::string>& parameters);

  private:
    ServiceRef<AnalyticsSdk> m_sdk;
};

}  // namespace kunai
