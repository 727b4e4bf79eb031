#pragma once

#include <vector>

#include "game/screens/offer_answer.h"
#include "game/screens/popup.h"
#include "game/screens/reward_item.h"

namespace kunai {

// The return offer of a stage: gold, maybe diamonds and relic pieces for the minutes spent away,
// claimed as they are or tripled for a video. Opened with [minutes away].
class Popup_Offline : public Popup {
  public:
    using Popup::Popup;

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Get_OnClick();
    void AdsGet_OnClick();

    const std::vector<RewardItem>& Items() const { return items; }
    bool IsRelicGet() const { return isRelicGet; }
    int OfflineTime() const { return offlineTime; }

  private:
    void Open();
    // The offer is handled: the leave time is cleared, the estimate redrawn, the chain goes on.
    void Finish(int multiplier);

    int m_min_minute = 0;
    int m_max_minute = 0;
    bool isRelicGet = false;
    int offlineTime = 0;
    std::vector<RewardItem> items;
    OfferAnswer m_answer;
};

}  // namespace kunai
