#pragma once

#include <deque>

#include "game/screens/reward_popup.h"

namespace kunai {

// The box popup: draws a box's contents when it opens and grants them as drawn or, for a video,
// tripled. Opened with [box id, open type (0 earned in play, 1 granted for a video), stage clear].
class Popup_OpenBox : public RewardPopup {
  public:
    explicit Popup_OpenBox(Widget& panel) : RewardPopup(panel, AdsType::BoxOpenAds) {}

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;

  private:
    struct Box {
        int boxId = 0;
        int openType = 0;
        bool stageClear = false;
    };
    void Show(const Box& box);
    void Open();
    // Closes and goes on with the chain: another boss box, or the stage after a boss clear.
    void OnAnswered() override;

    int boxId = 0;
    int openType = 0;
    bool stageClear = false;
    // Boxes opened while the one on screen waited for its video, in the order they came.
    std::deque<Box> waitingBoxes;
};

}  // namespace kunai
