/*
 * Draws one frame of the battlefield: the backdrop first, then merge rings, figures, projectiles
 * and effects over it. World points go through Project, which gives a canvas position and the size
 * of one world unit there, and shapes are scaled by that size. The backdrop is a fixed sequence of
 * still and moving steps handed to a BackdropPass, and Draw runs that sequence in different modes
 * to reuse the still pixels of an earlier frame. Step numbers are compared between passes, so
 * which steps are made may depend on the camera and the scene, but not on the time or the mode.
 */
#include "app/sdl/battlefield_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/sdl/colour.h"
#include "app/sdl/effect_painter.h"
#include "app/sdl/figure_painter.h"
#include "app/sdl/icons.h"
#include "app/sdl/turn.h"
#include "platform/engine/transform.h"

namespace kunai {
namespace {

constexpr float kDegreesToRadians = kTau / 360;

// A cheap repeatable hash of a number to 0..1, so that scenery sits in the same place every frame.
float Hash(float n) {
    // The large factor leaves digits in the fraction that look random. Subtracting the floor keeps
    // the result at 0 or above for a negative s too: -2.3 gives 0.7. Hash(0) is exactly 0.
    const float s = std::sin(n * 127.1f) * 43758.5453f;
    return s - std::floor(s);
}

// As with the other props, c is the foot on the ground and u the canvas length of one scaled unit.
// Canvas y grows downwards, so parts higher up subtract more; the crown ends 1.36 u above the
// foot.
void Tree(Painter& p, SDL_FPoint c, float u, SDL_Color leaves) {
    p.FillRect({c.x - u * 0.08f, c.y - u * 0.5f, u * 0.16f, u * 0.5f}, {110, 75, 45, 255});
    p.FillCircle({c.x, c.y - u * 0.75f}, u * 0.42f, Shade(leaves, 0.8f));
    p.FillCircle({c.x - u * 0.2f, c.y - u * 0.95f}, u * 0.3f, leaves);
    p.FillCircle({c.x + u * 0.16f, c.y - u * 1.1f}, u * 0.26f, Shade(leaves, 1.15f));
}

void Pine(Painter& p, SDL_FPoint c, float u, SDL_Color needles, bool snow) {
    p.FillRect({c.x - u * 0.07f, c.y - u * 0.3f, u * 0.14f, u * 0.3f}, {100, 70, 50, 255});
    // Each tier is narrower and starts 0.35 u higher than the last, but is 0.55 u tall, so it
    // overlaps the tip below by 0.2 u and no gap shows between them.
    for (int i = 0; i < 3; ++i) {
        const float base = c.y - u * (0.25f + 0.35f * i), w = u * (0.5f - 0.12f * i);
        p.Triangle({c.x - w, base}, {c.x + w, base}, {c.x, base - u * 0.55f},
                   Shade(needles, 0.9f + 0.1f * i));
        // The cap starts 0.35 u up a tier of 0.55 u, where the tier is still about 0.36 w wide to
        // each side, so a half width of 0.35 w stays just inside it.
        if (snow)
            p.Triangle({c.x - w * 0.35f, base - u * 0.35f}, {c.x + w * 0.35f, base - u * 0.35f},
                       {c.x, base - u * 0.55f}, {250, 252, 255, 255});
    }
}

void Cactus(Painter& p, SDL_FPoint c, float u) {
    const SDL_Color green{90, 160, 90, 255};
    p.FillRoundedRect({c.x - u * 0.1f, c.y - u * 0.9f, u * 0.2f, u * 0.9f}, u * 0.1f, green);
    p.FillRoundedRect({c.x - u * 0.32f, c.y - u * 0.6f, u * 0.14f, u * 0.35f}, u * 0.07f, green);
    p.FillRect({c.x - u * 0.3f, c.y - u * 0.32f, u * 0.25f, u * 0.1f}, green);
    p.FillRoundedRect({c.x + u * 0.18f, c.y - u * 0.75f, u * 0.14f, u * 0.4f}, u * 0.07f, green);
    p.FillRect({c.x + u * 0.05f, c.y - u * 0.45f, u * 0.2f, u * 0.1f}, green);
    p.FillRect({c.x - u * 0.02f, c.y - u * 0.85f, u * 0.04f, u * 0.8f}, Shade(green, 1.2f));
}

void Rock(Painter& p, BackdropPass& pass, SDL_FPoint c, float u, SDL_Color colour, bool lava, float time) {
    const SDL_FPoint shape[6] = {{c.x - u * 0.4f, c.y},
                                 {c.x - u * 0.3f, c.y - u * 0.3f},
                                 {c.x - u * 0.05f, c.y - u * 0.42f},
                                 {c.x + u * 0.3f, c.y - u * 0.3f},
                                 {c.x + u * 0.42f, c.y},
                                 {c.x, c.y + u * 0.05f}};
    pass.Still([&] {
        p.FillPolygon(shape, colour);
        p.Triangle(shape[1], shape[2], {c.x - u * 0.1f, c.y - u * 0.1f}, Shade(colour, 1.3f));
    });
    // `lava` is fixed by the kind of prop, so a rock makes the same number of steps in every pass.
    if (lava) {
        pass.Moving([&] {
            // Runs from 90 to 250 and so fits a Uint8. Adding c.x to the phase keeps neighbouring
            // rocks from pulsing together.
            const Uint8 glow = static_cast<Uint8>(170 + 80 * std::sin(time * 3 + c.x));
            p.Line({c.x - u * 0.2f, c.y - u * 0.1f}, {c.x + u * 0.1f, c.y - u * 0.25f}, u * 0.05f,
                   {255, glow, 40, 255});
        });
    }
}

void Lantern(Painter& p, BackdropPass& pass, SDL_FPoint c, float u, float time) {
    pass.Still([&] {
        p.FillRect({c.x - u * 0.04f, c.y - u * 0.9f, u * 0.08f, u * 0.9f}, {60, 45, 40, 255});
    });
    // The glow belongs between the pole and the lamp, hence three steps. Its pixels meet those of
    // the lamp drawn after it, which is the case that makes Draw fall back to drawing step by
    // step.
    pass.Moving([&] {
        const float flicker = 0.85f + 0.15f * std::sin(time * 7 + c.x);
        p.FillEllipse({c.x, c.y - u * 1.0f}, u * 0.6f * flicker, u * 0.6f * flicker, {255, 200, 90, 110},
                      {255, 200, 90, 0});
    });
    pass.Still([&] {
        p.FillRoundedRect({c.x - u * 0.14f, c.y - u * 1.15f, u * 0.28f, u * 0.32f}, u * 0.08f,
                          {240, 90, 60, 255});
        p.FillRoundedRect({c.x - u * 0.09f, c.y - u * 1.1f, u * 0.18f, u * 0.22f}, u * 0.06f,
                          {255, 220, 120, 255});
    });
}

void Palm(Painter& p, BackdropPass& pass, SDL_FPoint c, float u, float time) {
    // Only the lower trunk is still. The upper part starts at this line's end point, so the two
    // stay joined while the top sways.
    pass.Still([&] { p.Line(c, {c.x + u * 0.1f, c.y - u * 0.7f}, u * 0.14f, {150, 110, 70, 255}); });
    pass.Moving([&] {
        const float sway = std::sin(time * 1.5f + c.x) * u * 0.05f;
        const SDL_FPoint top{c.x + u * 0.25f + sway, c.y - u * 1.3f};
        p.Line({c.x + u * 0.1f, c.y - u * 0.7f}, top, u * 0.12f, {150, 110, 70, 255});
        for (int i = 0; i < 5; ++i) {
            // Five fronds 64.8 degrees apart, starting at 198 degrees. With y growing downwards
            // the first three point upwards and the last two downwards; the 0.15 u added to the
            // tip makes them all droop.
            const float a = kTau * (0.05f + 0.18f * i) + kTau * 0.5f;
            const SDL_FPoint tip{top.x + std::cos(a) * u * 0.6f, top.y + std::sin(a) * u * 0.3f + u * 0.15f};
            p.Triangle(top, tip,
                       {top.x + std::cos(a + 0.3f) * u * 0.3f, top.y + std::sin(a + 0.3f) * u * 0.15f},
                       {60, 150, 70, 255});
        }
        p.FillCircle({top.x, top.y + u * 0.05f}, u * 0.07f, {120, 80, 40, 255});
    });
}

void Tower(Painter& p, SDL_FPoint c, float u, SDL_Color stone) {
    p.FillRect({c.x - u * 0.3f, c.y - u * 1.3f, u * 0.6f, u * 1.3f}, stone);
    p.FillRect({c.x - u * 0.3f, c.y - u * 1.3f, u * 0.12f, u * 1.3f}, Shade(stone, 1.15f));
    // The merlons start at -0.34 u, -0.07 u and 0.2 u and are 0.16 u wide, so the last ends at
    // 0.36 u, about level with the ledge below them.
    for (int i = 0; i < 3; ++i)
        p.FillRect({c.x - u * 0.34f + u * 0.27f * i, c.y - u * 1.45f, u * 0.16f, u * 0.16f},
                   Shade(stone, 0.9f));
    p.FillRect({c.x - u * 0.34f, c.y - u * 1.32f, u * 0.68f, u * 0.06f}, Shade(stone, 0.8f));
    p.FillRoundedRect({c.x - u * 0.08f, c.y - u * 0.8f, u * 0.16f, u * 0.25f}, u * 0.08f, {40, 35, 50, 255});
    p.Line({c.x, c.y - u * 1.45f}, {c.x, c.y - u * 1.85f}, u * 0.04f, {80, 60, 50, 255});
    p.Triangle({c.x, c.y - u * 1.85f}, {c.x + u * 0.3f, c.y - u * 1.75f}, {c.x, c.y - u * 1.65f},
               {220, 60, 60, 255});
}

// The far scenery along the horizon, one silhouette per theme.
void Horizon(Painter& p, BackdropPass& pass, const StageLook& look, float horizon, float time) {
    const SDL_Color far = look.far;
    const std::string& theme = look.theme;
    // The branches end in different places. Beach, castle and desert return after their own
    // scenery, the volcano goes on to share the ridge with snow, and night goes on to the round
    // hills but returns before the clouds. A theme not named here gets hills and clouds.
    if (theme == "night") {
        pass.Still([&] {
            p.FillEllipse({560, horizon - 150}, 70, 70, {255, 250, 220, 60}, {255, 250, 220, 0});
            p.FillCircle({560, horizon - 150}, 36, {250, 245, 215, 255});
            // A disc in the sky's colour, shifted by 15 and 10, covers part of the moon and leaves
            // a crescent.
            p.FillCircle({575, horizon - 160}, 30, look.sky);
        });
        // Each star is a step of its own, because a step is measured as one rectangle. A single
        // step for them all would span most of the sky and cross later still steps far more
        // readily; the waves, smoke and clouds are split in the same way.
        for (int i = 0; i < 40; ++i)
            pass.Moving([&] {
                // Runs from 0 to 1, which gives a radius of 1.5 to 3 and an alpha of 120 to 240.
                const float twinkle = 0.5f + 0.5f * std::sin(time * 2 + i);
                p.FillCircle({Hash(i) * 720, Hash(i + 50) * (horizon - 20)}, 1.5f + twinkle * 1.5f,
                             {255, 255, 230, static_cast<Uint8>(120 + 120 * twinkle)});
            });
    }
    if (theme == "beach") {
        pass.Still([&] { p.FillGradient({0, horizon - 60, 720, 60}, Shade(far, 1.2f), far); });
        for (int i = 0; i < 6; ++i)
            pass.Moving([&] {
                // x runs from -100 up to 720 and wraps. The wave is 80 wide, so it leaves and
                // enters outside the 720 the scenery spans: for i = 5 at time 6, 700 + 120 wraps
                // to 0 and x is -100.
                const float x = std::fmod(i * 140 + time * 20, 820.0f) - 100;
                p.FillRoundedRect({x, horizon - 30 + (i % 2) * 16, 80, 5}, 2.5f, {255, 255, 255, 150});
            });
        pass.Still([&] { p.FillCircle({130, horizon - 180}, 46, {255, 240, 150, 255}); });
        return;
    }
    if (theme == "castle") {
        pass.Still([&] {
            p.FillRect({0, horizon - 90, 720, 90}, far);
            for (int i = 0; i < 18; ++i)
                p.FillRect({i * 40.0f, horizon - 110, 24, 20}, far);
            for (float x : {120.0f, 360.0f, 600.0f}) {
                p.FillRect({x - 40, horizon - 190, 80, 190}, Shade(far, 0.9f));
                p.Triangle({x - 50, horizon - 190}, {x + 50, horizon - 190}, {x, horizon - 260},
                           {170, 60, 70, 255});
            }
        });
        return;
    }
    if (theme == "volcano") {
        pass.Still([&] {
            const SDL_FPoint cone[4] = {
                {200, horizon}, {320, horizon - 200}, {400, horizon - 200}, {560, horizon}};
            p.FillPolygon(cone, far);
            p.FillEllipse({360, horizon - 205}, 70, 24, {255, 170, 60, 255}, {255, 90, 40, 0});
        });
        for (int i = 0; i < 4; ++i)
            pass.Moving([&] {
                // The four puffs are a quarter of a cycle apart. Alpha falls to 0 as rise nears 1,
                // so the jump back to the crater is not seen. The lowest edge of a puff is 194
                // above the horizon and the ridge drawn later reaches at most 170, so the smoke
                // does not cross it.
                const float rise = std::fmod(time * 0.15f + i * 0.25f, 1.0f);
                p.FillCircle({360 + std::sin(i * 2.0f + rise * 3) * 30, horizon - 220 - rise * 160},
                             26 + rise * 30, {80, 70, 75, static_cast<Uint8>(150 * (1 - rise))});
            });
    }
    if (theme == "snow" || theme == "volcano") {
        pass.Still([&] {
            for (int i = 0; i < 5; ++i) {
                const float x = i * 180.0f - 40 + Hash(i + 7) * 60, h = 90 + Hash(i + 3) * 80;
                p.Triangle({x - 130, horizon}, {x + 130, horizon}, {x, horizon - h},
                           Shade(far, 0.85f + 0.1f * (i % 2)));
                // At 0.7 of its height the mountain is 39 wide to each side, so a half width of 40
                // covers it right to the edges.
                if (theme == "snow")
                    p.Triangle({x - 40, horizon - h * 0.7f}, {x + 40, horizon - h * 0.7f}, {x, horizon - h},
                               {250, 252, 255, 255});
            }
        });
        return;
    }
    if (theme == "desert") {
        pass.Still([&] {
            p.FillCircle({560, horizon - 170}, 50, {255, 245, 200, 255});
            for (int i = 0; i < 4; ++i)
                p.FillEllipse({i * 240.0f - 40, horizon + 10}, 200, 70 + Hash(i) * 30, far, far);
        });
        return;
    }
    // Centres are 95 apart and each hill reaches at least 90 to either side, so neighbours overlap
    // into one unbroken line.
    for (int i = 0; i < 9; ++i)
        pass.Still([&] {
            p.FillEllipse({i * 95.0f - 20, horizon + 8}, 90 + Hash(i) * 40, 50 + Hash(i + 9) * 40, far, far);
        });
    if (theme == "night")
        return;
    for (int i = 0; i < 3; ++i)
        pass.Moving([&] {
            // x runs from -150 to 850. The three circles reach from x - 50 to x + 54, so a cloud
            // is wholly out of view at both ends when it wraps.
            const float x = std::fmod(i * 300 + time * 12, 1000.0f) - 150;
            const float y = horizon - 170 - i * 50;
            p.FillCircle({x, y}, 28, {255, 255, 255, 230});
            p.FillCircle({x + 32, y + 6}, 22, {255, 255, 255, 230});
            p.FillCircle({x - 30, y + 8}, 20, {255, 255, 255, 230});
        });
}

}  // namespace

// Callers must test `visible` before using `canvas` or `unit`, which are not computed for a point
// at or before the near plane; `depth` is set either way. `visible` says nothing about the sides:
// a point beyond the canvas edge still counts as visible.
FieldPoint BattlefieldView::Project(const Camera& camera, Vector3 world) {
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    FieldPoint point;
    point.depth = viewport.z;
    point.visible = viewport.z > camera.nearClip;
    if (!point.visible)
        return point;
    // Viewport y grows upwards and canvas y downwards, hence the 1 - y.
    point.canvas = {viewport.x * kCanvasWidth, (1 - viewport.y) * kCanvasHeight};
    // The canvas height divided by the world height seen at this depth. With a field of view of 60
    // degrees and a depth of 10, about 11.55 units fill the height, so one unit is kCanvasHeight /
    // 11.55. The early return above keeps the depth from being a zero or negative divisor.
    point.unit = kCanvasHeight / (2 * std::tan(camera.fieldOfView * 0.5f * kDegreesToRadians) * viewport.z);
    return point;
}

void BattlefieldView::DrawGround(BackdropPass& pass, const Camera& camera, const FieldScene& scene,
                                 float time) {
    const StageLook& look = scene.stage;
    const Vector3 centre = (scene.fieldMin + scene.fieldMax) * 0.5f;
    // The camera looks down too steeply to see the true horizon: the scenery stands as a backdrop a
    // little way behind the field, with the sky above it.
    const FieldPoint far = Project(camera, {centre.x, 0, scene.fieldMax.z + 4.5f});
    // With the far point out of view the horizon is 0 and the ground fills the canvas. The clamp
    // keeps the heights of both gradients below from going negative.
    const float horizon = far.visible ? std::clamp(far.canvas.y, 0.0f, kCanvasHeight) : 0;
    pass.Still([&] {
        // The sky runs 2 past the horizon and the ground gradient then covers that strip, so
        // rounding cannot open a seam between them.
        m_painter.FillGradient({0, 0, kCanvasWidth, horizon + 2}, Shade(look.sky, 0.85f),
                               Shade(look.sky, 1.15f));
        m_painter.FillGradient({0, horizon, kCanvasWidth, kCanvasHeight - horizon},
                               Mix(look.far, look.ground, 0.5f), Shade(look.ground, 0.9f));
    });
    Horizon(m_painter, pass, look, horizon, time);

    // The field itself: bands across its depth in two tones, with a darker rim.
    constexpr int kBands = 10;
    const float margin = 0.4f;
    auto corner = [&](float x, float z) { return Project(camera, {x, 0, z}).canvas; };
    const float x0 = scene.fieldMin.x - margin, x1 = scene.fieldMax.x + margin;
    const float z0 = scene.fieldMin.z - margin, z1 = scene.fieldMax.z + margin;
    pass.Still([&] {
        // The rim is a larger shape laid under the bands; only the 0.15 it extends beyond them
        // stays in view.
        const SDL_FPoint rim[4] = {corner(x0 - 0.15f, z0 - 0.15f), corner(x1 + 0.15f, z0 - 0.15f),
                                   corner(x1 + 0.15f, z1 + 0.15f), corner(x0 - 0.15f, z1 + 0.15f)};
        m_painter.FillPolygon(rim, Shade(look.ground, 0.78f));
        for (int band = 0; band < kBands; ++band) {
            // The far edge of one band comes from the same expression as the near edge of the
            // next, so the two meet without a gap.
            const float za = z0 + (z1 - z0) * band / kBands, zb = z0 + (z1 - z0) * (band + 1) / kBands;
            const SDL_FPoint quad[4] = {corner(x0, za), corner(x1, za), corner(x1, zb), corner(x0, zb)};
            const bool checker = look.theme == "castle";
            if (checker) {
                for (int column = 0; column < 8; ++column) {
                    const float xa = x0 + (x1 - x0) * column / 8, xb = x0 + (x1 - x0) * (column + 1) / 8;
                    const SDL_FPoint tile[4] = {corner(xa, za), corner(xb, za), corner(xb, zb),
                                                corner(xa, zb)};
                    // The sum of band and column alternates along both axes, which gives the
                    // checkerboard; band alone would give stripes.
                    m_painter.FillPolygon(tile, Shade(look.ground, (band + column) % 2 ? 1.05f : 0.95f));
                }
            } else {
                m_painter.FillPolygon(quad, Shade(look.ground, band % 2 ? 1.06f : 0.97f));
            }
        }
    });
    if (look.theme == "volcano") {
        for (int i = 0; i < 5; ++i)
            pass.Moving([&] {
                // The ends of a crack depend on i and the field, not on time, so it stays in place
                // and only its colour pulses, with green between 60 and 240.
                const float z = z0 + (z1 - z0) * Hash(i + 20);
                const Uint8 glow = static_cast<Uint8>(150 + 90 * std::sin(time * 2 + i));
                m_painter.Line(corner(x0 + (x1 - x0) * Hash(i), z),
                               corner(x0 + (x1 - x0) * Hash(i + 40), z + 0.6f), 4, {255, glow, 50, 200});
            });
    }
}

void BattlefieldView::DrawProps(BackdropPass& pass, const Camera& camera, const FieldScene& scene,
                                float time) {
    const StageLook& look = scene.stage;
    struct Placed {
        FieldPoint point;
        int index;
    };
    std::vector<Placed> props;
    const float zSpan = scene.fieldMax.z - scene.fieldMin.z + 4;
    // Even indices stand left of the field and odd ones right, 1.2 to 2.4 units out. i / 2 is a
    // whole division, so each pair shares one of seven rows. With a field 10 deep, zSpan is 14 and
    // the rows are 2 apart, from 1 before the near edge, each prop shifted by up to 1.
    for (int i = 0; i < 14; ++i) {
        const bool left = i % 2 == 0;
        const float x =
            left ? scene.fieldMin.x - 1.2f - Hash(i) * 1.2f : scene.fieldMax.x + 1.2f + Hash(i) * 1.2f;
        const float z = scene.fieldMin.z - 1 + zSpan * (i / 2) / 7.0f + Hash(i + 3);
        props.push_back({Project(camera, {x, 0, z}), i});
    }
    for (int i = 0; i < 6; ++i) {
        const float x =
            scene.fieldMin.x + (scene.fieldMax.x - scene.fieldMin.x) * (i + 0.5f) / 6 + Hash(i + 11) - 0.5f;
        // Counting the back row from 100 gives its props other indices than the side ones, and the
        // index later sets both size and kind.
        props.push_back({Project(camera, {x, 0, scene.fieldMax.z + 1.3f + Hash(i + 5)}), 100 + i});
    }
    // Far props come first so that near ones cover them. The depths depend only on the camera and
    // the field, so each pass over the same scene gets the same order and the same step numbers.
    std::sort(props.begin(), props.end(),
              [](const Placed& a, const Placed& b) { return a.point.depth > b.point.depth; });
    for (const Placed& prop : props) {
        if (!prop.point.visible)
            continue;
        const SDL_FPoint c = prop.point.canvas;
        const float u = prop.point.unit * (0.8f + Hash(prop.index + 0.5f) * 0.5f);
        pass.Still([&] {
            m_painter.FillEllipse({c.x, c.y}, u * 0.4f, u * 0.12f, {0, 0, 0, 60}, {0, 0, 0, 0});
        });
        const std::string& kind = look.props;
        // The index picks the variant. For cacti, each index divisible by 3 becomes a rock. For
        // lanterns, odd indices carry the lamp, so at the sides lanterns stand on the right and
        // trees on the left, while the back row alternates.
        if (kind == "cacti" && prop.index % 3)
            pass.Still([&] { Cactus(m_painter, c, u); });
        else if (kind == "cacti")
            Rock(m_painter, pass, c, u * 0.8f, {190, 140, 100, 255}, false, time);
        else if (kind == "pines")
            pass.Still([&] { Pine(m_painter, c, u, {50, 110, 80, 255}, true); });
        else if (kind == "rocks")
            Rock(m_painter, pass, c, u, {70, 50, 55, 255}, true, time);
        else if (kind == "lanterns" && prop.index % 2)
            Lantern(m_painter, pass, c, u, time);
        else if (kind == "lanterns")
            pass.Still([&] { Tree(m_painter, c, u, {40, 70, 80, 255}); });
        else if (kind == "palms")
            Palm(m_painter, pass, c, u, time);
        else if (kind == "walls")
            pass.Still([&] { Tower(m_painter, c, u * 0.8f, {165, 160, 170, 255}); });
        else
            pass.Still([&] { Tree(m_painter, c, u, Shade(look.far, 1.25f)); });
    }
    // The flakes are the last steps of the whole backdrop, so no still step comes after them and
    // they cannot force step by step drawing. Each falls at its own 40 to 70 a second, and fmod
    // sends it back to the top.
    if (look.theme == "snow") {
        for (int i = 0; i < 50; ++i)
            pass.Moving([&] {
                const float fall =
                    std::fmod(time * (40 + Hash(i) * 30) + Hash(i + 1) * kCanvasHeight, kCanvasHeight);
                const float x = std::fmod(Hash(i + 2) * kCanvasWidth + std::sin(time + i) * 20, kCanvasWidth);
                m_painter.FillCircle({x, fall}, 2 + Hash(i + 3) * 3, {255, 255, 255, 200});
            });
    }
}

void BattlefieldView::DrawProjectile(const Camera& camera, const FieldProjectile& shot) {
    const FieldPoint at = Project(camera, shot.position);
    if (!at.visible)
        return;
    // Projecting a second point 0.45 units along the flight gives direction and length on the
    // canvas with perspective included: a shot flying towards the camera looks short.
    const FieldPoint ahead = Project(camera, shot.position + shot.direction.Normalized() * 0.45f);
    const FieldPoint shadow = Project(camera, {shot.position.x, 0, shot.position.z});
    if (shadow.visible)
        m_painter.FillEllipse(shadow.canvas, at.unit * 0.12f, at.unit * 0.04f, {0, 0, 0, 70}, {0, 0, 0, 20});
    const float u = at.unit;
    switch (shot.kind) {
        case FieldProjectile::Kind::Arrow: {
            m_painter.Line(at.canvas, ahead.canvas, std::max(3.0f, u * 0.04f), {120, 85, 50, 255});
            const float dx = ahead.canvas.x - at.canvas.x, dy = ahead.canvas.y - at.canvas.y;
            // An arrow flying along the line of sight has both points almost on the same spot; the
            // minimum of 1 prevents a division by zero.
            const float length = std::max(std::sqrt(dx * dx + dy * dy), 1.0f);
            // Turning (dx, dy) into (-dy, dx) gives the direction across the shaft. For dx 30 and
            // dy 40 the length is 50 and the direction (-0.8, 0.6), scaled to half the width of
            // the head.
            const float nx = -dy / length * u * 0.06f, ny = dx / length * u * 0.06f;
            const SDL_FPoint tip{ahead.canvas.x + dx / length * u * 0.1f,
                                 ahead.canvas.y + dy / length * u * 0.1f};
            m_painter.Triangle(tip, {ahead.canvas.x + nx, ahead.canvas.y + ny},
                               {ahead.canvas.x - nx, ahead.canvas.y - ny}, shot.colour);
            break;
        }
        case FieldProjectile::Kind::Shuriken: {
            // The angle comes from the position, not from a clock, so the blades turn as the shot
            // travels and rest when it does.
            const float spin = shot.position.x * 5 + shot.position.z * 7;
            for (int i = 0; i < 4; ++i) {
                const float a = spin + kTau * i / 4;
                m_painter.Triangle(
                    {at.canvas.x + std::cos(a) * u * 0.16f, at.canvas.y + std::sin(a) * u * 0.16f},
                    {at.canvas.x + std::cos(a + 1.2f) * u * 0.05f,
                     at.canvas.y + std::sin(a + 1.2f) * u * 0.05f},
                    {at.canvas.x + std::cos(a - 1.2f) * u * 0.05f,
                     at.canvas.y + std::sin(a - 1.2f) * u * 0.05f},
                    shot.colour);
            }
            m_painter.FillCircle(at.canvas, u * 0.035f, {60, 60, 70, 255});
            break;
        }
        case FieldProjectile::Kind::Magic:
            // Mirrors the point ahead through the shot to find the end of the tail: with the shot
            // at x 100 and the point ahead at 130, the tail ends at 70.
            m_painter.Line(at.canvas, {2 * at.canvas.x - ahead.canvas.x, 2 * at.canvas.y - ahead.canvas.y},
                           u * 0.12f, WithAlpha(shot.colour, 0.35f));
            m_painter.FillEllipse(at.canvas, u * 0.22f, u * 0.22f, WithAlpha(shot.colour, 0.7f),
                                  WithAlpha(shot.colour, 0));
            m_painter.FillCircle(at.canvas, u * 0.08f, {255, 255, 255, 240});
            break;
    }
}

void BattlefieldView::DrawEffect(const Camera& camera, const FieldEffect& effect) {
    const FieldPoint at = Project(camera, effect.position);
    if (at.visible)
        DrawFieldEffect(m_painter, effect, at.canvas, at.unit);
}

void BattlefieldView::DrawBackdrop(BackdropPass& pass, const Camera& camera, const FieldScene& scene,
                                   float time) {
    DrawGround(pass, camera, scene, time);
    DrawProps(pass, camera, scene, time);
}

// A value read by a still step must be added here, or the kept picture would go on being used
// after that value changed. Time is left out because only moving steps use it. The painter must
// have a direct target, which Draw checks before calling.
KeptBackdrop::Key BattlefieldView::BackdropKey(const Camera& camera, const FieldScene& scene) const {
    const StageLook& look = scene.stage;
    // The line breaks keep the two names apart, so that "ab" with "c" and "a" with "bc" give
    // different keys.
    KeptBackdrop::Key key = look.theme + '\n' + look.props + '\n';
    const auto add = [&key](const auto& value) {
        // Takes the raw bytes of the value, so it suits only plain values that hold no pointers.
        // Equal numbers with different bytes, such as 0.0 and -0.0, cost one more redraw and
        // nothing else.
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(look.ground);
    add(look.far);
    add(look.sky);
    add(scene.fieldMin);
    add(scene.fieldMax);
    add(camera.transform().position());
    add(camera.transform().rotation());
    add(camera.fieldOfView);
    add(camera.aspect);
    add(camera.nearClip);
    add(m_painter.fit());
    add(m_painter.clip());
    const SDL_Surface* frame = m_painter.directTarget();
    add(frame->w);
    add(frame->h);
    return key;
}

void BattlefieldView::Draw(const Camera& camera, const FieldScene& scene, float time,
                           const std::function<void()>& clear) {
    SDL_Surface* frame = m_painter.directTarget();
    if (!frame || !m_keepsBackdrop) {
        clear();
        BackdropPass all(m_painter, BackdropPass::Mode::All);
        DrawBackdrop(all, camera, scene, time);
    } else {
        KeptBackdrop::Key key = BackdropKey(camera, scene);
        // When true, the still steps are drawn straight into this frame, so the copy further down
        // is not needed.
        const bool drawnStill = !m_kept.Holds(key);
        if (drawnStill) {
            clear();
            BackdropPass still(m_painter, BackdropPass::Mode::Still);
            DrawBackdrop(still, camera, scene, time);
            // Keep reads the surface itself, so drawing the painter still holds back has to reach
            // it first.
            m_painter.Flush();
            m_kept.Keep(std::move(key), *frame, still.noted());
        }
        // Repeated each frame, even when the kept picture fits, because the moving steps' pixels
        // change with time.
        BackdropPass measure(m_painter, BackdropPass::Mode::MeasureMoving);
        DrawBackdrop(measure, camera, scene, time);
        if (m_kept.ClearOfLaterStill(measure.noted())) {
            if (!drawnStill) {
                // Anything still pending has to land before the copy, or it would later be drawn
                // over the copied pixels.
                m_painter.Flush();
                m_kept.CopyTo(*frame, m_painter.occluders());
            }
            BackdropPass moving(m_painter, BackdropPass::Mode::Moving);
            DrawBackdrop(moving, camera, scene, time);
        } else {
            // A moving step crosses a still one drawn after it: this frame is drawn step by step.
            clear();
            // The clear also removes still steps drawn just above. The kept picture is not
            // dropped: it can serve a later frame in which the steps no longer cross.
            BackdropPass all(m_painter, BackdropPass::Mode::All);
            DrawBackdrop(all, camera, scene, time);
        }
    }
    struct Sorted {
        // Points into scene.figures, which must stay unchanged until drawing is done.
        const FieldFigure* figure;
        FieldPoint at;
        FieldPoint ground;
    };
    std::vector<Sorted> figures;
    figures.reserve(scene.figures.size());
    for (const FieldFigure& figure : scene.figures) {
        const FieldPoint ground = Project(camera, {figure.position.x, 0, figure.position.z});
        figures.push_back({&figure, Project(camera, figure.position), ground});
    }
    // Far to near, and a held figure above everything.
    std::stable_sort(figures.begin(), figures.end(), [](const Sorted& a, const Sorted& b) {
        // The order must be the same whichever way a pair is compared: a goes first exactly when b
        // is the held one. Two held figures fall through to the depth test.
        if (a.figure->held != b.figure->held)
            return b.figure->held;
        // Uses the depth of the ground point below the figure, so lifting a figure does not change
        // its place in the order. Equal depths keep the scene's order, thanks to the stable sort.
        return a.ground.depth > b.ground.depth;
    });
    // The ninjas a held one could merge with, ringed on the ground; the one a drop now takes, boldly.
    for (const Sorted& sorted : figures)
        if (sorted.figure->mergeMark > 0 && sorted.ground.visible) {
            // A mark of 2 is the chosen one; other positive marks get the thin ring. All rings are
            // drawn before the first figure, so none lies over a figure.
            const bool chosen = sorted.figure->mergeMark == 2;
            const float u = sorted.ground.unit;
            m_painter.Ring(sorted.ground.canvas, u * (chosen ? 0.5f : 0.4f), u * (chosen ? 0.09f : 0.035f),
                           chosen ? SDL_Color{255, 214, 64, 255} : SDL_Color{255, 255, 255, 170});
        }
    for (const Sorted& sorted : figures)
        DrawFigure(m_painter, m_text, *sorted.figure, sorted.at, sorted.ground);
    // Shots and then effects come after all figures and are not sorted by depth, so they appear in
    // front even of a figure nearer to the camera.
    for (const FieldProjectile& shot : scene.projectiles)
        DrawProjectile(camera, shot);
    for (const FieldEffect& effect : scene.effects)
        DrawEffect(camera, effect);
}

}  // namespace kunai
