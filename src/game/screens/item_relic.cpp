/*
 * Draws one relic kind as locked, at its top level or collecting pieces. SetInfo chooses the kind
 * and runs SetSlotType, which looks up the player's relic and its table rows, derives the state
 * and sets the parts to match. A tap passes the row, state and slot from the last pass to the
 * popup.
 */
#include "game/screens/item_relic.h"

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_relic.h"
#include "game/screens/rarity_frame.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

std::string PieceCount(int piece, int needed) {
    return std::to_string(piece) + "/" + std::to_string(needed);
}

}  // namespace

Item_Relic::Item_Relic(Widget& widget, Popup_Relic& popup) : m_widget(widget), m_popup(popup) {
    // The cast is unchecked, so the widget must really be a Button. The listener holds this, so
    // the item must not move or go away before the button does.
    static_cast<Button&>(widget).AddListener([this] { Item_OnClick(); });
}

void Item_Relic::SetInfo(RelicDef type, int slot) {
    m_type = type;
    slotIndex = slot;
    SetSlotType();
}

void Item_Relic::ClearNewMarker() {
    m_newShown = false;
}

void Item_Relic::SetSlotType() {
    const DataManager& data = *DataManager::instance();
    UserDataManager& user = *UserDataManager::instance();
    relicInfo = user.GetRelicInfo(m_type);
    if (relicInfo) {
        slotType = Function::GetRelicSlotType(*relicInfo);
        // The row of the relic's own level is shown; the row after it supplies the pieces needed
        // and is looked up only below the top.
        relicData = data.GetRelicItem(m_type, relicInfo->level);
        relicNextData =
            slotType == RelicSlotType::Max ? nullptr : data.GetRelicItem(m_type, relicInfo->level + 1);
    } else {
        // A relic the player does not own is shown by its level 1 row, tinted black further down.
        slotType = RelicSlotType::Lock;
        relicData = data.GetRelicItem(m_type, 1);
        relicNextData = nullptr;
    }
    if (!relicData)
        return;
    // The item is refreshed in place, so every part's visibility is set on every pass.
    for (const char* part : {"newRelic", "pieceLack", "pieceFull", "locked"})
        ShowPart(m_widget, part, false);
    Image& image = Part<Image>(m_widget, "image_Relic");
    image.sprite = relicData->Sprite;
    Part<Image>(m_widget, "image_RelicFrame").sprite = RarityFrame(relicData->Rarity);
    Text& name = Part<Text>(m_widget, "text_Name");
    Text& level = Part<Text>(m_widget, "text_Level");
    switch (slotType) {
        case RelicSlotType::Max:
            name.SetActive(true);
            level.SetActive(true);
            image.tint = kWhite;
            name.text = Localized(relicData->Name);
            level.text = "Lv." + std::to_string(relicInfo->level);
            return;
        case RelicSlotType::Lock:
            name.SetActive(false);
            level.SetActive(false);
            image.tint = kBlack;
            ShowPart(m_widget, "locked", true);
            return;
        default:
            break;
    }
    level.SetActive(true);
    name.SetActive(false);
    image.tint = kWhite;
    level.text = "Lv." + std::to_string(relicInfo->level);
    // With 3 pieces of 10 the bar stands at 0.3. Without a next row needed is 0, and the bar is
    // full instead of dividing by zero.
    const int needed = relicNextData ? relicNextData->Piece : 0;
    const float fill = needed > 0 ? static_cast<float>(relicInfo->piece) / static_cast<float>(needed) : 1.0f;
    for (const char* count : {"pieceLack/text_LackCount", "pieceFull/text_FullCount"})
        WriteText(m_widget, count, PieceCount(relicInfo->piece, needed));
    // Both variants get the same numbers, and the state then decides which one is shown.
    Part<Slider>(m_widget, "pieceLackSlider").SetValue(fill);
    Part<Slider>(m_widget, "pieceFullSlider").SetValue(fill);
    ShowPart(m_widget, slotType == RelicSlotType::PieceFull ? "pieceFull" : "pieceLack", true);
    // A relic seen for the first time keeps its marker for the rest of this opening.
    if (user.IsNewRelic(m_type)) {
        // AddRelicNew makes the kind count as seen, so the next pass finds it no longer new. The
        // flag carries the marker over later refreshes until ClearNewMarker.
        m_newShown = true;
        user.AddRelicNew(m_type);
    }
    ShowPart(m_widget, "newRelic", m_newShown);
}

void Item_Relic::Item_OnClick() {
    // Stays null until a pass has found a row, and a tap then does nothing.
    if (relicData)
        m_popup.SelectRelicInfo(*relicData, slotType, slotIndex);
}

}  // namespace kunai
