#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kunai {

// The whole content of a file as raw bytes, or none when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace kunai
