/*
 * Plays a game session without a window and writes its last state as one PNG image. An optional
 * script runs first, then the session advances by the requested time, and its content is drawn
 * once into an offscreen surface. The result is the process exit code: 0 for success, 2 for a
 * failed script, 1 for a failure in SDL, the offscreen target or the image file.
 */
#include <iostream>

#include "app/headless/console.h"
#include "app/headless/runner.h"
#include "app/sdl/frame_renderer.h"
#include "app/sdl/front_end.h"
#include "app/sdl/game_session.h"
#include "app/sdl/offscreen.h"
#include "app/sdl/png_file.h"
#include "app/sdl/sdl_context.h"

namespace kunai {

int RunScreenshot(const Options& options, std::ostream& out, std::ostream& err) {
    // Declared first so that it is destroyed last: SDL stays up until the target, session and
    // renderer are gone.
    SdlContext sdl(SDL_INIT_VIDEO);
    if (!sdl.ok()) {
        err << "kunai: " << sdl.error() << std::endl;
        return 1;
    }
    Offscreen target(options.width, options.height);
    if (!target.ok()) {
        err << "kunai: cannot make an offscreen renderer: " << SDL_GetError() << std::endl;
        return 1;
    }
    GameSession session(options);
    if (session.running()) {
        Console console(*session.game(), out);
        if (options.scriptPath && RunScriptFile(*session.game(), console, *options.scriptPath, err) != 0)
            return 2;
        // The script may have ended the session, so its state is asked again.
        if (session.running())
            console.Advance(options.after);
        session.Refresh();
    }
    FrameRenderer renderer(target.renderer(), options.assetDir);
    renderer.SetDirectTarget(target.surface());
    // Also reached when the session is not running, so an image is written then too.
    renderer.Render(session.Content(), target.width(), target.height());
    SDL_RenderPresent(target.renderer());
    if (const std::string error = WriteSurfacePng(target.surface(), *options.screenshotPath);
        !error.empty()) {
        err << "kunai: cannot write " << *options.screenshotPath << ": " << error << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace kunai
