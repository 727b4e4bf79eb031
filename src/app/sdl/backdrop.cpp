/*
 * Keeps a copy of a drawn frame's pixels and puts it back into later frames, row by row. Keep
 * stores the pixels together with the bounds of the still steps; CopyTo and ClearOfLaterStill work
 * on what it stored, so it has to run first.
 */
#include "app/sdl/backdrop.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kunai {

void KeptBackdrop::Keep(Key key, const SDL_Surface& frame, std::vector<BackdropPass::Noted> still) {
    m_key = std::move(key);
    m_width = frame.w;
    m_height = frame.h;
    m_pixels.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    // Rows are copied singly because the surface's pitch may be wider than its pixels; the kept
    // copy is packed.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)],
                    static_cast<const Uint8*>(frame.pixels) + y * frame.pitch,
                    static_cast<std::size_t>(m_width) * sizeof(Uint32));
    m_still = std::move(still);
    m_kept = true;
}

void KeptBackdrop::CopyTo(SDL_Surface& frame, const std::vector<SDL_Rect>& leftOut) const {
    std::vector<std::pair<int, int>> spans;
    for (int y = 0; y < m_height; ++y) {
        // The row less the spans of the rectangles left out that cross it.
        spans.assign(1, {0, m_width});
        // Each rectangle cuts the spans left by the ones before. In a row 100 wide, a rectangle at
        // x 20 of width 30 turns {0, 100} into {0, 20} and {50, 100}.
        for (const SDL_Rect& out : leftOut) {
            if (y < out.y || y >= out.y + out.h)
                continue;
            std::vector<std::pair<int, int>> kept;
            for (const auto& [from, to] : spans) {
                if (out.x > from)
                    kept.push_back({from, std::min(to, out.x)});
                if (out.x + out.w < to)
                    kept.push_back({std::max(from, out.x + out.w), to});
            }
            spans.swap(kept);
        }
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame.pixels) + y * frame.pitch);
        const Uint32* kept = &m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)];
        for (const auto& [from, to] : spans)
            if (to > from)
                std::memcpy(row + from, kept + from, static_cast<std::size_t>(to - from) * sizeof(Uint32));
    }
}

bool KeptBackdrop::ClearOfLaterStill(const std::vector<BackdropPass::Noted>& moving) const {
    for (const BackdropPass::Noted& step : moving) {
        if (step.pixels.w <= 0 || step.pixels.h <= 0)
            continue;
        // Only still steps with a higher number matter: the moving step is meant to cover the
        // earlier ones anyway.
        for (const BackdropPass::Noted& still : m_still)
            if (still.step > step.step && SDL_HasIntersection(&step.pixels, &still.pixels))
                return false;
    }
    return true;
}

}  // namespace kunai
