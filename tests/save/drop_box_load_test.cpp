/*
 * Writes a large save straight through the preference store, then starts a real game on that
 * folder and checks what the loaded managers hold. The store has to be flushed and closed before
 * the game opens the same folder.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/game_manager.h"
#include "game/game.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/box_manager.h"
#include "game/stageplay/item_drop_box.h"
#include "platform/store/sqlite_preference_store.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::TempDir;

// A save of 65,536 drop boxes, far past any field, starts with every box back on the field, numbered 1
// to n in stored order. (How long that takes grows with the boxes alone: bench BM_StartWithDropBoxes.)
TEST(DropBoxLoadTest, SixtyFourThousandSavedBoxesAllComeBack) {
    constexpr int kBoxes = 1 << 16;
    TempDir dir("many-boxes");
    {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(dir.path());
        ASSERT_TRUE(opened.store);
        std::string boxes;
        // Stored ids run 3, 6, 9 and so on, so keys of 1 to n can come only from renumbering on
        // load; item ids cycle through 101 to 106.
        for (int key = 1; key <= kBoxes; ++key)
            boxes += std::to_string(3 * key) + ":" + std::to_string(101 + key % 6) + ":1.5:0:-2.25&";
        opened.store->SetString("DropBox_1", boxes);
        ASSERT_TRUE(opened.store->Flush());
    }
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.dataDir = dir.path();
    Game game(std::move(options));
    for (int frame = 0; frame < 120 && (!GameManager::IsInstance() ||
                                        GameManager::instance()->loadPhase() == LoadPhase::Loading ||
                                        GameManager::instance()->loadPhase() == LoadPhase::Initialised);
         ++frame)
        game.Tick(1.0f / 60);
    EXPECT_EQ(UserDataManager::instance()->GetDropBoxLastKey(), kBoxes);
    std::set<int> keys;
    for (const Item_DropBox* box : BoxManager::instance()->Boxes())
        keys.insert(box->key());
    // This many distinct keys with a lowest of 1 and a highest of n leave no room for a gap or a
    // duplicate.
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(kBoxes));
    EXPECT_EQ(*keys.begin(), 1);
    EXPECT_EQ(*keys.rbegin(), kBoxes);
    const UserDataManager::DropBoxEntry* last = UserDataManager::instance()->GetDropBoxData(kBoxes);
    ASSERT_TRUE(last);
    // 65,536 % 6 is 4, so the last box must hold item 105.
    EXPECT_TRUE(last->Find(101 + kBoxes % 6));
}

}  // namespace
}  // namespace kunai
