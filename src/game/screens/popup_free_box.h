#pragma once

#include "game/screens/offer_answer.h"
#include "game/screens/popup.h"

namespace kunai {

// The free box on a cool-down: for a watched video it opens the stage's free box.
class Popup_FreeBox : public Popup {
  public:
    using Popup::Popup;

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void SetTime();
    void Open_OnClick();

  private:
    // Seconds until the next free box; 0 or less when it is due.
    static int RemainTime();

    OfferAnswer m_answer;
};

}  // namespace kunai
