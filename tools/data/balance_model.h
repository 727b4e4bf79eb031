#pragma once

#include "game/core/enums.h"

namespace kunai::content {

// The balance model behind every number in the tables. The game is tuned against an "expected army":
// the ninjas a player has at a stage when progressing at a normal pace. Enemy hit points are set so that
// this army clears a wave and the boss in the target times; enemy damage so that it knocks ninjas down
// now and then; gold so that the next hire level costs a little less than one stage's earnings.
// Every function takes real-valued stages so that prices can be anchored between and beyond stages.

inline constexpr int kStageCount = 100;
inline constexpr int kNinjaLevelCount = 48;
inline constexpr int kHireLevelCount = 40;                 // the hire-level ladder ends below the top ninja
inline constexpr int kMinionLevelCount = kStageCount + 2;  // the last stage brings in two levels above it
inline constexpr int kBandSize = 5;  // stages that share a look, a box set and a creature set
inline constexpr int kBandCount = kStageCount / kBandSize;

// Position of a stage in the campaign, 0 at stage 1 and 1 at the last stage.
double Progress(double stage);

// --- Ninjas ------------------------------------------------------------------------------------------

// Attack profile of one attack type. dpsShare × hpShare is the same for every type, so a level's worth
// (damage per second × hit points) does not depend on its attack type.
struct AttackProfile {
    AttackType type;
    double attackTime;   // seconds between attacks; above the clip's AttackEnd moment
    double attackRange;  // distance units
    double speed;        // distance units per second
    double dpsShare;     // damage per second relative to the level's base
    double hpShare;      // hit points relative to the level's base
    double stunTime;     // seconds a level-1 ninja of this type lies knocked down
};

// Level 1, 4, 7 … melee; 2, 5, 8 … ranged; 3, 6, 9 … magic.
const AttackProfile& NinjaProfile(int level);
ProjectileType NinjaArrow(int level);  // blue, green, red by tier of ten levels; None for non-ranged
int NinjaTier(int level);              // 0, 1, 2 for levels 1-10, 11-20, 21-30

double NinjaDps(int level);  // damage per second of the level
double NinjaDamage(int level);
double NinjaHp(int level);
double NinjaStunTime(int level);
double NinjaHireCost(int level);  // shown on the hire panel; hiring itself is free
int NinjaNewReward(int level);    // diamonds of the first merge into this level

// --- The expected army -------------------------------------------------------------------------------

double ExpectedArmyLevel(double stage);  // mean ninja level
double ExpectedArmySize(double stage);   // ninjas fighting
double ExpectedHireLevel(double stage);
double ExpectedArmyDps(double stage);        // damage per second the army lands, walking and stuns included
double HireStage(int hireLevel);             // stage from which a hire level is the norm
double ExpectedUpgradeFactor(double stage);  // damage factor of the attack upgrades bought by then

// Attack upgrades, which the expected army counts: percent per level and stages per level.
inline constexpr double kAttackPowerStep = 2.0;
inline constexpr double kAttackPowerStagesPerLevel = 0.5;
inline constexpr double kAttackSpeedStep = 1.0;
inline constexpr double kAttackSpeedStagesPerLevel = 1.0;

// --- Pacing ------------------------------------------------------------------------------------------

// Minutes an active player plays from the first clear of the stage before to the first clear of this
// one: short at first, growing smoothly towards a plateau.
double PlayMinutes(double stage);
// What such a player earns at the stage in that time: the prices of what it buys there.
double ProgressGold(double stage);
// Diamonds such a player collects at the stage, and all it has collected on reaching it (none at stage
// 1): diamonds come from bosses, boxes and first merges more than from minutes of play.
double ProgressDiamonds(double stage);
double EarnedDiamonds(double stage);
// What a stage's first clear pays, in gold or in a box: a share of ProgressGold, the jump that lets a
// player try the next boss with some margin.
double ClearGold(double stage);

// --- Stages and enemies ------------------------------------------------------------------------------

int MinionWaveCount(int stage);  // 3 at stage 1, 8 at the last stage; the boss wave comes on top
int WaveMinionCount(double stage, int wave);
int WaveMaxOnField(int stage);
double EnemyDelayTime(int stage);
double WaveSeconds(double stage);      // target time of one minion wave for the expected army
int BossSeconds(int stage);            // the boss wave's time limit
double BossKillSeconds(double stage);  // target time the expected army needs for the boss

double MinionHp(int level);
double MinionDps(int level);
double BossHp(int stage);
double BossDps(int stage);
bool MinionIsRanged(int level);

double MinionGold(double level);  // mean gold of one kill
double BossGold(double stage);
double StageGold(double stage);     // mean gold of one full run of the stage, boss included
double StageMinutes(double stage);  // mean minutes one run takes, banners and spawning included

}  // namespace kunai::content
