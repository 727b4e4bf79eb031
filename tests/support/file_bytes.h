#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kunai::testing_support {

// The whole content of a file, byte for byte; empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace kunai::testing_support
