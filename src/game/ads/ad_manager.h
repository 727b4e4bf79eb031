#pragma once

#include <functional>

#include "game/core/enums.h"
#include "platform/engine/singleton.h"

namespace kunai {

// Results of a rewarded video.
inline constexpr int kAdRewarded = 1;
inline constexpr int kAdNoReward = 0;
inline constexpr int kAdNoNetwork = -1;

// The one entry point for every reward paid by a rewarded video. The caller names the purpose and gets
// one result: 1 reward earned, 0 no reward, −1 no network. Only 1 pays.
class AdManager : public ManagerSingleton<AdManager> {
  public:
    // `showResult` is called at most once: at once without network or in the ad test mode, otherwise
    // after the video has closed. It is not called when a newer request replaces this one.
    void ShowRewardVideo(AdsType adsType, std::function<void(int)> showResult);
    // A video asked for has not reported its result yet.
    static bool IsVideoPending();
};

}  // namespace kunai
