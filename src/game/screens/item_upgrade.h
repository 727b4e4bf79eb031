#pragma once

#include "game/core/enums.h"

namespace kunai {

class Button;
class Popup_Upgrade;
class Widget;
struct UpgradeData;

// One upgrade kind in the upgrade list: its current and next level, the price of the next one and
// the purchase. `upgrade` is the busy flag of a purchase; `enable` whether a purchase may start.
class Item_Upgrade {
  public:
    explicit Item_Upgrade(Widget& widget);

    void SetInfo(Popup_Upgrade* parent, UpgradeDef kind);
    void RefreshItem();
    // The buy button.
    void OnUpgrade();

    UpgradeDef itemType() const { return m_itemType; }
    bool enable() const { return m_enable; }
    bool upgrade() const { return m_upgrade; }
    Widget& widget() const { return m_widget; }

  private:
    // Pays nothing itself: the level `row` was paid for; applied when it is still the next level.
    void Apply(const UpgradeData& row);

    Widget& m_widget;
    Button& m_upgradeButton;
    Popup_Upgrade* m_parent = nullptr;
    UpgradeDef m_itemType = UpgradeDef::NinjaSeedUpgrade;
    const UpgradeData* UpgradeInfoCurrent = nullptr;
    const UpgradeData* UpgradeInfoNext = nullptr;
    bool m_enable = false;
    bool m_upgrade = false;
};

}  // namespace kunai
