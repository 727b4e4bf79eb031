/*
 * Copies what the HUD shows at this moment into a snapshot. Popups, the hire gauge and the unit
 * limit are read through their managers, while texts come from a recursive walk over the canvas's
 * widget tree. Entries are appended to the snapshot's popup and text lists, so a snapshot that is
 * filled twice holds them twice.
 */
#include "game/hud/hud_state.h"

#include <string>

#include "game/core/data_manager.h"
#include "game/core/game_snapshot.h"
#include "game/hud/popup_table.h"
#include "game/hud/ui_manager.h"
#include "game/screens/popup.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/tap_point.h"

namespace kunai {

namespace {

// Every text with something in it, by its path from the canvas; the hidden templates are left out.
void CollectTexts(const Widget& widget, const std::string& path,
                  std::vector<std::pair<std::string, std::string>>& texts) {
    // Depth first: a text comes before the texts nested in it, and siblings keep their child
    // order.
    for (std::size_t i = 0; i < widget.childCount(); ++i) {
        const Widget& child = widget.child(i);
        if (child.name() == "templates")
            continue;
        // A direct child of the canvas has no leading slash, so a text inside a button reads
        // "hireButton/hireCostText".
        const std::string childPath = path.empty() ? child.name() : path + "/" + child.name();
        if (child.kind() == WidgetKind::Text) {
            // The kind test above is what makes this unchecked cast valid.
            const std::string& text = static_cast<const Text&>(child).text;
            if (!text.empty())
                texts.emplace_back(childPath, text);
        }
        CollectTexts(child, childPath, texts);
    }
}

}  // namespace

void ReadHudState(GameSnapshot& snapshot, bool texts, bool buttons) {
    if (!UIManager::IsInstance())
        return;
    const UIManager& ui = *UIManager::instance();
    // Named by their popup id, as the enumeration spells it.
    for (const Popup* popup : ui.uiPopup())
        if (popup->isShown())
            snapshot.popups.emplace_back(UIPopupName(popup->PopupType()));
    Hud& hud = World::current().hud();
    if (texts)
        CollectTexts(hud.canvas(), "", snapshot.texts);
    if (buttons)
        snapshot.buttons = TappableButtons(hud);
    snapshot.hireGauge = ui.HireSlierValue();
    snapshot.unitMax = DataManager::instance()->GenericData().PlayUnitMaxCount;
}

}  // namespace kunai
