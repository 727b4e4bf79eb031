#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/screens/item_max_info.h"
#include "game/screens/item_upgrade.h"
#include "game/screens/popup.h"

namespace kunai {

class ListContainer;

// The upgrade list: one item per upgrade kind sold here, built on the first opening and refreshed
// on every later one; the population widget on top.
class Popup_Upgrade : public Popup {
  public:
    explicit Popup_Upgrade(Widget& panel);

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void SetItem();
    // Every item and the population widget show the saved levels and the wallet.
    void RefreshItem();
    // Saves the bought level, applies it at once, then runs `callback`.
    void OnUpgrade(const UpgradeData& row, const std::function<void()>& callback);

    const std::vector<std::unique_ptr<Item_Upgrade>>& itemList() const { return m_itemList; }
    Item_MaxInfo& maxInfo() { return m_maxInfo; }

  private:
    ListContainer& m_content;
    Widget& Item;
    Item_MaxInfo m_maxInfo;
    std::vector<std::unique_ptr<Item_Upgrade>> m_itemList;
};

}  // namespace kunai
