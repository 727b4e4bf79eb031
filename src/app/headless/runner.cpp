#include "app/headless/runner.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/autoplay/autoplay_main.h"
#include "app/autoplay/run_clock.h"
#include "app/autoplay/tape_recorder.h"
#include "app/headless/console.h"
#include "game/game.h"

namespace kunai {

int RunScript(Game& game, Console& console, std::istream& script, std::ostream& err, bool keepGoing) {
    std::string line;
    int code = 0;
    for (int number = 1; !game.DataBroken() && std::getline(script, line); ++number) {
        const Console::Result result = console.Execute(line);
        if (result.status == Console::Status::Quit)
            return code;
        if (result.status == Console::Status::Error) {
            err << "line " << number << ": " << result.error << std::endl;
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

namespace {

// A recorded run's wall clock starts at the machine's time and then moves only with the frames, so
// that its replay reads the same times.
struct Recording {
    Tape tape;
    std::shared_ptr<RunClock> clock;
    std::unique_ptr<TapeRecorder> recorder;
};

std::unique_ptr<Recording> StartRecording(const Options& options, GameOptions& gameOptions) {
    auto recording = std::make_unique<Recording>();
    TapeHeader& header = recording->tape.header;
    header.seed = options.seed;
    header.clockStart = gameOptions.device->Now();
    header.language = gameOptions.device->SystemLanguage();
    header.network = !options.offline;
    header.ads = options.ads;
    header.dev = options.dev;
    header.source = options.scriptPath ? "script " + *options.scriptPath : "headless";
    recording->clock = std::make_shared<RunClock>(header.clockStart);
    recording->recorder = std::make_unique<TapeRecorder>(recording->tape, recording->clock);
    gameOptions.device = MakeRunDevice(recording->clock, header.language, header.network);
    return recording;
}

}  // namespace

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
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
    if (options.recordPath)
        recording = StartRecording(options, gameOptions);
    Game game(std::move(gameOptions));
    if (!game.started()) {
        err << "kunai: " << game.startError() << std::endl;
        return 1;
    }
    if (recording)
        recording->recorder->Follow(game);
    Console console(game, out);

    int code = 0;
    if (options.scriptPath) {
        code = RunScriptFile(game, console, *options.scriptPath, err, options.keepGoing);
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
    game.SetInputObserver(nullptr);
    if (recording && !WriteTapeFile(recording->tape, *options.recordPath, err) && code == 0)
        code = 2;
    return code;
}

}  // namespace kunai
