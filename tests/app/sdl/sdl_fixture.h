#pragma once

#include <gtest/gtest.h>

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

    SdlContext sdl;
    Offscreen target;
};

}  // namespace kunai::testing_support
