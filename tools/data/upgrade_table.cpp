#include <functional>
#include <string>

#include "data/balance_model.h"
#include "data/catalogue.h"
#include "data/content.h"
#include "data/number_text.h"

namespace kunai::content {
namespace {

constexpr int kDiamonds = 1;
constexpr int kGold = 2;

// One upgrade kind. Level 1 is where every player starts (its value is the base and it costs nothing);
// the row at position k is level k and carries the price of reaching it.
struct Ladder {
    UpgradeDef type;
    Text name;
    int levels;
    double firstValue;
    double step;
    const char* unit;
    int priceType;
    std::function<double(int level)> price;
    bool listed;  // counted by the upgrade list and its alert; off for the hire level, sold in its own popup
};

// Prices are shares of what an active player earns at the stage where the level is meant to be bought:
// a level every `stagesPerLevel` stages costs `share` of that many stages' earnings. The gold shares of
// the ladders and the relics add up to a little over the whole income (1.03 here, about 0.2 for the
// relics); the diamond shares (2.2 here) to about what the session player collects, twice the active
// player's diamonds with what the wall clock gives (free boxes, shop gifts), so that no ladder runs out
// before the stages it is meant for.
double LevelStage(double stagesPerLevel, int level) {
    return 1.0 + stagesPerLevel * (level - 1);
}

std::function<double(int)> GoldPrice(double share, double stagesPerLevel) {
    return [=](int level) {
        return RoundSignificant(share * stagesPerLevel * ProgressGold(LevelStage(stagesPerLevel, level)), 2);
    };
}

// A diamond level costs `share` of the diamonds collected over the `stagesPerLevel` stages before the
// stage it is meant for (fewer before the first stages); level 2 is meant for `secondLevelStage`.
std::function<double(int)> DiamondPrice(double share, double stagesPerLevel, double secondLevelStage) {
    return [=](int level) {
        const double stage = secondLevelStage + stagesPerLevel * (level - 2);
        return RoundSignificant(share * (EarnedDiamonds(stage) - EarnedDiamonds(stage - stagesPerLevel)), 2);
    };
}

// Ladder lengths: each ends near the last stage at the pace its price assumes.
constexpr int kAttackPowerLevels = 200;
constexpr int kAttackSpeedLevels = 100;
// Ninja Limit: the first extra ninja soon after the start, then one every 12 stages up to twenty.
constexpr double kLimitSecondLevelStage = 3.0;
constexpr double kLimitStagesPerLevel = 12.0;
constexpr double kDiamondLadderStagesPerLevel = 4.5;
constexpr double kDiamondLadderShare = 0.5;  // Diamond Luck, Rage and Haste Duration each
constexpr double kGoldBonusStagesPerLevel = 2.0;
constexpr double kBossTimeStagesPerLevel = 3.0;
constexpr double kHireShare = 0.4;  // share of the income the hire level takes
// Hire Gauge Cap: one more full gauge kept while the field is full, a level every 15 stages.
constexpr int kStoredHireLevels = 6;
constexpr double kStoredHireStagesPerLevel = 15.0;
constexpr double kStoredHireShare = 0.05;
// Critical Hit (percent chance of a double hit) and Focus (percent more damage to bosses): a level every
// three stages, so that both end near the last stage.
constexpr int kBossLadderLevels = 61;
constexpr double kBossLadderStagesPerLevel = 1.5;
constexpr double kCriticalStep = 0.5;
constexpr double kCriticalShare = 0.04;
constexpr double kFocusStep = 1.5;
constexpr double kFocusShare = 0.04;

std::vector<Ladder> Ladders() {
    using U = UpgradeDef;
    return {
        {U::NinjaAttackUp,
         {"공격력 강화", "Attack Power"},
         kAttackPowerLevels,
         0,
         kAttackPowerStep,
         "%",
         kGold,
         GoldPrice(0.2, kAttackPowerStagesPerLevel),
         true},
        {U::NinjaAttackSpeedUpgrade,
         {"공격 속도 강화", "Attack Speed"},
         kAttackSpeedLevels,
         0,
         kAttackSpeedStep,
         "%",
         kGold,
         GoldPrice(0.12, kAttackSpeedStagesPerLevel),
         true},
        {U::NinjaPopulationMaxUpgrade,
         {"닌자 인원 증가", "Ninja Limit"},
         9,
         12,
         1,
         "",
         kDiamonds,
         DiamondPrice(0.7, kLimitStagesPerLevel, kLimitSecondLevelStage),
         true},
        {U::GoldRewardUpgrade,
         {"골드 획득량 증가", "Gold Bonus"},
         50,
         0,
         5,
         "%",
         kGold,
         GoldPrice(0.08, kGoldBonusStagesPerLevel),
         true},
        {U::DiamondGetUpgrade,
         {"다이아 획득 확률 증가", "Diamond Luck"},
         21,
         0,
         1,
         "%",
         kDiamonds,
         DiamondPrice(kDiamondLadderShare, kDiamondLadderStagesPerLevel, 1.0 + kDiamondLadderStagesPerLevel),
         true},
        {U::NinjaRageUpgrade,
         {"분노 지속 시간", "Rage Duration"},
         21,
         10,
         1,
         "s",
         kDiamonds,
         DiamondPrice(kDiamondLadderShare, kDiamondLadderStagesPerLevel, 1.0 + kDiamondLadderStagesPerLevel),
         true},
        {U::NinjaAccUpgrade,
         {"가속 지속 시간", "Haste Duration"},
         21,
         10,
         1,
         "s",
         kDiamonds,
         DiamondPrice(kDiamondLadderShare, kDiamondLadderStagesPerLevel, 1.0 + kDiamondLadderStagesPerLevel),
         true},
        {U::AddBossTime,
         {"보스 제한 시간 증가", "Boss Time"},
         31,
         0,
         1,
         "s",
         kGold,
         GoldPrice(0.05, kBossTimeStagesPerLevel),
         true},
        // The hire level has its own popup and saved level, so the upgrade list leaves it out.
        {U::NinjaSeedUpgrade,
         {"고용 레벨", "Hire Level"},
         kHireLevelCount,
         1,
         1,
         "",
         kGold,
         [](int level) {
             const double stagesPerLevel = HireStage(level + 1) - HireStage(level);
             return RoundSignificant(kHireShare * stagesPerLevel * ProgressGold(HireStage(level)), 2);
         },
         false},
        {U::NinjaSeedMaxUpgrade,
         {"고용 게이지 한도", "Hire Gauge Cap"},
         kStoredHireLevels,
         0,
         1,
         "",
         kGold,
         GoldPrice(kStoredHireShare, kStoredHireStagesPerLevel),
         true},
        {U::NinjaFocusUpgrade,
         {"집중", "Focus"},
         kBossLadderLevels,
         0,
         kFocusStep,
         "%",
         kGold,
         GoldPrice(kFocusShare, kBossLadderStagesPerLevel),
         true},
        {U::NinjaCriticalUpgrade,
         {"치명타", "Critical Hit"},
         kBossLadderLevels,
         0,
         kCriticalStep,
         "%",
         kGold,
         GoldPrice(kCriticalShare, kBossLadderStagesPerLevel),
         true},
        {U::SeedBoostUpgrade, {"고용 가속", "Hire Boost"}, 31, 0, 2, "%", kGold, GoldPrice(0.05, 3.0), true},
    };
}

}  // namespace

void AddUpgradeTable(Content& content) {
    CsvTable table({"Name_KOR", "Name_ENG", "Type", "Level", "Pricetype", "Price", "Amount", "Value",
                    "Value2", "Sprite", "Unit", "Upgrade"});
    for (const Ladder& ladder : Ladders()) {
        for (int level = 1; level <= ladder.levels; ++level) {
            table.Append(CsvTable::Row()
                             .Add(ladder.name.ko)
                             .Add(ladder.name.en)
                             .Add(static_cast<int>(ladder.type))
                             .Add(level)
                             .Add(ladder.priceType)
                             .Add(level == 1 ? 0 : static_cast<int>(ladder.price(level)))
                             .Add(1)
                             .Add(RoundSignificant(ladder.firstValue + ladder.step * (level - 1), 4))
                             .Add(0)
                             .Add(UpgradeSprite(ladder.type))
                             .Add(ladder.unit)
                             .Add(ladder.listed ? 1 : 0));
        }
    }
    content.AddTable("Upgrade", table);
}

}  // namespace kunai::content
