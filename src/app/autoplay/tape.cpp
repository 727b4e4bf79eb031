/*
 * Turns a tape into lines of text and back. WriteTape puts out a magic line, header lines,
 * "events", one line per event and an end line, and ReadTape goes through the same sequence,
 * passing each line to ReadHeaderLine or ReadEvent. Both directions take an event's name and
 * argument kind from kVerbs, so a verb is described in one place. Reading stops at the first line
 * that does not fit and reports its number.
 */
#include "app/autoplay/tape.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>

namespace kunai {
namespace {

constexpr const char* kMagic = "kunai-tape 1";

// The shape of the words after a verb. A new kind needs a case in both ArgumentText and
// ReadArguments, and the two must agree.
enum class ArgKind { None, Point, Key, Seconds, Scroll, Seed, Text, Digest };

struct VerbRow {
    TapeVerb verb;
    const char* name;
    ArgKind arguments;
};

// Rows stand in the order of TapeVerb, because WriteTape uses the verb's value as an index. The
// assert below checks the size and the last row; the order of the rows between them has to be kept
// when editing.
constexpr std::array<VerbRow, 15> kVerbs{{
    {TapeVerb::Down, "down", ArgKind::Point},
    {TapeVerb::Move, "move", ArgKind::Point},
    {TapeVerb::Up, "up", ArgKind::Point},
    {TapeVerb::Key, "key", ArgKind::Key},
    {TapeVerb::Back, "back", ArgKind::None},
    {TapeVerb::Pause, "pause", ArgKind::None},
    {TapeVerb::Resume, "resume", ArgKind::None},
    {TapeVerb::Clock, "clock", ArgKind::Seconds},
    {TapeVerb::Scroll, "scroll", ArgKind::Scroll},
    {TapeVerb::CloseVideo, "close-video", ArgKind::None},
    {TapeVerb::Quit, "quit", ArgKind::None},
    {TapeVerb::Start, "start", ArgKind::Seed},
    {TapeVerb::Tap, "tap", ArgKind::Text},
    {TapeVerb::Hash, "hash", ArgKind::Digest},
    {TapeVerb::Broken, "broken", ArgKind::Text},
}};
static_assert(kVerbs.back().verb == TapeVerb::Broken &&
              kVerbs.size() == static_cast<std::size_t>(TapeVerb::Broken) + 1);

// Indexed by LocalAdSettings::Mode when writing, and the index found is cast back to a mode when
// reading, so the order must match that enum.
constexpr std::array<const char*, 3> kAdModes{"watch", "close", "fail"};

// The shortest text that reads back as the same number.
template <class Number>
std::string Exact(Number number) {
    // The shortest exact form of a double takes at most 24 characters, so 64 leave ample room.
    std::array<char, 64> text;
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), number);
    return std::string(text.data(), end);
}

template <class Number>
bool Parse(const std::string& text, Number& out, int base = 10) {
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<Number>)
        result = std::from_chars(text.data(), end, out);
    else
        result = std::from_chars(text.data(), end, out, base);
    // The whole text has to be used up: "12x" stops at the x and fails. from_chars also ignores
    // the locale and takes no leading space or plus sign.
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

std::string ArgumentText(const TapeEvent& event, ArgKind kind) {
    std::ostringstream text;
    switch (kind) {
        case ArgKind::None:
            break;
        case ArgKind::Point:
            text << ' ' << Exact(event.x) << ' ' << Exact(event.y);
            break;
        case ArgKind::Key:
            text << ' ' << event.key;
            break;
        case ArgKind::Seconds:
            text << ' ' << Exact(event.seconds);
            break;
        case ArgKind::Scroll:
            text << ' ' << Exact(event.x) << ' ' << Exact(event.y) << ' ' << Exact(event.offset);
            break;
        case ArgKind::Seed:
            text << ' ' << event.number;
            break;
        case ArgKind::Text:
            // Written as it stands and read back as the rest of its line, so it has to be a
            // single, non-empty line.
            text << ' ' << event.text;
            break;
        case ArgKind::Digest: {
            char digits[17];
            std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(event.number));
            text << ' ' << digits;
            break;
        }
    }
    return text.str();
}

// Reads the words after the verb; false when they do not fit it.
bool ReadArguments(std::istringstream& words, const std::string& rest, ArgKind kind, TapeEvent& event) {
    std::string a, b, c, extra;
    switch (kind) {
        case ArgKind::None:
            // Succeeds only when nothing follows the verb, so "12 back 3" is refused.
            return !(words >> a);
        case ArgKind::Point:
            return words >> a >> b && !(words >> extra) && Parse(a, event.x) && Parse(b, event.y);
        case ArgKind::Key:
            // The comma makes the result true whatever the character is; the size test before it
            // guards a[0].
            return words >> a && !(words >> extra) && a.size() == 1 && (event.key = a[0], true);
        case ArgKind::Seconds:
            return words >> a && !(words >> extra) && Parse(a, event.seconds);
        case ArgKind::Scroll:
            return words >> a >> b >> c && !(words >> extra) && Parse(a, event.x) && Parse(b, event.y) &&
                   Parse(c, event.offset);
        case ArgKind::Seed:
            return words >> a && !(words >> extra) && Parse(a, event.number);
        case ArgKind::Text:
            event.text = rest;
            return !rest.empty();
        case ArgKind::Digest:
            // Exactly sixteen digits, as ArgumentText writes them, so a digest that was cut short
            // is refused instead of being read as a smaller number.
            return words >> a && !(words >> extra) && a.size() == 16 && Parse(a, event.number, 16);
    }
    return false;
}

