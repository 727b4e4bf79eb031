/*
 * Runs the game without a window and turns the outcome into an exit code. RunHeadless hands
 * replays and autoplay to their own runners; otherwise it builds the game options, starts the game
 * and drives a Console from a script or for a set time. Start failures return before any console
 * exists, and a recording is written out only after the game has quit.
 */
#include "app/headless/runner.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/autoplay/autoplay_main.h"
#include "app/autoplay/recording.h"
#include "app/headless/console.h"
#include "game/game.h"

namespace kunai {

int ReportStartFailure(const Game& game, std::ostream& err) {
    for (const std::string& error : game.DataErrors())
        err << error << std::endl;
    err << "kunai: "
        << (game.DataBroken() ? "the game data did not load; see the lines above" : game.startError())
        << std::endl;
    return 1;
}

int RunScript(Game&, Console& console, std::istream& script, std::ostream& err, bool keepGoing) {
    std::string line;
    int code = 0;
    // The count includes every line read, so the number in an error matches the line in the
    // script.
    for (int number = 1; std::getline(script, line); ++number) {
        const Console::Result result = console.Execute(line);
        if (result.status == Console::Status::Quit)
            return code;
        if (result.status == Console::Status::Error) {
            err << "line " << number << ": " << result.error << std::endl;
            // The code stays 2 even if later lines succeed or the script ends with a quit.
            code = 2;
            if (!keepGoing)
                return code;
        }
    }
    return code;
}

int RunScriptFile(Game& game, Console& console, const std::string& path, std::ostream& err, bool keepGoing) {
    if (path == "-")
        return RunScript(game, console, std::cin, err, keepGoing);
    std::ifstream script(path);
    if (!script) {
        err << "cannot read script: " << path << std::endl;
        return 2;
    }
    return RunScript(game, console, script, err, keepGoing);
}

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    // Replay is tested first, so it wins when both options are given.
    if (options.replayPath)
        return RunReplay(options, out, err);
    if (options.autoplay)
        return RunAutoplay(options, out, err);
    GameOptions gameOptions;
    gameOptions.seed = options.seed;
    gameOptions.assetDir = options.assetDir;
    gameOptions.dataDir = options.dataDir;
    gameOptions.device = MakeSystemDevice(options.language, !options.offline);
    gameOptions.device->ShiftClock(options.clockOffset);
    gameOptions.ads = options.ads;
    gameOptions.dev = options.dev;
    std::unique_ptr<Recording> recording;
    // The recording has to start before the game options are moved into the game below.
    if (options.recordPath)
        recording = StartRecording(options, gameOptions,
                                   options.scriptPath ? "script " + *options.scriptPath : "headless");
    Game game(std::move(gameOptions));
    if (!game.started())
        return ReportStartFailure(game, err);
    if (recording)
        recording->recorder->Follow(game);
    Console console(game, out);

    int code = 0;
    if (options.scriptPath) {
        code = RunScriptFile(game, console, *options.scriptPath, err, options.keepGoing);
    } else {
        console.Advance(options.seconds.value_or(0));
        console.PrintState();
    }
    game.Quit();
    game.SetInputObserver(nullptr);
    // The tape is written even after a failed script; a write failure gives 2 only if the code was
    // still 0.
    if (recording && !WriteTapeFile(recording->tape, *options.recordPath, err) && code == 0)
        code = 2;
    return code;
}

}  // namespace kunai
