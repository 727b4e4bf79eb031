/*
 * Lays the balance model out as a fixed-width text table, one row per stage from 1 to kStageCount,
 * calling the model's functions afresh for each row.
 */
#include "data/balance_report.h"

#include <cstdio>

#include "data/balance_model.h"

namespace kunai::content {

std::string BalanceReport() {
    std::string out =
        "stage army_lv army_n army_dps minion_hp boss_hp boss_s kill_s waves minutes stage_gold hire_lv "
        "play_min play_total_h progress_gold\n";
    double playTotal = 0.0;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // Summed in minutes before the row is printed, so play_total_h includes the current stage:
        // 90 minutes so far prints as 1.50.
        playTotal += PlayMinutes(stage);
        char line[320];
        // Conversions, arguments and header names share one order; a new column must change all
        // three.
        std::snprintf(
            line, sizeof line,
            "%5d %7.1f %6.1f %8.3g %9.3g %7.3g %6d %6.0f %5d %7.1f %10.3g %7.1f %8.1f %12.2f %13.3g\n", stage,
            ExpectedArmyLevel(stage), ExpectedArmySize(stage), ExpectedArmyDps(stage), MinionHp(stage),
            BossHp(stage), BossSeconds(stage), BossHp(stage) / ExpectedArmyDps(stage), MinionWaveCount(stage),
            StageMinutes(stage), StageGold(stage), ExpectedHireLevel(stage), PlayMinutes(stage),
            playTotal / 60.0, ProgressGold(stage));
        out += line;
    }
    return out;
}

}  // namespace kunai::content
