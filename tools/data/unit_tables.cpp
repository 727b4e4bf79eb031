/*
 * Writes the Ninja and Enemy tables, the combat and reward figures of the units. Most values come
 * from the balance model and the catalogue by level or stage, while attack times, ranges, speeds
 * and drop chances of enemies are constants here. The balance model gives enemy strength as damage
 * per second, which is turned into damage per attack before it is written. Minions and bosses
 * share the Enemy table and are told apart by its Boss column.
 */
#include <cmath>

#include "data/balance_model.h"
#include "data/catalogue.h"
#include "data/content.h"
#include "data/number_text.h"

namespace kunai::content {
namespace {

// Minions: melee ones walk in and strike; archers keep their distance and shoot slower.
constexpr double kMinionMeleeAttackTime = 1.2;
// Attack time also scales the damage per hit, so changing it alters the rhythm but, apart from
// rounding, not the damage per second. It is longer than the 1.0 attack clip of ranged minions.
constexpr double kMinionRangedAttackTime = 1.5;
constexpr double kMinionMeleeRange = 1.0;
constexpr double kMinionRangedRange = 4.0;
constexpr double kMinionMeleeSpeed = 1.8;
constexpr double kMinionRangedSpeed = 1.5;
// The chance only; the amount grows with the level in AddEnemyTable.
constexpr int kMinionDiamondPercent = 3;
constexpr int kMinionBoxPercent = 3;

// Bosses: large, slow, long-armed, and always worth a handful of diamonds.
constexpr double kBossAttackTime = 1.5;
constexpr double kBossRange = 1.6;
constexpr double kBossSpeed = 1.4;
// Applies to the band's drop box. The boss's own box goes in the AddBox column, separate from this
// chance.
constexpr int kBossBoxPercent = 50;
// A boss whose skill heals or shields it, or strikes ninjas, is given longer before it escapes, so that
// it is no harder to beat in time than the others.
constexpr double kHealingBossTimeShare = 1.5;
constexpr double kShieldedBossTimeShare = 1.15;
constexpr double kArmyStrikingBossTimeShare = 1.05;
constexpr double kStrikingBossTimeShare = 1.1;  // strikes one ninja or those near it

// Skills other than Recovery, Defend and Attack, and bosses with none, keep the plain time.
double BossTimeShare(const BossSkill& skill) {
    if (skill.skill == SkillType::Recovery)
        return kHealingBossTimeShare;
    if (skill.skill == SkillType::Defend)
        return kShieldedBossTimeShare;
    // Only here does the target matter: a strike on all ninjas earns a smaller extension than one
    // on a single ninja or those near it.
    if (skill.skill == SkillType::Attack)
        return skill.target == SkillTargetType::All ? kArmyStrikingBossTimeShare : kStrikingBossTimeShare;
    return 1.0;
}

// The time limit in whole steps of five seconds.
int BossTimeLimit(int stage, const BossSkill& skill) {
    // Rounds to the nearest step, not always up: 30 seconds with a shield gives 34.5, or 6.9
    // steps, which becomes 7 steps and 35 seconds. A product under 2.5 would come out as 0.
    return 5 * static_cast<int>(std::lround(BossSeconds(stage) * BossTimeShare(skill) / 5.0));
}

int Int(ProjectileType type) {
    return static_cast<int>(type);
}

// Gives the ends of a gold range around its mean, rounded to two significant digits: a mean of
// 1234 yields 990 at 0.8 and 1500 at 1.2.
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
        // The 16 cells must stay in the order of the header above, because a row carries no column
        // names.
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

// Levels run upward, and up to the last stage each minion row is followed by the boss row of the
// same number. Level alone therefore does not identify a row; Level and Boss together do.
void AddEnemyTable(Content& content) {
    CsvTable table({"Level",   "Boss",    "Name_KOR",  "Name_ENG",       "Prefab",      "HP",
                    "Speed",   "Damage",  "Critical",  "AttackTime",     "AttackRange", "ProjectileType",
                    "Time",    "GoldMin", "GoldMax",   "Diamond",        "DiamondProb", "BoxId",
                    "BoxProb", "AddBox",  "SkillType", "SkillTargetType"});
    for (int level = 1; level <= kMinionLevelCount; ++level) {
        const bool ranged = MinionIsRanged(level);
        const double attackTime = ranged ? kMinionRangedAttackTime : kMinionMeleeAttackTime;
        const Text minion = MinionName(level);
        // Damage is damage per second times attack time: at 10 per second a melee minion hits for
        // 12 and an archer for 15. The diamond amount uses whole division, so levels 1 to 10 give
        // 1 and level 11 gives 2. The zeros fill columns that hold real values for bosses, such as
        // Time, AddBox and the skill pair, and must stay to keep the cells aligned.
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
        // Minion levels may run past the last stage, since late waves bring in enemies one or two
        // levels above their stage. Those levels have no boss.
        if (level > kStageCount)
            continue;
        const int stage = level;
        const Text boss = BossName(stage);
        const BossSkill skill = BossSkillOf(stage);
        // Diamonds drop at 100 percent, and the amount rises by one every second stage: 5 at stage
        // 1, 6 at stage 2, 8 at stage 7. The skill is the one BossModel reads from BossSkillOf, so
        // the table and the skill clip agree.
        table.Append(CsvTable::Row()
                         .Add(stage)
                         .Add(1)
                         .Add(boss.ko)
                         .Add(boss.en)
                         .Add(BossPrefab(stage))
                         .Add(BossHp(stage))
                         .Add(kBossSpeed)
                         .Add(RoundSignificant(BossDps(stage) * kBossAttackTime, 3))
                         .Add(0)
                         .Add(kBossAttackTime)
                         .Add(kBossRange)
                         .Add(Int(ProjectileType::None))
                         .Add(BossTimeLimit(stage, skill))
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
