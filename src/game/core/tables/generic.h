#pragma once

namespace kunai {

// Global tuning values, one record filled from the key/value rows of the generic table. `…Percent`
// values are plain factors (0.3 is 30 %). Read-only after loading, except PlayUnitMaxCount, which the
// population upgrade overwrites.
struct Generic {
    int PlayUnitMaxCount = 0;  // filled from the row named "PlayerUnitMaxCount"
    float MergeRange = 0;
    int MeteorDamage = 0;
    float FreeBoxTime = 0;
    float AdsDiaCoolTime = 0;
    float AdsGoldCoolTime = 0;
    float AddBossAttackRangeNear = 0;
    float AddBossAttackRangeLong = 0;
    float BossSkillRunHpPercent = 0;
    int BossSkillRunPercent = 0;
    float BossSkillDamagePercent = 0;
    float BossSkillRecoveryPercent = 0;
    float BossSkillStayTime = 0;
    float BossSkillRageAddDamagePercent = 0;
    float BossSkillAccAddPercent = 0;
    float BossSkillDefendAddPercent = 0;
    float EnemyKillAttackUpTime = 0;
    int BoxMaxCount = 0;
    int AutoMergeMinTime = 0;
    int AutoMergeStage = 0;
};

}  // namespace kunai
