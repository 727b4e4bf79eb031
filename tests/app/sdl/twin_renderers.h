#pragma once

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "app/sdl/frame_renderer.h"
#include "app/sdl/offscreen.h"

namespace kunai::testing_support {

// Two renderers drawing the same frames into memory of one size: one reusing what earlier frames drew,
// one drawing every frame whole. Whatever the reuse keeps must leave the two pictures equal.
struct TwinRenderers {
    TwinRenderers(int width, int height, const std::filesystem::path& assetDir)
        : a(width, height), b(width, height), reusing(a.renderer(), assetDir), whole(b.renderer(), assetDir) {
        reusing.SetDirectTarget(a.surface());
        whole.SetDirectTarget(b.surface());
        whole.SetReuse(false);
    }
    bool ok() const { return a.ok() && b.ok(); }

    void Render(const FrameContent& content, int width, int height) {
        reusing.Render(content, width, height);
        whole.Render(content, width, height);
        SDL_RenderPresent(a.renderer());
        SDL_RenderPresent(b.renderer());
    }

    // The rows in which the two pictures differ.
    int DifferingRows() const {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            differing += std::memcmp(static_cast<const Uint8*>(a.surface()->pixels) + y * a.surface()->pitch,
                                     static_cast<const Uint8*>(b.surface()->pixels) + y * b.surface()->pitch,
                                     static_cast<std::size_t>(a.width()) * 4) != 0;
        return differing;
    }

    Offscreen a, b;
    FrameRenderer reusing, whole;
};

}  // namespace kunai::testing_support
