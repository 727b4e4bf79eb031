#pragma once

#include <SDL.h>

#include "platform/engine/hud/button.h"

namespace kunai {

// A button's face colour: its tint when the layout gives one, else the colour of its style.
SDL_Color ButtonFace(const Button& button, SDL_Color tint);
// Whether a button is drawn round (skill and close buttons) rather than as a rounded bar.
bool IsRoundButton(const Button& button);

}  // namespace kunai
