#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/vector2.h"

namespace kunai {

class Button;
class Hud;
class Widget;

// Where a finger would press `button` now: its centre when a tap there reaches it, else the middle of
// the largest part of it on the screen that no other widget covers. None when the button is hidden
// or lies wholly under other widgets. The console's taps and the state's button list both use it, so a listed
// button is one a tap presses.
std::optional<Vector2> TapPoint(Hud& hud, Button& button);

// A path that finds `widget` from the canvas: names from the canvas down, list items by index, popup
// frames left out when the shorter path finds the same widget. Empty when no path of names does.
std::string WidgetPath(Hud& hud, const Widget& widget);

// The paths of the buttons a tap would press now (shown, interactable, not wholly covered), in drawing
// order: parents before children, earlier siblings first. A button no path finds is left out.
std::vector<std::string> TappableButtons(Hud& hud);
// The same for the buttons at or under `widget`.
std::vector<std::string> TappableButtons(Hud& hud, Widget& widget);

}  // namespace kunai
