/*
 * Writes a small picture to a PNG, loads it with SDL_image and compares every byte, then checks
 * that a failed write names its path.
 */
#include "app/sdl/png_file.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/temp_dir.h"

namespace kunai {
namespace {

TEST(PngFileTest, RowsReadBackAsWrittenAndAnUnwritablePathIsNamed) {
    const testing_support::TempDir dir("png");
    constexpr int kWidth = 7;
    constexpr int kHeight = 5;
    // Rows padded past their pixels, as a surface's pitch may be.
    constexpr std::size_t kPitch = kWidth * 3 + 5;
    // Each row is 26 bytes, 21 of pixels and 5 of 0xEE filler; a writer that ignored the pitch
    // would pull filler into the picture.
    std::vector<unsigned char> pixels(kPitch * kHeight, 0xEE);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[y * kPitch + x * 3 + c] = static_cast<unsigned char>(x * 30 + y * 7 + c * 90);
    const std::string path = (dir / "rows.png").string();
    ASSERT_EQ(WriteRgbPng(path, pixels.data(), kWidth, kHeight, kPitch), "");

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader may choose another pixel format, so the surface is converted to three bytes per
    // pixel before comparing. The conversion is a new surface, and the loaded one can go at once.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->w, kWidth);
    EXPECT_EQ(rgb->h, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth * 3; ++x)
            EXPECT_EQ(static_cast<const unsigned char*>(rgb->pixels)[y * rgb->pitch + x],
                      pixels[y * kPitch + x])
                << "row " << y << " byte " << x;
    SDL_FreeSurface(rgb);

    // The directory "missing" is not created, so the file cannot be opened.
    const std::string nowhere = (dir / "missing/rows.png").string();
    EXPECT_NE(WriteRgbPng(nowhere, pixels.data(), kWidth, kHeight, kPitch).find(nowhere), std::string::npos);
}

}  // namespace
}  // namespace kunai
