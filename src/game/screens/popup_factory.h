#pragma once

#include "game/core/enums.h"

namespace kunai {

class Popup;
class SceneObject;
class Widget;

// Adds the popup class of `id` to its (hidden) scene object, bound to the id's HUD panel. Each screen
// registers its class here; an id whose screen has no class yet gets a plain panel popup.
Popup& AddPopupComponent(UIPopup id, SceneObject& object, Widget& panel);

}  // namespace kunai
