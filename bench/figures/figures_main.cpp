#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "field.h"
#include "platform/engine/world.h"
#include "process_probe.h"
#include "screen_frame.h"
#include "window_frame.h"

// The figures the game is held to, each printed with the floor: what the same machine measures doing
// the least possible work of the same kind, so that the ratio between them reads the same on a faster
// or a slower machine. A ratio is always the figure's cost over the floor's cost. Every time is the
// median of several runs.
//
//   kunai_figures [WORD]    only the figures whose name holds WORD
namespace kunai::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;
constexpr int kHour = 60 * 60 * 60;

struct Measured {
    double value = 0;
    double floor = 0;
    // The figure's cost over the floor's.
    double ratio = 0;
    // Decides for a figure whose target is not a number.
    std::optional<bool> met;
};

// A cost and its floor's.
Measured Cost(double value, double floor) {
    return {value, floor, value / floor, std::nullopt};
}

struct Figure {
    const char* name;
    const char* unit;
    // Met when the value (or, for a ratio target, the ratio) is at most or at least the target; a
    // figure with no number to reach says itself whether it is met.
    enum class Goal { AtMost, AtLeast, RatioAtMost, Described } goal;
    double target;
    std::function<Measured()> measure;
    // The target of a described figure.
    const char* described = "";
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class Work>
double MedianSeconds(Work work) {
    std::vector<double> seconds;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(seconds);
}

// The floor of every logic figure: a world with nothing in it, ticked at 60 frames a second.
double EmptyFrameSeconds() {
    constexpr int kFrames = 200000;
    World world;
    return MedianSeconds([&] {
               for (int frame = 0; frame < kFrames; ++frame)
                   world.frame().Tick(kStep, kStep);
           }) /
           kFrames;
}

double FieldFrameSeconds(int ninjas, int frames) {
    Field field(ninjas, ninjas / 3);
    return MedianSeconds([&] { field.Run(frames); }) / frames;
}

Measured LogicFrame(int ninjas, int frames) {
    const double frame = FieldFrameSeconds(ninjas, frames) * 1e6;
    const double floor = EmptyFrameSeconds() * 1e6;
    return Cost(frame, floor);
}

// The floor is linear growth.
Measured LogicGrowth() {
    const double small = FieldFrameSeconds(300, 300);
    const double large = FieldFrameSeconds(1000, 200);
    const double exponent = std::log(large / small) / std::log(1000.0 / 300.0);
    return Cost(exponent, 1);
}

// Game seconds per wall-clock second; the floor is the empty frame loop's.
Measured RealTime(double secondsPerFrame) {
    const double speed = kStep / secondsPerFrame;
    const double floor = kStep / EmptyFrameSeconds();
    return {speed, floor, floor / speed, std::nullopt};
}

Measured HeadlessCombat() {
    Field field(12, 4);
    return RealTime(MedianSeconds([&] { field.Run(kHour / kRuns); }) / (kHour / kRuns));
}

Measured HeadlessIdle() {
    std::unique_ptr<Game> game = IdleGame();
    return RealTime(MedianSeconds([&] {
                        for (int frame = 0; frame < kHour / kRuns; ++frame)
                            game->Tick(kStep);
                    }) /
                    (kHour / kRuns));
}

const std::string kGame = KUNAI_BINARY;

std::vector<std::string> CatOfTheTables() {
    std::vector<std::string> argv{"/bin/cat"};
    for (const auto& entry : fs::directory_iterator(fs::path(KUNAI_ASSET_DIR) / "Table"))
        argv.push_back(entry.path().string());
    std::sort(argv.begin() + 1, argv.end());
    return argv;
}

// A fresh save folder.
std::string ScratchSave() {
    const fs::path dir = fs::temp_directory_path() / "kunai_figures_save";
    fs::remove_all(dir);
    return dir.string();
}

std::vector<std::string> Headless(const char* seconds) {
    return {kGame, "--headless", "--seconds", seconds, "--data-dir", ScratchSave()};
}

// From start to exit; the floor is `cat` of the balance tables, the least a start that reads them does.
Measured Start(const std::vector<std::string>& argv) {
    const double start = MedianRun(argv, 3 * kRuns).seconds * 1e3;
    const double floor = MedianRun(CatOfTheTables(), 3 * kRuns).seconds * 1e3;
    return Cost(start, floor);
}

// The floor is what `cat` loads; met when none of them is the window's.
Measured HeadlessLibraries() {
    const ProcessCost headless = RunProcess(Headless("0"), true);
    const double floor = RunProcess(CatOfTheTables(), true).libraries;
    return {static_cast<double>(headless.libraries), floor, headless.libraries / floor,
            headless.windowLibraries == 0};
}

// The floor is a program doing nothing.
Measured HeadlessMemory() {
    const double peak = RunProcess(Headless("600")).peakMiB;
    const double floor = RunProcess({"/bin/true"}).peakMiB;
    return Cost(peak, floor);
}

// The compression class the deflate stream of a PNG names in its header (RFC 1950): 0 is the fastest.
int DeflateLevelClass(const std::string& png) {
    std::ifstream in(png, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t data = bytes.find("IDAT");
    if (data == std::string::npos || data + 6 > bytes.size())
        return -1;
    return static_cast<unsigned char>(bytes[data + 5]) >> 6;
}

// The whole run of a screenshot of the first frame; the floor is the same start without a window. Met
// when the picture is compressed at the fastest level.
Measured Screenshot() {
    const std::string shot = (fs::temp_directory_path() / "kunai_figures_shot.png").string();
    const std::vector<std::string> argv{kGame, "--screenshot", shot,         "--after",
                                        "0",   "--data-dir",   ScratchSave()};
    Measured measured =
        Cost(MedianRun(argv, kRuns).seconds * 1e3, MedianRun(Headless("0"), kRuns).seconds * 1e3);
    measured.met = DeflateLevelClass(shot) == 0;
    fs::remove(shot);
    return measured;
}

// A whole window frame at phone resolution with the software renderer on this one core; the floor is
// clearing the frame and copying one whole frame onto it.
Measured WindowFrame() {
    constexpr int kWidth = 1080, kHeight = 1920, kFrames = 60;
    const double frame = WindowFrameSeconds(kWidth, kHeight, kFrames, kRuns) * 1e3;
    const double floor = ClearAndCopySeconds(kWidth, kHeight, kFrames, kRuns) * 1e3;
    return Cost(frame, floor);
}

// The saves the screen states start from, played once for all of them.
const fs::path& ScreenSaves() {
    static const fs::path folder = [] {
        const fs::path dir = fs::temp_directory_path() / "kunai_figures_saves";
        if (!MakeScreenSaves(dir))
            std::fprintf(stderr, "the saves of the screen states could not be played\n");
        return dir;
    }();
    return folder;
}

// A window frame on a screen of the game with the software renderer; the floor is clearing the frame
// and copying one whole frame onto it.
Measured ScreenFrame(const ScreenState& state, int width, int height) {
    constexpr int kFrames = 60;
    const double frame = ScreenFrameSeconds(state, ScreenSaves(), width, height, kFrames, kRuns) * 1e3;
    const double floor = ClearAndCopySeconds(width, height, kFrames, kRuns) * 1e3;
    return Cost(frame, floor);
}

const ScreenState kUpgradeList{"popup-Enhance", {"scroll Popup_Upgrade/itemList 6"}};
const ScreenState kRelicList{"popup-Relic", {"scroll Popup_Relic/tr_Have 15"}};
const ScreenState kStageMap{"map", {}};
const ScreenState kShop{"popup-Shop", {}};
const ScreenState kLateBattle{"late", {}};
const ScreenState kFullField{"field-full", {}};

// The CPU the whole window process takes per second of wall-clock time over a 10 s run at 60 frames a
// second in the late battle (its start and script included), on the display when there is one, else
// on SDL's dummy display. The floor is what clearing and copying a 540x960 frame 60 times a second takes.
Measured WindowCores() {
    std::vector<std::string> argv{"/usr/bin/env", "SDL_AUDIODRIVER=dummy"};
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        argv.push_back("SDL_VIDEODRIVER=dummy");
    const std::string save = ScratchSaveFor(kLateBattle.script, ScreenSaves()).string();
    argv.insert(argv.end(), {kGame, "--fixed-clock", "--lang", "en", "--data-dir", save, "--script",
                             ScreenScript(kLateBattle.script).string(), "--seconds", "10"});
    const ProcessCost run = RunProcess(argv);
    const double floor = ClearAndCopySeconds(540, 960, 60, kRuns) * 60;
    Measured measured = Cost(run.seconds > 0 ? run.cpuSeconds / run.seconds : 0, floor);
    if (run.exitCode != 0)
        measured.met = false;
    return measured;
}

const std::vector<Figure>& Figures() {
    using Goal = Figure::Goal;
    static const std::vector<Figure> figures{
        {"logic frame: 30 ninjas, 10 enemies, projectiles, HUD", "us", Goal::AtMost, 10,
         [] { return LogicFrame(30, 3000); }},
        {"logic frame: 1,000 ninjas, 333 enemies", "us", Goal::AtMost, 500,
         [] { return LogicFrame(1000, 200); }},
        {"logic frame growth from 300 to 1,000 ninjas", "exponent", Goal::AtMost, 1.1, LogicGrowth},
        {"headless: a full field kept in combat", "x real time", Goal::AtLeast, 5000, HeadlessCombat},
        {"headless: an idle field", "x real time", Goal::AtLeast, 20000, HeadlessIdle},
        {"start: --check-data", "ms", Goal::RatioAtMost, 3,
         [] {
             return Start({kGame, "--check-data"});
         }},
        {"start: --headless --seconds 0", "ms", Goal::RatioAtMost, 3, [] { return Start(Headless("0")); }},
        {"headless: shared libraries loaded", "libraries", Goal::Described, 0, HeadlessLibraries, "no SDL"},
        {"headless play: peak memory", "MiB", Goal::AtMost, 16, HeadlessMemory},
        {"screenshot of the first frame", "ms", Goal::Described, 0, Screenshot, "fastest deflate"},
        {"window frame at 1080x1920, software renderer", "ms", Goal::AtMost, 8, WindowFrame},
        {"screen frame: upgrade list scrolled, 540x960", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kUpgradeList, 540, 960); }},
        {"screen frame: upgrade list scrolled, 1080x2340", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kUpgradeList, 1080, 2340); }},
        {"screen frame: relic list scrolled, 540x960", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kRelicList, 540, 960); }},
        {"screen frame: relic list scrolled, 1080x2340", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kRelicList, 1080, 2340); }},
        {"screen frame: stage map, 540x960", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kStageMap, 540, 960); }},
        {"screen frame: stage map, 1080x2340", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kStageMap, 1080, 2340); }},
        {"screen frame: shop, 540x960", "ms", Goal::AtMost, 8, [] { return ScreenFrame(kShop, 540, 960); }},
        {"screen frame: late battle, 540x960", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kLateBattle, 540, 960); }},
        {"screen frame: late battle, 1080x2340", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kLateBattle, 1080, 2340); }},
        {"screen frame: full field battle, 540x960", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kFullField, 540, 960); }},
        {"screen frame: full field battle, 1080x2340", "ms", Goal::AtMost, 8,
         [] { return ScreenFrame(kFullField, 1080, 2340); }},
        {"window: CPU per wall second, late battle, 10 s at 60 fps", "cores", Goal::AtMost, 1, WindowCores},
    };
    return figures;
}

