#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/autoplay/kept_progress.h"
#include "app/autoplay/progress_report.h"
#include "platform/services/device.h"
#include "platform/store/preference_store.h"

namespace kunai {

// What a game process about to be killed tells the one that kills it: where its run stands, what its
// save holds and what the game holds beside it.
struct LastWords {
    long frames = 0;
    WallTicks clock = 0;
    int restarts = 0;
    ProgressTotals totals;
    // The save as the game's flushes left it.
    PreferenceStore::Values stored;
    // The keys the game had set and not flushed: the kill takes them.
    std::set<std::string> unflushed;
    // What the wallet held beyond the saved record (negative: spending the save does not know of).
    double unflushedGold = 0;
    double unflushedDiamonds = 0;
    // None while the game was still loading.
    std::optional<KeptProgress> progress;
};

std::string WriteLastWords(const LastWords& words);
std::optional<LastWords> ReadLastWords(const std::string& text);

// A message between the processes of a run: its kind, then its text.
struct Message {
    std::string kind;
    std::string text;
};

// Writes the message whole to the file descriptor; false when it could not.
bool SendMessage(int fd, const Message& message);
// Reads the next message from the file descriptor; none when the writer went before one was whole.
std::optional<Message> ReceiveMessage(int fd);

}  // namespace kunai
