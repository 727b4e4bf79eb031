#pragma once

#include <SDL.h>

namespace kunai {

// The portrait canvas every front-end drawing is laid out on, in canvas units (9:16).
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

// Where the canvas sits in a window of any shape: scaled to fit whole and centred, the rest of the
// window left as bars (letterbox or pillarbox).
struct CanvasFit {
    float scale = 1;                                        // window pixels per canvas unit
    SDL_FRect viewport{0, 0, kCanvasWidth, kCanvasHeight};  // the canvas in window pixels

    static CanvasFit ForWindow(int width, int height);

    SDL_FPoint ToPixels(SDL_FPoint canvas) const {
        return {viewport.x + canvas.x * scale, viewport.y + canvas.y * scale};
    }
    // A window pixel as a canvas point; points on the bars fall outside 0..size.
    SDL_FPoint ToCanvas(SDL_FPoint pixel) const {
        return {(pixel.x - viewport.x) / scale, (pixel.y - viewport.y) / scale};
    }
};

}  // namespace kunai
