#pragma once

#include <vector>

#include "game/screens/offer_answer.h"
#include "game/screens/popup.h"
#include "game/screens/reward_item.h"

namespace kunai {

// The box popup: draws a box's contents when it opens and grants them as drawn or, for a video,
// tripled. Opened with [box id, open type (0 earned in play, 1 granted for a video), stage clear].
class Popup_OpenBox : public Popup {
  public:
    using Popup::Popup;

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Get_OnClick();
    void AdsGet_OnClick();

    const std::vector<RewardItem>& Items() const { return items; }
    bool IsRelicGet() const { return isRelicGet; }

  private:
    void Open();
    // Grants, closes and goes on with the chain: another boss box, or the stage after a boss clear.
    void Take(int multiplier);

    int boxId = 0;
    int openType = 0;
    bool stageClear = false;
    bool isRelicGet = false;
    std::vector<RewardItem> items;
    OfferAnswer m_answer;
};

}  // namespace kunai
