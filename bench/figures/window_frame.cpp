/*
 * Measures two costs on an offscreen surface with one shared timing loop: a full demo battle frame
 * with its HUD, and a bare clear and copy to compare it with. Each function builds its scene or
 * surfaces first and hands the loop a callable that draws one frame, so setup is not timed.
 */
#include "window_frame.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/sdl/demo/demo_scene.h"
#include "app/sdl/demo/sample_hud.h"
#include "app/sdl/frame_renderer.h"
#include "app/sdl/offscreen.h"
#include "app/sdl/scene_gather.h"
#include "app/sdl/sdl_context.h"
#include "game/hud/layout/hud_layout.h"
#include "game/hud/popup_table.h"
#include "platform/engine/world.h"

namespace kunai::bench {
namespace {

// Times each run as a whole and divides by its frames, which keeps the clock reads out of the
// single frames. State captured by the callable carries on from run to run. Both counts must be at
// least 1.
template <class Frame>
double MedianFrameSeconds(int frames, int runs, Frame frame) {
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i)
            frame();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                          frames);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

}  // namespace

double WindowFrameSeconds(int width, int height, int frames, int runs) {
    SdlContext sdl(SDL_INIT_VIDEO);
    Offscreen target(width, height);
    if (!sdl.ok() || !target.ok())
        return -1;
    World world;
    BuildHudLayout(world.hud());
    FillSampleHud(world.hud(), false);
    world.hud().Find(PopupClassName(UIPopup::Enhance))->SetActive(true);
    FillSampleUpgradeList(world.hud(), false);
    // A reference, not a copy: the world has to outlive the frames drawn through it.
    const Camera& camera = BattlefieldCamera(world);
    FrameRenderer renderer(target.renderer(), world.assetDir());
    renderer.SetDirectTarget(target.surface());
    float time = 0;
    return MedianFrameSeconds(frames, runs, [&] {
        // Time moves by a fixed step, not by the clock, so a slow machine draws the same sequence
        // of scenes as a fast one.
        time += 1 / 60.0f;
        const FieldScene field = DemoField("forest", time);
        AnimateSampleHud(world.hud(), time);
        FrameContent content;
        // The content holds plain pointers to the camera, field and HUD, so the field must stay
        // alive until Render returns.
        content.camera = &camera;
        content.field = &field;
        content.hud = &world.hud();
        content.time = time;
        renderer.Render(content, target.width(), target.height());
        SDL_RenderPresent(target.renderer());
    });
}

double ClearAndCopySeconds(int width, int height, int frames, int runs) {
    SdlContext sdl(SDL_INIT_VIDEO);
    Offscreen target(width, height);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sdl.ok() || !target.ok() || !frame)
        return -1;
    SDL_FillRect(frame, nullptr, 0xFF336699);
    const double seconds = MedianFrameSeconds(frames, runs, [&] {
        SDL_SetRenderDrawColor(target.renderer(), 18, 14, 28, 255);
        SDL_RenderClear(target.renderer());
        // Presenting carries out the queued clear before the blit writes straight to the surface;
        // left until later, the clear could wipe the copied frame.
        SDL_RenderPresent(target.renderer());
        SDL_BlitSurface(frame, nullptr, target.surface(), nullptr);
    });
    SDL_FreeSurface(frame);
    return seconds;
}

}  // namespace kunai::bench
