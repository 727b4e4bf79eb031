#include <iostream>
#include <string>
#include <vector>

#include "app/asset_location.h"
#include "app/options.h"
#include "app/sdl/front_end.h"
#include "platform/engine/log.h"

// The window front end, started by the game binary for a window or a screenshot with the command line
// it was given.
int main(int argc, char** argv) {
    using namespace kunai;
    const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "kunai: " << parsed.error << " (see --help)" << std::endl;
        return 2;
    }
    Options options = *parsed.options;
    const AssetLocation assets = FindWindowAssets(options.assetDir);
    options.assetDir = assets.dir;
    // The runs that draw say first which content they show.
    Log::Info("assets: " + assets.Describe());
    if (options.screenshotPath)
        return RunScreenshot(options, std::cout, std::cerr);
    return RunWindow(options, std::cout, std::cerr);
}
