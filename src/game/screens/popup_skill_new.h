#pragma once

#include "game/screens/popup.h"

namespace kunai {

// Announces the newest unlocked skill and pays its diamonds.
class Popup_SkillNew : public Popup {
  public:
    explicit Popup_SkillNew(Widget& panel);

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Open();
    void Reward_OnClick();

  private:
    int m_reward = 0;
};

}  // namespace kunai
