/*
 * Chooses a button's face colour and outline shape from its style and tint. Both functions depend
 * on their arguments alone, so the same button looks the same wherever it is drawn.
 */
#include "app/sdl/hud_look.h"

namespace kunai {

SDL_Color ButtonFace(const Button& button, SDL_Color tint) {
    // Pure white stands for no tint. Alpha is left out of the test, so a fading white button keeps
    // its style's colour: {255, 255, 255, 128} on a close button gives {226, 75, 75, 128}.
    if (tint.r != 255 || tint.g != 255 || tint.b != 255)
        return tint;
    auto face = [&](Uint8 r, Uint8 g, Uint8 b) { return SDL_Color{r, g, b, tint.a}; };
    switch (button.style) {
        case WidgetStyle::DisabledButton:
            return face(150, 150, 160);
        case WidgetStyle::SlotButton:
            return face(255, 250, 240);
        case WidgetStyle::CancelButton:
        case WidgetStyle::CloseButton:
            return face(226, 75, 75);
        case WidgetStyle::VideoButton:
            return face(150, 100, 230);
        case WidgetStyle::RageSkill:
            return face(230, 90, 70);
        case WidgetStyle::AccSkill:
            return face(70, 160, 230);
        case WidgetStyle::MeteorSkill:
            return face(245, 155, 50);
        case WidgetStyle::HireLevelButton:
            return face(245, 160, 50);
        case WidgetStyle::ShopButton:
            return face(245, 170, 60);
        case WidgetStyle::MapButton:
            return face(60, 185, 160);
        case WidgetStyle::RelicButton:
            return face(150, 105, 225);
        case WidgetStyle::ActionButton:
            return face(89, 194, 91);
        default:
            return face(79, 143, 224);
    }
}

bool IsRoundButton(const Button& button) {
    // The renderer passes half the shorter side as corner radius for these, so a square rectangle
    // becomes a circle.
    switch (button.style) {
        case WidgetStyle::CloseButton:
        case WidgetStyle::RageSkill:
        case WidgetStyle::AccSkill:
        case WidgetStyle::MeteorSkill:
            return true;
        default:
            return false;
    }
}

}  // namespace kunai
