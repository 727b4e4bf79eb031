#include <iostream>
#include <string>
#include <vector>

#include "app/headless/check_data.h"
#include "app/headless/options.h"
#include "app/headless/reminders.h"
#include "app/headless/runner.h"
#include "app/sdl/front_end.h"

int main(int argc, char** argv) {
    using namespace kunai;
    const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "kunai: " << parsed.error << " (see --help)" << std::endl;
        return 2;
    }
    Options options = *parsed.options;
    options.program = argv[0];
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.reminders)
        return PrintReminders(options.dataDir, std::cout);
    if (options.assetDir.empty())
        options.assetDir = KUNAI_ASSET_DIR;
    if (options.checkData)
        return RunCheckData(options, std::cout, std::cerr);
    if (options.headless)
        return RunHeadless(options, std::cout, std::cerr);
    if (options.screenshotPath)
        return RunScreenshot(options, std::cout, std::cerr);
    return RunWindow(options, std::cerr);
}
