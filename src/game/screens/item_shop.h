#pragma once

#include "game/screens/shop_info.h"

namespace kunai {

class SceneObject;
class Widget;

// One shop entry: what its video pays at the play stage and its cool-down.
class Item_Shop {
  public:
    Item_Shop(Widget& widget, const SceneObject& owner);

    void SetInfo(const kunai::ShopInfo& info) { shopInfo = info; }
    void RefreshItem();
    void SetAdsCoolTime();
    void Buy_OnClick();

    const kunai::ShopInfo& info() const { return shopInfo; }
    int remainCoolTime() const { return m_remainCoolTime; }
    bool isBuy() const { return m_isBuy; }

  private:
    void Pay();

    Widget& m_widget;
    const SceneObject& m_owner;
    kunai::ShopInfo shopInfo;
    int m_remainCoolTime = 0;
    bool m_isBuy = false;
};

}  // namespace kunai
