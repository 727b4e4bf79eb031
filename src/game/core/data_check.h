#pragma once

#include <string>
#include <vector>

namespace kunai {

class DataManager;

// Checks the loaded tables against each other and against the asset folder: every stage, enemy, box
// and relic rarity a row names exists, every asset path resolves to a file, every language id the
// game uses has a text in both languages, every effect the game plays (and every boss model's skill
// effect) has a definition with a look. One line per problem; none when the data is sound.
std::vector<std::string> CheckData(const DataManager& data);

}  // namespace kunai
