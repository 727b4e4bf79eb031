#pragma once

#include <memory>
#include <vector>

#include "game/screens/item_relic.h"
#include "game/screens/popup.h"

namespace kunai {

class ListContainer;

// The relic collection: every relic kind of the table as an item, the selected relic's details and
// its level-up, which takes effect a second after the click unless the popup is closed first. The
// items are made on the first opening and refreshed in place from then on.
class Popup_Relic : public Popup {
  public:
    static constexpr float kUpgradeDelay = 1.0f;
    static constexpr float kUpgradeEffectTail = 0.5f;

    explicit Popup_Relic(Widget& panel);

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void SetItem();
    // Shows every item's state as saved now and reselects the selected one.
    void RefreshItem();
    void SelectRelicInfo(const RelicData& row, RelicSlotType state, int slotIndex);
    void Upgrade_OnClick();

    const std::vector<std::unique_ptr<Item_Relic>>& item_Relics() const { return m_items; }
    int selectIndex() const { return m_selectIndex; }
    bool IsUpgrade() const { return m_isUpgrade; }
    bool IsMax() const { return m_isMax; }

  private:
    Sequence LevelUp(RelicDef type);

    ListContainer* m_tr_Have = nullptr;
    Widget& Item;
    Widget& m_upgradeEffect;
    std::vector<std::unique_ptr<Item_Relic>> m_items;
    int m_selectIndex = 0;
    const RelicInfo* relicInfo = nullptr;
    const RelicData* _relicData = nullptr;
    const RelicData* _relicDataNext = nullptr;
    bool m_isUpgrade = false;
    bool m_isMax = false;
    SequenceHandle m_levelUpSequence;
};

}  // namespace kunai
