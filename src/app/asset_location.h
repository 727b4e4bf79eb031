#pragma once

#include <filesystem>
#include <string>

namespace kunai {

// The asset folder a run reads, and why that one.
struct AssetLocation {
    enum class Source { Option, NextToBinary, BuildTree };
    std::filesystem::path dir;
    Source source = Source::BuildTree;

    // One line for --help and the log: the folder and where it was found.
    std::string Describe() const;
};

// The folder given with --assets when there is one; else the installed one next to the binary
// (`installedRelative` from the executable's folder, taken when it holds the tables), so that an
// installed tree works wherever it is moved; else the development tree's folder the build names.
AssetLocation FindAssets(const std::filesystem::path& option, const std::filesystem::path& executable,
                         const std::filesystem::path& installedRelative,
                         const std::filesystem::path& buildTree);

// The same with this process's executable (/proc/self/exe) and the folders this build was made with.
AssetLocation FindAssets(const std::filesystem::path& option);
// The same for the window front end, which is installed in a folder of its own.
AssetLocation FindWindowAssets(const std::filesystem::path& option);

}  // namespace kunai
