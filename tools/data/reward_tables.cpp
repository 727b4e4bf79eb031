#include <algorithm>
#include <cmath>

#include "data/balance_model.h"
#include "data/catalogue.h"
#include "data/content.h"
#include "data/number_text.h"

namespace kunai::content {
namespace {

// Offline play earns this share of what playing the highest open stage earns per minute.
constexpr double kOfflineGoldShare = 0.04;
constexpr double kShopGoldStages = 0.5;  // the free-gold video pays half a stage's gold
constexpr double kSantaSeconds = 15.0;
constexpr double kSantaCoolSeconds = 150.0;

struct Chance {
    int percent;
    int min;
    int max;
};

struct BoxRecipe {
    int id;
    int boxType;
    double goldFrom;  // gold range as shares of one run of the reference stage
    double goldTo;
    Chance diamonds;
    Chance rarity1;
    Chance rarity2;
    Chance rarity3;
    int desc;
};

// The middle stage of a band, whose earnings size the band's boxes.
double BandStage(int band) {
    return band * kBandSize - 2.0;
}

double PlayRate(int stage) {
    return StageGold(stage) / StageMinutes(stage);
}

// The best rate among the stages up to this one: a stage whose boss takes longer earns less a minute
// than the one before it, and offline gold never shrinks when a stage opens.
double BestPlayRate(int stage) {
    double best = 0.0;
    for (int s = 1; s <= stage; ++s)
        best = std::max(best, PlayRate(s));
    return best;
}

void AddBox(CsvTable& table, const BoxRecipe& box, double stage) {
    const double gold = StageGold(stage);
    CsvTable::Row row;
    row.Add(box.id)
        .Add(box.boxType)
        .Add(static_cast<int>(RoundSignificant(gold * box.goldFrom, 2)))
        .Add(static_cast<int>(RoundSignificant(gold * box.goldTo, 2)));
    for (const Chance& chance : {box.diamonds, box.rarity1, box.rarity2, box.rarity3})
        row.Add(chance.percent).Add(chance.min).Add(chance.max);
    row.Add(box.desc);
    table.Append(row);
}

}  // namespace

void AddBoxTable(Content& content) {
    CsvTable table({"Id", "BoxType", "GoldMin", "GoldMax", "DiaProb", "DiaMin", "DiaMax", "Rarity_1_Prob",
                    "Rarity_1_Min", "Rarity_1_Max", "Rarity_2_Prob", "Rarity_2_Min", "Rarity_2_Max",
                    "Rarity_3_Prob", "Rarity_3_Min", "Rarity_3_Max", "Desc"});
    // Field drops: wooden, then iron, then golden looks as the bands go on.
    for (int band = 1; band <= kBandCount; ++band) {
        const int look = band <= 2 ? 1 : band <= 4 ? 2 : 3;
        AddBox(table,
               {DropBoxId(band),
                look,
                0.04,
                0.08,
                {20, 1, 3},
                {30, 1, 2},
                {10, 1, 1},
                {band >= 3 ? 3 : 0, 1, 1},
                kTextDropBox},
               BandStage(band));
    }
    for (int stage = 1; stage <= kStageCount; ++stage)
        AddBox(table,
               {BossBoxId(stage),
                3,
                0.3,
                0.5,
                {100, 5 + stage / 3, 10 + stage / 2},
                {100, 1, 3},
                {50, 1, 2},
                {stage >= 10 ? 15 : 5, 1, 1},
                kTextBossBox},
               stage);
    for (int band = 1; band <= kBandCount; ++band)
        AddBox(table,
               {FreeBoxId(band), 2, 0.2, 0.3, {50, 5, 10}, {70, 1, 2}, {30, 1, 1}, {5, 1, 1}, kTextFreeBox},
               BandStage(band));
    for (int band = 1; band <= kBandCount; ++band)
        AddBox(
            table,
            {SantaBoxId(band), 2, 0.15, 0.25, {30, 3, 6}, {50, 1, 2}, {20, 1, 1}, {3, 1, 1}, kTextSantaBox},
            BandStage(band));
    // The clear box of a band's last stage holds about what the other stages' clears pay in gold.
    for (int stage = kBandSize; stage <= kStageCount; stage += kBandSize)
        AddBox(table,
               {ClearBoxId(stage),
                3,
                0.9 * ClearGold(stage) / StageGold(stage),
                1.1 * ClearGold(stage) / StageGold(stage),
                {100, 10, 20},
                {100, 2, 4},
                {60, 1, 2},
                {20, 1, 1},
                kTextClearBox},
               stage);
    content.AddTable("Box", table);
}

void AddStageRewardTable(Content& content) {
    CsvTable table({"StageNo",       "FreeBoxId",      "GoldMin",         "GoldMax",       "DiaProb",
                    "DiaMin",        "DiaMax",         "Rarity_1_Prob",   "Rarity_1_Min",  "Rarity_1_Max",
                    "Rarity_2_Prob", "Rarity_2_Min",   "Rarity_2_Max",    "Rarity_3_Prob", "Rarity_3_Min",
                    "Rarity_3_Max",  "ShopAdsFreeDia", "ShopAdsFreeGold", "SantaBoxId",    "SantaTime",
                    "SantaCoolTime"});
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // Offline columns are per minute away: gold, and per-minute chances of diamonds and pieces. The
        // game adds the offline gold of every open stage, so each stage holds what it earns over the one
        // before it: the sum is the share of the best rate among the open stages.
        const double perMinute = kOfflineGoldShare * (BestPlayRate(stage) - BestPlayRate(stage - 1));
        const int band = BandOf(stage);
        table.Append(CsvTable::Row()
                         .Add(stage)
                         .Add(FreeBoxId(band))
                         .Add(RoundSignificant(perMinute * 0.8, 2))
                         .Add(RoundSignificant(perMinute * 1.2, 2))
                         .Add(5)
                         .Add(1)
                         .Add(2)
                         .Add(4)
                         .Add(1)
                         .Add(1)
                         .Add(stage >= 5 ? 2 : 0)
                         .Add(1)
                         .Add(1)
                         .Add(stage >= 15 ? 1 : 0)
                         .Add(1)
                         .Add(1)
                         .Add(20 + 2 * (stage - 1))
                         .Add(static_cast<int>(RoundSignificant(kShopGoldStages * StageGold(stage), 2)))
                         .Add(SantaBoxId(band))
                         .Add(kSantaSeconds)
                         .Add(kSantaCoolSeconds));
    }
    content.AddTable("StageReward", table);
}

}  // namespace kunai::content
