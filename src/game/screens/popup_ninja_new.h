#pragma once

#include "game/screens/model_preview.h"
#include "game/screens/popup.h"

namespace kunai {

// A merge reached a ninja level for the first time: shows that ninja and pays its diamonds.
class Popup_NinjaNew : public Popup {
  public:
    using Popup::Popup;

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Reward_OnClick();
    // The ninja shown, or none.
    SceneObject* preview() const { return m_preview.object(); }

  private:
    int m_reward = 0;
    ModelPreview m_preview;
};

}  // namespace kunai
