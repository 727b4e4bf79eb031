#include "app/sdl/canvas_fit.h"

#include <gtest/gtest.h>

namespace kunai {
namespace {

TEST(CanvasFitTest, KeepsNineBySixteenCentredWithBars) {
    struct Case {
        int width, height;
        SDL_FRect viewport;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},          // exact aspect: no bars
        {1080, 960, {270, 0, 540, 960}},       // wide window: bars left and right
        {540, 1200, {0, 120, 540, 960}},       // tall window: bars above and below
        {720, 1280, {0, 0, 720, 1280}},        // canvas size: one to one
        {100, 100, {21.875f, 0, 56.25f, 100}}  // tiny square
    };
    for (const Case& c : cases) {
        const CanvasFit fit = CanvasFit::ForWindow(c.width, c.height);
        EXPECT_FLOAT_EQ(fit.viewport.x, c.viewport.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.viewport.y, c.viewport.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.viewport.w, c.viewport.w) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.viewport.h, c.viewport.h) << c.width << "x" << c.height;
        EXPECT_NEAR(fit.viewport.w / fit.viewport.h, 9.0f / 16.0f, 1e-4f);
    }
}

TEST(CanvasFitTest, MapsWindowPixelsToCanvasUnitsThroughTheBars) {
    const CanvasFit fit = CanvasFit::ForWindow(1080, 960);  // 270 px bars left and right, scale 0.75
    const SDL_FPoint topLeft = fit.ToCanvas({270, 0});
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 0);
    const SDL_FPoint centre = fit.ToCanvas({540, 480});
    EXPECT_FLOAT_EQ(centre.x, kCanvasWidth / 2);
    EXPECT_FLOAT_EQ(centre.y, kCanvasHeight / 2);
    // A point on the left bar lies outside the canvas, so nothing on it can be hit.
    EXPECT_LT(fit.ToCanvas({100, 480}).x, 0);
    const SDL_FPoint back = fit.ToPixels(fit.ToCanvas({700, 123}));
    EXPECT_FLOAT_EQ(back.x, 700);
    EXPECT_FLOAT_EQ(back.y, 123);
}

TEST(CanvasFitTest, DegenerateWindowStillGivesAFiniteFit) {
    const CanvasFit fit = CanvasFit::ForWindow(0, 0);
    EXPECT_GT(fit.scale, 0);
    const SDL_FPoint p = fit.ToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace kunai
