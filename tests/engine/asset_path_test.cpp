/*
 * Checks the rule that an asset path may only name something inside the asset folder. The first
 * two tests call the path functions directly, once for which paths are accepted and once for the
 * exact file path that comes out. The last one goes through the model store and InstantiateAsset
 * with a real file outside the folder, so it shows that both of these callers apply the rule.
 */
#include "platform/engine/asset_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/asset_instance.h"
#include "platform/engine/world.h"
#include "support/log_capture.h"
#include "support/temp_assets.h"

namespace kunai {
namespace {

using testing_support::LogCapture;
using testing_support::TempAssets;

TEST(AssetPathTest, OnlyRelativePathsWithoutUpwardPartsStayInTheAssetFolder) {
    struct Case {
        std::string path;
        bool inside;
    };
    // A path that climbs is refused even where it would end in the folder itself, as "Prefab/.."
    // does, and backslashes do not hide the upward part. The last entry passes its length of 8,
    // because building the string from the bare literal would stop at the zero byte and test plain
    // "Prefab" instead.
    const Case cases[] = {
        {"Prefab/Stage/Stage_1", true},
        {"./Prefab/Unit", true},
        {"Stage_1", true},
        {"", false},
        {"/etc/passwd", false},
        {"../../x", false},
        {"Prefab/../../x", false},
        {"Prefab/..", false},
        {"Prefab\\..\\x", false},
        {std::string("Prefab\0x", 8), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaysInAssetFolder(c.path), c.inside) << c.path;
        EXPECT_EQ(ResolveAsset("/assets", c.path).has_value(), c.inside) << c.path;
    }
    // With no extension given, .json is appended.
    EXPECT_EQ(ResolveAsset("/assets", "Prefab/Stage/Stage_1"),
              std::filesystem::path("/assets/Prefab/Stage/Stage_1.json"));
}

// The file of an asset is the folder joined with the path and extension, whatever the folder's form.
TEST(AssetPathTest, AnAssetResolvesAsTheFolderJoinedWithItsPath) {
    for (const char* dir : {"/assets", "/assets/", "", "assets", "./assets//", "/"})
        for (const char* path : {"Prefab/Stage/Stage_1", "./Prefab/Unit", "Prefab//Unit", "Stage_1"}) {
            const std::optional<std::filesystem::path> file = ResolveAsset(dir, path, ".csv");
            ASSERT_TRUE(file) << dir << " " << path;
            // Comparing native() compares the text. Two path objects also compare equal when they
            // differ only in doubled separators, which would hide a difference for "./assets//" or
            // "Prefab//Unit".
            EXPECT_EQ(file->native(), (std::filesystem::path(dir) / (std::string(path) + ".csv")).native())
                << dir << " " << path;
        }
}

// A definition that exists outside the asset folder is not opened through a path that climbs to it.
TEST(AssetPathTest, AModelOrInstanceOutsideTheAssetFolderIsNotOpened) {
    TempAssets assets;
    assets.Write("Prefab/Unit/Inside", R"({ "look": {} })");
    // The file really exists and holds the same text as the inside one, so a failed load cannot be
    // put down to a missing or malformed file.
    const std::filesystem::path outside = assets.dir.parent_path() / "kunai-outside-model.json";
    std::ofstream(outside) << R"({ "look": {} })";
    World world{assets.Options()};
    // The stem drops .json since the resolver adds the extension again.
    const std::string climbing = "../" + outside.stem().string();
    const std::string absolute = (outside.parent_path() / outside.stem()).string();

    LogCapture log;
    EXPECT_TRUE(world.models().Load("Prefab/Unit/Inside"));
    EXPECT_FALSE(world.models().Load(climbing));
    EXPECT_FALSE(world.models().Load(absolute));
    EXPECT_TRUE(log.Contains("leaves the asset folder"));
    EXPECT_TRUE(InstantiateAsset("Prefab/Unit/Inside", nullptr));
    EXPECT_FALSE(InstantiateAsset(climbing, nullptr));
    EXPECT_FALSE(InstantiateAsset(absolute, nullptr));
    // This file lies beside the temporary folder, not in it, so the test removes it by hand. The
    // checks above are EXPECTs, which let the test run on to this line after a failure.
    std::filesystem::remove(outside);
}

}  // namespace
}  // namespace kunai
