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
constexpr int kVideo = 3;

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
    bool
        listed;  // counted by the upgrade list and its alert; off for kinds sold elsewhere or read by nothing
    int videoLevel = 0;  // one early level paid by watching a video instead
};

// Gold prices are shares of one run of the stage where the level is meant to be bought.
std::function<double(int)> GoldPrice(double share, double stagesPerLevel) {
    return
        [=](int level) { return RoundSignificant(share * StageGold(1.0 + stagesPerLevel * (level - 1)), 2); };
}

std::function<double(int)> DiamondPrice(int perLevel, int perLevelSquared) {
    return [=](int level) {
        const int k = level - 1;
        return static_cast<double>(perLevel * k + perLevelSquared * k * k);
    };
}

std::vector<Ladder> Ladders() {
    using U = UpgradeDef;
    return {
        {U::NinjaAttackUp, {"공격력 강화", "Attack Power"}, 30, 0, 4, "%", kGold, GoldPrice(0.4, 1.0), true},
        {U::NinjaAttackSpeedUpgrade,
         {"공격 속도 강화", "Attack Speed"},
         16,
         0,
         2,
         "%",
         kGold,
         GoldPrice(0.6, 1.9),
         true},
        {U::NinjaPopulationMaxUpgrade,
         {"닌자 인원 증가", "Ninja Limit"},
         9,
         12,
         1,
         "",
         kDiamonds,
         DiamondPrice(40, 10),
         true},
        {U::GoldRewardUpgrade,
         {"골드 획득량 증가", "Gold Bonus"},
         20,
         0,
         5,
         "%",
         kGold,
         GoldPrice(0.5, 1.4),
         true,
         2},
        {U::DiamondGetUpgrade,
         {"다이아 획득 확률 증가", "Diamond Luck"},
         11,
         0,
         1,
         "%",
         kDiamonds,
         DiamondPrice(30, 0),
         true},
        {U::NinjaRageUpgrade,
         {"분노 지속 시간", "Rage Duration"},
         11,
         10,
         1,
         "s",
         kDiamonds,
         DiamondPrice(20, 0),
         true},
        {U::NinjaAccUpgrade,
         {"가속 지속 시간", "Haste Duration"},
         11,
         10,
         1,
         "s",
         kDiamonds,
         DiamondPrice(20, 0),
         true},
        {U::AddBossTime,
         {"보스 제한 시간 증가", "Boss Time"},
         11,
         0,
         2,
         "s",
         kGold,
         GoldPrice(0.5, 2.8),
         true,
         2},
        // The hire level has its own popup and saved level, so the upgrade list leaves it out.
        {U::NinjaSeedUpgrade,
         {"고용 레벨", "Hire Level"},
         kHireLevelCount,
         1,
         1,
         "",
         kGold,
         [](int level) { return RoundSignificant(0.8 * StageGold(HireStage(level)), 2); },
         false},
        // Kinds that no rule of the game reads: kept in the table, out of the list and its alert.
        {U::NinjaSeedMaxUpgrade,
         {"고용 게이지 한도", "Hire Gauge Cap"},
         5,
         0,
         1,
         "",
         kGold,
         GoldPrice(0.5, 2.0),
         false},
        {U::NinjaFocusUpgrade, {"집중", "Focus"}, 5, 0, 2, "%", kGold, GoldPrice(0.5, 2.0), false},
        {U::NinjaCriticalUpgrade,
         {"치명타", "Critical Hit"},
         5,
         0,
         2,
         "%",
         kGold,
         GoldPrice(0.5, 2.0),
         false},
        {U::SeedBoostUpgrade, {"고용 가속", "Hire Boost"}, 5, 0, 5, "%", kGold, GoldPrice(0.5, 2.0), false},
    };
}

}  // namespace

void AddUpgradeTable(Content& content) {
    CsvTable table({"Name_KOR", "Name_ENG", "Type", "Level", "Pricetype", "Price", "Amount", "Value",
                    "Value2", "Sprite", "Unit", "Upgrade"});
    for (const Ladder& ladder : Ladders()) {
        for (int level = 1; level <= ladder.levels; ++level) {
            const bool video = level == ladder.videoLevel;
            table.Append(CsvTable::Row()
                             .Add(ladder.name.ko)
                             .Add(ladder.name.en)
                             .Add(static_cast<int>(ladder.type))
                             .Add(level)
                             .Add(video ? kVideo : ladder.priceType)
                             .Add(level == 1 || video ? 0 : static_cast<int>(ladder.price(level)))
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
