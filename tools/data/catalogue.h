#pragma once

#include <string>

#include "game/core/enums.h"

namespace kunai::content {

// Names, paths and ids that several tables and the asset definitions must agree on.

struct Text {
    std::string ko;
    std::string en;
};

// A stage band: five stages sharing a theme, a creature set and a box set. Bands count from 1.
int BandOf(int stageOrLevel);

Text NinjaName(int level);
Text MinionName(int level);
Text BossName(int stage);

std::string NinjaPrefab(int level);           // "Prefab/Ninja/Ninja_07"
std::string MinionPrefab(int level);          // "Prefab/Enemy/Enemy_07"
std::string BossPrefab(int stage);            // "Prefab/Boss/Boss_07"
std::string CharacterSprite(int ninjaLevel);  // the hire panel's picture, named after the model's file
std::string StageBg(int stage);               // the `Bg` text; the background lives at "Prefab/Stage/" + it

std::string UpgradeName(UpgradeDef type);  // the enumeration name, for sprite paths
std::string RelicName(RelicDef type);
std::string UpgradeSprite(UpgradeDef type);
int RelicRarity(RelicDef type);  // 1 common, 2 rare, 3 legendary
std::string RelicSprite(RelicDef type);

// Box ids by purpose. Field drops, free boxes and the runner's boxes go by band; boss and clear-reward
// boxes by stage.
int DropBoxId(int band);
int BossBoxId(int stage);
int FreeBoxId(int band);
int SantaBoxId(int band);
int ClearBoxId(int stage);

// The clip a ninja level plays to attack: a slash, a shot or a cast, with a stronger move every ten levels.
std::string NinjaAttackClip(int level);

// Clip names of enemies and bosses, which name them in their model's settings.
inline constexpr const char* kEnemyAttackClip = "Attack";
inline constexpr const char* kEnemyWalkClip = "Dash";
inline constexpr const char* kBossSkillClip = "Skill01";
// The effect a boss shows while its skill runs.
inline constexpr const char* kBossAuraEffect = "Prefab/Effect/BossAura";

// The boss skill of each stage. Buffs on other enemies would find none in a boss wave, which holds the
// boss alone, so the buffs target the boss itself and the area targets go to the damaging skill.
struct BossSkill {
    SkillType skill;
    SkillTargetType target;
};
BossSkill BossSkillOf(int stage);

// Themes of the stage backgrounds, one per band and two for the last band.
std::string StageTheme(int stage);

// Text ids the box rows name in their `Desc` column.
inline constexpr int kTextDropBox = 1400;
inline constexpr int kTextBossBox = 1401;
inline constexpr int kTextFreeBox = 1402;
inline constexpr int kTextSantaBox = 1403;
inline constexpr int kTextClearBox = 1404;

}  // namespace kunai::content
