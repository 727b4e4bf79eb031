#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/preference_store.h"

namespace kunai {

// The player's progress as the game holds it, in groups by the save key each is kept under: the
// record (wallet and stages), the hire level, the army, the upgrades and the relics.
struct KeptProgress {
    float gold = 0;
    float diamonds = 0;
    int openStage = 0;
    int playStage = 0;
    int hireLevel = 0;
    std::vector<int> army;
    // Kind and level of every upgrade kind.
    std::vector<std::pair<int, int>> upgrades;
    // Kind, level and pieces of every owned relic.
    std::vector<std::array<int, 3>> relics;

    // What the running game holds now.
    static KeptProgress OfGame();
    std::string Write() const;
    static std::optional<KeptProgress> Read(const std::string& text);
};

// Empty when `now` holds what `before` held in every group whose key is not in `unflushed`;
// otherwise what differs first.
std::string CompareProgress(const KeptProgress& before, const KeptProgress& now,
                            const std::set<std::string>& unflushed);

// Empty when the two sets of save values are the same; otherwise the first key that differs.
std::string CompareValues(const PreferenceStore::Values& expected, const PreferenceStore::Values& found);
// The keys whose value the game holds and the save does not: what a kill now would lose.
std::set<std::string> Unflushed(const PreferenceStore::Values& live, const PreferenceStore::Values& stored);

// A stored value as a message shows it: a number, or a text in quotes cut after 40 characters.
std::string ShownValue(const PreferenceValue& value);

// The values as text, and back; none when the text is not such a list.
std::string WriteValues(const PreferenceStore::Values& values);
std::optional<PreferenceStore::Values> ReadValues(const std::string& text);

}  // namespace kunai
