#include "platform/text/regular_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::TempDir;
namespace fs = std::filesystem;

// Through the folder listings a path is a regular file exactly when the file system says so: a file
// or a link to one is, a folder, a link to one, a dangling link or a missing name is not, and a file
// made after its folder was listed is found too.
TEST(RegularFilesTest, APathIsARegularFileExactlyWhenTheFileSystemSaysSo) {
    const TempDir dir("regular-files");
    fs::create_directories(dir / "Prefab/Enemy");
    std::ofstream(dir / "Prefab/Enemy/Enemy_01.json") << "{}";
    std::ofstream(dir / "Top.json") << "{}";
    fs::create_symlink(dir / "Prefab/Enemy/Enemy_01.json", dir / "Prefab/Enemy/Link.json");
    fs::create_symlink(dir / "Prefab", dir / "Prefab/Enemy/Folder.json");
    fs::create_symlink(dir / "Prefab/None.json", dir / "Prefab/Enemy/Dangling.json");
    fs::create_directories(dir / "Prefab/Enemy/Sub.json");
    struct Case {
        fs::path path;
        bool regular;
    };
    const Case cases[] = {
        {dir / "Prefab/Enemy/Enemy_01.json", true},
        {dir / "Prefab/Enemy/Enemy_02.json", false},
        {dir / "Prefab/Enemy/Link.json", true},
        {dir / "Prefab/Enemy/Folder.json", false},
        {dir / "Prefab/Enemy/Dangling.json", false},
        {dir / "Prefab/Enemy/Sub.json", false},
        {dir / "Prefab/Enemy/.", false},
        {dir / "Prefab/Enemy/", false},
        {dir.path().string() + "/./Prefab//Enemy/Enemy_01.json", true},
        {dir / "Top.json", true},
        {dir / "Missing/Enemy_01.json", false},
        {dir / "Top.json/x.json", false},
    };
    RegularFiles files;
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases) {
            EXPECT_EQ(files.Contains(c.path.string()), c.regular) << c.path;
            EXPECT_EQ(files.Contains(c.path.string()), fs::is_regular_file(c.path)) << c.path;
        }
    std::ofstream(dir / "Prefab/Enemy/Enemy_02.json") << "{}";
    EXPECT_TRUE(files.Contains((dir / "Prefab/Enemy/Enemy_02.json").string()));
}

}  // namespace
}  // namespace kunai
