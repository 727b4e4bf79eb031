#pragma once

#include <SDL.h>

#include "platform/engine/hud/button.h"
#include "platform/engine/hud/widget.h"

namespace kunai {

// What a widget is to the player, read from its name and sprite, so that each part of the HUD takes
// the game's look for it without the layout spelling out colours.
enum class HudSurface {
    Plain,         // a rounded tile in its tint
    Screen,        // fills the screen edge to edge (dimming, covers)
    LoadingCover,  // the stage-loading cover
    PopupWindow,   // a popup's window frame
    PopupTitle,    // the ribbon behind a popup's title
    ListCard,      // one row of a popup list
    DarkPanel,     // the bottom menu's backdrop
    WavePanel,     // the stage and wave panel
    Banner,        // the band of a wave or boss banner
    GaugeBack,     // the back of a bar
    Unavailable,   // the veil over a control that cannot be used now
    Hint,          // a tutorial hint bubble
    MaxBadge,      // the hire button's "MAX"
    AlertDot,      // the red mark of something new or affordable
    Trash,         // the trash can a ninja is dropped on
};

HudSurface SurfaceOf(const Widget& widget);

// A button's face colour: its tint when the layout gives one, else the colour of what it does.
SDL_Color ButtonFace(const Button& button, SDL_Color tint);
// Whether a button is drawn round (side and skill buttons) rather than as a rounded bar.
bool IsRoundButton(const Button& button);

}  // namespace kunai
