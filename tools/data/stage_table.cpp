#include <array>
#include <cmath>
#include <string>

#include "data/balance_model.h"
#include "data/catalogue.h"
#include "data/content.h"
#include "data/number_text.h"

namespace kunai::content {
namespace {

constexpr int kEnemySlots = 10;
constexpr double kWaveWaitTime = 2.0;      // the wave banner plays before the wave's enemies come
constexpr double kBossWaveWaitTime = 3.0;  // the boss banner is longer
// Later waves of a stage bring in stronger enemies: by the last minion wave half of it is the next
// level, and on stages with five or more minion waves a fifth is two levels up.
constexpr double kNextLevelShare = 0.5;
constexpr double kTopLevelShare = 0.2;
constexpr int kTopLevelFromWaves = 5;

std::vector<std::string> Columns() {
    std::vector<std::string> columns{"Stage", "Wave", "Bg", "Max"};
    for (int i = 1; i <= kEnemySlots; ++i)
        columns.push_back("EnemyLevel" + std::to_string(i));
    for (int i = 1; i <= kEnemySlots; ++i)
        columns.push_back("EnemyLevel" + std::to_string(i) + "Count");
    for (const char* name :
         {"EnemyBossLevel", "WaveWaitTime", "EnemyDelayTime", "RewardType", "RewardAmount"})
        columns.push_back(name);
    return columns;
}

struct Slot {
    int level = 0;
    int count = 0;
};

std::array<Slot, kEnemySlots> WaveSlots(int stage, int wave, int minionWaves) {
    const int total = WaveMinionCount(stage, wave);
    const double late = minionWaves > 1 ? static_cast<double>(wave - 1) / (minionWaves - 1) : 0.0;
    const int next = static_cast<int>(std::lround(total * kNextLevelShare * late));
    const int top =
        minionWaves >= kTopLevelFromWaves ? static_cast<int>(std::lround(total * kTopLevelShare * late)) : 0;
    std::array<Slot, kEnemySlots> slots{};
    int used = 0;
    for (const Slot slot : {Slot{stage, total - next - top}, Slot{stage + 1, next}, Slot{stage + 2, top}})
        if (slot.count > 0)
            slots[used++] = slot;
    return slots;
}

// Clear reward of a stage, collected once from the stage map: gold, and on the last stage of each band
// a box holding about as much gold, so that every next boss is tried with about the same margin.
void AddReward(CsvTable::Row& row, int stage) {
    if (stage % kBandSize == 0) {
        row.Add(static_cast<int>(RewardType::Box)).Add(ClearBoxId(stage));
        return;
    }
    row.Add(static_cast<int>(RewardType::Gold)).Add(static_cast<int>(RoundSignificant(ClearGold(stage), 2)));
}

}  // namespace

void AddStageTable(Content& content) {
    CsvTable table(Columns());
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const int minionWaves = MinionWaveCount(stage);
        for (int wave = 1; wave <= minionWaves; ++wave) {
            CsvTable::Row row;
            row.Add(stage).Add(wave).Add(StageBg(stage)).Add(WaveMaxOnField(stage));
            const auto slots = WaveSlots(stage, wave, minionWaves);
            for (const Slot& slot : slots)
                row.Add(slot.level);
            for (const Slot& slot : slots)
                row.Add(slot.count);
            row.Add(0).Add(kWaveWaitTime).Add(EnemyDelayTime(stage)).Add(0).Add(0);
            table.Append(row);
        }
        CsvTable::Row boss;
        boss.Add(stage).Add(minionWaves + 1).Add(StageBg(stage)).Add(1);
        for (int i = 0; i < 2 * kEnemySlots; ++i)
            boss.Add(0);
        boss.Add(stage).Add(kBossWaveWaitTime).Add(EnemyDelayTime(stage));
        AddReward(boss, stage);
        table.Append(boss);
    }
    content.AddTable("Stage", table);
}

}  // namespace kunai::content
