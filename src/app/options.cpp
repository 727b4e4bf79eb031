/*
 * Turns the command line arguments into an Options value, or into one line saying what is wrong.
 * ParseOptions walks the arguments once from left to right, an option that takes a value consuming
 * the argument after it, and stops at the first bad one. Rules between options and the default
 * save folder come after the walk, so they don't depend on the order in which options were typed.
 * UsageText holds the help text as one literal, separate from the parser, so a change to an option
 * has to be made in both.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>

#include "app/number_bounds.h"
#include "platform/text/float_chars.h"

namespace kunai {
namespace {

// Succeeds only if the number reaches the end of the text, so "12" passes and "12px" does not. It
// checks no range beyond what the type holds; callers add their own limits.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = NumberFromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the result would be the relative
    // path "kunai".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "kunai";
    // With HOME missing or empty the path starts at ".", so the save folder lies under the current
    // working directory.
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "kunai";
}

std::string UsageText() {
    // The limits are typed by hand and must follow the constants in number_bounds.h. The two play
    // limits belong together: 60000000 frames at 1/60 s are 1000000 seconds. The defaults named
    // here, such as seed 1 and 540x960, repeat the initial values in Options.
    return R"(usage: kunai [options]

  (no option)            play in a window
  --headless             run without a window
  --seconds N            headless: play N game seconds (0 to 1000000) at 1/60 s steps, print the final
                         state, exit; window: close it after N seconds of real time
  --script FILE          headless: run console commands from FILE, or - for standard input; window
                         and screenshots: run them before the first frame
  --keep-going           with --script: a refused command prints one line and the script goes on
                         (the exit code is still 2)
  --autoplay PROFILE     a player plays --seconds game seconds (default 600) through the game's inputs
                         at full speed, with every invariant checked after each frame; profiles: active,
                         casual, idle, session, monkey. Without --data-dir on a fresh save folder.
                         Prints the speed as a multiple of real time; a broken invariant exits with 3
                         and prints the commands that replay the run
  --report FILE          with --autoplay: append a CSV row of the run's progress every game minute
                         and at each stage cleared, boss escape and upgrade ladder bought out
  --kills N              with --autoplay: the game process is killed (SIGKILL) N times at moments
                         drawn from the seed and its save reopened by a new one, which checks that
                         nothing the killed one had flushed was lost
  --record FILE          write the run's seed and inputs with their frame numbers to FILE (every mode:
                         autoplay, scripts, screenshots and the window, which then plays whole 1/60 s
                         steps; the wall clock moves with the frames and the time spent away)
  --replay FILE          play a recorded run back on a fresh save folder; the game's state must agree
                         with the recording every 60 frames (exit 4 where it parts)
  --seed N               seed of the game's random source (default 1)
  --data-dir DIR         save folder (default $XDG_DATA_HOME/kunai or ~/.local/share/kunai)
  --lang ko|en           take this as the device's system language
  --assets DIR           asset folder (default: ../share/kunai beside the binary when it is there,
                         else the development tree's; the last line of this text names the one taken)
  --ads watch|close|fail rewarded videos are watched to the reward (default), closed early, or fail
  --ad-fill R            chance (0 to 1) that an ad load finds a video (default 1)
  --offline              the device has no network: rewarded videos report -1
  --clock-offset S       run the device's wall clock S seconds ahead of the machine's (negative: behind;
                         at most 3155760000, a hundred years, either way)
  --fixed-clock          window and screenshots: the wall clock starts at 2027-01-01 12:00 (moved by
                         --clock-offset) and moves only with the frames played
  --dev                  development run: keys D, G and R add diamonds, gold and relic pieces
  --reminders            print the pending reminders of the save folder, one per line, and exit
  --export-save FILE     write every key of the save folder's save to FILE (a portable text with a
                         format version and a checksum) and exit
  --import-save FILE     check FILE as the game reads a save, then keep the current save as
                         save.backup.db and replace it with the file's; refused while a game runs on
                         the folder, and a file that fails changes nothing (exit 1)
  --check-data           load and cross-check the game data tables, print a summary, exit 0 when clean
  --screenshot FILE      write the frame after --after S game seconds (and --script) as a PNG
  --after S              game seconds to run before the screenshot (0 to 1000000, default 0)
  --size WxH             window or screenshot size in pixels (default 540x960)
  --demo THEME           show a busy demo battle (forest|desert|snow|volcano|night|beach|castle)
  --popup                with --demo, open a demo popup over the battle
  --frame-stats          window: when it closes, print one line with the CPU time of its frames (the
                         update, drawing and present of each, waits left out: median, 99th percentile,
                         longest, in ms), the frame count and the cores used over the run
  --version              print the game's version and exit
  --help                 show this text

console commands (one per line; # starts a comment; times are finite decimal numbers within the
bounds given, and nan, inf or anything beyond them is refused):
  wait S                 advance S game seconds (0 to 1000000) at 1/60 s steps
  frames N               advance N frames of 1/60 s (0 to 60000000)
  pause S                go to the background for S seconds of wall-clock time (0 to 3155760000, a
                         hundred years) and come back
  clock S                move the device's wall clock forward by S seconds (negative: back; at most
                         3155760000, a hundred years, either way)
  box K                  tap the drop box with key K on the field
  state                  print the game's state as one JSON line
  tap NAME               press and release the HUD button with that widget path where a finger would
  press X Y, move X Y, release X Y
                         the pointer (one finger) at canvas units X Y (each within 1000000 either
                         way), then one frame
  merge A B              drag ninja A onto ninja B (ids as in "state")
  trash A                drag ninja A onto the trash can
  key C                  a key of the keyboard (the debug keys D, G, R need --dev)
  back                   the device's back key (Escape in the window): a video on screen ends as its
                         close button ends it; else the topmost popup is dismissed as its close button
                         or its default answer would (nothing while a video's result or a stage load
                         is awaited)
  scroll LIST N          drag the list at widget path LIST, as a finger does, until its item N shows
  popup NAME             open the popup with that id name (Enhance, RelicInfo, …) as the game would;
                         only with --dev, and a tape does not record it
  quit                   close the game as a player would and exit
)";
}

// Returns either options with an empty error or no options with a message, never both. When an
// option is repeated, the later value replaces the earlier one: "--seed 1 --seed 2" leaves the
// seed at 2.
ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Takes the next argument as it stands and moves the loop index past it, so it isn't read
        // again as an option. It doesn't look for leading dashes: in "--record --dev" the file is
        // named "--dev" and the dev flag stays off. At the end of the list it returns false and
        // leaves the output untouched.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size())
                return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--check-data") {
            options.checkData = true;
        } else if (name == "--help" || name == "-h") {
            // This only sets a flag and parsing goes on, so a bad option after it still ends in an
            // error result.
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--seconds") {
            // A missing value and a refused one both end as an empty optional, so one check and
            // one message serve both cases.
            options.seconds = value(text) ? ParseFinite(text, 0, kMaxGameSeconds) : std::nullopt;
            if (!options.seconds)
                return {std::nullopt,
                        "--seconds needs a number of seconds " + RangeWords(0, kMaxGameSeconds, "seconds")};
        } else if (name == "--script") {
            if (!value(text))
                return {std::nullopt, "--script needs a file name or -"};
            options.scriptPath = text;
        } else if (name == "--keep-going") {
            options.keepGoing = true;
        } else if (name == "--autoplay") {
            // Only a missing or empty profile is refused here; an unknown profile name passes
            // through.
            if (!value(text) || text.empty())
                return {std::nullopt, "--autoplay needs a profile"};
            options.autoplay = text;
            // Autoplay runs without a window, so the option implies --headless and the user need
            // not type both.
            options.headless = true;
        } else if (name == "--record") {
            if (!value(text) || text.empty())
                return {std::nullopt, "--record needs a file name"};
            options.recordPath = text;
        } else if (name == "--report") {
            if (!value(text) || text.empty())
                return {std::nullopt, "--report needs a file name"};
            options.reportPath = text;
        } else if (name == "--kills") {
            // The type is signed, so a negative count parses and has to be refused separately.
            // Zero is accepted and means the same as leaving the option out.
            if (!value(text) || !ParseNumber(text, options.kills) || options.kills < 0)
                return {std::nullopt, "--kills needs a whole number"};
        } else if (name == "--replay") {
            if (!value(text) || text.empty())
                return {std::nullopt, "--replay needs a file name"};
            options.replayPath = text;
            // A replay implies --headless too.
            options.headless = true;
        } else if (name == "--seed") {
            if (!value(text) || !ParseNumber(text, options.seed))
                return {std::nullopt, "--seed needs a whole number"};
        } else if (name == "--data-dir") {
            if (!value(text) || text.empty())
                return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = text;
            // The flag is needed because dataDir is filled with the default at the end, after
            // which the path alone can't tell whether the user chose it.
            options.dataDirGiven = true;
        } else if (name == "--assets") {
            if (!value(text) || text.empty())
                return {std::nullopt, "--assets needs a folder"};
            options.assetDir = text;
        } else if (name == "--lang") {
            // The value must match exactly, in lower case. Without this option the language stays
            // empty, which stands for the system's.
            if (!value(text) || (text != "ko" && text != "en"))
                return {std::nullopt, "--lang needs ko or en"};
            options.language = text;
        } else if (name == "--ads") {
            using Mode = LocalAdSettings::Mode;
            if (!value(text) || (text != "watch" && text != "close" && text != "fail"))
                return {std::nullopt, "--ads needs watch, close or fail"};
            // The check above lets only three words through, so the last branch can only be
            // "fail".
            options.ads.mode = text == "watch" ? Mode::Watch : text == "close" ? Mode::Close : Mode::Fail;
        } else if (name == "--ad-fill") {
            // Both ends are allowed: 0 means that no ad load finds a video and 1 that each one
            // does.
            const auto fill = value(text) ? ParseFinite(text, 0, 1) : std::nullopt;
            if (!fill)
                return {std::nullopt, "--ad-fill needs a number from 0 to 1"};
            options.ads.fillRate = *fill;
        } else if (name == "--clock-offset") {
            // The lower bound is the negated upper one, since the clock may run behind as well as
            // ahead.
            const auto offset =
                value(text) ? ParseFinite(text, -kMaxClockSeconds, kMaxClockSeconds) : std::nullopt;
            if (!offset)
                return {std::nullopt, "--clock-offset needs a number of seconds " +
                                          RangeWords(-kMaxClockSeconds, kMaxClockSeconds, "seconds")};
            options.clockOffset = *offset;
        } else if (name == "--offline") {
            options.offline = true;
        } else if (name == "--fixed-clock") {
            options.fixedClock = true;
        } else if (name == "--reminders") {
            options.reminders = true;
        } else if (name == "--export-save" || name == "--import-save") {
            // Both options share this branch, so the message is built from the name that was
            // typed, and the conditional below picks which field receives the path.
            if (!value(text) || text.empty())
                return {std::nullopt, name + " needs a file name"};
            (name == "--export-save" ? options.exportSave : options.importSave) = text;
        } else if (name == "--dev") {
            options.dev = true;
        } else if (name == "--screenshot") {
            if (!value(text) || text.empty())
                return {std::nullopt, "--screenshot needs a file name"};
            options.screenshotPath = text;
        } else if (name == "--after") {
            const auto after = value(text) ? ParseFinite(text, 0, kMaxGameSeconds) : std::nullopt;
            if (!after)
                return {std::nullopt,
                        "--after needs a number of seconds " + RangeWords(0, kMaxGameSeconds, "seconds")};
            options.after = *after;
        } else if (name == "--size") {
            // A missing value is treated like a value without an "x". For "540x960" the "x" is at
            // index 3, so "540" goes to the width and "960" to the height. The npos test has to
            // come first, because the substr calls rely on a real position. The fields may already
            // be overwritten when a limit fails, which does no harm as the options are then
            // dropped.
            const std::size_t x = value(text) ? text.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(text.substr(0, x), options.width) ||
                !ParseNumber(text.substr(x + 1), options.height) || options.width < 90 ||
                options.height < 160 || options.width > 8192 || options.height > 8192)
                return {std::nullopt, "--size needs WIDTHxHEIGHT, from 90x160 to 8192x8192"};
        } else if (name == "--demo") {
            // The theme is kept as text here; only an empty one is refused.
            if (!value(text) || text.empty())
                return {std::nullopt, "--demo needs a stage theme"};
            options.demoTheme = text;
        } else if (name == "--popup") {
            options.popup = true;
        } else if (name == "--frame-stats") {
            options.frameStats = true;
        } else {
            // Arguments without dashes end up here as well, since the parser takes no positional
            // ones.
            return {std::nullopt, "unknown option: " + name};
        }
    }
    // Checked after the loop so that "--kills 3 --autoplay idle" works in either order. When both
    // --report and --kills lack the autoplay, the message names --report.
    if ((options.reportPath || options.kills > 0) && !options.autoplay)
        return {std::nullopt, std::string(options.reportPath ? "--report" : "--kills") + " needs --autoplay"};
    // The demo battle is drawn over a game it changes behind its inputs' back: there is nothing to replay.
    if (options.recordPath && (options.demoTheme || options.replayPath))
        return {std::nullopt,
                std::string("--record does not go with ") + (options.demoTheme ? "--demo" : "--replay")};
    // The default is looked up only when no folder was given, so the environment doesn't matter to
    // a run with --data-dir.
    if (options.dataDir.empty())
        options.dataDir = DefaultDataDir();
    return {std::move(options), {}};
}

}  // namespace kunai
