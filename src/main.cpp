#include <iostream>
#include <string>
#include <vector>

#include "app/headless/check_data.h"
#include "app/headless/options.h"
#include "app/headless/runner.h"

int main(int argc, char** argv) {
    using namespace kunai;
    const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "kunai: " << parsed.error << " (see --help)" << std::endl;
        return 2;
    }
    Options options = *parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.assetDir.empty())
        options.assetDir = KUNAI_ASSET_DIR;
    if (options.checkData)
        return RunCheckData(options, std::cout, std::cerr);
    if (!options.headless) {
        std::cerr << "kunai: the window is not built yet; running the headless boot for 5 seconds"
                  << std::endl;
        options.headless = true;
        if (!options.seconds && !options.scriptPath)
            options.seconds = 5;
    }
    return RunHeadless(options, std::cout, std::cerr);
}
