#pragma once

#include "game/screens/popup.h"
#include "game/units/weak_ref.h"

namespace kunai {

class AI;

// Asks before a ninja dropped on the trash can is discarded.
class Popup_NinjaTrash : public Popup {
  public:
    using Popup::Popup;

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Ok_OnClick();
    void No_OnClick();

  private:
    WeakRef<AI> trashNinja;
};

}  // namespace kunai
