/*
 * Passes game events on to the analytics SDK, which InitAnalytics looks up and starts. Events
 * logged before the SDK is initialised are dropped, not queued for later.
 */
#include "game/ads/analytics_client.h"

#include "platform/engine/weak_call.h"

namespace kunai {

void AnalyticsClient::InitAnalytics() {
    m_sdk = ServiceRef<AnalyticsSdk>::Find();
    AnalyticsSdk* sdk = m_sdk.get();
    if (!sdk) {
        Log::Debug("analytics: no analytics SDK; events are dropped");
        return;
    }
    // An SDK that is already running only needs activating; otherwise activation waits for
    // InitCallback.
    if (sdk->IsInitialized())
        sdk->ActivateApp();
    else
        sdk->Initialize(WeakCall(*this, &AnalyticsClient::InitCallback),
                        WeakCall(*this, &AnalyticsClient::OnGameShown));
}

void AnalyticsClient::InitCallback() {
    AnalyticsSdk* sdk = m_sdk.get();
    // The callback alone does not prove success, so the SDK's state is asked again before
    // activating it.
    if (sdk && sdk->IsInitialized())
        sdk->ActivateApp();
    else
        Log::Debug("analytics: the analytics SDK failed to initialise");
}

void AnalyticsClient::LogEvent(const std::string& logEvent, std::optional<float> valueToSum,
                               const std::map<std::string, std::string>& parameters) {
    AnalyticsSdk* sdk = m_sdk.get();
    if (sdk && sdk->IsInitialized())
        sdk->LogAppEvent(logEvent, valueToSum, parameters);
}

}  // namespace kunai
