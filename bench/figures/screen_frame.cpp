/*
 * Times whole frames of a game screen drawn offscreen. The game binary first plays the listed
 * saves into a folder. A state's script names the save it starts from, which is copied to a
 * scratch folder, opened in a session and driven by the script and extra commands to the wanted
 * screen. Only then does the clock run. MakeScreenSaves must have filled the folder before a
 * script that names a save is measured.
 */
#include "screen_frame.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/headless/console.h"
#include "app/headless/runner.h"
#include "app/sdl/frame_renderer.h"
#include "app/sdl/game_session.h"
#include "app/sdl/offscreen.h"
#include "app/sdl/sdl_context.h"
#include "process_probe.h"

namespace kunai::bench {
namespace {

namespace fs = std::filesystem;

const fs::path kScreens = fs::path(KUNAI_SOURCE_DIR) / "tests" / "screens";

// The "#! save NAME" line of a script, empty for a fresh save.
std::string SaveOf(const fs::path& script) {
    // The prefix is 8 characters long, so "#! save late" gives "late". The first such line wins.
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("#! save ", 0) == 0)
            return line.substr(8);
    return {};
}

}  // namespace

fs::path ScreenScript(const std::string& script) {
    return kScreens / "scripts" / (script + ".txt");
}

bool MakeScreenSaves(const fs::path& folder) {
    std::ifstream list(kScreens / "saves.txt");
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // The first word names the save's folder; the remaining words become the game's arguments,
        // followed by the data folder.
        std::istringstream words(line);
        std::string name;
        words >> name;
        std::vector<std::string> argv{KUNAI_BINARY};
        for (std::string word; words >> word;)
            argv.push_back(word);
        // Removed first so that the run cannot continue an earlier save of the same name.
        fs::remove_all(folder / name);
        argv.insert(argv.end(), {"--data-dir", (folder / name).string()});
        if (RunProcess(argv).exitCode != 0)
            return false;
        fs::remove(folder / name / "save.lock");
    }
    return true;
}

fs::path ScratchSaveFor(const std::string& script, const fs::path& saves) {
    const fs::path scratch = fs::temp_directory_path() / "kunai_figures_screen";
    // The scratch path is the same for each call, so a call discards the previous copy. Playing
    // changes the copy and leaves the original save as it was for the next measurement.
    fs::remove_all(scratch);
    if (const std::string save = SaveOf(ScreenScript(script)); !save.empty())
        fs::copy(saves / save, scratch, fs::copy_options::recursive);
    return scratch;
}

double ScreenFrameSeconds(const ScreenState& state, const fs::path& saves, int width, int height, int frames,
                          int runs) {
    SdlContext sdl(SDL_INIT_VIDEO);
    Offscreen target(width, height);
    if (!sdl.ok() || !target.ok())
        return -1;
    Options options;
    options.assetDir = KUNAI_ASSET_DIR;
    options.dataDir = ScratchSaveFor(state.script, saves);
    options.fixedClock = true;
    options.language = "en";
    // As a screenshot: without sound, which is not the drawing's cost.
    options.screenshotPath = "unused";
    GameSession session(options);
    if (!session.running())
        return -1;
    std::ostringstream ignored;
    Console console(*session.game(), ignored);
    if (RunScriptFile(*session.game(), console, ScreenScript(state.script).string(), std::cerr) != 0)
        return -1;
    for (const std::string& command : state.commands)
        if (console.Execute(command).status != Console::Status::Continue) {
            std::cerr << state.script << ": " << command << " refused" << std::endl;
            return -1;
        }
    session.Refresh();
    FrameRenderer renderer(target.renderer(), options.assetDir);
    renderer.SetDirectTarget(target.surface());
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        // Setup stays outside the clock. The session is not reset between runs, so they time
        // successive stretches of play: 3 runs of 60 frames cover 180 steps.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            session.Advance(Console::kStep);
            renderer.Render(session.Content(), width, height);
            // SDL may queue draw calls until the present, so it belongs inside the timed loop.
            SDL_RenderPresent(target.renderer());
        }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                          frames);
    }
    std::sort(seconds.begin(), seconds.end());
    // Needs at least one run. An even count takes the upper middle: of 4 sorted runs, index 2 is
    // the third fastest.
    return seconds[seconds.size() / 2];
}

}  // namespace kunai::bench
