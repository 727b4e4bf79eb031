#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kunai {

// Whether an asset path ("Prefab/Stage/Stage_3") names a file inside the asset folder: a relative path
// with no ".." part, no backslash and no NUL. An absolute path or "../../x" would open a file anywhere.
bool StaysInAssetFolder(std::string_view assetPath);

// Where an asset named by path lives under `assetDir`, with the file kind's extension (".json" for
// definitions, ".csv" for tables); none for a path that would leave the folder.
std::optional<std::filesystem::path> ResolveAsset(const std::filesystem::path& assetDir,
                                                  std::string_view assetPath,
                                                  std::string_view extension = ".json");

// The same under the current world's asset folder.
std::optional<std::filesystem::path> AssetFile(std::string_view assetPath,
                                               std::string_view extension = ".json");

// The same files by name, as the system spells them (path::native()), for the many lookups of a
// start that need no path to take apart.
std::optional<std::string> ResolveAssetName(const std::filesystem::path& assetDir, std::string_view assetPath,
                                            std::string_view extension = ".json");
std::optional<std::string> AssetFileName(std::string_view assetPath, std::string_view extension = ".json");

}  // namespace kunai