bool Met(const Figure& figure, const Measured& measured) {
    if (measured.met)
        return *measured.met;
    switch (figure.goal) {
        case Figure::Goal::AtMost:
            return measured.value <= figure.target;
        case Figure::Goal::AtLeast:
            return measured.value >= figure.target;
        case Figure::Goal::RatioAtMost:
            return measured.ratio <= figure.target;
        case Figure::Goal::Described:
            break;
    }
    return false;
}

std::string Target(const Figure& figure) {
    if (figure.goal == Figure::Goal::Described)
        return figure.described;
    char text[64];
    const char* sign = figure.goal == Figure::Goal::AtLeast ? ">=" : "<=";
    if (figure.goal == Figure::Goal::RatioAtMost)
        std::snprintf(text, sizeof text, "ratio %s %g", sign, figure.target);
    else
        std::snprintf(text, sizeof text, "%s %g", sign, figure.target);
    return text;
}

int Run(const char* filter) {
    std::printf("%-52s %12s %12s %10s  %-12s %-14s %s\n", "figure", "value", "floor", "ratio", "unit",
                "target", "");
    int missed = 0;
    for (const Figure& figure : Figures()) {
        if (filter && std::string(figure.name).find(filter) == std::string::npos)
            continue;
        const Measured measured = figure.measure();
        const bool met = Met(figure, measured);
        missed += met ? 0 : 1;
        std::printf("%-52s %12.4g %12.4g %10.4g  %-12s %-14s %s\n", figure.name, measured.value,
                    measured.floor, measured.ratio, figure.unit, Target(figure).c_str(),
                    met ? "met" : "MISSED");
        std::fflush(stdout);
    }
    return missed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace kunai::bench

int main(int argc, char** argv) {
    return kunai::bench::Run(argc > 1 ? argv[1] : nullptr);
}
