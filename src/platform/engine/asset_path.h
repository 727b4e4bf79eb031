#pragma once

#include <filesystem>
#include <string_view>

namespace kunai {

// Where an asset named by path ("Prefab/Stage/Stage_3") lives: under the world's asset folder, with the
// file kind's extension (".json" for definitions, ".csv" for tables).
std::filesystem::path AssetFile(std::string_view assetPath, std::string_view extension = ".json");

}  // namespace kunai
