/*
 * Draws the widgets by stacking painter shapes from back to front: shadow, base or rim, face, then
 * a translucent white highlight. The functions keep no state, so callers pass the pressed state,
 * fraction or value anew for each drawing. Slider is a Gauge with a knob on top.
 */
#include "app/sdl/ui_style.h"

#include <algorithm>

#include "app/sdl/colour.h"

namespace kunai::ui_style {

void Panel(Painter& p, const SDL_FRect& r, SDL_Color colour, float radius) {
    // Corners cannot be rounder than half the short side: a 40 by 20 panel with radius 22 gets 10.
    radius = std::min(radius, std::min(r.w, r.h) * 0.5f);
    p.SoftShadow(r, radius, 12);
    // The face, then its dark rim as an outline: big panels are not filled twice.
    const SDL_FRect inner{r.x + 4, r.y + 4, r.w - 8, r.h - 8};
    // The face is inset by the rim's 4 units and its radius shrinks by as much, so both curves
    // share a centre.
    p.FillRoundedRect(inner, std::max(0.0f, radius - 4), Shade(colour, 1.08f), Shade(colour, 0.92f));
    p.RoundedOutline(r, radius, 4, Shade(colour, 0.55f));
    if (inner.h > 24)
        p.FillRoundedRect({inner.x + 8, inner.y + 4, inner.w - 16, std::min(14.0f, inner.h * 0.2f)}, 7,
                          WithAlpha({255, 255, 255, 255}, 0.25f));
}

void Button(Painter& p, const SDL_FRect& r, SDL_Color colour, bool pressed, bool enabled, float radius) {
    if (!enabled)
        colour = Mix(colour, {150, 150, 150, colour.a}, 0.7f);
    // The height of the raised edge, between 3 and 8 units; a button 60 high gets 4.8.
    const float depth = std::clamp(r.h * 0.08f, 3.0f, 8.0f);
    if (radius <= 0)
        radius = std::min(r.h * 0.3f, 24.0f);
    // A pressed face moves down three quarters of the depth: with 4.8 it sinks 3.6 and leaves 1.2
    // of the base showing. The widget's outer rectangle stays the same, so its layout does not
    // shift.
    const float sink = pressed ? depth * 0.75f : 0;
    if (!pressed)
        p.SoftShadow(r, radius, 8, 0.3f);
    p.FillRoundedRect({r.x, r.y + depth, r.w, r.h - depth}, radius, Shade(colour, 0.5f));
    const SDL_FRect face{r.x, r.y + sink, r.w, r.h - depth};
    const SDL_Color top = pressed ? Shade(colour, 0.85f) : Shade(colour, 1.15f);
    const SDL_Color bottom = pressed ? Shade(colour, 0.75f) : colour;
    p.FillRoundedRect(face, radius, Shade(colour, 0.55f));
    p.FillRoundedRect({face.x + 3, face.y + 3, face.w - 6, face.h - 6}, std::max(0.0f, radius - 3), top,
                      bottom);
    if (!pressed && face.h > 20)
        p.FillRoundedRect({face.x + 10, face.y + 6, face.w - 20, face.h * 0.22f}, face.h * 0.11f,
                          WithAlpha({255, 255, 255, 255}, 0.35f));
}

void AlertDot(Painter& p, SDL_FPoint c, float radius) {
    p.FillCircle({c.x, c.y + 2}, radius + 3, {0, 0, 0, 70});
    p.FillCircle(c, radius + 3, {255, 255, 255, 255});
    p.FillEllipse(c, radius, radius, Shade(kAlert, 1.2f), kAlert);
    // This bar and the small circle below it form an exclamation mark; the bar ends at 0.1 of the
    // radius below the centre and the circle begins at 0.3.
    p.FillRect({c.x - radius * 0.14f, c.y - radius * 0.55f, radius * 0.28f, radius * 0.65f},
               {255, 255, 255, 255});
    p.FillCircle({c.x, c.y + radius * 0.45f}, radius * 0.15f, {255, 255, 255, 255});
}

void Gauge(Painter& p, const SDL_FRect& r, float fraction, SDL_Color fill, SDL_Color back) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const float radius = r.h * 0.5f;
    p.FillRoundedRect(r, radius, back);
    const float pad = std::max(2.0f, r.h * 0.12f);
    // The padding comes off before the fraction is applied: a 200 by 20 gauge at 0.5 has padding
    // 2.4 and a fill of 195.2 * 0.5 = 97.6.
    const SDL_FRect inner{r.x + pad, r.y + pad, (r.w - pad * 2) * fraction, r.h - pad * 2};
    // A nearly empty gauge shows just its background, as a sliver would have no room for round
    // ends.
    if (inner.w > 0.5f) {
        p.FillRoundedRect(inner, inner.h * 0.5f, Shade(fill, 1.2f), Shade(fill, 0.85f));
        p.FillRoundedRect({inner.x + inner.h * 0.3f, inner.y + inner.h * 0.12f,
                           std::max(0.0f, inner.w - inner.h * 0.6f), inner.h * 0.28f},
                          inner.h * 0.14f, WithAlpha({255, 255, 255, 255}, 0.35f));
    }
}

void Slider(Painter& p, const SDL_FRect& r, float value, SDL_Color fill, SDL_Color back) {
    Gauge(p, r, value, fill, back);
    // The knob's centre stays half a height away from both ends: at 200 by 20 it runs from 10 to
    // 190, and 0.5 puts it at 100. Gauge clamps its own copy of the value, so it is clamped here
    // again.
    const float x = r.x + r.h * 0.5f + (r.w - r.h) * std::clamp(value, 0.0f, 1.0f);
    const SDL_FPoint knob{x, r.y + r.h * 0.5f};
    p.FillCircle({knob.x, knob.y + 2}, r.h * 0.75f, {0, 0, 0, 60});
    p.FillCircle(knob, r.h * 0.72f, kRim);
    p.FillEllipse(knob, r.h * 0.58f, r.h * 0.58f, {255, 255, 255, 255}, Shade(fill, 1.3f));
}

}  // namespace kunai::ui_style
