#pragma once

#include <cstdint>

namespace kunai {

// What a widget is to the player. The layout sets it where it builds the widget and the renderer
// draws each style in the game's look, so that renaming a widget or its sprite never changes how
// it looks. Copies of a widget keep it.
enum class WidgetStyle : std::uint8_t {
    Plain,         // its sprite's icon, or a rounded tile in its tint; a plain button is blue
    Screen,        // fills the screen edge to edge (the dimming behind a popup)
    LoadingCover,  // the stage-loading cover
    PopupWindow,   // a popup's window frame
    PopupTitle,    // a popup's title, on its ribbon
    ListCard,      // one row of a popup's list
    DarkPanel,     // the bottom menu's backdrop
    WavePanel,     // the stage and wave panel
    Banner,        // the band of a wave or boss banner
    GaugeBack,     // the back of a bar
    Unavailable,   // the veil over a control that cannot be used now
    Hint,          // a tutorial hint bubble
    MaxBadge,      // the hire button's "MAX"
    AlertDot,      // the red mark of something new or affordable
    Trash,         // the trash can a ninja is dropped on
    IconOnDisc,    // an icon on a dark disc (a skill cooling down or locked)
    // Buttons, by what they do.
    ActionButton,     // green: hire, buy, take, confirm
    VideoButton,      // purple: watch a video for it
    CancelButton,     // red: say no
    CloseButton,      // round and red: close a popup
    DisabledButton,   // grey: cannot be done now
    SlotButton,       // a light card: a relic or a stage in its list
    ShopButton,       // orange: the shop and the free box
    MapButton,        // teal: the stage map and the automatic merge
    RelicButton,      // purple: the relics
    HireLevelButton,  // orange: the hire level
    RageSkill,        // round, in the colour of its skill
    AccSkill,
    MeteorSkill,
};

}  // namespace kunai
