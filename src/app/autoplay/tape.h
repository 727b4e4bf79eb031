#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/device.h"
#include "platform/services/local_ad_settings.h"

namespace kunai {

// How a recorded run began: what a replay needs to start the same game.
struct TapeHeader {
    std::uint64_t seed = 1;
    WallTicks clockStart = kUnixEpochTicks;
    std::string language = "en";
    bool network = true;
    LocalAdSettings ads;
    bool dev = false;
    // The run began on a save folder that held a game already: it replays only on a copy of that save.
    bool usedSave = false;
    // What played the run, for the reader ("autoplay monkey", "script moves.txt").
    std::string source;
};

enum class TapeVerb {
    Down,
    Move,
    Up,
    Key,
    Back,
    Pause,
    Resume,
    Clock,
    Scroll,
    CloseVideo,
    Quit,
    Start,
    // Notes that change nothing: the widget a following press and release were aimed at, the digest
    // of the game's state, an invariant that broke.
    Tap,
    Hash,
    Broken,
};

// One input, or one note, after `frame` frames of the run.
struct TapeEvent {
    long frame = 0;
    TapeVerb verb = TapeVerb::Down;
    float x = 0;
    float y = 0;
    float offset = 0;
    double seconds = 0;
    char key = 0;
    // The seed of a start, the digest of a hash.
    std::uint64_t number = 0;
    // The widget path of a tap, the name and message of a broken invariant.
    std::string text;
};

// A run as a replay sees it: how it began, every input with the frame it came after, and the frames
// it lasted. Written as text, one line each, with numbers that read back bit for bit.
struct Tape {
    TapeHeader header;
    std::vector<TapeEvent> events;
    long endFrame = 0;
};

std::string WriteTape(const Tape& tape);
// None, with the line and what is wrong with it, when the text is not a tape.
std::optional<Tape> ReadTape(std::istream& in, std::string& error);

}  // namespace kunai
