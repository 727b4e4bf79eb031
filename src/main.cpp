/*
 * Parses the command line and runs one mode, the first that matches in the order version, help,
 * reminders, save transfer, data check, headless run; with none of these the window program
 * starts. Refused options end with exit code 2 and a failed save transfer with 1, while the other
 * headless modes return their own code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/asset_location.h"
#include "app/headless/check_data.h"
#include "app/headless/reminders.h"
#include "app/headless/runner.h"
#include "app/options.h"
#include "app/save_transfer.h"
#include "app/window_launch.h"

int main(int argc, char** argv) {
    using namespace kunai;
    const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "kunai: " << parsed.error << " (see --help)" << std::endl;
        return 2;
    }
    Options options = *parsed.options;
    if (options.version) {
        std::cout << "kunai " << KUNAI_VERSION << std::endl;
        return 0;
    }
    // Looked up ahead of help, which prints the folder, and stored in the options for the modes
    // below.
    const AssetLocation assets = FindAssets(options.assetDir);
    options.assetDir = assets.dir;
    options.program = argv[0];
    if (options.help) {
        std::cout << UsageText() << "\nasset folder: " << assets.Describe() << std::endl;
        return 0;
    }
    if (options.reminders)
        return PrintReminders(options.dataDir, std::cout);
    // With both set, the export wins and the import is not run.
    if (options.exportSave || options.importSave) {
        const TransferResult result =
            options.exportSave ? ExportSave(options.dataDir, *options.exportSave)
                               : ImportSave(options.dataDir, *options.importSave, options.assetDir);
        (result.ok ? std::cout : std::cerr) << "kunai: " << result.message << std::endl;
        return result.ok ? 0 : 1;
    }
    if (options.checkData)
        return RunCheckData(options, std::cout, std::cerr);
    if (options.headless)
        return RunHeadless(options, std::cout, std::cerr);
    // A window or a screenshot: the window front end takes over this process.
    return ExecWindowProgram(argv, std::cerr);
}
