/*
 * Builds the world that the screen tests run in. Start() first writes CSV tables into a fresh
 * asset folder, taking rows from the fixture's lists and expanding each stage entry into two waves
 * and a reward row. Only then does it create the world on that folder, load the tables and bring
 * up the game and UI managers. The order matters, because loading reads what the earlier steps
 * wrote.
 */
#include "screens/screens_fixture.h"

#include <filesystem>
#include <fstream>

#include "game/core/game_manager.h"

namespace kunai::testing_support {

namespace {

// The file opens with the UTF-8 byte order mark, and binary mode keeps each line end a bare "\n"
// on every platform. An ofstream creates no folders, so "Table" must already exist under `dir`.
void WriteTable(const std::filesystem::path& dir, const std::string& name, const std::string& header,
                const std::vector<std::string>& rows) {
    std::ofstream out(dir / "Table" / ("Table_" + name + ".csv"), std::ios::binary);
    out << "\xEF\xBB\xBF" << header << "\n";
    for (const std::string& row : rows)
        out << row << "\n";
}

// `reward` fills the last two columns, type and amount. A minion wave has two level 1 enemies,
// while a boss wave has zeros in the level and count columns and 2 as its boss level.
std::string StageRow(const std::string& stage, const std::string& wave, bool boss,
                     const std::string& reward) {
    const std::string levels = boss ? "0,0,0,0,0,0,0,0,0,0" : "1,0,0,0,0,0,0,0,0,0";
    const std::string counts = boss ? "0,0,0,0,0,0,0,0,0,0" : "2,0,0,0,0,0,0,0,0,0";
    return stage + "," + wave + ",Stage_1," + (boss ? "1," : "2,") + levels + "," + counts + "," +
           (boss ? "2" : "0") + ",1,0.5," + reward;
}

}  // namespace

void ScreensFixture::Start() {
    // The old world goes before the asset folder it was built on is replaced, so a test may call
    // Start() more than once.
    world.reset();
    assets = std::make_unique<TempAssets>();
    generic["MeteorDamage"] = "100";
    generic["AdsDiaCoolTime"] = "600";
    generic["AdsGoldCoolTime"] = "300";
    generic["FreeBoxTime"] = "1800";
    WriteTo(assets->dir);
    const std::filesystem::path& dir = assets->dir;
    WriteTable(dir, "Upgrade",
               "Name_KOR,Name_ENG,Type,Level,Pricetype,Price,Amount,Value,Value2,Sprite,Unit,Upgrade",
               upgradeTable);
    WriteTable(dir, "Relic",
               "Name_KOR,Name_ENG,Type,Rarity,Level,Pricetype,Price,UpgradePiece,Value,Sprite,Unit,Desc_KOR,"
               "Desc_ENG",
               relicTable);
    WriteTable(dir, "Skill", "Skill,RunTime,CoolTime,OpenStage,Name_KOR,Name_ENG,Desc_KOR,Desc_ENG,GetReward",
               skillTable);
    std::vector<std::string> stages;
    std::vector<std::string> rewards;
    for (const std::string& entry : stageRewards) {
        // Splits at the first comma: "2,3,101" gives stage "2" and leaves "3,101" as the reward of
        // its boss wave.
        const std::string stage = entry.substr(0, entry.find(','));
        stages.push_back(StageRow(stage, "1", false, "0,0"));
        stages.push_back(StageRow(stage, "2", true, entry.substr(entry.find(',') + 1)));
        const int n = std::stoi(stage);
        // The free shop amounts grow with the stage: stage 1 gives 20 diamonds and 100 gold, stage
        // 2 gives 22 and 140. The shop tests expect these numbers.
        rewards.push_back(stage + ",101,10,20,0,1,1,0,1,1,0,1,1,0,1,1," + std::to_string(18 + 2 * n) + "," +
                          std::to_string(60 + 40 * n) + ",101,15,150");
    }
    WriteTable(
        dir, "Stage",
        "Stage,Wave,Bg,Max,EnemyLevel1,EnemyLevel2,EnemyLevel3,EnemyLevel4,EnemyLevel5,EnemyLevel6,"
        "EnemyLevel7,EnemyLevel8,EnemyLevel9,EnemyLevel10,EnemyLevel1Count,EnemyLevel2Count,"
        "EnemyLevel3Count,EnemyLevel4Count,EnemyLevel5Count,EnemyLevel6Count,EnemyLevel7Count,"
        "EnemyLevel8Count,EnemyLevel9Count,EnemyLevel10Count,EnemyBossLevel,WaveWaitTime,EnemyDelayTime,"
        "RewardType,RewardAmount",
        stages);
    WriteTable(
        dir, "StageReward",
        "StageNo,FreeBoxId,GoldMin,GoldMax,DiaProb,DiaMin,DiaMax,Rarity_1_Prob,Rarity_1_Min,Rarity_1_Max,"
        "Rarity_2_Prob,Rarity_2_Min,Rarity_2_Max,Rarity_3_Prob,Rarity_3_Min,Rarity_3_Max,ShopAdsFreeDia,"
        "ShopAdsFreeGold,SantaBoxId,SantaTime,SantaCoolTime",
        rewards);
    // Box 101 is the one that the stage-reward rows and the boss reward of stage 2 refer to.
    WriteTable(dir, "Box",
               "Id,BoxType,GoldMin,GoldMax,DiaProb,DiaMin,DiaMax,Rarity_1_Prob,Rarity_1_Min,Rarity_1_Max,"
               "Rarity_2_Prob,Rarity_2_Min,Rarity_2_Max,Rarity_3_Prob,Rarity_3_Min,Rarity_3_Max,Desc",
               {"101,1,10,20,0,1,1,0,1,1,0,1,1,0,1,1,0"});
    WriteTable(dir, "Language", "ID,KOR,ENG,KOR_Font,ENG_Font",
               {"52,d,Raise the hire level,28,28", "54,d,A new skill!,28,28", "56,d,More ninjas,28,28"});
    assets->Write("Prefab/Effect/Meteor", R"({"clips": []})");

    world = std::make_unique<World>(assets->Options());
    data().Load([] {});
    // The message is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(data().Errors().empty()) << data().Errors().front();
    GameManager::instance();
    UIManager::instance();
}

}  // namespace kunai::testing_support
