#pragma once

#include <memory>
#include <vector>

#include "game/screens/item_stage.h"
#include "game/screens/popup.h"

namespace kunai {

// The stage map: one item per stage of the stage table, made on the first opening and refilled on
// every opening.
class Popup_World : public Popup {
  public:
    explicit Popup_World(Widget& panel);

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Open();
    void SetOfflineGold();

    const std::vector<std::unique_ptr<Item_Stage>>& item_Stages() const { return m_items; }

  private:
    std::vector<std::unique_ptr<Item_Stage>> m_items;
};

}  // namespace kunai
