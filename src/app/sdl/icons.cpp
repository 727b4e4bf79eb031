/*
 * Draws small icons out of filled shapes on a Painter and gives each icon shape a default colour.
 * DrawIcon looks the shape name up in a table of functions, packs its arguments into an Icon and
 * calls the function it found, or Tile for an unknown name. Those functions place their parts in
 * units of half the icon's height around its centre, with negative y upwards. Later parts paint
 * over earlier ones, so the order of calls inside a function is its layering.
 */
#include "app/sdl/icons.h"

#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/sdl/colour.h"
#include "app/sdl/turn.h"

namespace kunai {
namespace {

// Fixed dark ink for the clock's marks and hands and the ninja's eyes, whatever colours the caller
// passes.
constexpr SDL_Color kIconInk{45, 35, 60, 255};

// What a shape function needs to draw. At and Box turn icon units into canvas units, so -1 to 1
// spans the icon's height. Lengths such as radii and line widths do not pass through them and must
// be multiplied by s by hand.
struct Icon {
    Painter& p;
    SDL_FPoint c;
    float s;  // half the icon's height
    SDL_Color colour;
    SDL_Color accent;

    SDL_FPoint At(float x, float y) const { return {c.x + x * s, c.y + y * s}; }
    // x and y give the top left corner, not the middle; shapes wanting a centred box subtract half
    // its size themselves.
    SDL_FRect Box(float x, float y, float w, float h) const {
        return {c.x + x * s, c.y + y * s, w * s, h * s};
    }
};

// Each of the five points is two triangles from the centre, meeting along the line to the tip.
// Only the colour argument is used, not the icon's own colours, which lets one Icon draw stars in
// several shades.
void Star(const Icon& i, float outer, float inner, SDL_Color colour) {
    for (int k = 0; k < 5; ++k) {
        // Taking off a quarter turn puts the first tip straight up, at -90 degrees; its
        // neighbouring notches then lie at -54 and -126 degrees.
        const float a0 = kTau * k / 5 - kTau / 4;
        const float a1 = a0 + kTau / 10, am = a0 - kTau / 10;
        i.p.Triangle(i.c, i.At(std::cos(a0) * outer, std::sin(a0) * outer),
                     i.At(std::cos(a1) * inner, std::sin(a1) * inner), colour);
        i.p.Triangle(i.c, i.At(std::cos(am) * inner, std::sin(am) * inner),
                     i.At(std::cos(a0) * outer, std::sin(a0) * outer), colour);
    }
}

void Coin(const Icon& i) {
    // A darker disc set 0.08 lower, with the same radius as the face, stays visible only as a thin
    // rim below it.
    i.p.FillCircle(i.At(0, 0.08f), i.s * 0.9f, Shade(i.colour, 0.7f));
    i.p.FillEllipse(i.c, i.s * 0.9f, i.s * 0.9f, Shade(i.colour, 1.2f), i.colour);
    i.p.Ring(i.c, i.s * 0.66f, i.s * 0.1f, Shade(i.colour, 0.8f));
    i.p.FillRect(i.Box(-0.12f, -0.38f, 0.24f, 0.76f), Shade(i.colour, 0.8f));
}

void Gem(const Icon& i) {
    const SDL_FPoint top[5] = {i.At(-0.5f, -0.7f), i.At(0.5f, -0.7f), i.At(0.9f, -0.25f), i.At(0, 0.9f),
                               i.At(-0.9f, -0.25f)};
    i.p.FillPolygon(top, i.colour);
    // The facets go over the full outline in turn: the lower part darker, the top lighter, then a
    // middle facet over the lower part.
    i.p.Triangle(i.At(-0.9f, -0.25f), i.At(0.9f, -0.25f), i.At(0, 0.9f), Shade(i.colour, 0.75f));
    i.p.Triangle(i.At(-0.5f, -0.7f), i.At(0.5f, -0.7f), i.At(0, -0.25f), Shade(i.colour, 1.35f));
    i.p.Triangle(i.At(-0.35f, -0.25f), i.At(0.35f, -0.25f), i.At(0, 0.7f), Shade(i.colour, 0.9f));
    i.p.FillCircle(i.At(-0.35f, -0.45f), i.s * 0.1f, WithAlpha(i.accent, 0.9f));
}

void Box(const Icon& i) {
    i.p.FillRoundedRect(i.Box(-0.85f, -0.35f, 1.7f, 1.15f), i.s * 0.15f, i.colour, Shade(i.colour, 0.7f));
    i.p.FillRoundedRect(i.Box(-0.95f, -0.7f, 1.9f, 0.45f), i.s * 0.15f, Shade(i.colour, 1.2f), i.colour);
    // The band runs from the lid's top at -0.7 to 0.8, where the body also ends (-0.35 + 1.15).
    i.p.FillRect(i.Box(-0.15f, -0.7f, 0.3f, 1.5f), i.accent);
    i.p.FillRoundedRect(i.Box(-0.22f, -0.3f, 0.44f, 0.35f), i.s * 0.08f, Shade(i.accent, 0.8f));
}

void Relic(const Icon& i) {
    const SDL_FPoint shield[6] = {i.At(-0.75f, -0.75f), i.At(0.75f, -0.75f), i.At(0.75f, 0.05f),
                                  i.At(0, 0.9f),        i.At(-0.75f, 0.05f), i.At(-0.75f, -0.75f)};
    i.p.FillPolygon(shield, i.colour);
    const SDL_FPoint half[4] = {i.At(0, -0.75f), i.At(0.75f, -0.75f), i.At(0.75f, 0.05f), i.At(0, 0.9f)};
    // Repainting the right half darker splits the shield down its middle, so it must follow the
    // whole shield and precede the star.
    i.p.FillPolygon(half, Shade(i.colour, 0.8f));
    Star(Icon{i.p, i.At(0, -0.05f), i.s, i.accent, i.accent}, 0.42f, 0.18f, i.accent);
}

void Sword(const Icon& i) {
    // The blade's two polygons share the diagonal from (-0.12, 0.35) to (0.12, -0.65): together
    // they fill the blade, one side lighter than the other. The guard starts at 0.32 and so covers
    // the blade's foot.
    const SDL_FPoint blade[4] = {i.At(-0.12f, 0.35f), i.At(-0.12f, -0.65f), i.At(0, -0.95f),
                                 i.At(0.12f, -0.65f)};
    const SDL_FPoint blade2[3] = {i.At(0.12f, -0.65f), i.At(0.12f, 0.35f), i.At(-0.12f, 0.35f)};
    i.p.FillPolygon(blade, Shade(i.colour, 1.3f));
    i.p.FillPolygon(blade2, i.colour);
    i.p.FillRoundedRect(i.Box(-0.5f, 0.32f, 1.0f, 0.16f), i.s * 0.06f, i.accent);
    i.p.FillRect(i.Box(-0.08f, 0.45f, 0.16f, 0.38f), Shade(i.accent, 0.6f));
    i.p.FillCircle(i.At(0, 0.88f), i.s * 0.11f, i.accent);
}

void Bow(const Icon& i) {
    const int steps = 14;
    for (int k = 0; k < steps; ++k) {
        // Fourteen short lines approximate the curve from -1.2 to 1.2 radians. It bulges left to x
        // = -0.35 in the middle, and its ends reach y = -0.79 and 0.79, the heights between which
        // the string is drawn.
        const float a0 = -1.2f + 2.4f * k / steps, a1 = -1.2f + 2.4f * (k + 1) / steps;
        i.p.Line(i.At(std::sin(a0) * 0.0f - std::cos(a0) * 0.6f + 0.25f, std::sin(a0) * 0.85f),
                 i.At(-std::cos(a1) * 0.6f + 0.25f, std::sin(a1) * 0.85f), i.s * 0.16f, i.colour);
    }
    i.p.Line(i.At(-0.1f, -0.79f), i.At(-0.1f, 0.79f), i.s * 0.05f, i.accent);
    i.p.Line(i.At(-0.5f, 0), i.At(0.75f, 0), i.s * 0.07f, Shade(i.accent, 0.7f));
    i.p.Triangle(i.At(0.95f, 0), i.At(0.7f, -0.14f), i.At(0.7f, 0.14f), i.accent);
}

void Staff(const Icon& i) {
    i.p.Line(i.At(-0.45f, 0.9f), i.At(0.25f, -0.4f), i.s * 0.16f, Shade(i.colour, 0.7f));
    // The glow's second colour is the same accent at zero alpha, so it fades out without changing
    // hue. The solid orb goes on top of it.
    i.p.FillEllipse(i.At(0.35f, -0.55f), i.s * 0.45f, i.s * 0.45f, WithAlpha(i.accent, 0.6f),
                    WithAlpha(i.accent, 0));
    i.p.FillCircle(i.At(0.35f, -0.55f), i.s * 0.26f, i.accent);
    i.p.FillCircle(i.At(0.28f, -0.63f), i.s * 0.09f, {255, 255, 255, 220});
}

void Heart(const Icon& i) {
    i.p.FillCircle(i.At(-0.4f, -0.3f), i.s * 0.45f, i.colour);
    i.p.FillCircle(i.At(0.4f, -0.3f), i.s * 0.45f, i.colour);
    // The lobes reach x = 0.85 on either side and the triangle starts at 0.84 a little lower, so
    // the outline carries on almost without a step.
    i.p.Triangle(i.At(-0.84f, -0.15f), i.At(0.84f, -0.15f), i.At(0, 0.85f), i.colour);
    i.p.FillCircle(i.At(-0.45f, -0.4f), i.s * 0.13f, WithAlpha(i.accent, 0.8f));
}

void Boot(const Icon& i) {
    i.p.FillRoundedRect(i.Box(-0.55f, -0.85f, 0.7f, 1.3f), i.s * 0.12f, i.colour);
    i.p.FillRoundedRect(i.Box(-0.55f, 0.2f, 1.4f, 0.6f), i.s * 0.28f, i.colour);
    // The sole overlaps the foot's last 0.15, hiding its rounded lower corners behind a flat edge.
    i.p.FillRect(i.Box(-0.6f, 0.65f, 1.5f, 0.18f), Shade(i.colour, 0.6f));
    i.p.FillRect(i.Box(-0.6f, -0.85f, 0.8f, 0.2f), i.accent);
    i.p.Line(i.At(0.2f, 0.55f), i.At(0.9f, 0.35f), i.s * 0.1f, WithAlpha(i.accent, 0.8f));
}

void ClockFace(const Icon& i) {
    i.p.FillCircle(i.c, i.s * 0.92f, Shade(i.colour, 0.7f));
    i.p.FillCircle(i.c, i.s * 0.74f, i.accent);
    // Steps of three out of twelve leave four marks, at 12, 3, 6 and 9. Sine for x and minus
    // cosine for y start at the top and go clockwise.
    for (int k = 0; k < 12; k += 3) {
        const float a = kTau * k / 12;
        i.p.FillCircle(i.At(std::sin(a) * 0.58f, -std::cos(a) * 0.58f), i.s * 0.06f, kIconInk);
    }
    i.p.Line(i.c, i.At(0, -0.5f), i.s * 0.1f, kIconInk);
    i.p.Line(i.c, i.At(0.35f, 0.1f), i.s * 0.1f, kIconInk);
    // Drawn last to cover the place where the two hands meet.
    i.p.FillCircle(i.c, i.s * 0.09f, i.colour);
}

// A cog: eight teeth round a wheel with a hole.
void Gear(const Icon& i) {
    for (int k = 0; k < 8; ++k) {
        const float a = kTau * k / 8;
        // Each tooth starts at 0.45, inside the wheel of radius 0.66 drawn next, so only the part
        // from there to 0.88 shows and no gap opens at its root.
        i.p.Line(i.At(std::sin(a) * 0.45f, -std::cos(a) * 0.45f),
                 i.At(std::sin(a) * 0.88f, -std::cos(a) * 0.88f), i.s * 0.26f, i.colour);
    }
    i.p.FillCircle(i.c, i.s * 0.66f, i.colour);
    // The hole is a dark disc, not a transparent one: what lies behind the icon does not show
    // through.
    i.p.FillCircle(i.c, i.s * 0.28f, Shade(i.colour, 0.45f));
}

void Skull(const Icon& i) {
    i.p.FillCircle(i.At(0, -0.15f), i.s * 0.72f, i.colour);
    i.p.FillRoundedRect(i.Box(-0.42f, 0.2f, 0.84f, 0.6f), i.s * 0.12f, i.colour);
    i.p.FillCircle(i.At(-0.28f, -0.12f), i.s * 0.2f, i.accent);
    i.p.FillCircle(i.At(0.28f, -0.12f), i.s * 0.2f, i.accent);
    i.p.Triangle(i.At(0, 0.12f), i.At(-0.1f, 0.32f), i.At(0.1f, 0.32f), i.accent);
    // The gaps between the teeth end at 0.8, level with the bottom of the jaw.
    for (float x : {-0.22f, 0.0f, 0.22f})
        i.p.FillRect(i.Box(x - 0.04f, 0.5f, 0.08f, 0.3f), i.accent);
}

void Scroll(const Icon& i) {
    i.p.FillRect(i.Box(-0.6f, -0.7f, 1.2f, 1.4f), i.colour);
    i.p.FillRoundedRect(i.Box(-0.8f, -0.85f, 1.6f, 0.3f), i.s * 0.15f, Shade(i.colour, 0.75f));
    i.p.FillRoundedRect(i.Box(-0.8f, 0.55f, 1.6f, 0.3f), i.s * 0.15f, Shade(i.colour, 0.75f));
    // The last line of writing, at 0.38, is 0.5 wide instead of 0.8, like the end of a paragraph.
    for (float y : {-0.35f, -0.1f, 0.15f, 0.38f})
        i.p.FillRect(i.Box(-0.4f, y - 0.04f, y > 0.3f ? 0.5f : 0.8f, 0.08f), i.accent);
}

void ArrowUp(const Icon& i) {
    i.p.Triangle(i.At(0, -0.95f), i.At(0.85f, 0), i.At(-0.85f, 0), i.colour);
    // The shaft begins 0.05 above the head's base, so the two overlap and no seam shows between
    // them.
    i.p.FillRect(i.Box(-0.38f, -0.05f, 0.76f, 0.95f), i.colour);
    i.p.Triangle(i.At(0, -0.95f), i.At(-0.85f, 0), i.At(-0.3f, 0), Shade(i.colour, 1.25f));
}

void NinjaHead(const Icon& i) {
    i.p.FillCircle(i.c, i.s * 0.85f, i.colour);
    // The face keeps a fixed skin colour; the caller's colours reach only the hood and the
    // headband with its knot.
    i.p.FillRoundedRect(i.Box(-0.72f, -0.3f, 1.44f, 0.42f), i.s * 0.2f, {255, 226, 196, 255});
    i.p.FillCircle(i.At(-0.28f, -0.09f), i.s * 0.1f, kIconInk);
    i.p.FillCircle(i.At(0.28f, -0.09f), i.s * 0.1f, kIconInk);
    i.p.FillRect(i.Box(-0.82f, -0.55f, 1.64f, 0.16f), i.accent);
    i.p.Triangle(i.At(0.7f, -0.5f), i.At(1.0f, -0.75f), i.At(1.0f, -0.3f), i.accent);
}

void Lock(const Icon& i) {
    // The body drawn next starts at -0.25, just under the ring's centre at -0.3, and hides the
    // lower half, leaving an arch as the shackle.
    i.p.Ring(i.At(0, -0.3f), i.s * 0.48f, i.s * 0.16f, Shade(i.colour, 0.75f));
    i.p.FillRoundedRect(i.Box(-0.7f, -0.25f, 1.4f, 1.1f), i.s * 0.18f, i.colour, Shade(i.colour, 0.75f));
    i.p.FillCircle(i.At(0, 0.2f), i.s * 0.14f, i.accent);
    i.p.FillRect(i.Box(-0.05f, 0.22f, 0.1f, 0.32f), i.accent);
}

void Video(const Icon& i) {
    i.p.FillRoundedRect(i.Box(-0.9f, -0.62f, 1.8f, 1.24f), i.s * 0.25f, i.colour, Shade(i.colour, 0.75f));
    i.p.Triangle(i.At(-0.25f, -0.36f), i.At(0.42f, 0), i.At(-0.25f, 0.36f), i.accent);
}

void Cross(const Icon& i) {
    i.p.Line(i.At(-0.5f, -0.5f), i.At(0.5f, 0.5f), i.s * 0.3f, i.colour);
    i.p.Line(i.At(0.5f, -0.5f), i.At(-0.5f, 0.5f), i.s * 0.3f, i.colour);
}

void Bin(const Icon& i) {
    i.p.FillRoundedRect(i.Box(-0.6f, -0.45f, 1.2f, 1.35f), i.s * 0.15f, i.colour, Shade(i.colour, 0.75f));
    i.p.FillRoundedRect(i.Box(-0.8f, -0.72f, 1.6f, 0.22f), i.s * 0.1f, Shade(i.colour, 1.15f));
    i.p.FillRoundedRect(i.Box(-0.22f, -0.9f, 0.44f, 0.22f), i.s * 0.08f, Shade(i.colour, 1.15f));
    for (float x : {-0.3f, 0.0f, 0.3f})
        i.p.FillRect(i.Box(x - 0.05f, -0.3f, 0.1f, 1.0f), Shade(i.colour, 0.6f));
}

// A ring around whatever the picture frames: a relic's rarity.
void RarityFrame(const Icon& i) {
    // Reaches past the icon's own bounds to leave room for a picture inside: at size 40, s is 20
    // and the frame is 48 units wide.
    i.p.RoundedOutline(i.Box(-1.2f, -1.2f, 2.4f, 2.4f), i.s * 0.35f, i.s * 0.14f, i.colour);
}

// Stands in for any shape name that DrawIcon's table lacks.
void Tile(const Icon& i) {
    i.p.FillRoundedRect(i.Box(-0.8f, -0.8f, 1.6f, 1.6f), i.s * 0.3f, i.colour);
}

}  // namespace

SDL_Color DefaultIconColour(std::string_view shape) {
    // Built once, on the first call. The keys are views of string literals, which outlive the
    // table; a key made from a temporary string would dangle.
    static const std::unordered_map<std::string_view, SDL_Color> kColours = {
        {"coin", {255, 196, 40, 255}},    {"gem", {76, 201, 240, 255}},      {"box", {196, 120, 60, 255}},
        {"relic", {160, 100, 230, 255}},  {"sword", {210, 220, 235, 255}},   {"bow", {170, 110, 60, 255}},
        {"staff", {150, 100, 60, 255}},   {"heart", {240, 70, 90, 255}},     {"boot", {150, 95, 60, 255}},
        {"clock", {90, 140, 230, 255}},   {"star", {255, 210, 50, 255}},     {"skull", {235, 235, 225, 255}},
        {"scroll", {240, 220, 170, 255}}, {"arrow-up", {100, 215, 80, 255}}, {"ninja", {60, 70, 110, 255}},
        {"lock", {150, 150, 165, 255}},   {"video", {255, 255, 255, 255}},   {"cross", {255, 255, 255, 255}},
        {"bin", {235, 240, 245, 255}},    {"gear", {225, 230, 240, 255}},
    };
    const auto found = kColours.find(shape);
    // "frame" has no entry above, so it gets this grey like any unknown name.
    return found != kColours.end() ? found->second : SDL_Color{200, 200, 210, 255};
}

void DrawIcon(Painter& painter, std::string_view shape, SDL_FPoint centre, float size, SDL_Color colour,
              SDL_Color accent) {
    using Draw = void (*)(const Icon&);
    // A new shape needs an entry here, and one in DefaultIconColour if it is to have a colour of
    // its own. The entries are plain function pointers, so a lambda among them cannot capture
    // anything.
    static const std::unordered_map<std::string_view, Draw> kShapes = {
        {"coin", Coin},
        {"gem", Gem},
        {"box", Box},
        {"relic", Relic},
        {"sword", Sword},
        {"bow", Bow},
        {"staff", Staff},
        {"heart", Heart},
        {"boot", Boot},
        {"clock", ClockFace},
        {"skull", Skull},
        {"scroll", Scroll},
        {"arrow-up", ArrowUp},
        {"ninja", NinjaHead},
        {"lock", Lock},
        {"video", Video},
        {"cross", Cross},
        {"bin", Bin},
        {"frame", RarityFrame},
        {"gear", Gear},
        {"star",
         [](const Icon& i) {
             // A larger, darker star, 0.08 lower, shows round the second one as outline and
             // shadow. At size 50 the drop is 2 units.
             Star(Icon{i.p, {i.c.x, i.c.y + i.s * 0.08f}, i.s, i.colour, i.accent}, 1.0f, 0.45f,
                  Shade(i.colour, 0.7f));
             Star(i, 0.92f, 0.4f, i.colour);
         }},
    };
    // Halving makes s the distance from centre to top: at size 40, a point at y = -0.95 lies 19
    // units above the centre.
    const Icon icon{painter, centre, size * 0.5f, colour, accent};
    const auto found = kShapes.find(shape);
    (found != kShapes.end() ? found->second : Tile)(icon);
}

}  // namespace kunai
