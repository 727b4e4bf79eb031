/*
 * Takes a request for a rewarded video through the checks that can answer it at once, then hands
 * it to the mediated client. Every answer goes through one `report` closure, which clears the
 * pending mark before calling the caller, so a callback may already ask for the next video.
 */
#include "game/ads/ad_manager.h"

#include "game/ads/analytics_client.h"
#include "game/ads/mediated_ad_client.h"
#include "game/save/user_data_manager.h"

namespace kunai {

void AdManager::ShowRewardVideo(AdsType adsType, std::function<void(int)> showResult) {
    const int request = ++m_lastRequest;
    // Numbers tell requests apart: if 2 replaces 1, a late report from 1 finds 2 pending and
    // leaves the mark alone.
    m_pendingRequest = request;
    auto report = [showResult, request](int result) {
        // A replaced request never answers; the newer one is pending in its place.
        if (IsInstance() && instance()->m_pendingRequest == request)
            instance()->m_pendingRequest = 0;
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
        // Any other result of the client becomes kAdNoReward, so callers see only the three known
        // values.
        if (result != kAdRewarded) {
            report(kAdNoReward);
            return;
        }
        // The caller gets the reward first; the event is logged only for an earned reward and only
        // if there is an analytics client.
        report(kAdRewarded);
        if (AnalyticsClient* analytics = AnalyticsClient::instance())
            analytics->LogEvent("Reward", std::nullopt, {{"RewardType", std::string(AdsTypeName(adsType))}});
    });
}

bool AdManager::RequestRewardVideo(AdsType adsType, std::function<void(int)> showResult) {
    // Returns before ShowRewardVideo can take a new number, so the pending request stays the
    // current one.
    if (IsVideoPending())
        return false;
    ShowRewardVideo(adsType, std::move(showResult));
    return true;
}

}  // namespace kunai
