// The script console on a headless game of the shipped content: any lines run or are refused. Waits
// longer than a few seconds are left out, so that one input stays quick.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "app/headless/console.h"
#include "app/number_bounds.h"
#include "game/game.h"
#include "game/save/save_text.h"
#include "platform/engine/log.h"

using namespace kunai;

namespace {

constexpr double kMaxWait = 3;
constexpr std::size_t kMaxLines = 48;

bool Slow(std::string_view line) {
    const std::size_t space = line.find(' ');
    const std::string_view command = line.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (command == "wait")
        return ParseFinite(argument, -1, kMaxWait).value_or(0) >= kMaxWait;
    if (command == "frames")
        return ParseCount(argument, -1, static_cast<long>(kMaxWait * 60)).value_or(0) >= kMaxWait * 60;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink([](LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameOptions options;
    options.assetDir = KUNAI_ASSET_DIR;
    options.device = std::make_unique<ManualDevice>(639'336'240'000'000'000);
    Game game(std::move(options));
    std::ostringstream out;
    Console console(game, out);
    std::size_t lines = 0;
    for (std::string_view line :
         SplitPieces(std::string_view(reinterpret_cast<const char*>(data), size), '\n')) {
        if (++lines > kMaxLines)
            break;
        if (Slow(line))
            continue;
        if (console.Execute(std::string(line)).status == Console::Status::Quit)
            break;
    }
    return 0;
}
