#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/engine/world.h"

namespace kunai::testing_support {

// A private asset folder under the system's temp directory, removed again at the end of the test.
class TempAssets {
  public:
    TempAssets() {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("kunai_assets_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(dir);
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes `text` as the definition file of asset path `assetPath`.
    void Write(std::string_view assetPath, std::string_view text) const {
        const std::filesystem::path file = dir / (std::string(assetPath) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Options for a world that reads its assets from this folder.
    WorldOptions Options() const {
        WorldOptions options;
        options.assetDir = dir;
        return options;
    }

    std::filesystem::path dir;
};

}  // namespace kunai::testing_support
