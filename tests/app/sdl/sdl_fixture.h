#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/sdl/offscreen.h"
#include "app/sdl/sdl_context.h"

namespace kunai::testing_support {

// SDL up with an offscreen software renderer, for drawing without a display.
class OffscreenTest : public ::testing::Test {
  protected:
    OffscreenTest() : sdl(SDL_INIT_VIDEO), target(540, 960) {}
    void SetUp() override {
        ASSERT_TRUE(sdl.ok()) << sdl.error();
        ASSERT_TRUE(target.ok()) << SDL_GetError();
    }

    // Runs a command of the game binary that writes `png` and loads the picture as RGBA, or none.
    static SDL_Surface* ShootAndLoad(const std::string& command, const std::string& png) {
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (!loaded)
            return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    }

    static Uint32 At(SDL_Surface* s, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | p[2];
    }

    // How many different colours a region holds: flat fills have one or two, drawn content many.
    static std::size_t Colours(SDL_Surface* s, int x0, int y0, int x1, int y1) {
        std::set<Uint32> seen;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                seen.insert(At(s, x, y));
        return seen.size();
    }

    SdlContext sdl;
    Offscreen target;
};

}  // namespace kunai::testing_support
