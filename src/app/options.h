#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/local_ad_settings.h"

namespace kunai {

// The command line of the game binary.
struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool checkData = false;
    std::optional<double> seconds;
    std::optional<std::string> scriptPath;  // "-" reads standard input
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    // Whether --data-dir was given (else dataDir is the default folder).
    bool dataDirGiven = false;
    std::string language;  // empty: the system's
    std::filesystem::path assetDir;
    LocalAdSettings ads;
    bool offline = false;
    // Seconds the device's wall clock runs ahead of the machine's.
    double clockOffset = 0;
    // The wall clock starts at the autoplay's moment (moved by clockOffset) and moves only with the
    // frames played: pictures of a script come out the same on every day.
    bool fixedClock = false;
    bool reminders = false;
    // The save of the save folder is written to this portable file, or replaced by the one in it.
    std::optional<std::filesystem::path> exportSave;
    std::optional<std::filesystem::path> importSave;
    // Development run: the debug keys work.
    bool dev = false;
    // Headless: a refused console command is reported and the script goes on.
    bool keepGoing = false;
    // Headless: a player plays the game through its inputs (a profile name), with every invariant
    // checked after each frame.
    std::optional<std::string> autoplay;
    // Headless: the run's inputs are written to this tape, or a tape is played back.
    std::optional<std::string> recordPath;
    std::optional<std::string> replayPath;
    // Autoplay: a CSV of the run's progress is appended to this file.
    std::optional<std::string> reportPath;
    // Autoplay: the game process is killed this many times in the run, each time reopened by a new one.
    int kills = 0;
    // How the binary was called, to print commands that run it again.
    std::string program = "kunai";
    // Window front end: write one frame as a PNG after `after` game seconds instead of opening a window.
    std::optional<std::string> screenshotPath;
    double after = 0;
    int width = 540;
    int height = 960;
    // A busy battle on this stage theme with a full HUD, to look at and to measure; `popup` adds a popup.
    std::optional<std::string> demoTheme;
    bool popup = false;
    // Window: print the CPU time its frames took (median, 99th percentile, longest) when it closes.
    bool frameStats = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // one line naming the offending option
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();
// $XDG_DATA_HOME/kunai, else ~/.local/share/kunai.
std::filesystem::path DefaultDataDir();

}  // namespace kunai
