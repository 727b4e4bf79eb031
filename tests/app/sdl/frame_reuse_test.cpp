#include <gtest/gtest.h>

#include <string>

#include "app/sdl/demo/demo_scene.h"
#include "app/sdl/demo/sample_hud.h"
#include "app/sdl/scene_gather.h"
#include "app/sdl/sdl_context.h"
#include "game/hud/layout/hud_layout.h"
#include "game/hud/popup_table.h"
#include "platform/engine/world.h"
#include "twin_renderers.h"

namespace kunai {
namespace {

// A frame that reuses what earlier frames drew must be the frame drawn whole, pixel for pixel: every
// theme's moving scenery (clouds, stars, waves, smoke, flames, palms, snow) over its kept backdrop, as
// the battle moves, with and without a popup over it, across a change of window size.
TEST(FrameReuseTest, AFrameReusingEarlierOnesIsTheFrameDrawnWhole) {
    SdlContext sdl(SDL_INIT_VIDEO);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    World world;
    BuildHudLayout(world.hud());
    FillSampleHud(world.hud(), false);
    FillSampleUpgradeList(world.hud(), false);
    Widget* popup = world.hud().Find(PopupClassName(UIPopup::Enhance));
    ASSERT_NE(popup, nullptr);
    const Camera& camera = BattlefieldCamera(world);
    for (const char* theme : {"forest", "desert", "snow", "volcano", "night", "beach", "castle"}) {
        struct Size {
            int width, height;
        };
        for (const Size size : {Size{270, 480}, Size{405, 600}}) {
            testing_support::TwinRenderers twins(size.width, size.height, world.assetDir());
            ASSERT_TRUE(twins.ok());
            int differing = 0;
            for (int frame = 0; frame < 40; ++frame) {
                const float time = 0.37f * static_cast<float>(frame);
                popup->SetActive(frame % 10 >= 6);
                const FieldScene field = DemoField(theme, time);
                AnimateSampleHud(world.hud(), time);
                FrameContent content;
                content.camera = &camera;
                content.field = &field;
                content.hud = &world.hud();
                content.time = time;
                twins.Render(content, size.width, size.height);
                differing += twins.DifferingRows();
            }
            EXPECT_EQ(differing, 0) << theme << " at " << size.width << "x" << size.height;
        }
    }
}

}  // namespace
}  // namespace kunai
