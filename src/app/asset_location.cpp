/*
 * Settles which folder a run reads its assets from and keeps the reason with it, so that the
 * choice can be printed. The short forms look up the running program's path and pass it on with
 * their own installed path; the long form alone holds the order of preference.
 */
#include "app/asset_location.h"

#include <system_error>

namespace kunai {

std::string AssetLocation::Describe() const {
    const char* why = source == Source::Option         ? "given with --assets"
                      : source == Source::NextToBinary ? "installed next to the binary"
                                                       : "the development tree's";
    return dir.string() + " (" + why + ")";
}

AssetLocation FindAssets(const std::filesystem::path& option, const std::filesystem::path& executable,
                         const std::filesystem::path& installedRelative,
                         const std::filesystem::path& buildTree) {
    // Taken without a look at the disk, so a mistyped folder is never quietly replaced by another
    // candidate.
    if (!option.empty())
        return {option, AssetLocation::Source::Option};
    if (!executable.empty()) {
        // A binary at /opt/k/bin/kunai with ../share/k gives /opt/k/share/k; the ".." is folded as
        // text, without following links.
        const std::filesystem::path installed =
            (executable.parent_path() / installedRelative).lexically_normal();
        std::error_code error;
        // With the error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        if (std::filesystem::is_directory(installed / "Table", error))
            return {installed, AssetLocation::Source::NextToBinary};
    }
    return {buildTree, AssetLocation::Source::BuildTree};
}

namespace {

AssetLocation FindFromThisProgram(const std::filesystem::path& option,
                                  const std::filesystem::path& installedRelative) {
    // Without /proc the binary cannot be found, and only the development tree is left to look in.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return FindAssets(option, error ? std::filesystem::path() : executable, installedRelative,
                      KUNAI_ASSET_DIR);
}

}  // namespace

AssetLocation FindAssets(const std::filesystem::path& option) {
    return FindFromThisProgram(option, KUNAI_INSTALLED_ASSET_DIR);
}

AssetLocation FindWindowAssets(const std::filesystem::path& option) {
    return FindFromThisProgram(option, KUNAI_INSTALLED_WINDOW_ASSET_DIR);
}

}  // namespace kunai
