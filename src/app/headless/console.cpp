/*
 * Reads one script line at a time, checks its arguments and drives the game with them, either
 * directly or through PointerScript and PlanListDrag. Execute splits the line into words, picks
 * the branch by the first one and returns a Result: Continue, Quit, or Error with a message. Game
 * time moves here only through Frames, which ticks in fixed steps of kStep, so the same script
 * asks for the same number of frames however fast the machine is.
 */
#include "app/headless/console.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/headless/list_drag.h"
#include "app/headless/pointer_script.h"
#include "app/headless/state_json.h"
#include "app/number_bounds.h"
#include "game/hud/popup_table.h"
#include "game/hud/ui_manager.h"
#include "game/stageplay/box_manager.h"
#include "game/stageplay/item_drop_box.h"
#include "platform/engine/hud/hud.h"
#include "platform/text/float_chars.h"
#include "platform/text/quote.h"

namespace kunai {
namespace {

// A tap lands on the middle of a box, not on the ground under it.

std::vector<std::string> Words(const std::string& line) {
    // Everything from "#" on is a comment. Without one, find gives npos and substr keeps the whole
    // line.
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = NumberFromChars(text.data(), end, out);
    // The number must fill the whole word, so "12x" is refused, not read as 12.
    return ec == std::errc() && ptr == end;
}

Console::Result Error(std::string message) {
    return {Console::Status::Error, std::move(message)};
}

std::optional<UIPopup> PopupNamed(std::string_view name) {
    // Popup ids are taken as 0 up to the row count, and the name must match exactly.
    for (std::size_t i = 0; i < PopupRowCount(); ++i)
        if (UIPopupName(static_cast<UIPopup>(i)) == name)
            return static_cast<UIPopup>(i);
    return std::nullopt;
}

}  // namespace

// The nearest whole step wins: 0.01 s is 0.6 of a step and plays one frame, 0.005 s is 0.3 and
// plays none.
void Console::Advance(double seconds) {
    // Rounded so that "wait 1" is exactly 60 steps, whatever the float sum of the steps says.
    Frames(std::lround(seconds / kStep));
}

void Console::Frames(long count) {
    for (long i = 0; i < count; ++i)
        m_game.Tick(kStep);
}

// The app goes to the background, the wall clock moves on while no frame runs, and the app comes back.
void Console::Pause(double seconds) {
    // Before the game has started this does nothing, and the command still reports success.
    if (!m_game.started())
        return;
    m_game.SetPaused(true);
    // The shift must fall between the two SetPaused calls, so that the game finds the time gone
    // when it resumes.
    m_game.ShiftClock(seconds);
    m_game.SetPaused(false);
}

void Console::PrintState() {
    m_out << StateJson(m_game.Snapshot()) << std::endl;
}

Console::Result Console::Execute(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    // A blank or comment line is no error, and past this point words[0] exists.
    if (words.empty())
        return {};
    const std::string& command = words[0];
    const std::size_t arguments = words.size() - 1;

    if (command == "wait") {
        // The count is tested first, so words[1] is read only when it is there; a wrong count and
        // a bad number then share one message.
        const auto seconds = arguments == 1 ? ParseFinite(words[1], 0, kMaxGameSeconds) : std::nullopt;
        if (!seconds)
            return Error("wait needs a number of seconds " + RangeWords(0, kMaxGameSeconds, "seconds"));
        Advance(*seconds);
    } else if (command == "frames") {
        const auto count = arguments == 1 ? ParseCount(words[1], 0, kMaxFrames) : std::nullopt;
        if (!count)
            return Error("frames needs a number of frames " + RangeWords(0, kMaxFrames, "frames"));
        Frames(*count);
    } else if (command == "pause") {
        const auto seconds = arguments == 1 ? ParseFinite(words[1], 0, kMaxClockSeconds) : std::nullopt;
        if (!seconds)
            return Error("pause needs a number of seconds " + RangeWords(0, kMaxClockSeconds, "seconds"));
        Pause(*seconds);
    } else if (command == "state") {
        if (arguments != 0)
            return Error("state takes no arguments");
        PrintState();
    } else if (command == "box") {
        int key = 0;
        if (arguments != 1 || !ParseNumber(words[1], key))
            return Error("box needs a drop-box key");
        // The manager is asked for only when it exists; without it every key is reported as
        // unknown.
        Item_DropBox* box = BoxManager::IsInstance() ? BoxManager::instance()->FindBox(key) : nullptr;
        if (!box)
            return Error("no drop box with key " + words[1]);
        // A finger on the box, through the same input a player's tap takes.
        const std::optional<Vector2> at =
            m_game.world().hud().WorldToCanvas(box->transform().position(), Item_DropBox::kTapHeight);
        if (!at)
            return Error("drop box " + words[1] + " is off the screen");
        // One pointer makes both calls at the same point, so the press and release form a tap and
        // not a drag.
        PointerScript pointer(m_game);
        pointer.Press(at->x, at->y);
        pointer.Release(at->x, at->y);
    } else if (command == "clock") {
        // Unlike pause, this takes negative seconds too, and shifts the clock without sending the
        // game to the background.
        const auto seconds =
            arguments == 1 ? ParseFinite(words[1], -kMaxClockSeconds, kMaxClockSeconds) : std::nullopt;
        if (!seconds)
            return Error("clock needs a number of seconds " +
                         RangeWords(-kMaxClockSeconds, kMaxClockSeconds, "seconds"));
        m_game.ShiftClock(*seconds);
    } else if (command == "tap") {
        if (arguments != 1)
            return Error("tap needs a widget name");
        // Tap answers with the problem as text; an empty string means it went through.
        if (std::string problem = PointerScript(m_game).Tap(words[1]); !problem.empty())
            return Error(problem);
    } else if (command == "press" || command == "move" || command == "release") {
        const auto x =
            arguments == 2 ? ParseFinite(words[1], -kMaxCanvasUnits, kMaxCanvasUnits) : std::nullopt;
        const auto y =
            arguments == 2 ? ParseFinite(words[2], -kMaxCanvasUnits, kMaxCanvasUnits) : std::nullopt;
        // With a count other than two both values are empty, so this one test covers the count,
        // the form and the range.
        if (!x || !y)
            return Error(command + " needs canvas units X Y " +
                         RangeWords(-kMaxCanvasUnits, kMaxCanvasUnits, "each"));
        const auto at = [](double value) { return static_cast<float>(value); };
        PointerScript pointer(m_game);
        // The outer branch lets in only these three commands, so what is neither press nor move is
        // release.
        command == "press"  ? pointer.Press(at(*x), at(*y))
        : command == "move" ? pointer.Move(at(*x), at(*y))
                            : pointer.Release(at(*x), at(*y));
    } else if (command == "merge") {
        int selected = 0, target = 0;
        // Both ids must read as integers before Merge is called; a problem Merge finds itself
        // comes back as its text.
        if (arguments != 2 || !ParseNumber(words[1], selected) || !ParseNumber(words[2], target))
            return Error("merge needs two ninja ids");
        if (std::string problem = PointerScript(m_game).Merge(selected, target); !problem.empty())
            return Error(problem);
    } else if (command == "trash") {
        int selected = 0;
        if (arguments != 1 || !ParseNumber(words[1], selected))
            return Error("trash needs a ninja id");
        if (std::string problem = PointerScript(m_game).Trash(selected); !problem.empty())
            return Error(problem);
    } else if (command == "key") {
        if (arguments != 1 || words[1].size() != 1)
            return Error("key needs one character");
        m_game.KeyDown(words[1][0]);
        // One frame runs before the next script line, so that line meets a game that has already
        // ticked with the key down.
        Frames(1);
    } else if (command == "back") {
        if (arguments != 0)
            return Error("back takes no arguments");
        // The device's back key, as Escape gives it in the window.
        m_game.Back();
        Frames(1);
    } else if (command == "scroll") {
        int index = 0;
        if (arguments != 2 || !ParseNumber(words[2], index))
            return Error("scroll needs a list path and an item number");
        // A finger's drag on the list, a step of it each frame, as far as brings the item into view.
        const ListDrag drag = PlanListDrag(m_game.world().hud(), words[1], index);
        // The plan is checked before the list moves, so a refused drag leaves it where it was.
        if (!drag.error.empty())
            return Error(drag.error);
        // At up to 40 units a frame, a drag of 100 takes three frames. An item already in view
        // gives no offsets, so no frame passes.
        for (const float offset : drag.offsets) {
            m_game.ScrollList(drag.at.x, drag.at.y, offset);
            Frames(1);
        }
    } else if (command == "popup") {
        // A development aid for popups no flow of the game opens yet (pictures of every popup).
        if (arguments != 1)
            return Error("popup needs a popup id name");
        // Tested before the name is looked up, so an ordinary run gets this message whatever the
        // name.
        if (!m_game.world().touchInput().debugKeys)
            return Error("popup works only in a development run (--dev)");
        const std::optional<UIPopup> popup = PopupNamed(words[1]);
        // A missing UIManager is reported in the same words as an unknown name.
        if (!popup || !UIManager::IsInstance())
            return Error("no popup " + Shorten(words[1]));
        UIManager::instance()->SetPopup(*popup);
        Frames(1);
    } else if (command == "quit") {
        if (arguments != 0)
            return Error("quit takes no arguments");
        m_game.Quit();
        // The game has been told to quit, but ending the script is up to the caller, who must look
        // for this status.
        return {Status::Quit, {}};
    } else {
        return Error("unknown command: " + Shorten(command));
    }
    // The default Result is Continue with an empty error.
    return {};
}

}  // namespace kunai
