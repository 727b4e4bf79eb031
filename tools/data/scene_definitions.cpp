/*
 * Describes the game's pictures as small JSON definitions, made of shape names, colours and
 * labels, and files them under asset paths. Background, Sprite and Model each build one kind of
 * definition, and AddSceneDefinitions calls them for the stages, effects, boxes, icons and ninjas.
 * Shapes and colours come from the tables and switches here, while paths, stage themes, ninja
 * colours and relic rarities mostly come from helpers declared elsewhere, so that other code can
 * use the same ones. No state is kept between definitions; the Content passed in collects the
 * results.
 */
#include <array>
#include <string>

#include "data/balance_model.h"
#include "data/catalogue.h"
#include "data/colour.h"
#include "data/content.h"
#include "game/screens/shop_manager.h"

namespace kunai::content {
namespace {

// The three middle strings are "#RRGGBB" colours that Background parses and darkens; name and
// props are written out unchanged.
struct Theme {
    const char* name;
    const char* ground;
    const char* far;
    const char* sky;
    const char* props;
};

// The first entry doubles as the fallback of ThemeNamed, so reordering the list changes what an
// unknown theme looks like.
constexpr std::array<Theme, 7> kThemes{{
    {"forest", "#5DA34A", "#2E6B3A", "#9BD3F5", "trees"},
    {"beach", "#E8D38B", "#3FA7C9", "#8FD8F8", "palms"},
    {"desert", "#E0B060", "#B07A3A", "#F5D9A0", "dunes"},
    {"snow", "#EEF4F8", "#9FB8CC", "#C9E3F5", "pines"},
    {"volcano", "#5A3A32", "#8C2F1E", "#E07A4F", "rocks"},
    {"night", "#3B4A5E", "#1F2638", "#2B3556", "graves"},
    {"castle", "#4A3F55", "#2A2233", "#5B2A3A", "towers"},
}};

// Compares characters, not pointers, because name is a std::string. The reference returned points
// into kThemes and not into the argument, so it stays valid after a temporary name is gone.
const Theme& ThemeNamed(const std::string& name) {
    for (const Theme& theme : kThemes)
        if (name == theme.name)
            return theme;
    // A name missing from the list, or spelled differently, quietly becomes the forest theme, and
    // the definition then says "forest" too.
    return kThemes[0];
}

Json Background(int stage) {
    const Theme& theme = ThemeNamed(StageTheme(stage));
    // Each stage of a band is a little later in the day than the one before: the scene darkens slightly.
    const double shade = 1.0 - 0.04 * ((stage - 1) % kBandSize);
    // The ground, far and sky colours share one shade, so they darken together: a band's first
    // stage uses 1.0, its third 0.92, and the next band starts again at 1.0. Set returns a
    // reference to the temporary object, and the return copies it out before that temporary ends.
    return Json::Object().Set("look", Json::Object()
                                          .Set("theme", theme.name)
                                          .Set("ground", Colour::Hex(theme.ground).Scaled(shade).Text())
                                          .Set("far", Colour::Hex(theme.far).Scaled(shade).Text())
                                          .Set("sky", Colour::Hex(theme.sky).Scaled(shade).Text())
                                          .Set("props", theme.props));
}

// The label key is written even when the text is empty, so sprites have the same four keys with or
// without a label.
Json Sprite(const char* shape, const std::string& colour, const std::string& accent,
            const std::string& label) {
    return Json::Object().Set(
        "look",
        Json::Object().Set("shape", shape).Set("color", colour).Set("accent", accent).Set("label", label));
}

// Takes clips by value and moves it into the result, so a caller's freshly built array is not
// copied at that step. An empty array still produces the "clips" key.
Json Model(const char* shape, const char* body, const char* accent, double size, Json clips) {
    return Json::Object()
        .Set("look",
             Json::Object().Set("shape", shape).Set("body", body).Set("accent", accent).Set("size", size))
        .Set("clips", std::move(clips));
}

// look must be 1 to 3, since it indexes both colour arrays unchecked. The box table numbers its
// looks over the same range. Of the three clips only Idle loops; Appear and open play once. Clip
// names are plain data, and "open" is in lower case unlike the other two.
Json DropBox(int look) {
    constexpr std::array<const char*, 3> kBodies{"#A0522D", "#8D99AE", "#F2B705"};
    constexpr std::array<const char*, 3> kTrims{"#5C3317", "#2B2D42", "#FFF3B0"};
    return Model("box", kBodies[look - 1], kTrims[look - 1], 0.75,
                 Json::Array()
                     .Push(Json::Object().Set("name", "Appear").Set("length", 0.6).Set("loop", false))
                     .Push(Json::Object().Set("name", "Idle").Set("length", 1.0).Set("loop", true))
                     .Push(Json::Object().Set("name", "open").Set("length", 0.7).Set("loop", false)));
}

// Borrowed pointers to string literals, so an Icon can be copied and returned freely.
struct Icon {
    const char* shape;
    const char* colour;
};

// Some shapes serve two upgrades and the colour tells them apart: the clock is light blue for
// attack speed and red for boss time. The switch has no default, so a compiler that warns about
// unhandled enumerators can point out a new kind.
Icon UpgradeIcon(UpgradeDef type) {
    switch (type) {
        case UpgradeDef::NinjaSeedUpgrade:
            return {"ninja", "#6FBF73"};
        case UpgradeDef::NinjaSeedMaxUpgrade:
            return {"scroll", "#C9A66B"};
        case UpgradeDef::NinjaPopulationMaxUpgrade:
            return {"ninja", "#3A7BD5"};
        case UpgradeDef::NinjaFocusUpgrade:
            return {"star", "#9B5DE5"};
        case UpgradeDef::NinjaRageUpgrade:
            return {"sword", "#D62828"};
        case UpgradeDef::NinjaAccUpgrade:
            return {"boot", "#F77F00"};
        case UpgradeDef::NinjaCriticalUpgrade:
            return {"star", "#FCBF49"};
        case UpgradeDef::NinjaAttackSpeedUpgrade:
            return {"clock", "#4CC9F0"};
        case UpgradeDef::GoldRewardUpgrade:
            return {"coin", "#FFD166"};
        case UpgradeDef::DiamondGetUpgrade:
            return {"gem", "#4CC9F0"};
        case UpgradeDef::SeedBoostUpgrade:
            return {"arrow-up", "#80ED99"};
        case UpgradeDef::NinjaAttackUp:
            return {"sword", "#E0E0E0"};
        case UpgradeDef::AddBossTime:
            return {"clock", "#D62828"};
    }
    // Reached for a value without a case, which gets a white star.
    return {"star", "#FFFFFF"};
}

// For the weapon relics the shape gives the ninja class (sword for melee, bow for ranged, staff
// for magic) and the colour gives the effect, red for damage and light blue for speed.
Icon RelicIcon(RelicDef type) {
    using R = RelicDef;
    switch (type) {
        case R::NearAttackUp:
            return {"sword", "#E63946"};
        case R::LongAttackUp:
            return {"bow", "#E63946"};
        case R::MagicAttackUp:
            return {"staff", "#E63946"};
        case R::NearAttackSpeedUp:
            return {"sword", "#4CC9F0"};
        case R::LongAttackSpeedUp:
            return {"bow", "#4CC9F0"};
        case R::MagicAttackSpeedUp:
            return {"staff", "#4CC9F0"};
        // These four relics share one heart, so only the accent from RarityAccent can set them
        // apart, and only where their rarities differ.
        case R::NearHpUp:
        case R::LongHpUp:
        case R::MagicHpUp:
        case R::KillRecoveryHp:
            return {"heart", "#52B788"};
        case R::MoveSpeedUp:
            return {"boot", "#F77F00"};
        case R::MergeAttackUp:
        case R::MergeAttackSpeedUp:
            return {"relic", "#9B5DE5"};
        case R::StunTimeDec:
            return {"clock", "#80ED99"};
        case R::StunNearDamage:
        case R::KillAttackUp:
            return {"skull", "#D62828"};
        case R::AccSkillAttackSpeedUp:
        case R::RageSkillAttackUp:
            return {"scroll", "#F4A261"};
        case R::HireCostDec:
        case R::GoldRewardUp:
            return {"coin", "#FFD166"};
        case R::DiamondGetUp:
            return {"gem", "#4CC9F0"};
        case R::MeteorSkillAttackUp:
            return {"star", "#FF6B35"};
        // Covers RelicDef::Max as well as any type without a case, so a relic added to the enum
        // still gets an icon, though a generic one.
        default:
            return {"relic", "#FFFFFF"};
    }
}

// The accent of a relic icon tells its rarity, as its frame does.
std::string RarityAccent(RelicDef type) {
    // Ordered by rarity from 1 to 3; RelicRarity must stay within that range because the index is
    // not checked.
    constexpr std::array<const char*, 3> kRarityColours{"#B0BEC5", "#4CC9F0", "#F2B705"};
    return kRarityColours[RelicRarity(type) - 1];
}

}  // namespace

void AddSceneDefinitions(Content& content) {
    // Name and picture both derive from the stage number. Since the shade changes within a band,
    // stages of one theme still differ.
    for (int stage = 1; stage <= kStageCount; ++stage)
        content.AddDefinition("Prefab/Stage/" + StageBg(stage), Background(stage));
    // The meteor has no clips, so its array is empty.
    content.AddDefinition("Prefab/Effect/Meteor", Model("meteor", "#FF6B35", "#FFD166", 1.2, Json::Array()));
    for (int look = 1; look <= 3; ++look)
        content.AddDefinition("Prefab/Box/DropBox_" + std::to_string(look), DropBox(look));
    content.AddDefinition("Prefab/UI/Item_AutoMergeTarget", Sprite("arrow-up", "#80ED99", "#FFFFFF", ""));
    content.AddDefinition("Image/UsedSpriteOnly/icon_offline_gem", Sprite("gem", "#4CC9F0", "#FFFFFF", ""));
    content.AddDefinition("Image/UsedSpriteOnly/icon_offline_gold", Sprite("coin", "#FFD166", "#B8860B", ""));
    // The shop's offers show what they pay: diamonds, or gold as the wallet's coin.
    content.AddDefinition(ShopManager::kDiamondIcon, Sprite("gem", "#4CC9F0", "#FFFFFF", ""));
    // A deeper gold with a white accent, unlike the offline coin above, while the two gem icons
    // are identical. The path is ShopManager's own constant, so the definition follows if the shop
    // changes it.
    content.AddDefinition(ShopManager::kGoldIcon, Sprite("coin", "#FFC428", "#FFFFFF", ""));
    // The label carries the level as text, so level 7 shows "7" on a body coloured by NinjaColour.
    for (int level = 1; level <= kNinjaLevelCount; ++level)
        content.AddDefinition(CharacterSprite(level),
                              Sprite("ninja", NinjaColour(level).Text(), "#FFFFFF", std::to_string(level)));
    // The bound is a literal matching the thirteen cases in UpgradeIcon. A new upgrade kind needs
    // it raised as well, or no sprite is written for that kind.
    for (int type = 1; type <= 13; ++type) {
        const auto def = static_cast<UpgradeDef>(type);
        const Icon icon = UpgradeIcon(def);
        content.AddDefinition(UpgradeSprite(def), Sprite(icon.shape, icon.colour, "#FFFFFF", ""));
    }
    // Stops before the Max enumerator, so relics added ahead of it are picked up without touching
    // this loop. Numbering has to start at 1 and have no gaps, as each number is cast straight to
    // a type.
    for (int type = 1; type < static_cast<int>(RelicDef::Max); ++type) {
        const auto def = static_cast<RelicDef>(type);
        const Icon icon = RelicIcon(def);
        content.AddDefinition(RelicSprite(def), Sprite(icon.shape, icon.colour, RarityAccent(def), ""));
    }
}

}  // namespace kunai::content
