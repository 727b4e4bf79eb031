#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kunai {

// The whole content of a file as raw bytes, or none when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// The bytes of a definition file as a stream copy of it gives them: none when it cannot be opened,
// else everything up to its end or to the first read that fails (a folder opens and reads as
// nothing). Read with as few plain reads as the file's size needs, for the many small definition
// files a start opens.
std::optional<std::string> ReadFileToEnd(const std::string& file);

}  // namespace kunai
