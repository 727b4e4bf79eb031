#include "app/headless/runner.h"

#include <fstream>
#include <iostream>

#include "app/headless/console.h"
#include "game/game.h"

namespace kunai {

int RunScript(Game& game, Console& console, std::istream& script, std::ostream& err) {
    std::string line;
    for (int number = 1; !game.DataBroken() && std::getline(script, line); ++number) {
        const Console::Result result = console.Execute(line);
        if (result.status == Console::Status::Quit)
            return 0;
        if (result.status == Console::Status::Error) {
            err << "line " << number << ": " << result.error << std::endl;
            return 2;
        }
    }
    return 0;
}

int RunScriptFile(Game& game, Console& console, const std::string& path, std::ostream& err) {
    if (path == "-")
        return RunScript(game, console, std::cin, err);
    std::ifstream script(path);
    if (!script) {
        err << "cannot read script: " << path << std::endl;
        return 2;
    }
    return RunScript(game, console, script, err);
}

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    GameOptions gameOptions;
    gameOptions.seed = options.seed;
    gameOptions.assetDir = options.assetDir;
    gameOptions.dataDir = options.dataDir;
    gameOptions.device = MakeSystemDevice(options.language, !options.offline);
    gameOptions.device->ShiftClock(options.clockOffset);
    gameOptions.ads = options.ads;
    gameOptions.dev = options.dev;
    Game game(std::move(gameOptions));
    if (!game.started()) {
        err << "kunai: " << game.startError() << std::endl;
        return 1;
    }
    Console console(game, out);

    int code = 0;
    if (options.scriptPath) {
        code = RunScriptFile(game, console, *options.scriptPath, err);
    } else {
        console.Advance(options.seconds.value_or(0));
        if (!game.DataBroken())
            console.PrintState();
    }
    if (game.DataBroken()) {
        for (const std::string& error : game.DataErrors())
            err << error << std::endl;
        err << "kunai: the game data did not load; see the lines above" << std::endl;
        code = 1;
    }
    game.Quit();
    return code;
}

}  // namespace kunai
