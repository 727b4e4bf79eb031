/*
 * Fits the fixed canvas into a window by the tighter axis and centres it.
 */
#include "app/sdl/canvas_fit.h"

#include <algorithm>

namespace kunai {

CanvasFit CanvasFit::ForWindow(int width, int height) {
    CanvasFit fit;
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    // A 1080x2400 window gives min(1.5, 1.875), so 240-pixel bars above and below.
    fit.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    const float viewWidth = kCanvasWidth * fit.scale;
    const float viewHeight = kCanvasHeight * fit.scale;
    fit.viewport = {(w - viewWidth) * 0.5f, (h - viewHeight) * 0.5f, viewWidth, viewHeight};
    return fit;
}

}  // namespace kunai
