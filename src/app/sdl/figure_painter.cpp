/*
 * Draws every model on the field from flat shapes, with no images or stored animation. DrawFigure
 * turns the clip name into a pose, and the pose and time into a FigureFrame that holds the lean,
 * tilt, lift, fade and tint. It lays down the shadow, hands the frame to the painter for the
 * model's shape, then adds stars, a hit-point bar and a level badge on top. Body parts are given
 * in figure heights and pass through the frame, so one set of numbers serves all sizes and both
 * facings. Later shapes cover earlier ones, which makes the call order the depth order.
 */
#include "app/sdl/figure_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/sdl/colour.h"
#include "app/sdl/icons.h"
#include "app/sdl/turn.h"
#include "app/sdl/ui_style.h"
#include "game/hud/drawn_body.h"

namespace kunai {
namespace {

constexpr SDL_Color kFigureInk{40, 30, 50, 255};
constexpr SDL_Color kSkin{255, 224, 189, 255};
constexpr SDL_Color kSteel{225, 232, 240, 255};

// The colour of a ninja's outfit by level when its model names none: green, blue, purple, red, gold
// and onward, so that equal levels are easy to spot for merging.
SDL_Color LevelRamp(int level) {
    static constexpr SDL_Color kRamp[] = {{110, 190, 90, 255},  {70, 140, 230, 255}, {150, 90, 220, 255},
                                          {230, 80, 80, 255},   {245, 180, 40, 255}, {40, 190, 190, 255},
                                          {235, 100, 180, 255}, {90, 90, 110, 255}};
    const int count = static_cast<int>(std::size(kRamp));
    // Levels below 1 count as 1, and the eight colours repeat: level 9 gives (9 - 1) % 8 = 0,
    // green again.
    return kRamp[((std::max(level, 1) - 1) % count + count) % count];
}

// A figure's own frame: x to its front, y up from its feet, both in figure heights; the pose's lean,
// tilt and lift are applied on the way to the canvas.
struct FigureFrame {
    SDL_FPoint feet;
    float height;
    float facing;  // 1 faces right, -1 left
    // In figure heights and added after the tilt, so it lifts straight up even when the figure is
    // lying back.
    float lift = 0;
    // Forward shift per unit of height: at 0.2 a point at y 1 moves 0.2 ahead while the feet stay
    // in place.
    float lean = 0;
    float tilt = 0;  // radians, toward the back
    float alpha = 1;
    SDL_Color tint{255, 255, 255, 255};

