/*
 * Checks how user data moves between the game and a preference store that tells pending values
 * from flushed ones. A test loads from an empty or seeded store, applies operations and compares
 * the values read back or the exact stored text. Two kinds of write show up: gold, diamonds and
 * the two stage numbers share one encoded record that is only set, while the other keys are
 * flushed by the operation that changes them. Such a flush takes the pending record along, and the
 * timed and the background flush cover the rest.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../core/table_fixture.h"
#include "build_settings.h"
#include "game/game.h"
#include "game/save/user_data_codec.h"
#include "save_fixture.h"

namespace kunai {
namespace {

using testing::kNoon;
using testing::SaveFixture;

const std::string kNoonText = std::to_string(kNoon);

// Encodes with the codec and key the game uses, so tests compare whole records as text. That works
// only while equal values encode to equal text.
std::string RecordText(int openStage, float gold, float diamond, int playStage) {
    return EncodeUserData({openStage, gold, diamond, playStage}, build_settings::kSaveKey);
}

TEST(UserDataLoadTest, AFirstStartWritesOnlyTheRecordAndTheThreeTimesAndReadsDefaults) {
    SaveFixture save;
    UserDataManager& user = save.Load();
    EXPECT_EQ(save.completions, 1);

    std::vector<std::string> keys;
    for (const auto& [key, value] : save.store->flushed())
        keys.push_back(key);
    // Only these four are written; the defaults below stand for keys that stay absent.
    EXPECT_EQ(keys, (std::vector<std::string>{"FreeAdsDiaCoolTime_0", "FreeAdsGoldCoolTime_0", "FreeBoxTime",
                                              "GameData"}));
    EXPECT_EQ(save.Flushed("GameData"), RecordText(1, 100, 0, 1));
    // All three times start at the current clock, so nothing has to be waited for on a first
    // start.
    EXPECT_EQ(save.Flushed("FreeBoxTime"), kNoonText);
    EXPECT_EQ(save.Flushed("FreeAdsDiaCoolTime_0"), kNoonText);
    EXPECT_EQ(save.Flushed("FreeAdsGoldCoolTime_0"), kNoonText);

    EXPECT_EQ(user.CurrentGold(), 100);
    EXPECT_EQ(user.CurrentDiamond(), 0);
    EXPECT_EQ(user.OpenStage(), 1);
    EXPECT_EQ(user.PlayStage(), 1);
    EXPECT_EQ(user.NinjaHireLevel(), 1);
    EXPECT_EQ(user.NinjaNewLevel(), 1);
    EXPECT_EQ(user.SkillNewLevel(), 0);
    EXPECT_EQ(user.NewStageNo(), 1);
    EXPECT_EQ(user.OpenRelicSlotLastIndex(), 0);
    EXPECT_EQ(user.Tutorial(), TutorialType::None);
    EXPECT_EQ(user.FreeBoxOpenTime(), kNoon);
    EXPECT_EQ(user.GetUpgradeItemLevel(static_cast<UpgradeDef>(9)), 1);
    EXPECT_EQ(user.GetWaveNo(1), 0);
    EXPECT_TRUE(user.Relic().empty());
    EXPECT_TRUE(user.GetNinja(0).empty());
    EXPECT_EQ(user.GetDropBoxLastKey(), 0);
    EXPECT_TRUE(user.BossBoxIds().empty());
    EXPECT_TRUE(save.warnings.empty());
}

TEST(UserDataLoadTest, StoredValuesReadBackInTheirFormats) {
    // An ampersand ends each entry and colons part its fields. Play stage 4 in the record selects
    // DropBox_4 and BossBoxIds_4, so the DropBox_1 value is there to be ignored.
    SaveFixture save({{"GameData", RecordText(5, 12.5f, 3, 4)},
                      {"Upgrade", "3:2&"},
                      {"StageInfo", "2:3&4:1&"},
                      {"Ninja", "0&7:3:1:3&"},
                      {"Relic", "2:3:4:1&"},
                      {"RelicNew", "2&"},
                      {"RewardGetStage", "3&"},
                      {"DropBox_4", "7:102:1.5:0:3.25&9:101:0:0:0&"},
                      {"DropBox_1", "1:8:1:1:1&"},
                      {"BossBoxIds_4", "106&102&"},
                      {"FreeBoxTime", "630822816000000000"},
                      {"HireLevel", 4},
                      {"NinjaNewLevel", 6},
                      {"SkillNewLevel", 2},
                      {"RelicSlot", 3},
                      {"NewStageNo", 4},
                      {"Tutorial", 3}});
    UserDataManager& user = save.Load();

    EXPECT_EQ(user.OpenStage(), 5);
    EXPECT_EQ(user.CurrentGold(), 12.5f);
    EXPECT_EQ(user.CurrentDiamond(), 3);
    EXPECT_EQ(user.PlayStage(), 4);
    EXPECT_EQ(user.GetUpgradeItemLevel(static_cast<UpgradeDef>(3)), 2);
    EXPECT_EQ(user.GetUpgradeItemLevel(static_cast<UpgradeDef>(1)), 1);
    EXPECT_EQ(user.GetWaveNo(2), 3);
    EXPECT_EQ(user.GetWaveNo(4), 1);
    // Entry 0 is present but lists no ninjas, which reads like an absent one; entry 7 keeps the
    // order of its levels, 3, 1, 3.
    EXPECT_EQ(user.GetNinja(0), std::vector<int>());
    EXPECT_EQ(user.GetNinja(7), (std::vector<int>{3, 1, 3}));
    ASSERT_EQ(user.Relic().size(), 1u);
    // The entry 2:3:4:1 is type, level, pieces and equip slot, in that order.
    EXPECT_EQ(user.Relic()[0].Type, static_cast<RelicDef>(2));
    EXPECT_EQ(user.Relic()[0].level, 3);
    EXPECT_EQ(user.Relic()[0].piece, 4);
    EXPECT_EQ(user.Relic()[0].equipSlot, 1);
    // RelicNew lists relics already marked, so relic 2 is no longer new and relic 1, not on the
    // list, still is.
    EXPECT_FALSE(user.IsNewRelic(static_cast<RelicDef>(2)));
    EXPECT_TRUE(user.IsNewRelic(static_cast<RelicDef>(1)));
    EXPECT_TRUE(user.IsRewardGet(3));
    EXPECT_FALSE(user.IsRewardGet(2));

    // The drop boxes of the play stage only, renumbered 1 … n; the stored keys 7 and 9 are not read.
    ASSERT_EQ(user.GetDropBoxLastKey(), 2);
    ASSERT_TRUE(user.GetDropBoxData(1) && user.GetDropBoxData(2));
    // Stored as 7:102:1.5:0:3.25, this is the key, the box id and x, y, z; only the key changes on
    // load, from 7 to 1.
    EXPECT_EQ(*user.GetDropBoxData(1)->Find(102), Vector3(1.5f, 0, 3.25f));
    EXPECT_EQ(*user.GetDropBoxData(2)->Find(101), Vector3(0, 0, 0));
    EXPECT_FALSE(user.GetDropBoxData(7));
    EXPECT_EQ(user.BossBoxIds(), (std::vector<int>{106, 102}));

    EXPECT_EQ(user.FreeBoxOpenTime(), 630'822'816'000'000'000);  // 2000-01-01 00:00
    EXPECT_EQ(user.NinjaHireLevel(), 4);
    EXPECT_EQ(user.NinjaNewLevel(), 6);
    EXPECT_EQ(user.SkillNewLevel(), 2);
    EXPECT_EQ(user.OpenRelicSlotLastIndex(), 3);
    EXPECT_EQ(user.NewStageNo(), 4);
    EXPECT_EQ(user.Tutorial(), TutorialType::Completed);
    // Nothing present is rewritten at load except the two missing shop times.
    EXPECT_EQ(save.Flushed("GameData"), RecordText(5, 12.5f, 3, 4));
    EXPECT_TRUE(save.warnings.empty());
}

// Each operation, on a fresh save, leaves this text under its key, flushed.
struct KeyWriteCase {
    const char* name;
    // A std::function and not a plain pointer, because the drop box case captures its position.
    std::function<void(UserDataManager&)> operation;
    const char* key;
    const char* text;
};

TEST(UserDataWriteTest, KeyOperationsRewriteTheirKeyAndFlush) {
    // Cutting and rounding differ here: 1.23456 gives 1.234 where rounding would give 1.235. The
    // middle value shrinks to a plain 0 without a minus sign.
    const Vector3 somewhere(1.23456f, -0.0005f, -2.71828f);
    const std::vector<KeyWriteCase> cases = {
        {"upgrades in insertion order",
         [](UserDataManager& u) {
             u.SaveUpgradeLevel(static_cast<UpgradeDef>(3), 2);
             u.SaveUpgradeLevel(static_cast<UpgradeDef>(1), 4);
             // Saving upgrade 3 again replaces its level where it stands, so it stays ahead of
             // upgrade 1.
             u.SaveUpgradeLevel(static_cast<UpgradeDef>(3), 5);
         },
         "Upgrade", "3:5&1:4&"},
        {"stage waves",
         [](UserDataManager& u) {
             u.SaveStageInfo(2, 3);
             u.SaveStageInfo(1, 1);
         },
         "StageInfo", "2:3&1:1&"},
        {"ninja levels",
         [](UserDataManager& u) {
             u.SaveNinja({1, 2, 2});
         },
         "Ninja", "0:1:2:2&"},
        {"no ninjas", [](UserDataManager& u) { u.SaveNinja({}); }, "Ninja", "0&"},
        {"relic pieces, equip, unequip",
         [](UserDataManager& u) {
             u.SaveRelicPiece(static_cast<RelicDef>(4), 5);
             u.SaveRelicPiece(static_cast<RelicDef>(2), 1);
             // Pieces add up, 5 + 3 = 8, and a first piece creates the relic at level 1.
             u.SaveRelicPiece(static_cast<RelicDef>(4), 3);
             u.SaveRelicEquip(static_cast<RelicDef>(4), 2);
             u.SaveRelicEquip(static_cast<RelicDef>(2), 1);
             u.SaveRelicUnEquip(static_cast<RelicDef>(2));
             // Relic 9 has no entry, so equipping it adds none; unequipping relic 2 set its slot
             // back to 0.
             u.SaveRelicEquip(static_cast<RelicDef>(9), 3);
         },
         "Relic", "4:1:8:2&2:1:1:0&"},
        {"relic marker once",
         [](UserDataManager& u) {
             u.AddRelicNew(static_cast<RelicDef>(6));
             u.AddRelicNew(static_cast<RelicDef>(6));
         },
         "RelicNew", "6&"},
        {"stage reward once",
         [](UserDataManager& u) {
             u.SaveRewardGetStage(2);
             u.SaveRewardGetStage(2);
             u.SaveRewardGetStage(1);
         },
         "RewardGetStage", "2&1&"},
        {"drop box position cut to three decimals",
         [somewhere](UserDataManager& u) { u.AddDropBox(1, 2, somewhere); }, "DropBox_1",
         "1:2:1.234:0:-2.718&"},
        {"a removed drop box's slot goes to the next box",
         [](UserDataManager& u) {
             u.AddDropBox(1, 5, {});
             u.AddDropBox(2, 6, {});
             u.AddDropBox(3, 7, {});
             // Leaves a gap that box 4 fills, which gives the order 1, 4, 3. Removing the unknown
             // key 8 next changes nothing.
             u.RemoveDropBox(2);
             u.RemoveDropBox(8);
             u.AddDropBox(4, 8, {});
         },
         "DropBox_1", "1:5:0:0:0&4:8:0:0:0&3:7:0:0:0&"},
        {"boss boxes oldest first",
         [](UserDataManager& u) {
             u.SaveBossBoxId(5);
             u.SaveBossBoxId(6);
             u.DeleteBossBox();
         },
         "BossBoxIds_1", "6&"},
        {"deleting from no boss boxes", [](UserDataManager& u) { u.DeleteBossBox(); }, "BossBoxIds_1", ""},
        {"per-stage keys follow the play stage",
         [](UserDataManager& u) {
             // Comes first because the key's suffix is taken from the play stage at the time of
             // the save.
             u.SetPlayStage(3);
             u.SaveBossBoxId(9);
         },
         "BossBoxIds_3", "9&"},
    };
    for (const KeyWriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case keeps one case's entries out of the next one's text.
        SaveFixture save;
        UserDataManager& user = save.Load();
        c.operation(user);
        EXPECT_FALSE(save.store->HasPendingChanges());
        EXPECT_EQ(save.Flushed(c.key), c.text);
    }
}

TEST(UserDataWriteTest, IntegerAndTimeKeysAreWrittenAndFlushed) {
    testing::TableFixture tables;  // for the cool-down lengths of the generic table
    tables.Load();
    UserDataManager& user = *UserDataManager::instance();
    user.Load([] {});
    auto& store = World::current().store();
    user.SetPlayStage(6);
    // Takes no argument: it stores the play stage just set, 6.
    user.SaveNewStageNo();
    user.SaveHireLevel(3);
    user.SaveNinjaNewLevel(5);
    user.SaveSkillNewLevel(2);
    user.SaveOpenRelicSlot(1);
    user.SaveTutorial(TutorialType::NinjaMerge);
    // The play stage set above is only a record change, and the key writes after it have flushed
    // it too.
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("NewStageNo"), 6);
    EXPECT_EQ(store.GetInt("HireLevel"), 3);
    EXPECT_EQ(store.GetInt("NinjaNewLevel"), 5);
    EXPECT_EQ(store.GetInt("SkillNewLevel"), 2);
    EXPECT_EQ(store.GetInt("RelicSlot"), 1);
    EXPECT_EQ(store.GetInt("Tutorial"), 2);
    EXPECT_EQ(user.NewStageNo(), 6);

    const WallTicks now = World::current().device().Now();
    user.SaveFreeBoxTime(true);           // 600 s in the table
    user.SaveFreeAdsDiaCoolTime(true);    // 300 s
    user.SaveFreeAdsGoldCoolTime(false);  // open at once
    EXPECT_EQ(user.FreeBoxOpenTime(), now + 600 * kTicksPerSecond);
    EXPECT_EQ(user.FreeShopDiaTime(), now + 300 * kTicksPerSecond);
    EXPECT_EQ(user.FreeShopGoldTime(), now);
    EXPECT_EQ(store.GetString("FreeBoxTime"), std::to_string(now + 600 * kTicksPerSecond));
    EXPECT_EQ(store.GetString("FreeAdsDiaCoolTime_0"), std::to_string(now + 300 * kTicksPerSecond));
    EXPECT_EQ(store.GetString("FreeAdsGoldCoolTime_0"), std::to_string(now));
    EXPECT_FALSE(store.HasPendingChanges());
}

TEST(UserDataWriteTest, RelicUpgradeSpendsThePiecesOfTheNewLevelsRow) {
    testing::TableFixture tables;
    tables.Load();
    UserDataManager& user = *UserDataManager::instance();
    user.Load([] {});
    constexpr RelicDef sword = RelicDef::NearAttackUp;  // level 2 needs 5 pieces
    user.SaveRelicPiece(sword, 5);
    user.SaveRelicPiece(sword, 3);
    EXPECT_EQ(user.GetRelicInfo(sword)->level, 1);
    EXPECT_EQ(user.GetRelicInfo(sword)->piece, 8);
    // Takes the cost from the row of the level being reached: level 2 needs 5, so 8 pieces become
    // 3.
    user.SaveRelicUpgrade(sword);
    EXPECT_EQ(user.GetRelicInfo(sword)->level, 2);
    EXPECT_EQ(user.GetRelicInfo(sword)->piece, 3);
    user.SaveRelicUpgrade(RelicDef::LongAttackUp);  // not owned: nothing changes, the key is still written
    EXPECT_FALSE(user.GetRelicInfo(RelicDef::LongAttackUp));
    // Type 1, level 2, 3 pieces, slot 0; the relic that was not owned left no entry.
    EXPECT_EQ(World::current().store().GetString("Relic"), "1:2:3:0&");
    EXPECT_FALSE(World::current().store().HasPendingChanges());
}

TEST(UserDataCurrencyTest, PaymentsAndPriceChecks) {
    SaveFixture save;
    UserDataManager& user = save.Load();  // 100 gold, 0 diamonds
    // A price above the balance is refused whole, with nothing taken, while a price equal to the
    // balance is paid and leaves 0.
    EXPECT_FALSE(user.UseGold(100.5f, true));
    EXPECT_EQ(user.CurrentGold(), 100);
    EXPECT_TRUE(user.UseGold(100, false));
    EXPECT_EQ(user.CurrentGold(), 0);
    user.AddGold(40);
    user.AddDiamond(7);
    EXPECT_FALSE(user.UseDiamond(8, true));
    EXPECT_TRUE(user.UseDiamond(7, true));
    EXPECT_EQ(user.CurrentDiamond(), 0);
    user.AddDiamond(-2);  // not refused
    EXPECT_EQ(user.CurrentDiamond(), -2);

    struct PriceCase {
        int type;
        float price;
        bool payable;
    };
    // The balances are now 40 gold and -2 diamonds. Type 2 is checked against gold and type 1
    // against diamonds, a price equal to the balance being payable; types 0 and 3 are refused even
    // at -100 and 0.
    for (const PriceCase& c : std::vector<PriceCase>{{2, 40, true},
                                                     {2, 40.5f, false},
                                                     {1, -2, true},
                                                     {1, 0, false},
                                                     {3, 0, false},
                                                     {0, -100, false}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.price));
        EXPECT_EQ(user.CheckCurrentPrice(c.type, c.price), c.payable);
    }
}

TEST(UserDataCurrencyTest, RecordOperationsSetTheRecordWithoutAFlush) {
    SaveFixture save;
    UserDataManager& user = save.Load();
    const std::string flushedBefore = save.Flushed("GameData");
    user.AddGold(25);
    user.SetOpenStage(3);
    user.SetPlayStage(2);
    EXPECT_EQ(save.Flushed("GameData"), flushedBefore);
    // GetString sees the pending record at once: 100 + 25 gold, open stage 3, play stage 2. The
    // flushed copy still holds the old one.
    EXPECT_EQ(save.store->GetString("GameData"), RecordText(3, 125, 0, 2));
    EXPECT_TRUE(save.store->HasPendingChanges());
}

TEST(UserDataFlushTest, UnflushedChangesReachTheStoreWithinASecondOfRealTime) {
    SaveFixture save;
    UserDataManager& user = save.Load();
    user.AddGold(1);
    // The first argument stays 0, so game time standing still must not hold the flush back. The
    // second adds up: 0.6 s is too little, 1.2 s passes the one-second limit.
    save.world->frame().Tick(0, 0.6f);
    EXPECT_TRUE(save.store->HasPendingChanges());
    save.world->frame().Tick(0, 0.6f);
    EXPECT_FALSE(save.store->HasPendingChanges());
    EXPECT_EQ(save.Flushed("GameData"), RecordText(1, 101, 0, 1));
}

TEST(UserDataFlushTest, GoingToTheBackgroundFlushesTheSave) {
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    Game game(std::move(options));
    UserDataManager& user = *UserDataManager::instance();
    user.Load([] {});
    user.AddGold(5);
    PreferenceStore& store = game.world().store();
    // Only going to the background flushes. This call leaves the change pending, which shows that
    // the flush below comes from SetPaused(true).
    game.SetPaused(false);
    EXPECT_TRUE(store.HasPendingChanges());
    game.SetPaused(true);
    EXPECT_FALSE(store.HasPendingChanges());
}

}  // namespace
}  // namespace kunai
