#pragma once

#include <functional>
#include <string>

#include "platform/services/rgba.h"

namespace kunai {

// The operations of an ad mediation SDK that the game's ad client uses. Every handler is called on the
// main thread, in a frame after the call that caused it, with the ad unit it concerns.
class AdMediation {
  public:
    using UnitHandler = std::function<void(const std::string& adUnit)>;
    using FailureHandler = std::function<void(const std::string& adUnit, int errorCode)>;

    struct RewardedHandlers {
        UnitHandler loaded;
        FailureHandler loadFailed;
        FailureHandler displayFailed;
        UnitHandler displayed;
        UnitHandler clicked;
        UnitHandler hidden;
        UnitHandler rewardReceived;
    };

    enum class BannerPosition { BottomCenter };

    virtual ~AdMediation() = default;

    // The ready handler is called once, when the SDK has initialised with the key.
    virtual void SetSdkReadyHandler(std::function<void()> handler) = 0;
    virtual void SetSdkKey(std::string key) = 0;
    virtual void InitializeSdk() = 0;

    // A created banner stays hidden until it is shown.
    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColour(const std::string& adUnit, Rgba colour) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

    virtual void SetRewardedHandlers(RewardedHandlers handlers) = 0;
    // Answered later by the loaded or the load-failed handler.
    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    // True when a loaded video can be shown now.
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    // Answered by displayed or display failed, then reward received if it was earned, then hidden.
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;
};

}  // namespace kunai
