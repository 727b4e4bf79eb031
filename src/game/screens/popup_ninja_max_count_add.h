#pragma once

#include "game/screens/popup.h"

namespace kunai {

struct UpgradeData;

// The population popup: the field cap now and after the next level, and its price.
class Popup_NinjaMaxCountAdd : public Popup {
  public:
    explicit Popup_NinjaMaxCountAdd(Widget& panel);

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Open();
    void Upgrade_OnClick();

    bool enable() const { return m_enable; }

  private:
    Button& m_upgradeButton;
    const UpgradeData* UpgradeInfoCurrent = nullptr;
    const UpgradeData* UpgradeInfoNext = nullptr;
    bool m_enable = false;
};

}  // namespace kunai
