#pragma once

#include <cstddef>
#include <string_view>

#include "game/core/enums.h"

namespace kunai {

class Popup;
class SceneObject;
class Widget;

// How a popup's panel is built: a window frame at `frameY` on the canvas, `frameHeight` tall, with a
// close button or not, filled by `build`.
struct PopupLayout {
    float frameY = 0;
    float frameHeight = 0;
    bool closeButton = false;
    void (*build)(Widget& frame) = nullptr;
};

// Everything the game knows of one popup id. A new popup is one row: the HUD builds its panel, makes
// its controller and names it from here.
struct PopupRow {
    UIPopup id{};
    std::string_view name;       // as the enumeration spells it; the state report shows it
    std::string_view panelName;  // its panel on the HUD canvas
    int titleId = 0;             // language-table id of the frame's title
    PopupLayout layout;
    // Adds the popup's controller to its (hidden) scene object, bound to its panel.
    Popup& (*make)(UIPopup id, SceneObject& object, Widget& panel) = nullptr;
};

// The game's rows, one per id, followed by any rows a test has added; ids run 0 … count - 1.
std::size_t PopupRowCount();
// The row of `id`; none for an id without one.
const PopupRow* FindPopupRow(UIPopup id);

// The enumeration name of `popup` ("NinjaTrash"); empty for an id without a row.
std::string_view UIPopupName(UIPopup popup);
// The name of a popup's panel on the canvas ("Popup_Upgrade" for UIPopup::Enhance); empty for an id
// without a row.
std::string_view PopupClassName(UIPopup id);
// Adds the controller of `id` to its scene object, bound to the id's HUD panel.
Popup& AddPopupComponent(UIPopup id, SceneObject& object, Widget& panel);

// A row added after the others for as long as this object lives, so that a test can have a popup of
// its own without one in the game. It takes the next free id, whatever the given row says; rows
// added so must leave in the reverse order.
class ExtraPopupRow {
  public:
    explicit ExtraPopupRow(PopupRow row);
    ~ExtraPopupRow();
    ExtraPopupRow(const ExtraPopupRow&) = delete;
    ExtraPopupRow& operator=(const ExtraPopupRow&) = delete;

    UIPopup id() const { return m_id; }

  private:
    UIPopup m_id;
};

}  // namespace kunai
