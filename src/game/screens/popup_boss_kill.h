#pragma once

#include "game/screens/popup.h"

namespace kunai {

// Offers the first queued boss box; its button opens it.
class Popup_BossKill : public Popup {
  public:
    using Popup::Popup;

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Open_OnClick();

  private:
    int boxId = 0;
};

}  // namespace kunai
