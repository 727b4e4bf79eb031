#pragma once

#include <optional>
#include <string>

#include "game/core/tables/localized_text.h"

namespace kunai {

// The columns every unit row shares. Enumerated columns keep their integer value (AttackType,
// ProjectileType), so a value outside the enumeration's names survives as it stands.
struct ObjectData {
    int Level = 0;
    int Boss = 0;
    LocalizedText Name;
    std::string Prefab;  // asset path of the unit's model
    float Damage = 0;
    float Critical = 0;
    float Attacktime = 0;
    float AttackRange = 0;
    int AttackType = 0;
    float Speed = 0;
    float HP = 0;
    int ProjectileType = 0;
    float HireCost = 0;
    int GetReward = 0;
    float DelayTime = 0;     // no table fills it
    std::string AttackName;  // name of the attack animation clip
};

// A row of the ninja table; one per level, the first row of a level wins.
struct NinjaData : ObjectData {
    float stunTime = 0;
};

// A row of the enemy table. Enemy rows leave AttackType, HireCost, GetReward and AttackName unset.
struct EnemyData : ObjectData {
    int BossTime = 0;  // seconds allowed to kill the boss (column "Time")
    float GoldMin = 0;
    float GoldMax = 0;
    float Diamond = 0;
    int DiamondProb = 0;
    int BoxId = 0;
    int BoxProb = 0;
    int AddBoxId = 0;         // column "AddBox"
    int SkillType = 0;        // SkillType
    int SkillTargetType = 0;  // SkillTargetType
};

// The enemies of one level: a row with Boss = 1 is the boss, any other row the minion. A later row of
// the same level and kind replaces the earlier one.
struct EnemyDataGroup {
    std::optional<EnemyData> DataMinions;
    std::optional<EnemyData> DataBoss;
};

}  // namespace kunai
