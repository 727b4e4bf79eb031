#include "data/balance_report.h"

#include <cstdio>

#include "data/balance_model.h"

namespace kunai::content {

std::string BalanceReport() {
    std::string out =
        "stage army_lv army_n army_dps minion_hp boss_hp boss_s kill_s waves minutes stage_gold hire_lv\n";
    for (int stage = 1; stage <= kStageCount; ++stage) {
        char line[256];
        std::snprintf(
            line, sizeof line, "%5d %7.1f %6.1f %8.0f %9.0f %7.0f %6d %6.0f %5d %7.1f %10.0f %7.1f\n", stage,
            ExpectedArmyLevel(stage), ExpectedArmySize(stage), ExpectedArmyDps(stage), MinionHp(stage),
            BossHp(stage), BossSeconds(stage), BossHp(stage) / ExpectedArmyDps(stage), MinionWaveCount(stage),
            StageMinutes(stage), StageGold(stage), ExpectedHireLevel(stage));
        out += line;
    }
    return out;
}

}  // namespace kunai::content
