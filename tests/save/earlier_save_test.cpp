#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/console.h"
#include "content/table_text.h"
#include "game/game.h"
#include "platform/store/sqlite_preference_store.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {
namespace {

// A save folder the game wrote when its tables had 30 stages, 30 ninja levels and shorter ladders:
// forty minutes of the active autoplay (open stage 21), and the state that game showed on it a few
// seconds after loading it.
const std::filesystem::path kFixtures = std::filesystem::path(KUNAI_SOURCE_DIR) / "tests/save/fixtures";

nlohmann::json Expected() {
    std::ifstream in(kFixtures / "earlier_save.json");
    return nlohmann::json::parse(in);
}

void CopyEarlierSave(const TempDir& folder) {
    std::filesystem::copy_file(kFixtures / "earlier_save.db", folder / SqlitePreferenceStore::kFileName);
}

// The state line of today's game a few seconds after it loaded the folder's save.
nlohmann::json StateAfterLoad(const TempDir& folder) {
    GameOptions options;
    options.assetDir = testing::AssetRoot();
    options.dataDir = folder.path();
    Game game(std::move(options));
    std::ostringstream out;
    Console console(game, out);
    console.Execute("wait 3");
    out.str("");
    console.Execute("state");
    nlohmann::json state = nlohmann::json::parse(out.str());
    game.Quit();
    return state;
}

std::vector<int> NinjaLevels(const nlohmann::json& state) {
    std::vector<int> levels;
    for (const auto& ninja : state["ninjas"])
        levels.push_back(ninja["lv"].get<int>());
    std::sort(levels.begin(), levels.end());
    return levels;
}

// The number of rows of a ladder in today's tables, by the table's column and the kind's number.
int Rows(const std::string& table, int kind) {
    const auto rows = testing::ReadTable(table);
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const testing::TableRow& row) {
        return std::stoi(row.at("Type")) == kind;
    }));
}

TEST(EarlierSaveTest, LoadsWithItsStageArmyWalletUpgradesAndRelics) {
    TempDir folder("earlier-save");
    CopyEarlierSave(folder);
    const nlohmann::json expected = Expected();
    const nlohmann::json state = StateAfterLoad(folder);
    ASSERT_EQ(state["loadPhase"], "Restored");
    for (const char* key : {"openStage", "playStage", "hireLevel", "diamond"})
        EXPECT_EQ(state[key], expected[key]) << key;
    // The attack ladders now take steps half as large: each level bought keeps its bonus.
    nlohmann::json upgrades = expected["upgrades"];
    for (const char* finer : {"NinjaAttackUp", "NinjaAttackSpeedUpgrade"})
        upgrades[finer] = 2 * upgrades[finer].get<int>() - 1;
    EXPECT_EQ(state["upgrades"], upgrades);
    EXPECT_FLOAT_EQ(state["gold"].get<float>(), expected["gold"].get<float>());
    EXPECT_EQ(NinjaLevels(state), expected["ninjaLevels"].get<std::vector<int>>());
    nlohmann::json relics = nlohmann::json::object();
    for (const auto& relic : state["relics"])
        relics[relic["type"].get<std::string>()] = {relic["level"], relic["piece"]};
    EXPECT_EQ(relics, expected["relics"]);
}

// The converted levels are saved as today's: the next start reads them as they are.
TEST(EarlierSaveTest, ASecondStartKeepsTheConvertedAttackLevels) {
    TempDir folder("earlier-save-twice");
    CopyEarlierSave(folder);
    const nlohmann::json first = StateAfterLoad(folder);
    const nlohmann::json second = StateAfterLoad(folder);
    EXPECT_EQ(second["upgrades"], first["upgrades"]);
    EXPECT_EQ(second["upgrades"]["NinjaAttackUp"],
              2 * Expected()["upgrades"]["NinjaAttackUp"].get<int>() - 1);
}

// Levels past a ladder's end (a ladder that grew shorter, or a hand-edited save) count as its top.
TEST(EarlierSaveTest, LevelsPastALaddersEndCountAsItsLastLevel) {
    constexpr int kAttackPower = 12;    // NinjaAttackUp
    constexpr int kHireLevel = 1;       // NinjaSeedUpgrade, saved under its own key
    constexpr int kEagleFletching = 2;  // LongAttackUp
    TempDir folder("earlier-save-past-end");
    CopyEarlierSave(folder);
    {
        auto opened = SqlitePreferenceStore::Open(folder.path());
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->SetString("Upgrade", std::to_string(kAttackPower) + ":999&");
        opened.store->SetString("Relic", std::to_string(kEagleFletching) + ":999:8:0&");
        opened.store->SetInt("HireLevel", 999);
        ASSERT_TRUE(opened.store->Flush());
    }
    const nlohmann::json state = StateAfterLoad(folder);
    ASSERT_EQ(state["loadPhase"], "Restored");
    EXPECT_EQ(state["upgrades"]["NinjaAttackUp"], Rows("Upgrade", kAttackPower));
    EXPECT_EQ(state["hireLevel"], Rows("Upgrade", kHireLevel));
    ASSERT_EQ(state["relics"].size(), 1u);
    EXPECT_EQ(state["relics"][0]["level"], Rows("Relic", kEagleFletching));
    EXPECT_EQ(state["openStage"], Expected()["openStage"]);
}

}  // namespace
}  // namespace kunai::testing_support
