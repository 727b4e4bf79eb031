#include "platform/text/file_bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_assets.h"

namespace kunai {
namespace {

using testing_support::TempAssets;

// The definition reader gives what a stream copy gives: the bytes of a file, longer than its buffer
// too; nothing for a folder, which opens; none for a file that is not there.
TEST(FileBytesTest, ReadToEndGivesTheBytesOfAFileNothingForAFolderAndNoneForNoFile) {
    const TempAssets assets;
    std::string large(40000, 'x');
    for (std::size_t i = 0; i < large.size(); i += 7)
        large[i] = static_cast<char>(i % 251);
    const std::string texts[] = {"", "{\"look\": {}}", std::string("a\0b", 3), large};
    for (const std::string& text : texts) {
        assets.Write("Prefab/File", text);
        EXPECT_EQ(ReadFileToEnd((assets.dir / "Prefab/File.json").string()), text) << text.size() << " bytes";
    }
    EXPECT_EQ(ReadFileToEnd((assets.dir / "Prefab").string()), std::string());
    EXPECT_EQ(ReadFileToEnd((assets.dir / "Prefab/None.json").string()), std::nullopt);
}

}  // namespace
}  // namespace kunai
