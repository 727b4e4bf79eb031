/*
 * Builds small folder trees in a temporary directory and checks which content folder is chosen,
 * which source is reported for it, and where the window program is expected. Only the folders and
 * files whose presence decides a case are created; the game binaries exist only as paths.
 */
#include "app/asset_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/window_launch.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

namespace fs = std::filesystem;
using Source = AssetLocation::Source;

TEST(AssetLocationTest, TheOptionWinsThenTheInstalledTablesBesideTheBinaryThenTheBuildTree) {
    const testing_support::TempDir root("assets");
    const fs::path installed = root / "prefix/share/kunai";
    fs::create_directories(installed / "Table");
    fs::create_directories(root / "bare/share/kunai");  // a folder without tables is not an install
    // With bin in place, the missing Table folder is all that separates this tree from an install.
    fs::create_directories(root / "bare/bin");
    const fs::path buildTree = root / "source/assets";
    struct Case {
        const char* what;
        fs::path option;
        fs::path executable;
        fs::path dir;
        Source source;
    };
    const Case cases[] = {
        {"option over an install", "/elsewhere", root / "prefix/bin/kunai", "/elsewhere", Source::Option},
        {"installed tree", "", root / "prefix/bin/kunai", installed, Source::NextToBinary},
        {"no tables beside the binary", "", root / "bare/bin/kunai", buildTree, Source::BuildTree},
        {"binary unknown", "", "", buildTree, Source::BuildTree},
    };
    for (const Case& c : cases) {
        // The relative path starts from the binary's folder, so prefix/bin/kunai leads to
        // prefix/share/kunai. Paths compare by their text, so the result must come back with the
        // ".." resolved.
        const AssetLocation found = FindAssets(c.option, c.executable, "../share/kunai", buildTree);
        EXPECT_EQ(found.dir, c.dir) << c.what;
        EXPECT_EQ(found.source, c.source) << c.what;
    }
}

TEST(WindowProgramTest, TheWindowFrontEndBesideTheBinaryElseInTheInstalledLibexecFolder) {
    const testing_support::TempDir root("window");
    fs::create_directories(root / "build");
    std::ofstream(root / "build/kunai-window") << "";
    EXPECT_EQ(WindowProgram(root / "build/kunai"), root / "build/kunai-window");
    // Nothing was created under prefix, so the libexec path is returned without the file having to
    // exist.
    EXPECT_EQ(WindowProgram(root / "prefix/bin/kunai"), root / "prefix/libexec/kunai/kunai-window");
}

// The window front end, installed in libexec/kunai/, finds the content as the game binary does.
TEST(WindowProgramTest, TheInstalledWindowFrontEndFindsTheInstalledContent) {
    const testing_support::TempDir root("window_assets");
    fs::create_directories(root / "prefix/share/kunai/Table");
    // From libexec/kunai the content lies two folders up, not one as from bin, so this program
    // needs a relative path of its own.
    const AssetLocation found = FindAssets("", root / "prefix/libexec/kunai/kunai-window",
                                           KUNAI_INSTALLED_WINDOW_ASSET_DIR, root / "source/assets");
    EXPECT_EQ(found.dir, root / "prefix/share/kunai");
    EXPECT_EQ(found.source, Source::NextToBinary);
}

}  // namespace
}  // namespace kunai
