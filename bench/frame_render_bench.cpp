#include <benchmark/benchmark.h>

#include "app/sdl/demo/demo_scene.h"
#include "app/sdl/demo/sample_hud.h"
#include "app/sdl/frame_renderer.h"
#include "app/sdl/offscreen.h"
#include "app/sdl/scene_gather.h"
#include "app/sdl/sdl_context.h"
#include "game/hud/layout/hud_layout.h"
#include "game/hud/popup_table.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// One full battle frame with the software renderer at the default window size: 30 ninjas, 10
// enemies and a boss, projectiles, effects, the battlefield HUD and one popup with its list.
// Argument 0 draws it all, 1 only the battlefield, 2 only the HUD, 3 the HUD without the popup.
void BM_RenderFullFieldFrame(benchmark::State& state) {
    SdlContext sdl(SDL_INIT_VIDEO);
    Offscreen target(540, 960);
    if (!sdl.ok() || !target.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    World world;
    BuildHudLayout(world.hud());
    FillSampleHud(world.hud(), false);
    if (state.range(0) != 3) {
        world.hud().Find(PopupClassName(UIPopup::Enhance))->SetActive(true);
        FillSampleUpgradeList(world.hud(), false);
    }
    const Camera& camera = BattlefieldCamera(world);
    FrameRenderer renderer(target.renderer(), world.assetDir());
    renderer.SetDirectTarget(target.surface());
    float time = 0;
    for (auto _ : state) {
        time += 1 / 60.0f;
        const FieldScene field = DemoField("forest", time);
        AnimateSampleHud(world.hud(), time);
        FrameContent content;
        if (state.range(0) < 2) {
            content.camera = &camera;
            content.field = &field;
        }
        if (state.range(0) != 1)
            content.hud = &world.hud();
        content.time = time;
        renderer.Render(content, target.width(), target.height());
        SDL_RenderPresent(target.renderer());
        benchmark::DoNotOptimize(target.Pixel(270, 480));
    }
}
BENCHMARK(BM_RenderFullFieldFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
}  // namespace kunai
