/*
 * Writes one small JSON definition for each effect and projectile in the game's default lists,
 * then two for effects named by constants. A type is mapped to a look, Definition wraps the look
 * in JSON, and Content stores it under the template name. Since Content aborts on a repeated path,
 * no two of these entries may share a template name.
 */
#include "data/catalogue.h"
#include "data/content.h"
#include "game/stageplay/item_drop_box.h"
#include "game/units/effect_catalogue.h"

namespace kunai::content {
namespace {

// Filled by position in the braces below, so the order of the fields matters. The pointers refer
// to string literals, which makes copies cheap and lasting.
struct Look {
    const char* kind;
    const char* colour;
    double size;
};

// Bursts of light where a unit is hit, appears, levels up or is healed; coloured glows for pickups
// and auras; blasts for the meteor and the stuns.
Look EffectLook(EffectType type) {
    constexpr Look kLevelUp{"levelup", "#6EE65A", 1};
    constexpr Look kBlast{"explosion", "#FFAA3C", 1.5};
    constexpr Look kSpawn{"spawn", "#FFF0C8", 1};
    switch (type) {
        case EffectType::EnemyCrate:
        case EffectType::PlayerCreate:
            return kSpawn;
        case EffectType::PlayerMerge:
            return {"merge", "#FFE68C", 1};
        case EffectType::EnemyDie:
            return {"hit", "#E6E6F0", 1.3};
        case EffectType::EnemyKillHeal:
            return {"levelup", "#78F082", 1};
        case EffectType::BossRunStun:
        case EffectType::Meteor:
        case EffectType::StunRangeDamage:
            return kBlast;
        case EffectType::UpgradeItem:
        case EffectType::MergeAttackUp:
        case EffectType::MergeAccUp:
        case EffectType::EnemyKillAttackUp:
            return kLevelUp;
        case EffectType::GetGold:
            return {"magic", "#FFD246", 0.8};
        case EffectType::GetDia:
            return {"magic", "#6EDCFF", 0.8};
        case EffectType::RageSkill:
            return {"magic", "#FF6E50", 1.3};
        case EffectType::AccSkill:
            return {"magic", "#5AB4FF", 1.3};
        // An effect type without a case of its own still gets a definition, a pale hit burst.
        default:
            return {"hit", "#FFF0B4", 1};
    }
}

const char* ArrowColour(ProjectileType type) {
    switch (type) {
        case ProjectileType::Arrow_Blue:
            return "#6EB4FF";
        case ProjectileType::Arrow_Green:
            return "#78DC6E";
        case ProjectileType::Arrow_Red:
            return "#FF6E5A";
        // Projectiles other than the three coloured arrows share this grey.
        default:
            return "#D2D7E1";
    }
}

// Nests the values under "look", with the field colour written as "color". An arrow becomes an
// object whose single member is { "kind": "arrow", "color": "#6EB4FF", "size": … }, short enough
// for Json to keep on one line.
Json Definition(const Look& look) {
    return Json::Object().Set(
        "look", Json::Object().Set("kind", look.kind).Set("color", look.colour).Set("size", look.size));
}

}  // namespace

void AddEffectDefinitions(Content& content) {
    for (const EffectData& effect : DefaultEffectList())
        content.AddDefinition(effect.templateName, Definition(EffectLook(effect.effectType)));
    for (const ProjectileData& projectile : DefaultProjectileList())
        content.AddDefinition(projectile.templateName,
                              Definition({"arrow", ArrowColour(projectile.projectileType), 1}));
    // These paths come from the constants that name the effects elsewhere, so a renamed effect
    // keeps its definition.
    content.AddDefinition(Item_DropBox::kAppearEffect, Definition({"spawn", "#FFDC6E", 1.4}));
    content.AddDefinition(kBossAuraEffect, Definition({"magic", "#BE6EFF", 1.8}));
}

}  // namespace kunai::content
