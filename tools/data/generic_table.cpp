#include <cmath>
#include <utility>

#include "data/balance_model.h"
#include "data/content.h"

namespace kunai::content {

void AddGenericTable(Content& content) {
    // One meteor is sized to fell a minion of stage 12: strong when the skill opens, a helper later on.
    const int meteorDamage = static_cast<int>(std::lround(MinionHp(12)));
    const std::pair<const char*, double> values[] = {
        {"PlayerUnitMaxCount", 12},  // ninjas on the field before the population upgrade
        {"MergeRange", 1.5},         // how close a dropped ninja must land to its partner
        {"MeteorDamage", meteorDamage},
        {"FreeBoxTime", 600},  // the free box comes back every ten minutes
        {"AdsDiaCoolTime", 1200},
        {"AdsGoldCoolTime", 600},
        {"AddBossAttackRangeNear", 0.8},  // bosses are big: reach them from a little farther
        {"AddBossAttackRangeLong", 0.8},
        {"BossSkillRunHpPercent", 0.7},   // bosses use skills once below 70 % hit points
        {"BossSkillRunPercent", 5},       // then at about one attack in five
        {"BossSkillDamagePercent", 1.2},  // a skill strike: 1.2 hits, on one, near or all ninjas
        {"BossSkillRecoveryPercent", 0.05},
        {"BossSkillStayTime", 5},
        {"BossSkillRageAddDamagePercent", 0.5},
        {"BossSkillAccAddPercent", 0.4},
        {"BossSkillDefendAddPercent", 0.3},
        {"EnemyKillAttackUpTime", 5},
        {"BoxMaxCount", 5},
        {"AutoMergeMinTime", 10},
        {"AutoMergeStage", 3},
    };
    CsvTable table({"Data", "Value"});
    for (const auto& [name, value] : values)
        table.Append(CsvTable::Row().Add(name).Add(value));
    content.AddTable("Generic", table);
}

}  // namespace kunai::content
