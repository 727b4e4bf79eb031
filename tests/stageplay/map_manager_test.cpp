/*
 * Checks that the map manager takes its borders from the stage's two corners and shows the
 * background that belongs to the play stage. The tests set the play stage in the user data, call
 * StageBg, and look at the background object and at the live objects of the scene. They also cover
 * a stage without rows and a missing asset.
 */
#include "game/stageplay/map_manager.h"

#include <gtest/gtest.h>

#include "../core/table_fixture.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/log.h"

namespace kunai {
namespace {

class MapManagerTest : public ::testing::Test {
  protected:
    // Members are initialised in this order: the fixture sets up the world, Load fills the tables,
    // and only then is the manager asked for. Reordering them would break that chain.
    testing::TableFixture fixture;
    DataManager& data = fixture.Load();
    MapManager& map = *MapManager::instance();

    std::string ShownPath() {
        // No background gives an empty path, so a comparison fails cleanly instead of following a
        // null pointer.
        SceneObject* shown = map.stageObject().background();
        return shown ? shown->GetComponent<AssetInstance>()->assetPath() : std::string();
    }
    int Backgrounds() {
        int count = 0;
        // Counts the live objects made from an asset. In these tests that stands for the number of
        // backgrounds, so a leftover from an earlier call would show up as 2.
        for (SceneObject* object : fixture.world().scene().LiveObjects())
            count += object->GetComponent<AssetInstance>() != nullptr;
        return count;
    }
};

TEST_F(MapManagerTest, BoundsComeFromTheStageCorners) {
    EXPECT_EQ(map.BoderMin_X(), MapManager::kDefaultBoderPoint01.x);
    EXPECT_EQ(map.BoderMax_X(), MapManager::kDefaultBoderPoint02.x);
    EXPECT_EQ(map.BoderMin_Z(), MapManager::kDefaultBoderPoint01.z);
    EXPECT_EQ(map.BoderMax_Z(), MapManager::kDefaultBoderPoint02.z);

    // A Stage object already in the scene is the one the manager uses.
    testing::TableFixture other;
    // The Stage object has to exist before instance() is called for this second world. The manager
    // then reads its corners, -1 to 3 in x and -2 to 4 in z, instead of the defaults.
    other.Load();
    other.world().scene().Create("Stage").AddComponent<Stage>(Vector3{-1, 0, -2}, Vector3{3, 0, 4});
    const MapManager& placed = *MapManager::instance();
    EXPECT_EQ(placed.BoderMin_X(), -1);
    EXPECT_EQ(placed.BoderMax_Z(), 4);
}

TEST_F(MapManagerTest, TheBackgroundFollowsTheWaveOneRowOfThePlayStage) {
    UserDataManager::instance()->SetPlayStage(3);
    map.StageBg();
    EXPECT_EQ(ShownPath(), "Prefab/Stage/Stage_3");
    SceneObject* shown = map.stageObject().background();
    // The background hangs under the stage object with no offset, so it sits exactly where the
    // stage does.
    EXPECT_EQ(shown->transform().parent(), &map.stageObject().transform());
    EXPECT_EQ(shown->transform().localPosition(), Vector3{});

    // Setting it again for the same stage leaves exactly one background.
    map.StageBg();
    EXPECT_EQ(Backgrounds(), 1);
    EXPECT_EQ(ShownPath(), "Prefab/Stage/Stage_3");

    // A stage without rows falls back to the first background.
    UserDataManager::instance()->SetPlayStage(7);
    map.StageBg();
    EXPECT_EQ(ShownPath(), "Prefab/Stage/Stage_1");
    EXPECT_EQ(Backgrounds(), 1);
}

TEST_F(MapManagerTest, AMissingBackgroundAssetIsLoggedAndShowsNothing) {
    // The file is deleted after the tables were loaded and before the background is asked for, so
    // loading the asset is the step that fails.
    std::filesystem::remove(fixture.dir() / "Prefab/Stage/Stage_2.json");
    std::vector<std::string> logged;
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, std::string_view text) { logged.emplace_back(text); });
    map.StageBg();  // stage 1 shows Stage_2
    // The sink writes into a local vector, so the previous one is put back before that vector goes
    // away. Exactly one message is expected, and no background is left behind.
    Log::SetSink(previous);
    EXPECT_EQ(map.stageObject().background(), nullptr);
    EXPECT_EQ(logged, std::vector<std::string>{"no asset Prefab/Stage/Stage_2"});
}

}  // namespace
}  // namespace kunai
