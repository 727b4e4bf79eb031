#include "app/headless/console.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/headless/state_json.h"
#include "game/stageplay/box_manager.h"
#include "game/stageplay/item_drop_box.h"

namespace kunai {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

Console::Result Error(std::string message) {
    return {Console::Status::Error, std::move(message)};
}

}  // namespace

void Console::Advance(double seconds) {
    // Rounded so that "wait 1" is exactly 60 steps, whatever the float sum of the steps says.
    Frames(std::lround(seconds / kStep));
}

void Console::Frames(long count) {
    // A game whose data did not load stands still: nothing of it can be played.
    for (long i = 0; i < count && !m_game.DataBroken(); ++i)
        m_game.Tick(kStep);
}

void Console::PrintState() {
    m_out << StateJson(m_game.Snapshot()) << std::endl;
}

Console::Result Console::Execute(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty())
        return {};
    const std::string& command = words[0];
    const std::size_t arguments = words.size() - 1;

    if (command == "wait") {
        double seconds = 0;
        if (arguments != 1 || !ParseNumber(words[1], seconds) || seconds < 0)
            return Error("wait needs a number of seconds");
        Advance(seconds);
    } else if (command == "frames") {
        long count = 0;
        if (arguments != 1 || !ParseNumber(words[1], count) || count < 0)
            return Error("frames needs a number of frames");
        Frames(count);
    } else if (command == "state") {
        if (arguments != 0)
            return Error("state takes no arguments");
        PrintState();
    } else if (command == "box") {
        int key = 0;
        if (arguments != 1 || !ParseNumber(words[1], key))
            return Error("box needs a drop-box key");
        Item_DropBox* box = BoxManager::IsInstance() ? BoxManager::instance()->FindBox(key) : nullptr;
        if (!box)
            return Error("no drop box with key " + words[1]);
        box->Open();
    } else if (command == "pause") {
        double seconds = 0;
        if (arguments != 1 || !ParseNumber(words[1], seconds) || seconds < 0)
            return Error("pause needs a number of seconds");
        m_game.SetPaused(true);
        m_game.world().device().ShiftClock(seconds);
        m_game.SetPaused(false);
    } else if (command == "clock") {
        double seconds = 0;
        if (arguments != 1 || !ParseNumber(words[1], seconds))
            return Error("clock needs a number of seconds");
        m_game.world().device().ShiftClock(seconds);
    } else if (command == "quit") {
        if (arguments != 0)
            return Error("quit takes no arguments");
        m_game.Quit();
        return {Status::Quit, {}};
    } else {
        return Error("unknown command: " + command);
    }
    return {};
}

}  // namespace kunai
