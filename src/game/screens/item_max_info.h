#pragma once

namespace kunai {

class Button;
class Widget;
struct UpgradeData;

// The population widget of the upgrade list: the field cap now and after the next level, and its
// buy button. It refills itself whenever it becomes visible.
class Item_MaxInfo {
  public:
    explicit Item_MaxInfo(Widget& widget);

    void Open();
    void Upgrade_OnClick();

    bool max() const { return m_max; }
    bool enable() const { return m_enable; }

  private:
    Widget& m_widget;
    Button& m_upgradeButton;
    const UpgradeData* UpgradeInfoCurrent = nullptr;
    const UpgradeData* UpgradeInfoNext = nullptr;
    bool m_max = false;
    bool m_enable = false;
};

}  // namespace kunai
