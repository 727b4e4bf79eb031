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
    // How the game's paying controls ask: while another request is on its way (its video loads or
    // plays) nothing is asked and the answer is false, so that no tap takes another offer's video away.
    bool RequestRewardVideo(AdsType adsType, std::function<void(int)> showResult);
    // A request is out and has not been answered yet.
    bool IsVideoPending() const { return m_pendingRequest != 0; }

  private:
    int m_lastRequest = 0;
    int m_pendingRequest = 0;
};

}  // namespace kunai
