/*
 * Drives the ad SDK and reduces its events to a 1 or a 0 for the stored callback. Initialize
 * registers OnSdkReady, which creates the banner, installs the video handlers and starts the first
 * load; until it has run, ReadySdk gives null and banner calls do nothing. ShowRewardVideo shows a
 * loaded video at once, or sets callbackLoadAndShow so that OnLoaded shows the next one. A request
 * ends in OnHidden or GiveUp, and both take the callback out of the member so that it cannot be
 * called twice.
 */
#include "game/ads/mediated_ad_client.h"

#include "build_settings.h"
#include "platform/engine/weak_call.h"

namespace kunai {
namespace {

constexpr int kMaxRetries = 3;
constexpr double kLoadRetrySeconds = 3;
constexpr double kResultDelaySeconds = 0.05;

// Takes the callback and the result by value, so the coroutine keeps its own copies across the
// wait while a newer request resets the members.
Sequence ReportAfter(double seconds, std::function<void(int)> callback, int result) {
    co_await WaitReal(seconds);
    if (callback)
        callback(result);
}

}  // namespace

void MediatedAdClient::Initialize() {
    if (m_sdk)
        return;
    bannerAdUnitId = build_settings::kBannerAdUnitId;
    rewardedAdUnitId = build_settings::kRewardedAdUnitId;
    m_sdk = ServiceRef<AdMediation>::Find();
    AdMediation* sdk = m_sdk.get();
    if (!sdk) {
        Log::Warning("ad client: no ad mediation layer; rewarded videos report no reward");
        return;
    }
    // Registered before InitializeSdk, so that a ready notification raised during that call
    // already finds its handler.
    sdk->SetSdkReadyHandler(WeakCall(*this, &MediatedAdClient::OnSdkReady));
    sdk->SetSdkKey(build_settings::kAdSdkKey);
    sdk->InitializeSdk();
}

void MediatedAdClient::OnSdkReady() {
    AdMediation* sdk = m_sdk.get();
    if (!sdk)
        return;
    // Has to be set before the preload below, because RequestRewardedVideo goes through ReadySdk.
    m_sdkReady = true;
    sdk->CreateBanner(bannerAdUnitId, AdMediation::BannerPosition::BottomCenter);
    sdk->SetBannerBackgroundColour(bannerAdUnitId, Rgba{0, 0, 0, 1});
    AdMediation::RewardedHandlers handlers;
    handlers.loaded = WeakCall(*this, &MediatedAdClient::OnLoaded);
    handlers.loadFailed = WeakCall(*this, &MediatedAdClient::OnLoadFailed);
    handlers.displayFailed = WeakCall(*this, &MediatedAdClient::OnDisplayFailed);
    handlers.rewardReceived = WeakCall(*this, &MediatedAdClient::OnRewardReceived);
    handlers.hidden = WeakCall(*this, &MediatedAdClient::OnHidden);
    sdk->SetRewardedHandlers(std::move(handlers));
    // The preload: a video is usually ready before the player asks for one. A request made before the
    // SDK was ready is shown when this load arrives.
    RequestRewardedVideo();
}

AdMediation* MediatedAdClient::ReadySdk() const {
    return m_sdkReady ? m_sdk.get() : nullptr;
}

void MediatedAdClient::ShowBanner(bool show) {
    AdMediation* sdk = ReadySdk();
    if (!sdk)
        return;
    if (show)
        sdk->ShowBanner(bannerAdUnitId);
    else
        sdk->HideBanner(bannerAdUnitId);
}

void MediatedAdClient::ShowRewardVideo(std::function<void(int)> callback) {
    callbackRewardVideo = std::move(callback);
    rewardResult = 0;
    retryCount = 0;
    callbackLoadAndShow = false;
    // The older request's pending retry is replaced by this request's own load.
    m_retrySequence.Stop();
    // With no service there is no handler to wait for, so the request is answered with 0 before
    // this method returns.
    if (!m_sdk) {
        GiveUp();
        return;
    }
    // A video on screen answers the newer request when it closes.
    if (m_videoShowing)
        return;
    AdMediation* sdk = ReadySdk();
    if (sdk && sdk->IsRewardedAdReady(rewardedAdUnitId)) {
        ShowLoadedVideo();
        return;
    }
    callbackLoadAndShow = true;
    RequestRewardedVideo();
}

void MediatedAdClient::RequestRewardedVideo() {
    if (AdMediation* sdk = ReadySdk())
        sdk->LoadRewardedAd(rewardedAdUnitId);
}

void MediatedAdClient::ShowLoadedVideo() {
    if (AdMediation* sdk = ReadySdk()) {
        // Set before the call, so that a display failure reported from inside it can clear the
        // flag again.
        m_videoShowing = true;
        sdk->ShowRewardedAd(rewardedAdUnitId);
    }
}

void MediatedAdClient::OnLoaded(const std::string& adUnit) {
    if (adUnit != rewardedAdUnitId || !callbackLoadAndShow)
        return;
    // Cleared so that a later preload stays loaded instead of being shown unasked.
    callbackLoadAndShow = false;
    ShowLoadedVideo();
}

void MediatedAdClient::OnLoadFailed(const std::string& adUnit, int) {
    if (adUnit != rewardedAdUnitId)
        return;
    // Failures 1, 2 and 3 each raise the count and schedule a load; the fourth finds the count at
    // 3 and gives up. Display failures use the same count.
    if (retryCount >= kMaxRetries) {
        GiveUp();
        return;
    }
    ++retryCount;
    m_retrySequence.Stop();
    m_retrySequence = StartSequence(RetryLoad(kLoadRetrySeconds));
}

Sequence MediatedAdClient::RetryLoad(double seconds) {
    co_await WaitReal(seconds);
    RequestRewardedVideo();
}

void MediatedAdClient::OnDisplayFailed(const std::string& adUnit, int) {
    if (adUnit != rewardedAdUnitId)
        return;
    m_videoShowing = false;
    if (retryCount >= kMaxRetries) {
        GiveUp();
        return;
    }
    ++retryCount;
    // The reloaded video is shown on arrival, so that the request still ends in a result.
    callbackLoadAndShow = static_cast<bool>(callbackRewardVideo);
    RequestRewardedVideo();
}

void MediatedAdClient::OnRewardReceived(const std::string& adUnit) {
    if (adUnit == rewardedAdUnitId)
        rewardResult = 1;
}

void MediatedAdClient::OnHidden(const std::string& adUnit) {
    if (adUnit != rewardedAdUnitId)
        return;
    m_videoShowing = false;
    callbackLoadAndShow = false;
    retryCount = 0;
    // Loads the video for the next request. With the count back at 0 and callbackLoadAndShow
    // false, it has its full retries and is not shown on arrival.
    RequestRewardedVideo();
    // The result belongs to the request that showed this video, even if another one arrives meanwhile.
    m_resultSequence = StartSequence(
        ReportAfter(kResultDelaySeconds, std::exchange(callbackRewardVideo, nullptr), rewardResult));
}

void MediatedAdClient::GiveUp() {
    callbackLoadAndShow = false;
    // The member is emptied before the call, so a callback that starts a new request does not have
    // its new callback wiped.
    if (auto callback = std::exchange(callbackRewardVideo, nullptr))
        callback(0);
}

}  // namespace kunai
