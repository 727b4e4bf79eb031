#pragma once

#include <memory>
#include <vector>

#include "game/screens/item_shop.h"
#include "game/screens/popup.h"

namespace kunai {

// The rewarded shop: one item per catalogue entry on sale, made on the first opening.
class Popup_Shop : public Popup {
  public:
    explicit Popup_Shop(Widget& panel);

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Open();
    void SetItem();
    void RefreshItem();
    void RefreshItemCoolTime();

    const std::vector<std::unique_ptr<Item_Shop>>& itemList() const { return m_itemList; }

  private:
    std::vector<std::unique_ptr<Item_Shop>> m_itemList;
};

}  // namespace kunai
