#include "data/balance_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/number_text.h"

namespace kunai::content {
namespace {

// Ninjas: damage and hit points each grow by this factor per level, so damage × hit points (at an
// unchanged attack speed) grows by 1.42² ≈ 2.02: a level is worth two of the level below.
constexpr double kNinjaGrowth = 1.42;
constexpr double kNinjaBaseDps = 10.0;    // level-1 melee damage per second
constexpr double kNinjaBaseHp = 100.0;    // level-1 base hit points before the type's share
constexpr double kStunShortening = 0.04;  // seconds less lying down per level

constexpr std::array<AttackProfile, 3> kProfiles{{
    {AttackType::Near, 1.0, 1.1, 2.4, 1.0, 1.2, 3.0},
    {AttackType::Long, 1.3, 4.5, 2.0, 1.2, 1.0, 3.5},
    {AttackType::Magic, 1.6, 3.2, 1.9, 1.5, 0.8, 4.0},
}};

// The expected army. A normal player raises the hire level about three times in eight stages (the
// ladder's top near the last stage). Hiring is free, so merging lifts the army well above the hire level:
// a few levels at the first stage, soon close to what a full field of merges gives, which is the
// headroom's plateau. The field fills from six fighting ninjas to sixteen.
constexpr double kHireLevelsPerStage = 0.38;
constexpr double kMergeHeadroomStart = 1.0;
constexpr double kMergeHeadroomPlateau = 6.0;
constexpr double kMergeHeadroomStages = 10.0;  // stages to come about two thirds of the way
constexpr double kArmySizeStart = 6.0;
constexpr double kArmySizeEnd = 16.0;
constexpr double kEngagedShare = 0.6;  // share of the army's damage that lands: walking, stuns, overkill

// Waves: target times for the expected army, and how hard enemies hit back.
constexpr double kWaveSecondsStart = 28.0;
constexpr double kWaveSecondsEnd = 40.0;
constexpr int kBossSecondsStart = 75;
constexpr int kBossSecondsEnd = 145;
// The expected army needs about a third of the time limit: the armies the players field (fewer hire
// levels, a field of mixed levels) land far less than the expected army does.
constexpr double kBossKillShare = 0.35;
constexpr double kMinionKnockdownSeconds = 14.0;  // one minion knocks an expected melee ninja down
constexpr double kBossKnockdownSeconds = 7.0;     // the boss does it alone in seven seconds
// The first bosses are gentler, for a new player who has not yet learned to tap the hire button: at
// stage 1 the boss needs 32 % of its time and takes nine seconds to knock a ninja down,
// easing into the normal values by stage 5.
constexpr double kEaseStages = 4.0;
constexpr double kEaseKillShare = 0.04;
constexpr double kEaseKnockdownSeconds = 2.0;
// From the first wall on, the players' armies run ahead of the expected army: each hire level and merge
// comes quickly while prices are low. The bosses of those stages need this much more of their time,
// shrinking to nothing by the stage where the head start ends, so that they too win now and then.
constexpr double kWallStage = 5.0;
constexpr double kHeadStartKillShare = 0.40;
constexpr double kHeadStartEndStage = 20.0;
constexpr double kWaveWaitSeconds = 2.0;

// Gold: one kill pays this much at stage 1 and grows per enemy level; a boss pays a dozen kills. The
// growth is low enough that the last stage's prices still fit the tables' whole-number columns.
constexpr double kKillGoldBase = 5.0;
constexpr double kKillGoldGrowth = 1.10;
constexpr double kBossGoldKills = 12.0;
constexpr double kHireCostKills = 3.0;  // the shown hire cost, in kills of the stage it belongs to

// Pacing: the first stage takes this many minutes of play, later ones approach the plateau, reaching
// about two thirds of the way there after kPlayGrowthStages stages. These minutes size every price;
// most of a stage's planned earnings come as its first clear's reward (stage_table.cpp), so a player
// plays well under them, and the plateau sets how long the last stages take (the session player about
// a month on the wall clock to the last stage).
constexpr double kPlayMinutesFirst = 1.5;
constexpr double kPlayMinutesPlateau = 400.0;
constexpr double kPlayGrowthStages = 80.0;
// Diamonds an active player collects from one first clear to the next: the boss's diamonds and box, a
// band's clear box, the first merges into new levels, drops and videos on the way. What the autoplay's
// active player collects, which grows with the boss rewards; it sizes the diamond prices.
constexpr double kDiamondsPerStageFirst = 66.0;
constexpr double kDiamondsPerStageGrowth = 5.5;
// Share of a stage's planned earnings that its first clear pays, reached after kClearGoldRampStages
// stages: the first stages pay one run's gold, so that their bosses are won by playing a while.
constexpr double kClearGoldShare = 0.3;
constexpr double kClearGoldRampStages = 30.0;

double Power(double base, double exponent) {
    return std::pow(base, exponent);
}

double Lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

// 1 at stage 1, falling to 0 at the stage where the easing of the first bosses ends.
double EarlyEase(double stage) {
    return std::max(0.0, 1.0 - (stage - 1.0) / kEaseStages);
}

// 1 at the first wall, falling to 0 at the stage where the players' head start ends; 0 before the wall.
double HeadStart(double stage) {
    if (stage < kWallStage)
        return 0.0;
    return std::max(0.0, (kHeadStartEndStage - stage) / (kHeadStartEndStage - kWallStage));
}

// Hit points of an expected melee ninja at a real-valued army level.
double MeleeHpAt(double level) {
    return kNinjaBaseHp * Power(kNinjaGrowth, level - 1.0) * kProfiles[0].hpShare;
}

double MeanDpsShare() {
    double sum = 0.0;
    for (const auto& profile : kProfiles)
        sum += profile.dpsShare;
    return sum / kProfiles.size();
}

// Mean minions per wave of a stage, continued past the last stage for the extra minion levels.
double MeanWaveMinions(double stage) {
    const double waves = 3.0 + 5.0 * Progress(stage);
    return 6.0 + 6.0 * Progress(stage) + (waves - 1.0);
}

}  // namespace

double Progress(double stage) {
    return (stage - 1.0) / (kStageCount - 1);
}

const AttackProfile& NinjaProfile(int level) {
    return kProfiles[(level - 1) % kProfiles.size()];
}

int NinjaTier(int level) {
    return (level - 1) / 10;
}

ProjectileType NinjaArrow(int level) {
    if (NinjaProfile(level).type != AttackType::Long)
        return ProjectileType::None;
    constexpr std::array<ProjectileType, 3> kArrows{ProjectileType::Arrow_Blue, ProjectileType::Arrow_Green,
                                                    ProjectileType::Arrow_Red};
    return kArrows[std::min(NinjaTier(level), 2)];
}

double NinjaDps(int level) {
    return kNinjaBaseDps * Power(kNinjaGrowth, level - 1) * NinjaProfile(level).dpsShare;
}

double NinjaDamage(int level) {
    return RoundSignificant(NinjaDps(level) * NinjaProfile(level).attackTime, 3);
}

double NinjaHp(int level) {
    return RoundSignificant(kNinjaBaseHp * Power(kNinjaGrowth, level - 1) * NinjaProfile(level).hpShare, 3);
}

double NinjaStunTime(int level) {
    return RoundTo(NinjaProfile(level).stunTime - kStunShortening * (level - 1), 2);
}

double NinjaHireCost(int level) {
    return RoundSignificant(kHireCostKills * MinionGold(HireStage(level)), 2);
}

int NinjaNewReward(int level) {
    return level <= 1 ? 0 : 10 + 5 * (level - 2);
}

double HireStage(int hireLevel) {
    return 1.0 + (hireLevel - 1) / kHireLevelsPerStage;
}

double ExpectedHireLevel(double stage) {
    return std::min(1.0 + kHireLevelsPerStage * (stage - 1.0), static_cast<double>(kHireLevelCount));
}

double ExpectedUpgradeFactor(double stage) {
    const double power = kAttackPowerStep / 100.0 * (stage - 1.0) / kAttackPowerStagesPerLevel;
    const double speed = kAttackSpeedStep / 100.0 * (stage - 1.0) / kAttackSpeedStagesPerLevel;
    return (1.0 + power) * (1.0 + speed);
}

double ExpectedArmyLevel(double stage) {
    const double approach = 1.0 - std::exp(-(stage - 1.0) / kMergeHeadroomStages);
    return ExpectedHireLevel(stage) + Lerp(kMergeHeadroomStart, kMergeHeadroomPlateau, approach);
}

double ExpectedArmySize(double stage) {
    return Lerp(kArmySizeStart, kArmySizeEnd, Progress(stage));
}

double ExpectedArmyDps(double stage) {
    return ExpectedArmySize(stage) * kEngagedShare * kNinjaBaseDps * MeanDpsShare() *
           Power(kNinjaGrowth, ExpectedArmyLevel(stage) - 1.0) * ExpectedUpgradeFactor(stage);
}

int MinionWaveCount(int stage) {
    return 3 + static_cast<int>(std::lround(5.0 * Progress(stage)));
}

int WaveMinionCount(double stage, int wave) {
    return 6 + static_cast<int>(std::lround(6.0 * Progress(stage))) + 2 * (wave - 1);
}

int WaveMaxOnField(int stage) {
    return 3 + static_cast<int>(std::lround(3.0 * Progress(stage)));
}

double EnemyDelayTime(int stage) {
    return RoundSignificant(1.5 - 0.6 * Progress(stage), 2);
}

double WaveSeconds(double stage) {
    return Lerp(kWaveSecondsStart, kWaveSecondsEnd, Progress(stage));
}

int BossSeconds(int stage) {
    const int steps = (kBossSecondsEnd - kBossSecondsStart) / 5;
    return kBossSecondsStart + 5 * static_cast<int>(std::lround(steps * Progress(stage)));
}

double BossKillSeconds(double stage) {
    return (kBossKillShare - kEaseKillShare * EarlyEase(stage) + kHeadStartKillShare * HeadStart(stage)) *
           Lerp(kBossSecondsStart, kBossSecondsEnd, Progress(stage));
}

double MinionHp(int level) {
    return RoundSignificant(ExpectedArmyDps(level) * WaveSeconds(level) / MeanWaveMinions(level), 3);
}

double MinionDps(int level) {
    return MeleeHpAt(ExpectedArmyLevel(level)) / kMinionKnockdownSeconds;
}

double BossHp(int stage) {
    return RoundSignificant(ExpectedArmyDps(stage) * BossKillSeconds(stage), 3);
}

double BossDps(int stage) {
    return MeleeHpAt(ExpectedArmyLevel(stage)) /
           (kBossKnockdownSeconds + kEaseKnockdownSeconds * EarlyEase(stage));
}

bool MinionIsRanged(int level) {
    // Within each band of five levels the second and fifth creature shoot arrows.
    return (level - 1) % kBandSize % 3 == 1;
}

double MinionGold(double level) {
    return kKillGoldBase * Power(kKillGoldGrowth, level - 1.0);
}

double BossGold(double stage) {
    return kBossGoldKills * MinionGold(stage);
}

double StageGold(double stage) {
    const double waves = 3.0 + 5.0 * Progress(stage);
    // Later waves mix in the next level, so the mean kill is a little above the stage's own level.
    return waves * MeanWaveMinions(stage) * MinionGold(stage + 0.4) + BossGold(stage);
}

double StageMinutes(double stage) {
    const double waves = 3.0 + 5.0 * Progress(stage);
    return (waves * (WaveSeconds(stage) + kWaveWaitSeconds) + BossKillSeconds(stage) + 3.0) / 60.0;
}

double PlayMinutes(double stage) {
    const double approach = 1.0 - std::exp(-(stage - 1.0) / kPlayGrowthStages);
    return Lerp(kPlayMinutesFirst, kPlayMinutesPlateau, approach);
}

double ProgressGold(double stage) {
    return StageGold(stage) / StageMinutes(stage) * PlayMinutes(stage);
}

double ClearGold(double stage) {
    const double ramp = std::min(1.0, (stage - 1.0) / kClearGoldRampStages);
    return std::max(StageGold(stage), kClearGoldShare * ramp * ProgressGold(stage));
}

double ProgressDiamonds(double stage) {
    return kDiamondsPerStageFirst + kDiamondsPerStageGrowth * (stage - 1.0);
}

double EarnedDiamonds(double stage) {
    const double stages = std::max(0.0, stage - 1.0);
    return stages * (kDiamondsPerStageFirst + kDiamondsPerStageGrowth * (stages - 1.0) / 2.0);
}

}  // namespace kunai::content
