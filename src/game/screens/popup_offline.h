#pragma once

#include "game/screens/reward_popup.h"

namespace kunai {

// The return offer of a stage: gold, maybe diamonds and relic pieces for the minutes spent away,
// claimed as they are or tripled for a video. Opened with [minutes away].
class Popup_Offline : public RewardPopup {
  public:
    explicit Popup_Offline(Widget& panel) : RewardPopup(panel, AdsType::OfflineAds) {}

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;

    int OfflineTime() const { return offlineTime; }

  private:
    void Open();
    // The offer is handled: the leave time is cleared, the estimate redrawn, the chain goes on.
    void OnAnswered() override;

    int m_min_minute = 0;
    int m_max_minute = 0;
    int offlineTime = 0;
};

}  // namespace kunai
