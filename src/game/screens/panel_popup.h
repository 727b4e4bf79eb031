#pragma once

#include "game/screens/popup.h"

namespace kunai {

// The popup of a panel whose screen has no contents of its own: it only shows and hides.
class PanelPopup : public Popup {
  public:
    PanelPopup(Widget& panel, UIPopup id) : Popup(panel), m_id(id) {}

    void OpenPopup(const PopupParameters&) override {}
    void OnCreate() override {
        popupType = m_id;
        Popup::OnCreate();
    }

  private:
    UIPopup m_id;
};

}  // namespace kunai
