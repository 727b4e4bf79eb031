#include "app/web/canvas_view.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace kunai {
namespace {

// clang-format off
// Copies RGBA bytes into the canvas; the image buffer is kept between frames.
EM_JS(void, PutFrame, (const void* rgba, int width, int height), {
    const canvas = Module.canvas;
    if (!Module.kunaiFrame || Module.kunaiFrame.canvas != canvas)
        Module.kunaiFrame = { canvas: canvas, context: canvas.getContext("2d", { alpha: false }) };
    const frame = Module.kunaiFrame;
    if (!frame.image || frame.image.width != width || frame.image.height != height)
        frame.image = frame.context.createImageData(width, height);
    frame.image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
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
    m_rgba.resize(static_cast<std::size_t>(frame.w) * static_cast<std::size_t>(frame.h));
    std::uint32_t* out = m_rgba.data();
    for (int y = 0; y < frame.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(frame.pixels) + y * frame.pitch);
        // An ARGB word in memory is B, G, R, A; the canvas wants R, G, B, A.
        for (int x = 0; x < frame.w; ++x) {
            const std::uint32_t v = row[x];
            *out++ = 0xFF000000u | (v & 0x0000FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        }
    }
    PutFrame(m_rgba.data(), frame.w, frame.h);
}

}  // namespace kunai
