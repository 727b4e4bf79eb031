#pragma once

#include <functional>
#include <string>

#include "platform/engine/singleton.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/service_ref.h"

namespace kunai {

// The game's adapter to the ad mediation SDK: initialises it, keeps the banner hidden, keeps one
// rewarded video loaded and turns the SDK's handlers into one result per request (1 reward, 0 none).
// Loads are retried 3 s apart and display failures at once, three times in all per request.
class MediatedAdClient : public ManagerSingleton<MediatedAdClient> {
  public:
    void Initialize();
    void ShowBanner(bool show);
    // `callback` receives the result after the video has closed, never during it. A newer request
    // replaces the callback of an unanswered one.
    void ShowRewardVideo(std::function<void(int)> callback);
    // A request is loading, showing or about to report its result.
    bool IsRequestPending() const {
        return static_cast<bool>(callbackRewardVideo) || m_resultSequence.IsRunning();
    }

  private:
    void OnSdkReady();
    void OnLoaded(const std::string& adUnit);
    void OnLoadFailed(const std::string& adUnit, int errorCode);
    void OnDisplayFailed(const std::string& adUnit, int errorCode);
    void OnRewardReceived(const std::string& adUnit);
    void OnHidden(const std::string& adUnit);
    void RequestRewardedVideo();
    void ShowLoadedVideo();
    void GiveUp();
    AdMediation* ReadySdk() const;
    Sequence RetryLoad(double seconds);

    std::string bannerAdUnitId;
    std::string rewardedAdUnitId;
    std::function<void(int)> callbackRewardVideo;
    int rewardResult = 0;
    int retryCount = 0;
    bool callbackLoadAndShow = false;

    ServiceRef<AdMediation> m_sdk;
    bool m_sdkReady = false;
    bool m_videoShowing = false;
    SequenceHandle m_retrySequence;
    SequenceHandle m_resultSequence;
};

}  // namespace kunai
