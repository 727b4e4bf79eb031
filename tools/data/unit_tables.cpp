#include <cmath>

#include "data/balance_model.h"
#include "data/catalogue.h"
#include "data/content.h"
#include "data/number_text.h"

namespace kunai::content {
namespace {

// Minions: melee ones walk in and strike; archers keep their distance and shoot slower.
constexpr double kMinionMeleeAttackTime = 1.2;
constexpr double kMinionRangedAttackTime = 1.5;
constexpr double kMinionMeleeRange = 1.0;
constexpr double kMinionRangedRange = 4.0;
constexpr double kMinionMeleeSpeed = 1.8;
constexpr double kMinionRangedSpeed = 1.5;
constexpr int kMinionDiamondPercent = 3;
constexpr int kMinionBoxPercent = 3;

// Bosses: large, slow, long-armed, and always worth a handful of diamonds.
constexpr double kBossAttackTime = 1.5;
constexpr double kBossRange = 1.6;
constexpr double kBossSpeed = 1.4;
constexpr int kBossBoxPercent = 50;
// A boss whose skill heals or shields it, or strikes the whole army, starts with fewer hit points, so
// that its fight is no longer than the others'.
constexpr double kHealingBossHpShare = 0.6;
constexpr double kShieldedBossHpShare = 0.7;
constexpr double kArmyStrikingBossHpShare = 0.85;

double BossHpShare(const BossSkill& skill) {
    if (skill.skill == SkillType::Recovery)
        return kHealingBossHpShare;
    if (skill.skill == SkillType::Defend)
        return kShieldedBossHpShare;
    if (skill.skill == SkillType::Attack && skill.target == SkillTargetType::All)
        return kArmyStrikingBossHpShare;
    return 1.0;
}

int Int(ProjectileType type) {
    return static_cast<int>(type);
}

double Spread(double mean, double factor) {
    return RoundSignificant(mean * factor, 2);
}

}  // namespace

void AddNinjaTable(Content& content) {
    CsvTable table({"Level", "Name_KOR", "Name_ENG", "Prefab", "Damage", "HP", "Speed", "Critical",
                    "AttackTime", "AttackRange", "AttackType", "ProjectileType", "StunTime", "HireCost",
                    "GetReward", "AttackName"});
    for (int level = 1; level <= kNinjaLevelCount; ++level) {
        const auto& profile = NinjaProfile(level);
        const Text name = NinjaName(level);
        table.Append(CsvTable::Row()
                         .Add(level)
                         .Add(name.ko)
                         .Add(name.en)
                         .Add(NinjaPrefab(level))
                         .Add(NinjaDamage(level))
                         .Add(NinjaHp(level))
                         .Add(profile.speed)
                         .Add(0)  // no critical hits in this game
                         .Add(profile.attackTime)
                         .Add(profile.attackRange)
                         .Add(static_cast<int>(profile.type))
                         .Add(Int(NinjaArrow(level)))
                         .Add(NinjaStunTime(level))
                         .Add(NinjaHireCost(level))
                         .Add(NinjaNewReward(level))
                         .Add(NinjaAttackClip(level)));
    }
    content.AddTable("Ninja", table);
}

void AddEnemyTable(Content& content) {
    CsvTable table({"Level",   "Boss",    "Name_KOR",  "Name_ENG",       "Prefab",      "HP",
                    "Speed",   "Damage",  "Critical",  "AttackTime",     "AttackRange", "ProjectileType",
                    "Time",    "GoldMin", "GoldMax",   "Diamond",        "DiamondProb", "BoxId",
                    "BoxProb", "AddBox",  "SkillType", "SkillTargetType"});
    for (int level = 1; level <= kMinionLevelCount; ++level) {
        const bool ranged = MinionIsRanged(level);
        const double attackTime = ranged ? kMinionRangedAttackTime : kMinionMeleeAttackTime;
        const Text minion = MinionName(level);
        table.Append(CsvTable::Row()
                         .Add(level)
                         .Add(0)
                         .Add(minion.ko)
                         .Add(minion.en)
                         .Add(MinionPrefab(level))
                         .Add(MinionHp(level))
                         .Add(ranged ? kMinionRangedSpeed : kMinionMeleeSpeed)
                         .Add(RoundSignificant(MinionDps(level) * attackTime, 3))
                         .Add(0)
                         .Add(attackTime)
                         .Add(ranged ? kMinionRangedRange : kMinionMeleeRange)
                         .Add(Int(ranged ? ProjectileType::Arrow_Red : ProjectileType::None))
                         .Add(0)
                         .Add(Spread(MinionGold(level), 0.8))
                         .Add(Spread(MinionGold(level), 1.2))
                         .Add(1 + (level - 1) / 10)
                         .Add(kMinionDiamondPercent)
                         .Add(DropBoxId(BandOf(level)))
                         .Add(kMinionBoxPercent)
                         .Add(0)
                         .Add(0)
                         .Add(0));
        if (level > kStageCount)
            continue;
        const int stage = level;
        const Text boss = BossName(stage);
        const BossSkill skill = BossSkillOf(stage);
        table.Append(CsvTable::Row()
                         .Add(stage)
                         .Add(1)
                         .Add(boss.ko)
                         .Add(boss.en)
                         .Add(BossPrefab(stage))
                         .Add(RoundSignificant(BossHp(stage) * BossHpShare(skill), 3))
                         .Add(kBossSpeed)
                         .Add(RoundSignificant(BossDps(stage) * kBossAttackTime, 3))
                         .Add(0)
                         .Add(kBossAttackTime)
                         .Add(kBossRange)
                         .Add(Int(ProjectileType::None))
                         .Add(BossSeconds(stage))
                         .Add(Spread(BossGold(stage), 0.8))
                         .Add(Spread(BossGold(stage), 1.2))
                         .Add(5 + stage / 2)
                         .Add(100)
                         .Add(DropBoxId(BandOf(stage)))
                         .Add(kBossBoxPercent)
                         .Add(BossBoxId(stage))
                         .Add(static_cast<int>(skill.skill))
                         .Add(static_cast<int>(skill.target)));
    }
    content.AddTable("Enemy", table);
}

}  // namespace kunai::content