std::optional<TapeEvent> ReadEvent(const std::string& line) {
    std::istringstream words(line);
    std::string frame, verb;
    TapeEvent event;
    // The frame must be a whole, non-negative number. As it holds no letters, the search for the
    // verb below cannot match inside it.
    if (!(words >> frame >> verb) || !Parse(frame, event.frame) || event.frame < 0)
        return std::nullopt;
    for (const VerbRow& row : kVerbs) {
        if (verb != row.name)
            continue;
        event.verb = row.verb;
        const std::size_t at = line.find(verb) + verb.size();
        // Skips one separator and keeps the rest untouched, inner spaces included. In "120 tap
        // Hud/Shop" the verb begins at 4, `at` is 7, and the rest from 8 is "Hud/Shop".
        const std::string rest = at < line.size() ? line.substr(at + 1) : std::string();
        if (!ReadArguments(words, rest, row.arguments, event))
            return std::nullopt;
        return event;
    }
    return std::nullopt;
}

// Header lines are matched by key, so their order does not matter, and a line left out leaves its
// field at the default. An unknown key returns false, which makes ReadTape give up.
bool ReadHeaderLine(const std::string& key, std::istringstream& words, const std::string& rest,
                    TapeHeader& header) {
    std::string a, b, c, d;
    if (key == "seed")
        return words >> a && Parse(a, header.seed);
    if (key == "clock-start")
        return words >> a && Parse(a, header.clockStart);
    if (key == "language")
        return static_cast<bool>(words >> header.language);
    // For "off" the assignment itself yields false; the comma then returns true, so the line still
    // counts as read.
    if (key == "network")
        return words >> a && (a == "on" || a == "off") && (header.network = a == "on", true);
    if (key == "dev")
        return words >> a && (a == "on" || a == "off") && (header.dev = a == "on", true);
    if (key == "save")
        return words >> a && a == "used" && (header.usedSave = true, true);
    // Takes the rest of the line rather than one word, so a source may contain spaces.
    if (key == "source")
        return header.source = rest, true;
    if (key == "ads") {
        if (!(words >> a >> b >> c >> d))
            return false;
        for (std::size_t mode = 0; mode < kAdModes.size(); ++mode)
            if (a == kAdModes[mode])
                header.ads.mode = static_cast<LocalAdSettings::Mode>(mode);
        // The loop leaves the mode unchanged when no name matches, so an unknown name has to be
        // turned down here.
        return (a == "watch" || a == "close" || a == "fail") && Parse(b, header.ads.fillRate) &&
               Parse(c, header.ads.loadSeconds) && Parse(d, header.ads.videoSeconds);
    }
    return false;
}

}  // namespace

std::string WriteTape(const Tape& tape) {
    const TapeHeader& h = tape.header;
    std::ostringstream out;
    out << kMagic << "\n";
    out << "seed " << h.seed << "\n";
    out << "clock-start " << h.clockStart << "\n";
    out << "language " << h.language << "\n";
    out << "network " << (h.network ? "on" : "off") << "\n";
    out << "ads " << kAdModes[static_cast<std::size_t>(h.ads.mode)] << " " << Exact(h.ads.fillRate) << " "
        << Exact(h.ads.loadSeconds) << " " << Exact(h.ads.videoSeconds) << "\n";
    out << "dev " << (h.dev ? "on" : "off") << "\n";
    // The save and source lines appear only when they have something to say; without them the
    // reader keeps the defaults.
    if (h.usedSave)
        out << "save used\n";
    if (!h.source.empty())
        out << "source " << h.source << "\n";
    out << "events\n";
    for (const TapeEvent& event : tape.events) {
        const VerbRow& row = kVerbs[static_cast<std::size_t>(event.verb)];
        out << event.frame << " " << row.name << ArgumentText(event, row.arguments) << "\n";
    }
    out << "end " << tape.endFrame << "\n";
    return out.str();
}

std::optional<Tape> ReadTape(std::istream& in, std::string& error) {
    Tape tape;
    std::string line;
    int number = 0;
    // Sets the error and returns the empty result in one step, so each failure below is a single
    // return. It captures `number` by reference and so names the line being read.
    const auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    if (!std::getline(in, line) || (++number, line != kMagic))
        return fail("not a kunai tape (the first line is not \"" + std::string(kMagic) + "\")");
    bool inEvents = false;
    bool ended = false;
    while (std::getline(in, line)) {
        ++number;
        // Blank lines are skipped but still counted, so reported numbers match the text, and they
        // are allowed even after the end line.
        if (line.empty())
            continue;
        if (ended)
            return fail("text after the end line");
        std::istringstream words(line);
        std::string key;
        words >> key;
        // Tested ahead of the events: an event line begins with a frame number, so the two cannot
        // be confused.
        if (key == "end") {
            std::string frame;
            if (!(words >> frame) || !Parse(frame, tape.endFrame))
                return fail("the end line needs a frame number");
            ended = true;
        } else if (!inEvents && key == "events") {
            inEvents = true;
        } else if (!inEvents) {
            const std::string rest = line.size() > key.size() ? line.substr(key.size() + 1) : std::string();
            if (!ReadHeaderLine(key, words, rest, tape.header))
                return fail("cannot read \"" + line + "\"");
        } else if (const std::optional<TapeEvent> event = ReadEvent(line)) {
            // Equal frames are fine, since several inputs can fall in one frame and keep their
            // order in the file: 30, 30, 31 is accepted, 31, 30 is not.
            if (!tape.events.empty() && event->frame < tape.events.back().frame)
                return fail("frame " + std::to_string(event->frame) + " comes after a later one");
            tape.events.push_back(*event);
        } else {
            return fail("cannot read \"" + line + "\"");
        }
    }
    // The end line is written last, so its absence shows that the text stops early even when every
    // line read so far was well formed.
    if (!ended)
        return fail("the tape has no end line (cut short?)");
    return tape;
}

}  // namespace kunai
