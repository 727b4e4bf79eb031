/*
 * Paints one battlefield effect as a pure function of its normalised time, with no state kept
 * between frames. The time drives two opposite trends: shapes grow or travel as it rises, while
 * `fade` falls from 1 to 0 and thins the lines and clears the colours. Flat ground shapes are
 * centred on `ground`, the others on a point slightly above it, and sizes follow the world unit
 * times the effect's own size.
 */
#include "app/sdl/effect_painter.h"

#include <algorithm>
#include <cmath>

#include "app/sdl/colour.h"
#include "app/sdl/icons.h"
#include "app/sdl/turn.h"

namespace kunai {
namespace {}  // namespace

void DrawFieldEffect(Painter& painter, const FieldEffect& effect, SDL_FPoint ground, float unit) {
    // Clamped so that `fade` stays within 0..1; a time past the end draws the finished,
    // transparent state.
    const float t = std::clamp(effect.normalizedTime, 0.0f, 1.0f);
    const float u = unit * effect.size;
    const float fade = 1 - t;
    const SDL_FPoint c{ground.x, ground.y - u * 0.4f};
    switch (effect.kind) {
        case FieldEffect::Kind::Hit:
            painter.FillEllipse(c, u * 0.3f * (0.5f + t), u * 0.3f * (0.5f + t),
                                WithAlpha({255, 255, 255, 255}, fade), WithAlpha(effect.colour, 0));
            for (int i = 0; i < 6; ++i) {
                const float a = kTau * i / 6 + 0.3f;
                // The spokes lengthen as they move out: they span 0.075u to 0.18u at time 0 and
                // 0.225u to 0.63u at time 1.
                const float r0 = u * 0.15f * (0.5f + t), r1 = u * 0.45f * (0.4f + t);
                // The added 1 keeps the line from shrinking to zero width before its colour has
                // faded; the other effects do the same.
                painter.Line({c.x + std::cos(a) * r0, c.y + std::sin(a) * r0},
                             {c.x + std::cos(a) * r1, c.y + std::sin(a) * r1}, u * 0.05f * fade + 1,
                             WithAlpha(effect.colour, fade));
            }
            break;
        case FieldEffect::Kind::Magic:
            painter.Ring(c, u * (0.2f + 0.5f * t), u * 0.06f * fade + 1, WithAlpha(effect.colour, fade));
            painter.FillEllipse(c, u * 0.35f, u * 0.35f, WithAlpha(effect.colour, 0.5f * fade),
                                WithAlpha(effect.colour, 0));
            break;
        case FieldEffect::Kind::Explosion:
            painter.FillEllipse(ground, u * (0.6f + t), u * (0.25f + 0.4f * t),
                                WithAlpha({255, 200, 80, 255}, fade), WithAlpha({255, 90, 30, 255}, 0));
            painter.Ring(ground, u * (0.3f + 1.1f * t), u * 0.08f * fade + 1,
                         WithAlpha({255, 240, 200, 255}, fade));
            for (int i = 0; i < 7; ++i) {
                const float a = kTau * i / 7;
                // Since 3.1 is close to pi, the sine carries the debris up to 0.6u at half time
                // and back to about ground level at the end. The smaller sine term spreads the
                // pieces in depth.
                painter.FillCircle({ground.x + std::cos(a) * u * t,
                                    ground.y - u * (std::sin(t * 3.1f) * 0.6f) + std::sin(a) * u * 0.3f * t},
                                   u * 0.06f * fade + 1, WithAlpha({90, 60, 50, 255}, fade));
            }
            break;
        case FieldEffect::Kind::Merge:
            painter.Ring(ground, u * (0.2f + 0.5f * t), 4 * fade + 1, WithAlpha({255, 255, 255, 255}, fade));
            for (int i = 0; i < 6; ++i) {
                // The stars turn by 2 radians over the effect while rising 0.6u, on an orbit
                // flattened to look seen from above.
                const float a = kTau * i / 6 + t * 2;
                DrawIcon(painter, "star",
                         {c.x + std::cos(a) * u * 0.4f, c.y - t * u * 0.6f + std::sin(a) * u * 0.15f},
                         u * 0.15f, WithAlpha(effect.colour, fade), {255, 255, 255, 255});
            }
            break;
        case FieldEffect::Kind::LevelUp:
            DrawIcon(painter, "arrow-up", {c.x, c.y - u * 0.6f - t * u * 0.5f}, u * 0.35f,
                     WithAlpha(effect.colour, fade), {255, 255, 255, 255});
            break;
        case FieldEffect::Kind::Spawn:
            // A puff of dust on the ground where a unit appears.
            painter.Ring(ground, u * (0.2f + 0.4f * t), u * 0.05f * fade + 1, WithAlpha(effect.colour, fade));
            for (int i = 0; i < 5; ++i) {
                const float a = kTau * i / 5 + 0.4f;
                painter.FillCircle({ground.x + std::cos(a) * u * 0.35f * (0.5f + t),
                                    ground.y + std::sin(a) * u * 0.12f * (0.5f + t) - t * u * 0.2f},
                                   u * 0.09f * fade + 1, WithAlpha({235, 230, 220, 255}, fade * 0.8f));
            }
            break;
    }
}

}  // namespace kunai
