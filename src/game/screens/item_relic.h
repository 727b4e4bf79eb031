#pragma once

#include "game/core/enums.h"

namespace kunai {

class Popup_Relic;
class Widget;
struct RelicData;
struct RelicInfo;

// One relic kind in the relic list: its collection state, the row it shows and the new marker. The
// item is its own button and selects itself in the detail area.
class Item_Relic {
  public:
    Item_Relic(Widget& widget, Popup_Relic& popup);

    void SetInfo(RelicDef type, int slot);
    // Shows the relic's saved state; safe to run again at any time, the item is refreshed in place.
    void SetSlotType();
    // Forgets that the new marker was shown, so a later opening shows it only for relics new then.
    void ClearNewMarker();
    void Item_OnClick();

    RelicSlotType SlotType() const { return slotType; }
    int SlotIndex() const { return slotIndex; }
    const RelicData* shownRow() const { return relicData; }
    Widget& widget() const { return m_widget; }

  private:
    Widget& m_widget;
    Popup_Relic& m_popup;
    RelicDef m_type = RelicDef::None;
    int slotIndex = 0;
    RelicSlotType slotType = RelicSlotType::None;
    const RelicInfo* relicInfo = nullptr;
    const RelicData* relicData = nullptr;
    const RelicData* relicNextData = nullptr;
    bool m_newShown = false;
};

}  // namespace kunai
