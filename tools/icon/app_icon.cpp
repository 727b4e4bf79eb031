#include "icon/app_icon.h"

#include <algorithm>

#include "app/sdl/battlefield_view.h"
#include "app/sdl/colour.h"
#include "app/sdl/figure_painter.h"
#include "app/sdl/offscreen.h"
#include "app/sdl/ui_style.h"
#include "game/hud/drawn_body.h"

namespace kunai::icon {
namespace {

// The picture is laid out on a square of this many units, whatever the pixel size.
constexpr float kSide = 100;
// Drawn this many pixels wide at least, then averaged down: the painter's shapes have hard edges,
// which only averaging turns into smooth ones at 16 or 32 pixels.
constexpr int kDrawnPixels = 1024;

void DrawTile(Painter& painter, TextRenderer& text, const ModelLook& ninja, const StageLook& stage) {
    const SDL_FRect tile{4, 4, kSide - 8, kSide - 8};
    constexpr float kRadius = 20;
    painter.FillRoundedRect(tile, kRadius, Shade(stage.sky, 1.15f), stage.sky);
    painter.FillEllipse({34, 68}, 28, 12, stage.far, stage.far);
    // The ground is the tile's own shape below the horizon, so that it keeps the tile's corners.
    constexpr float kHorizon = 66;
    painter.PushClip({0, kHorizon, kSide, kSide - kHorizon});
    painter.FillRoundedRect(tile, kRadius, Shade(stage.ground, 1.1f), Shade(stage.ground, 0.8f));
    painter.PopClip();

    ModelLook look = ninja;
    look.badge = 0;  // the level number is a battlefield aid, and text blurs at icon sizes
    FieldFigure figure;
    figure.look = look;
    figure.clip = "Idle";
    figure.normalizedTime = 0.25f;
    FieldPoint feet;
    feet.canvas = {45, 84};
    constexpr float kFigureUnits = 72;  // how tall the figure stands on the tile
    feet.unit =
        kFigureUnits / (std::max(look.size, drawn_figure::kMinimumSize) * drawn_figure::kFigureHeight);
    feet.visible = true;
    DrawFigure(painter, text, figure, feet, feet);

    painter.RoundedOutline(tile, kRadius, 3, ui_style::kRim);
}

// The average of each `factor` × `factor` block of an ARGB8888 surface, weighted by alpha so that
// the transparent surround does not darken the tile's edge.
SDL_Surface* Reduce(const SDL_Surface* drawn, int size, int factor) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out)
        return nullptr;
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < size; ++x) {
            Uint64 a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const auto* rowBytes =
                    static_cast<const Uint8*>(drawn->pixels) + (y * factor + dy) * drawn->pitch;
                const auto* source = reinterpret_cast<const Uint32*>(rowBytes) + x * factor;
                for (int dx = 0; dx < factor; ++dx) {
                    const Uint32 argb = source[dx];
                    const Uint32 alpha = argb >> 24;
                    a += alpha;
                    r += ((argb >> 16) & 0xFF) * alpha;
                    g += ((argb >> 8) & 0xFF) * alpha;
                    b += (argb & 0xFF) * alpha;
                }
            }
            Uint8* pixel = row + x * 4;
            const Uint64 samples = static_cast<Uint64>(factor) * factor;
            pixel[0] = a ? static_cast<Uint8>((r + a / 2) / a) : 0;
            pixel[1] = a ? static_cast<Uint8>((g + a / 2) / a) : 0;
            pixel[2] = a ? static_cast<Uint8>((b + a / 2) / a) : 0;
            pixel[3] = static_cast<Uint8>((a + samples / 2) / samples);
        }
    }
    return out;
}

}  // namespace

SDL_Surface* DrawAppIcon(const ModelLook& ninja, const StageLook& stage, int size) {
    if (size <= 0)
        return nullptr;
    const int factor = std::max(1, (kDrawnPixels + size - 1) / size);
    Offscreen target(size * factor, size * factor);
    if (!target.ok())
        return nullptr;
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 0);
    SDL_RenderClear(target.renderer());
    Painter painter(target.renderer());
    painter.SetDirectTarget(target.surface());
    CanvasFit fit;
    fit.scale = static_cast<float>(target.width()) / kSide;
    fit.viewport = {0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())};
    painter.SetFit(fit);
    TextRenderer text(painter);
    DrawTile(painter, text, ninja, stage);
    SDL_RenderFlush(target.renderer());
    return Reduce(target.surface(), size, factor);
}

}  // namespace kunai::icon
