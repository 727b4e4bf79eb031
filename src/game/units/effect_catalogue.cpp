#include "game/units/effect_catalogue.h"

namespace kunai {
namespace {

// Chest height of a level-1 ninja: hits and heals show there, auras at the feet.
constexpr Vector3 kChest{0, 1.0f, 0};
constexpr Vector3 kFeet{0, 0.05f, 0};
constexpr Vector3 kOverhead{0, 2.2f, 0};

}  // namespace

std::vector<EffectData> DefaultEffectList() {
    return {
        {EffectType::Hit, "Effect/Hit", kChest, 0.5f},
        {EffectType::EnemyCrate, "Effect/EnemyCreate", kFeet, 1.0f},
        {EffectType::PlayerCreate, "Effect/PlayerCreate", kFeet, 1.0f},
        {EffectType::PlayerMerge, "Effect/PlayerMerge", kFeet, 1.0f},
        {EffectType::EnemyDie, "Effect/EnemyDie", kChest, 1.0f},
        {EffectType::EnemyKillHeal, "Effect/Heal", kChest, 1.0f},
        {EffectType::BossRunStun, "Effect/BossRunStun", kFeet, 1.5f},
        {EffectType::UpgradeItem, "Effect/UpgradeItem", kChest, 1.0f},
        {EffectType::Meteor, "Effect/MeteorImpact", {}, 1.0f},
        {EffectType::GetGold, "Effect/GetGold", kOverhead, 1.0f},
        {EffectType::GetDia, "Effect/GetDia", kOverhead, 1.0f},
        {EffectType::RageSkill, "Effect/RageAura", kFeet, 10.0f},
        {EffectType::AccSkill, "Effect/AccAura", kFeet, 10.0f},
        {EffectType::MergeAttackUp, "Effect/MergeAttackUp", kOverhead, 5.0f},
        {EffectType::MergeAccUp, "Effect/MergeAccUp", kOverhead, 5.0f},
        {EffectType::StunRangeDamage, "Effect/StunRangeDamage", kFeet, 1.0f},
        {EffectType::EnemyKillAttackUp, "Effect/KillAttackUp", kOverhead, 3.0f},
    };
}

std::vector<ProjectileData> DefaultProjectileList() {
    return {
        {ProjectileType::Arrow_Blue, "Projectile/Arrow_Blue", 12.0f, 0.3f},
        {ProjectileType::Arrow_Green, "Projectile/Arrow_Green", 12.0f, 0.3f},
        {ProjectileType::Arrow_Red, "Projectile/Arrow_Red", 14.0f, 0.3f},
    };
}

}  // namespace kunai
