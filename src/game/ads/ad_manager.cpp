#include "game/ads/ad_manager.h"

#include "game/ads/analytics_client.h"
#include "game/ads/mediated_ad_client.h"
#include "game/save/user_data_manager.h"

namespace kunai {

void AdManager::ShowRewardVideo(AdsType adsType, std::function<void(int)> showResult) {
    auto report = [showResult](int result) {
        if (showResult)
            showResult(result);
    };
    if (!World::current().device().IsNetworkReachable()) {
        report(kAdNoNetwork);
        return;
    }
    if (const UserDataManager* user = UserDataManager::instance(); user && user->AdsTest == 1) {
        report(kAdRewarded);
        return;
    }
    MediatedAdClient* client = MediatedAdClient::instance();
    if (!client) {
        report(kAdNoReward);
        return;
    }
    client->ShowRewardVideo([adsType, report](int result) {
        if (result != kAdRewarded) {
            report(kAdNoReward);
            return;
        }
        report(kAdRewarded);
        if (AnalyticsClient* analytics = AnalyticsClient::instance())
            analytics->LogEvent("Reward", std::nullopt, {{"RewardType", std::string(AdsTypeName(adsType))}});
    });
}

bool AdManager::IsVideoPending() {
    const MediatedAdClient* client = MediatedAdClient::IsInstance() ? MediatedAdClient::instance() : nullptr;
    return client && client->IsRequestPending();
}

}  // namespace kunai
