/*
 * Draws one scene twice, once through SDL's renderer and once with the painter writing straight
 * into the surface, and compares the pictures channel by channel. The scene overlaps translucent
 * shapes so that blending is exercised, and ends with a clipped band.
 */
#include "app/sdl/painter.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/sdl/offscreen.h"
#include "app/sdl/sdl_context.h"

namespace kunai {
namespace {

// The same shapes through SDL's fills and through the direct pixel writes.
void DrawScene(Painter& painter) {
    painter.SetFit(CanvasFit::ForWindow(270, 480));
    painter.FillGradient({0, 0, 720, 1280}, {90, 160, 70, 255}, {40, 80, 30, 255});
    painter.FillRoundedRect({100, 200, 400, 300}, 40, {255, 255, 255, 120});
    painter.FillEllipse({360, 700}, 200, 120, {255, 200, 80, 200}, {255, 90, 30, 0});
    // At 0.375 pixels per unit the clip ends at pixel column 135, while the band itself spans the
    // full width.
    painter.PushClip({0, 900, 360, 200});
    painter.FillRect({0, 800, 720, 400}, {0, 0, 0, 128});
    painter.PopClip();
}

TEST(PainterTest, DirectFillsMatchSdlsBlendingAndHonourTheClip) {
    SdlContext sdl(SDL_INIT_VIDEO);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Offscreen viaSdl(270, 480), direct(270, 480);
    ASSERT_TRUE(viaSdl.ok() && direct.ok());
    Painter a(viaSdl.renderer()), b(direct.renderer());
    // Only this painter gets the surface; the other keeps to SDL's fills.
    b.SetDirectTarget(direct.surface());
    DrawScene(a);
    DrawScene(b);
    SDL_RenderPresent(viaSdl.renderer());
    SDL_RenderPresent(direct.renderer());
    int worst = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 270; ++x) {
            const Uint32 p = viaSdl.Pixel(x, y), q = direct.Pixel(x, y);
            // Shifts 8, 16 and 24 compare three channels and leave out the lowest byte.
            for (int shift = 8; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                                 static_cast<int>((q >> shift) & 0xFF)));
        }
    // The two ways may round a blend differently, so a channel may be off by 2.
    EXPECT_LE(worst, 2);
    // The dark band was clipped to the left half: the right half below y 900 is untouched.
    EXPECT_EQ(direct.Pixel(200, 380), viaSdl.Pixel(200, 380));
    // Column 60 lies inside the clip and is darkened; column 200 lies outside.
    EXPECT_GT((direct.Pixel(200, 380) >> 16) & 0xFF, (direct.Pixel(60, 380) >> 16) & 0xFF);
}

}  // namespace
}  // namespace kunai
