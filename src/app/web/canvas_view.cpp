#include "app/web/canvas_view.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace kunai {
namespace {

// clang-format off
// ARGB words become the canvas's RGBA bytes; the image buffer is kept between frames.
EM_JS(void, PutFrame, (const void* pixels, int width, int height, int pitch), {
    const canvas = Module.canvas;
    if (!Module.kunaiFrame || Module.kunaiFrame.canvas != canvas)
        Module.kunaiFrame = {canvas : canvas, context : canvas.getContext("2d", {alpha : false})};
    const frame = Module.kunaiFrame;
    if (!frame.image || frame.image.width != width || frame.image.height != height)
        frame.image = frame.context.createImageData(width, height);
    const out = new Uint32Array(frame.image.data.buffer);
    const words = pitch >> 2;
    for (let y = 0; y < height; y++) {
        const row = HEAPU32.subarray((pixels >> 2) + y * words, (pixels >> 2) + y * words + width);
        const at = y * width;
        for (let x = 0; x < width; x++) {
            const v = row[x];
            out[at + x] = 0xff000000 | (v & 0xff00) | ((v >>> 16) & 0xff) | ((v & 0xff) << 16);
        }
    }
    frame.context.putImageData(frame.image, 0, 0);
});
// clang-format on

}  // namespace

SDL_Point CanvasView::PixelSize() {
    SDL_Point size{0, 0};
    emscripten_get_canvas_element_size("#canvas", &size.x, &size.y);
    return size;
}

void CanvasView::Show(const SDL_Surface& frame) {
    PutFrame(frame.pixels, frame.w, frame.h, frame.pitch);
}

}  // namespace kunai
