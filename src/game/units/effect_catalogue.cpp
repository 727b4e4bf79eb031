/*
 * Supplies the built-in tables of effects and projectiles that EffectManager copies into its lists
 * when it is constructed and searches by type.
 */
#include "game/units/effect_catalogue.h"

namespace kunai {
namespace {

// Chest height of a level-1 ninja: hits and heals show there, auras at the feet.
constexpr Vector3 kChest{0, 1.0f, 0};
// Offsets are relative to the parent the effect is played on, so this is 0.05 above the parent's
// origin.
constexpr Vector3 kFeet{0, 0.05f, 0};
constexpr Vector3 kOverhead{0, 2.2f, 0};

}  // namespace

// The last number of an entry is its play time in seconds, after which the effect returns to its
// pool. The lookup takes the first entry of a type, so a second one for the same type would never
// be reached.
std::vector<EffectData> DefaultEffectList() {
    return {
        {EffectType::Hit, "Prefab/Effect/Hit", kChest, 0.5f},
        {EffectType::EnemyCrate, "Prefab/Effect/EnemyCreate", kFeet, 1.0f},
        {EffectType::PlayerCreate, "Prefab/Effect/PlayerCreate", kFeet, 1.0f},
        {EffectType::PlayerMerge, "Prefab/Effect/PlayerMerge", kFeet, 1.0f},
        {EffectType::EnemyDie, "Prefab/Effect/EnemyDie", kChest, 1.0f},
        {EffectType::EnemyKillHeal, "Prefab/Effect/Heal", kChest, 1.0f},
        {EffectType::BossRunStun, "Prefab/Effect/BossRunStun", kFeet, 1.5f},
        {EffectType::UpgradeItem, "Prefab/Effect/UpgradeItem", kChest, 1.0f},
        {EffectType::Meteor, "Prefab/Effect/MeteorImpact", {}, 1.0f},
        {EffectType::GetGold, "Prefab/Effect/GetGold", kOverhead, 1.0f},
        {EffectType::GetDia, "Prefab/Effect/GetDia", kOverhead, 1.0f},
        {EffectType::RageSkill, "Prefab/Effect/RageAura", kFeet, 10.0f},
        {EffectType::AccSkill, "Prefab/Effect/AccAura", kFeet, 10.0f},
        {EffectType::MergeAttackUp, "Prefab/Effect/MergeAttackUp", kOverhead, 5.0f},
        {EffectType::MergeAccUp, "Prefab/Effect/MergeAccUp", kOverhead, 5.0f},
        {EffectType::StunRangeDamage, "Prefab/Effect/StunRangeDamage", kFeet, 1.0f},
        {EffectType::EnemyKillAttackUp, "Prefab/Effect/KillAttackUp", kOverhead, 3.0f},
    };
}

// A projectile type without an entry here cannot be taken from the pool: TakeProjectileObject logs
// an error and returns null.
std::vector<ProjectileData> DefaultProjectileList() {
    return {
        {ProjectileType::Arrow_Blue, "Prefab/Projectile/Arrow_Blue", 12.0f, 0.3f},
        {ProjectileType::Arrow_Green, "Prefab/Projectile/Arrow_Green", 12.0f, 0.3f},
        {ProjectileType::Arrow_Red, "Prefab/Projectile/Arrow_Red", 14.0f, 0.3f},
    };
}

}  // namespace kunai