    // Leans, tilts about the feet, lifts, then mirrors and scales, in that order. The canvas y
    // grows downward, hence the minus. With no lean, tilt or lift, feet at (200, 300), height 100
    // and facing -1, the point (0.25, 0.33) lands on (175, 267).
    SDL_FPoint P(float x, float y) const {
        x += lean * y;
        const float c = std::cos(tilt), s = std::sin(tilt);
        const float tx = x * c - y * s;
        const float ty = x * s + y * c + lift;
        return {feet.x + tx * facing * height, feet.y - ty * height};
    }
    // Multiplies by the tint, so white changes nothing and a darker channel only dims. The cast
    // needs `alpha` within 0..1.
    SDL_Color C(SDL_Color colour) const {
        return {static_cast<Uint8>(colour.r * tint.r / 255), static_cast<Uint8>(colour.g * tint.g / 255),
                static_cast<Uint8>(colour.b * tint.b / 255),
                static_cast<Uint8>(colour.a * alpha * tint.a / 255)};
    }
};

// Sends each outline point through the frame instead of using the painter's own ellipse, which
// would not follow the lean and tilt.
void Ellipse(Painter& p, const FigureFrame& f, float cx, float cy, float rx, float ry, SDL_Color colour) {
    constexpr int kPoints = 18;
    std::array<SDL_FPoint, kPoints> points;
    for (int i = 0; i < kPoints; ++i) {
        const float a = kTau * i / kPoints;
        points[i] = f.P(cx + std::cos(a) * rx, cy + std::sin(a) * ry);
    }
    p.FillPolygon(points, f.C(colour));
}

void Quad(Painter& p, const FigureFrame& f, float x0, float y0, float x1, float y1, SDL_Color colour) {
    const SDL_FPoint points[4] = {f.P(x0, y0), f.P(x1, y0), f.P(x1, y1), f.P(x0, y1)};
    p.FillPolygon(points, f.C(colour));
}

void Tri(Painter& p, const FigureFrame& f, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour) {
    p.Triangle(f.P(a.x, a.y), f.P(b.x, b.y), f.P(c.x, c.y), f.C(colour));
}

// The end points and the width are in figure heights, so outlines keep their proportions at any
// size.
void Stroke(Painter& p, const FigureFrame& f, SDL_FPoint a, SDL_FPoint b, float width, SDL_Color colour) {
    p.Line(f.P(a.x, a.y), f.P(b.x, b.y), width * f.height, f.C(colour));
}

// The weapon arm's angle (radians from straight ahead, up positive) through an attack clip: a wind-up
// to the first third, the strike around the hit moment, then the follow-through and return.
float SwingAngle(float t) {
    // The three pieces join without a jump: 0.2 up to 1.4 at t 0.3, down to -1.2 at 0.45, and back
    // to 0.2 at 1, where the clip may start over.
    if (t < 0.3f)
        return 0.2f + 1.2f * (t / 0.3f);
    if (t < 0.45f)
        return 1.4f - 2.6f * ((t - 0.3f) / 0.15f);
    return -1.2f + 1.4f * std::clamp((t - 0.45f) / 0.55f, 0.0f, 1.0f);
}

// The model's cue picks a bow or a staff; any other cue gets the blade. The weapon is drawn after
// the body, and the hand after the grip so that it covers it.
void Weapon(Painter& p, const FigureFrame& f, const ModelLook& look, SDL_Color accent, Pose pose, float t) {
    const SDL_FPoint hand{0.25f, 0.33f};
    const bool attacking = pose == Pose::Attack;
    if (look.cue == "ranged") {
        // The draw grows from 0 to 1 until t 0.4, then drops to 0 at once, which snaps the string
        // straight.
        const float pull = attacking && t < 0.4f ? t / 0.4f : 0;
        Stroke(p, f, {0.34f, 0.62f}, {0.42f, 0.35f}, 0.05f, Shade(accent, 0.7f));
        Stroke(p, f, {0.42f, 0.35f}, {0.34f, 0.08f}, 0.05f, Shade(accent, 0.7f));
        Stroke(p, f, {0.34f, 0.62f}, {0.3f - pull * 0.14f, 0.35f}, 0.015f, {250, 250, 250, 255});
        Stroke(p, f, {0.3f - pull * 0.14f, 0.35f}, {0.34f, 0.08f}, 0.015f, {250, 250, 250, 255});
        // The arrow leaves the bow at the same moment as the string snaps, and stays hidden for
        // the rest of the attack.
        if (!attacking || t < 0.4f)
            Stroke(p, f, {0.18f - pull * 0.14f, 0.35f}, {0.55f, 0.35f}, 0.025f, kSteel);
        Ellipse(p, f, hand.x + 0.12f - pull * 0.14f, hand.y + 0.02f, 0.06f, 0.06f, kSkin);
        return;
    }
    if (look.cue == "magic") {
        // A quarter sine: the glow climbs from 0.5 to 1 by t 0.4 and then holds, since the ratio
        // is capped at 1. Outside an attack it rests at 0.3.
        const float glow = attacking ? 0.5f + 0.5f * std::sin(std::min(t / 0.4f, 1.0f) * kTau / 4) : 0.3f;
        const float raise = attacking && t < 0.5f ? 0.1f * t / 0.5f : 0;
        Stroke(p, f, {0.3f, 0.05f + raise}, {0.3f, 0.8f + raise}, 0.04f, {130, 85, 50, 255});
        Ellipse(p, f, 0.3f, 0.84f + raise, 0.16f * (0.7f + glow), 0.16f * (0.7f + glow),
                WithAlpha(accent, 0.35f));
        Ellipse(p, f, 0.3f, 0.84f + raise, 0.075f, 0.075f, accent);
        Ellipse(p, f, 0.28f, 0.86f + raise, 0.025f, 0.025f, {255, 255, 255, 230});
        Ellipse(p, f, 0.29f, 0.4f + raise, 0.06f, 0.06f, kSkin);
        return;
    }
    const float angle = attacking ? SwingAngle(t) : 0.9f;
    const SDL_FPoint tip{hand.x + std::cos(angle) * 0.55f, hand.y + std::sin(angle) * 0.55f};
    // A pale fan of four triangles trails the blade, covering the angles it passed in the last
    // 0.08 of the clip. The start is held at 0.3 to keep the wind-up out of it: at t 0.35 the fan
    // runs from 1.4 to about 0.53.
    if (attacking && t > 0.3f && t < 0.6f) {
        const float from = SwingAngle(std::max(0.3f, t - 0.08f));
        for (int i = 0; i < 4; ++i) {
            const float a0 = from + (angle - from) * i / 4, a1 = from + (angle - from) * (i + 1) / 4;
            Tri(p, f, hand, {hand.x + std::cos(a0) * 0.6f, hand.y + std::sin(a0) * 0.6f},
                {hand.x + std::cos(a1) * 0.6f, hand.y + std::sin(a1) * 0.6f}, {255, 255, 255, 110});
        }
    }
    Stroke(p, f, hand, tip, 0.045f, kSteel);
    Stroke(p, f, hand, {hand.x - std::cos(angle) * 0.1f, hand.y - std::sin(angle) * 0.1f}, 0.05f, accent);
    Ellipse(p, f, hand.x, hand.y, 0.06f, 0.06f, kSkin);
}

void Ninja(Painter& p, const FigureFrame& f, const FieldFigure& figure, Pose pose, float time) {
    const ModelLook& look = figure.look;
    // White stands for a model without an outfit colour, so the level decides. Text that cannot be
    // read as a colour falls back to level 1's green.
    const SDL_Color body =
        look.body == "#FFFFFF" ? LevelRamp(look.badge) : ParseHexColour(look.body, LevelRamp(1));
    const SDL_Color accent = ParseHexColour(look.accent, {255, 209, 102, 255});
    // Two full strides per clip; the feet take the offset with opposite signs, so they part and
    // close together.
    const float step = pose == Pose::Dash ? std::sin(figure.normalizedTime * kTau * 2) * 0.08f : 0;
    // The position in the phase keeps ninjas side by side from fluttering their headband tails in
    // unison.
    const float wave = std::sin(time * 9 + figure.position.x * 3) * 0.04f;
    Tri(p, f, {-0.18f, 0.78f}, {-0.5f, 0.86f + wave}, {-0.46f, 0.74f + wave}, accent);
    Tri(p, f, {-0.18f, 0.76f}, {-0.46f, 0.66f - wave}, {-0.4f, 0.6f - wave}, Shade(accent, 0.8f));
    Ellipse(p, f, -0.1f - step, 0.05f, 0.09f, 0.05f, kFigureInk);
    Ellipse(p, f, 0.1f + step, 0.05f, 0.09f, 0.05f, kFigureInk);
    // From here the parts go back to front: far hand, body, belt, head, face. Each dark ellipse
    // lies under a slightly smaller, shifted one and shows as a shaded rim.
    Ellipse(p, f, -0.22f, 0.32f, 0.06f, 0.06f, Shade(body, 0.7f));
    Ellipse(p, f, 0, 0.3f, 0.22f, 0.22f, Shade(body, 0.75f));
    Ellipse(p, f, 0.02f, 0.32f, 0.19f, 0.19f, body);
    Quad(p, f, -0.2f, 0.18f, 0.21f, 0.24f, accent);
    Ellipse(p, f, 0, 0.66f, 0.27f, 0.26f, Shade(body, 0.75f));
    Ellipse(p, f, 0.02f, 0.68f, 0.24f, 0.23f, body);
    Ellipse(p, f, 0.06f, 0.65f, 0.19f, 0.085f, kSkin);
    if (pose == Pose::Stunned) {
        Stroke(p, f, {0.0f, 0.63f}, {0.06f, 0.68f}, 0.025f, kFigureInk);
        Stroke(p, f, {0.0f, 0.68f}, {0.06f, 0.63f}, 0.025f, kFigureInk);
        Stroke(p, f, {0.13f, 0.63f}, {0.19f, 0.68f}, 0.025f, kFigureInk);
        Stroke(p, f, {0.13f, 0.68f}, {0.19f, 0.63f}, 0.025f, kFigureInk);
    } else {
        Ellipse(p, f, 0.03f, 0.655f, 0.03f, 0.035f, kFigureInk);
        Ellipse(p, f, 0.16f, 0.655f, 0.03f, 0.035f, kFigureInk);
    }
    Quad(p, f, -0.24f, 0.76f, 0.25f, 0.81f, accent);
    Weapon(p, f, look, accent, pose, figure.normalizedTime);
    // Painted last and mostly transparent, so the shield tints the whole ninja without hiding it.
    if (pose == Pose::Defend)
        Ellipse(p, f, 0.05f, 0.45f, 0.45f, 0.5f, {140, 220, 255, 70});
}

void Monster(Painter& p, const FigureFrame& f, const FieldFigure& figure, Pose pose, bool boss, float time) {
    const ModelLook& look = figure.look;
    const SDL_Color body =
        ParseHexColour(look.body, boss ? SDL_Color{150, 60, 170, 255} : SDL_Color{200, 80, 90, 255});
    const SDL_Color accent = ParseHexColour(look.accent, {255, 230, 150, 255});
    // The aura comes before the body so that only its edge shows around the boss, swelling with
    // the pulse.
    if (boss) {
        const float pulse = 0.5f + 0.5f * std::sin(time * 4);
        Ellipse(p, f, 0, 0.45f, 0.6f + pulse * 0.05f, 0.55f + pulse * 0.05f,
                WithAlpha(Shade(body, 0.5f), 0.3f));
    }
    const float step = pose == Pose::Dash ? std::sin(figure.normalizedTime * kTau * 2) * 0.07f : 0;
    Ellipse(p, f, -0.14f - step, 0.05f, 0.1f, 0.06f, Shade(body, 0.5f));
    Ellipse(p, f, 0.14f + step, 0.05f, 0.1f, 0.06f, Shade(body, 0.5f));
    Tri(p, f, {-0.2f, 0.66f}, {-0.3f, 0.95f}, {-0.05f, 0.72f}, accent);
    Tri(p, f, {0.2f, 0.66f}, {0.32f, 0.95f}, {0.05f, 0.72f}, accent);
    Ellipse(p, f, 0, 0.4f, 0.36f, 0.36f, Shade(body, 0.65f));
    Ellipse(p, f, 0.02f, 0.42f, 0.33f, 0.33f, body);
    Ellipse(p, f, 0.06f, 0.32f, 0.2f, 0.16f, Shade(body, 1.25f));
    Ellipse(p, f, 0.0f, 0.52f, 0.08f, 0.08f, {255, 255, 255, 255});
    Ellipse(p, f, 0.18f, 0.52f, 0.08f, 0.08f, {255, 255, 255, 255});
    if (pose == Pose::Stunned) {
        Stroke(p, f, {-0.04f, 0.5f}, {0.04f, 0.55f}, 0.03f, kFigureInk);
        Stroke(p, f, {0.14f, 0.55f}, {0.22f, 0.5f}, 0.03f, kFigureInk);
    } else {
        Ellipse(p, f, 0.03f, 0.51f, 0.04f, 0.045f, kFigureInk);
        Ellipse(p, f, 0.21f, 0.51f, 0.04f, 0.045f, kFigureInk);
        // The brows slope down toward each other for an angry look, so a stunned monster goes
        // without them.
        Stroke(p, f, {-0.07f, 0.63f}, {0.07f, 0.59f}, 0.035f, kFigureInk);
        Stroke(p, f, {0.11f, 0.59f}, {0.25f, 0.63f}, 0.035f, kFigureInk);
    }
    Quad(p, f, 0.02f, 0.34f, 0.2f, 0.37f, kFigureInk);
    Tri(p, f, {0.05f, 0.37f}, {0.08f, 0.37f}, {0.065f, 0.33f}, {255, 255, 255, 255});
    Tri(p, f, {0.14f, 0.37f}, {0.17f, 0.37f}, {0.155f, 0.33f}, {255, 255, 255, 255});
    if (boss) {
        const SDL_Color gold{250, 200, 50, 255};
        Quad(p, f, -0.16f, 0.76f, 0.2f, 0.84f, gold);
        // Three crown points, each 0.14 wide, starting at 0.83 so that they overlap the band,
        // which ends at 0.84, and leave no gap.
        for (float x : {-0.16f, 0.02f, 0.2f})
            Tri(p, f, {x - 0.07f, 0.83f}, {x + 0.07f, 0.83f}, {x, 0.98f}, gold);
        Ellipse(p, f, 0.02f, 0.8f, 0.03f, 0.03f, {230, 50, 80, 255});
    }
    // Shares the ninja's swing curve, so both kinds of attacker strike at the same part of the
    // clip.
    const float angle = pose == Pose::Attack ? SwingAngle(figure.normalizedTime) : 0.6f;
    const SDL_FPoint hand{0.32f, 0.36f};
    Stroke(p, f, hand, {hand.x + std::cos(angle) * 0.4f, hand.y + std::sin(angle) * 0.4f}, 0.08f,
           {120, 80, 50, 255});
    // The club's head sits at 0.42, just past the shaft's end at 0.4, and hides that end.
    Ellipse(p, f, hand.x + std::cos(angle) * 0.42f, hand.y + std::sin(angle) * 0.42f, 0.08f, 0.08f,
            {100, 70, 45, 255});
    Ellipse(p, f, hand.x, hand.y, 0.07f, 0.07f, Shade(body, 0.8f));
}

void Runner(Painter& p, const FigureFrame& f, const FieldFigure& figure) {
    const SDL_Color red = ParseHexColour(figure.look.body, {220, 50, 50, 255});
    // The legs follow the time whatever the clip, as the runner is given no pose; only the frame
    // carries one.
    const float step = std::sin(figure.normalizedTime * kTau * 2) * 0.09f;
    Ellipse(p, f, -0.32f, 0.45f, 0.2f, 0.24f, {170, 120, 70, 255});
    Ellipse(p, f, -0.1f - step, 0.05f, 0.09f, 0.05f, kFigureInk);
    Ellipse(p, f, 0.1f + step, 0.05f, 0.09f, 0.05f, kFigureInk);
    Ellipse(p, f, 0, 0.32f, 0.25f, 0.25f, red);
    Quad(p, f, -0.24f, 0.2f, 0.25f, 0.26f, kFigureInk);
    Ellipse(p, f, 0.04f, 0.64f, 0.2f, 0.18f, kSkin);
    Ellipse(p, f, 0.06f, 0.54f, 0.18f, 0.12f, {255, 255, 255, 255});
    Ellipse(p, f, 0.08f, 0.66f, 0.03f, 0.035f, kFigureInk);
    Ellipse(p, f, 0.18f, 0.66f, 0.03f, 0.035f, kFigureInk);
    Tri(p, f, {-0.2f, 0.74f}, {0.24f, 0.74f}, {-0.1f, 1.02f}, red);
    Quad(p, f, -0.22f, 0.72f, 0.26f, 0.78f, {255, 255, 255, 255});
    Ellipse(p, f, -0.12f, 1.02f, 0.06f, 0.06f, {255, 255, 255, 255});
}

// A drop box as a chest in the figure's frame: "Appear" drops it in from above with a squash and a
// ring of sparkles, "Idle" bobs it gently under a glow, "open" lifts its lid on a burst of light.
void Chest(Painter& p, const FigureFrame& frame, const FieldFigure& figure, float t) {
    const SDL_Color body = ParseHexColour(figure.look.body, {180, 110, 60, 255});
    const SDL_Color trim = ParseHexColour(figure.look.accent, {90, 50, 25, 255});
    const SDL_Color gold{255, 214, 90, 255};
    // A copy, so that the chest's own lift and fade do not reach the caller's frame.
    FigureFrame f = frame;
    float squash = 1, lid = 0, burst = 0;
    if (figure.clip == "Appear") {
        // The squared term makes the drop speed up like a real fall: the lift is 1.6 at the start,
        // 1.2 halfway through the fall and 0 at t 0.55.
        const float fall = std::clamp(t / 0.55f, 0.0f, 1.0f);
        f.lift += (1 - fall * fall) * 1.6f;
        const float land = std::clamp((t - 0.55f) / 0.45f, 0.0f, 1.0f);
        // After landing, half a sine flattens the chest to 0.75 of its height at t 0.775 and
        // brings it back to 1 by the end.
        squash = 1 - 0.25f * std::sin(land * kTau / 2);
        f.alpha *= std::min(1.0f, t * 4);
    } else if (figure.clip == "open") {
        lid = std::clamp(t / 0.5f, 0.0f, 1.0f);
        burst = t;
        // A small hop as the lid starts to move: highest at t 0.15, back down by 0.3.
        f.lift += std::sin(std::min(t / 0.3f, 1.0f) * kTau / 2) * 0.06f;
    } else {
        // The absolute sine gives two hops per clip, while the glow swells and shrinks once.
        f.lift += std::fabs(std::sin(t * kTau)) * 0.05f;
        const float glow = 0.5f + 0.5f * std::sin(t * kTau);
        Ellipse(p, f, 0, 0.3f, 0.6f + glow * 0.06f, 0.5f + glow * 0.06f, {255, 240, 150, 50});
    }
    auto y = [&](float at) { return at * squash; };
    // Widens the chest as it flattens, so it seems to keep its bulk: at squash 0.75 the half width
    // goes from 0.42 to about 0.485.
    const float w = 0.42f / std::sqrt(squash);
    Quad(p, f, -w, y(0), w, y(0.42f), Shade(body, 0.78f));
    Quad(p, f, -w + 0.03f, y(0.03f), w - 0.03f, y(0.4f), body);
    for (float x : {-w + 0.02f, w - 0.08f})
        Quad(p, f, x, y(0), x + 0.06f, y(0.42f), trim);
    if (burst > 0) {
        const float fade = 1 - burst;
        Ellipse(p, f, 0, y(0.5f), 0.5f + burst * 0.5f, 0.35f + burst * 0.4f, WithAlpha(gold, 0.6f * fade));
        for (int i = 0; i < 7; ++i) {
            // Spreads seven rays over the upper half only, from 18 degrees to about 172, so the
            // light comes up out of the chest.
            const float a = kTau * (0.05f + i / 14.0f);
            Stroke(p, f, {std::cos(a) * 0.15f, y(0.45f) + std::sin(a) * 0.1f},
                   {std::cos(a) * (0.4f + burst * 0.5f), y(0.45f) + std::sin(a) * (0.3f + burst * 0.5f)},
                   0.04f, WithAlpha({255, 250, 210, 255}, fade));
        }
    }
    // The lid turns back about its rear edge as it opens.
    const float angle = lid * 1.9f;
    const SDL_FPoint hinge{-w, y(0.42f)};
    // Turns a point about the hinge before the frame places it, so the lid still follows the lift
    // and facing. Fully open is 1.9 radians, about 109 degrees, which is past upright.
    auto lidPoint = [&](float x, float up) {
        const float dx = x - hinge.x;
        return f.P(hinge.x + dx * std::cos(angle) - up * std::sin(angle),
                   hinge.y + dx * std::sin(angle) + up * std::cos(angle));
    };
    const SDL_FPoint cover[4] = {lidPoint(-w - 0.02f, 0), lidPoint(w + 0.02f, 0), lidPoint(w + 0.02f, 0.16f),
                                 lidPoint(-w - 0.02f, 0.16f)};
    p.FillPolygon(cover, f.C(Shade(body, 1.15f)));
    const SDL_FPoint band[4] = {lidPoint(-0.05f, 0), lidPoint(0.05f, 0), lidPoint(0.05f, 0.16f),
                                lidPoint(-0.05f, 0.16f)};
    p.FillPolygon(band, f.C(trim));
    // The clasp belongs to the closed chest and goes once the lid is a fifth open, at t 0.1 of
    // "open".
    if (lid < 0.2f) {
        Quad(p, f, -0.07f, y(0.3f), 0.07f, y(0.44f), gold);
        Ellipse(p, f, 0, y(0.35f), 0.025f, 0.025f, Shade(trim, 0.6f));
    }
    if (figure.clip == "Appear" && t > 0.5f) {
        // Runs from 0 to 1 over the second half of the clip; the stars move outward while they
        // shrink and fade to nothing.
        const float ring = (t - 0.5f) / 0.5f;
        for (int i = 0; i < 6; ++i) {
            const float a = kTau * i / 6 + ring;
            DrawIcon(p, "star", f.P(std::cos(a) * (0.4f + ring * 0.3f), 0.25f + std::sin(a) * 0.2f),
                     f.height * 0.08f * (1 - ring), WithAlpha(gold, 1 - ring), {255, 255, 255, 255});
        }
    }
}

// Three stars a third of a turn apart make one full circuit per clip, so a loop shows no jump. The
// vertical radius is cut to 0.35 to make the circle look like a halo around the head.
void Stars(Painter& p, SDL_FPoint head, float radius, float t) {
    for (int i = 0; i < 3; ++i) {
        const float a = kTau * (t + i / 3.0f);
        const SDL_FPoint c{head.x + std::cos(a) * radius, head.y + std::sin(a) * radius * 0.35f};
        DrawIcon(p, "star", c, radius * 0.5f, {255, 225, 60, 255}, {255, 255, 255, 255});
    }
}

}  // namespace

// The order matters: "Fly Defend" has to be tested before the "Fly" prefix, which would take it
// too. Unknown names become Idle, including the drop box's "Appear" and "open", which Chest reads
// from the clip itself.
Pose PoseForClip(std::string_view clip) {
    if (clip.starts_with("Attack") || clip.starts_with("Skill"))
        return Pose::Attack;
    if (clip == "Dash")
        return Pose::Dash;
    if (clip == "Fly Defend")
        return Pose::Defend;
    if (clip.starts_with("Fly"))
        return Pose::Fly;
    if (clip == "Stunned")
        return Pose::Stunned;
    if (clip == "Die")
        return Pose::Die;
    return Pose::Idle;
}

// Builds the frame first, because the shadow depends on the final lift and fade, then draws
// shadow, figure and overlays in that order. Nothing is drawn, not even the shadow, when the
// position itself is not visible.
void DrawFigure(Painter& p, TextRenderer& text, const FieldFigure& figure, const FieldPoint& at,
                const FieldPoint& ground) {
    if (!at.visible)
        return;
    const ModelLook& look = figure.look;
    const Pose pose = PoseForClip(figure.clip);
    const float t = std::clamp(figure.normalizedTime, 0.0f, 1.0f);
    FigureFrame f{at.canvas,
                  at.unit * std::max(look.size, drawn_figure::kMinimumSize) * drawn_figure::kFigureHeight,
                  figure.facingLeft ? -1.0f : 1.0f};
    f.tint = figure.tint;
    if (figure.refusedFor >= 0) {
        // A refused drop: a short shake that dies away, and a red flush.
        const float left = 1 - figure.refusedFor / kRefusalShake;
        // Only the feet of the frame move, so the shadow stays still under the shaking figure.
        // `left` falls from 1 to 0 over the shake: after 0.2 seconds it is 0.5, which halves the
        // swing.
        f.feet.x += std::sin(figure.refusedFor * 70) * f.height * 0.06f * left;
        // Replaces the figure's own tint for the length of the shake; at `left` 0.5 green and blue
        // are 195.
        f.tint = {255, static_cast<Uint8>(255 - 120 * left), static_cast<Uint8>(255 - 120 * left), 255};
    }
    switch (pose) {
        case Pose::Idle:
            // The offset equals the swing, so the lift runs between 0 and 0.05 and the feet do not
            // sink below the ground.
            f.lift = std::sin(t * kTau) * 0.025f + 0.025f;
            break;
        case Pose::Dash:
            f.lift = std::fabs(std::sin(t * kTau * 2)) * 0.05f;
            f.lean = 0.2f;
            break;
        case Pose::Attack:
            // Leans back slightly in the wind-up and recovery, and forward in the same stretch in
            // which Weapon shows the blade's trail.
            f.lean = t > 0.3f && t < 0.6f ? 0.15f : -0.05f;
            break;
        case Pose::Fly:
        case Pose::Defend:
            f.lift = drawn_figure::kHeldLift + std::sin(t * kTau) * 0.05f;
            break;
        case Pose::Stunned:
            f.tilt = 0.25f;
            break;
        case Pose::Die:
            // The fall ends at a third of the clip, tilted 1.45 radians, almost flat; the fade
            // starts only at 0.4, so the body is seen lying for a moment.
            f.tilt = std::min(t * 3, 1.0f) * 1.45f;
            f.alpha = 1 - std::clamp((t - 0.4f) / 0.6f, 0.0f, 1.0f);
            break;
    }
    // Comes on top of the pose's own lift, and before the shadow is sized, so a held figure also
    // gets a smaller shadow.
    if (figure.held)
        f.lift += 0.35f;
    const float groundHeight = ground.unit * std::max(look.size, 0.2f) * 0.95f;
    // Takes the larger of the pose's lift and the projected height above the ground, so either one
    // shrinks the shadow. A figure one height up gives a scale of 1 / (1 + 1) = 0.5. The lower
    // bound of 1 prevents a division by zero.
    const float airborne = std::max(f.lift, (ground.canvas.y - at.canvas.y) / std::max(groundHeight, 1.0f));
    const float shadowScale = 1 / (1 + airborne);
    if (ground.visible)
        p.FillEllipse(ground.canvas, groundHeight * 0.34f * shadowScale, groundHeight * 0.11f * shadowScale,
                      {0, 0, 0, static_cast<Uint8>(70 * f.alpha)},
                      {0, 0, 0, static_cast<Uint8>(70 * f.alpha)});
    // Marks the ground point under the dragged figure, since the figure itself floats above it.
    if (figure.held)
        p.Ring(ground.canvas, groundHeight * 0.42f, 4, {255, 255, 255, 200});

    // Boxes and meteors return early, so they have a shadow but no stars, bar or badge.
    if (look.shape == "box") {
        Chest(p, f, figure, t);
        return;
    }
    if (look.shape == "meteor") {
        // A meteor is centred on its projected position instead of standing on it, and ignores the
        // pose's lift.
        const SDL_FPoint c = at.canvas;
        const float r = f.height * 0.3f;
        const SDL_Color flame = ParseHexColour(look.accent, {255, 150, 40, 255});
        // Drawn from the far end of the tail inward so that nearer, larger puffs cover the farther
        // ones: the fourth lies 3.2r above the centre with radius 0.38r, the first 0.8r above with
        // 0.92r.
        for (int i = 4; i >= 1; --i)
            p.FillEllipse({c.x - r * 0.35f * i, c.y - r * 0.8f * i}, r * (1.1f - 0.18f * i),
                          r * (1.1f - 0.18f * i), WithAlpha({255, 230, 120, 255}, 0.9f - 0.18f * i),
                          WithAlpha(flame, 0.1f));
        p.FillEllipse(c, r * 1.6f, r * 1.6f, WithAlpha(flame, 0.6f), WithAlpha(flame, 0));
        p.FillCircle(c, r, ParseHexColour(look.body, {110, 70, 60, 255}));
        p.FillCircle({c.x - r * 0.3f, c.y - r * 0.3f}, r * 0.35f, {150, 100, 80, 255});
        return;
    }
    const bool boss = look.shape == "boss";
    // The last argument is clip progress shifted by position, not a clock; the shift keeps figures
    // in the same clip from pulsing or fluttering together. Any shape not named here is drawn as a
    // ninja.
    if (look.shape == "enemy" || boss)
        Monster(p, f, figure, pose, boss, figure.position.x * 0.7f + t);
    else if (look.shape == "runner")
        Runner(p, f, figure);
    else
        Ninja(p, f, figure, pose, figure.position.z + t);

    // Placed through the frame, so the stars follow the head of the tilted figure; monsters are
    // shorter and get them lower.
    if (pose == Pose::Stunned)
        Stars(p, f.P(0, boss || look.shape == "enemy" ? 0.9f : 1.0f), f.height * 0.28f, t);
    const bool monster = boss || look.shape == "enemy";
    // Monsters show a bar even at full health, ninjas only once hurt. The dying and the runner
    // have none, nor does a unit whose bar the HUD already floats.
    if (figure.ownBar && pose != Pose::Die && (monster || figure.hpFraction < 1) && look.shape != "runner") {
        const SDL_FPoint top = f.P(0, monster ? 1.05f : 1.0f);
        // Bounded so that a small or distant figure still has a readable bar and a large boss does
        // not get an oversized one.
        const float width = std::clamp(f.height * 0.75f, 44.0f, 160.0f);
        ui_style::Gauge(p, {top.x - width * 0.5f, top.y - 7, width, 12}, figure.hpFraction,
                        monster ? SDL_Color{235, 70, 70, 255} : SDL_Color{90, 210, 90, 255},
                        {30, 20, 40, 200});
    }
    // Stricter than the drawing above: an unknown shape looks like a ninja but gets no badge, and
    // neither does a level of 0 or less.
    if (look.badge > 0 && look.shape == "ninja") {
        const SDL_FPoint c = f.P(-0.26f, 0.95f);
        const float r = std::max(13.0f, f.height * 0.13f);
        p.FillCircle({c.x, c.y + 2}, r + 2, {0, 0, 0, static_cast<Uint8>(80 * f.alpha)});
        p.FillCircle(c, r + 2, {255, 255, 255, static_cast<Uint8>(255 * f.alpha)});
        // Uses the level's colour even when the model names its own outfit colour, so equal levels
        // still match by badge.
        p.FillCircle(c, r, Shade(LevelRamp(look.badge), 0.8f));
        TextStyle style;
        style.size = r * 1.4f;
        style.colour = {255, 255, 255, static_cast<Uint8>(255 * f.alpha)};
        text.Draw(std::to_string(look.badge), c, style);
    }
}

}  // namespace kunai
