#pragma once

#include <SDL.h>

#include "app/sdl/painter.h"

namespace kunai {

// The game's widget look: chunky rounded shapes with a soft drop shadow, a light top edge and a dark
// rim, as casual phone games draw their HUD.
namespace ui_style {

inline constexpr SDL_Color kPanel{255, 248, 235, 255};
inline constexpr SDL_Color kPanelDark{58, 46, 86, 235};
inline constexpr SDL_Color kRim{60, 42, 80, 255};
inline constexpr SDL_Color kAlert{235, 60, 60, 255};
inline constexpr SDL_Color kGaugeBack{40, 30, 55, 200};

void Panel(Painter& painter, const SDL_FRect& rect, SDL_Color colour, float radius = 22);
// A raised button; pressed, it sinks onto its shadow and darkens.
// `radius` 0 picks the usual rounding; half the height makes it a pill or a disc.
void Button(Painter& painter, const SDL_FRect& rect, SDL_Color colour, bool pressed, bool enabled = true,
            float radius = 0);
// The red dot that marks something new or affordable.
void AlertDot(Painter& painter, SDL_FPoint centre, float radius = 13);
// A bar filled from the left to `fraction`.
void Gauge(Painter& painter, const SDL_FRect& rect, float fraction, SDL_Color fill,
           SDL_Color back = kGaugeBack);
// A gauge with a round knob at the value.
void Slider(Painter& painter, const SDL_FRect& rect, float value, SDL_Color fill,
            SDL_Color back = kGaugeBack);

}  // namespace ui_style
}  // namespace kunai
