#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kunai {

class DataManager;

// The most enemies one wave may bring: far above any stage's, low enough that a wave never crawls.
inline constexpr int kMaxWaveEnemies = 200;

struct DataReport {
    int tables = 0;  // the tables read
    int rows = 0;
    std::vector<std::string> problems;
};

// Checks the loaded tables against each other and against the asset folder: every stage, enemy, box
// and relic rarity a row names exists, every asset path resolves to a file, every language id the
// game uses has a text in both languages, every effect the game plays (and every boss model's skill
// effect) has a definition with a look. One line per problem; none when the data is sound.
std::vector<std::string> CheckData(const DataManager& data);

// Loads every table of the asset folder in a world of its own and checks them: what --check-data
// reports, and what keeps a game from starting. Nothing is logged; the problems say it all.
DataReport LoadAndCheckData(const std::filesystem::path& assetDir);

}  // namespace kunai
