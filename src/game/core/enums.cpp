/*
 * Translates enum values into their text names and, for animator events, text back into the value.
 * Each array lists its names in the numeric order of its enum, and position is the only link
 * between the two, so an enumerator inserted in the middle needs its name inserted at the same
 * place. The name functions pass their array to NameOf, which guards the index, while
 * ParseAnimatorEvent searches its array instead. The views returned refer to string literals, so
 * they stay valid for the whole run.
 */
#include "game/core/enums.h"

#include <array>

namespace kunai {
namespace {

// N is deduced from the array passed in, so the bound follows the array's size without a separate
// constant.
template <class Enum, std::size_t N>
std::string_view NameOf(Enum value, const std::array<std::string_view, N>& names) {
    // The unsigned cast lets one comparison cover both ends: a negative value such as -1 becomes
    // the largest size_t and fails index < N.
    const auto index = static_cast<std::size_t>(value);
    // A value outside the array yields an empty view instead of reading past its end, so callers
    // should be ready for an empty name.
    return index < N ? names[index] : std::string_view{};
}

// This array is read in the other direction: the position of a matching name becomes the enum
// value, so reordering it changes what an event name parses to.
constexpr std::array<std::string_view, 5> kAnimatorEventNames{"Attack", "AttackEnd", "ProjectileShoot",
                                                              "Skill", "SkillEnd"};
// The size is written out, so an extra name fails to compile, but a missing one does not: the
// remaining entries become empty views. Change the number and the names together.
constexpr std::array<std::string_view, 8> kAdsTypeNames{"UpgradeAds",    "OfflineAds",  "BoxOpenAds",
                                                        "FreeBoxAds",    "ShopDiaAds",  "ShopGoldAds",
                                                        "SantaCatchAds", "AutoMergeAds"};
// Counting starts at 0, so BossRun belongs to value 5 and Merge to value 7.
constexpr std::array<std::string_view, 8> kCharacterStateNames{"Idle", "Walk",    "Attack", "Die",
                                                               "Fly",  "BossRun", "Skill",  "Merge"};
// Sized by kEffectTypeCount, not by a literal. Raising that constant without adding names here
// still compiles and gives the new effects empty names; lowering it below the 18 names listed
// stops the build.
constexpr std::array<std::string_view, kEffectTypeCount> kEffectTypeNames{"Hit",
                                                                          "EnemyCrate",
                                                                          "PlayerCreate",
                                                                          "PlayerMerge",
                                                                          "EnemyDie",
                                                                          "EnemyKillHeal",
                                                                          "BossRunStun",
                                                                          "UpgradeItem",
                                                                          "Meteor",
                                                                          "GetGold",
                                                                          "GetDia",
                                                                          "RageSkill",
                                                                          "AccSkill",
                                                                          "MergeAttackUp",
                                                                          "MergeAccUp",
                                                                          "StunRangeDamage",
                                                                          "EnemyKillAttackUp",
                                                                          "Remove"};
// Indexed by value; upgrade kinds start at 1.
constexpr std::array<std::string_view, 14> kUpgradeDefNames{"",
                                                            "NinjaSeedUpgrade",
                                                            "NinjaSeedMaxUpgrade",
                                                            "NinjaPopulationMaxUpgrade",
                                                            "NinjaFocusUpgrade",
                                                            "NinjaRageUpgrade",
                                                            "NinjaAccUpgrade",
                                                            "NinjaCriticalUpgrade",
                                                            "NinjaAttackSpeedUpgrade",
                                                            "GoldRewardUpgrade",
                                                            "DiamondGetUpgrade",
                                                            "SeedBoostUpgrade",
                                                            "NinjaAttackUp",
                                                            "AddBossTime"};
// None at 0 and Max at 23 have names like the entries between them, so a non-empty name does not
// show that a value lies between those two.
constexpr std::array<std::string_view, 24> kRelicDefNames{"None",
                                                          "NearAttackUp",
                                                          "LongAttackUp",
                                                          "MagicAttackUp",
                                                          "NearAttackSpeedUp",
                                                          "LongAttackSpeedUp",
                                                          "MagicAttackSpeedUp",
                                                          "NearHpUp",
                                                          "LongHpUp",
                                                          "MagicHpUp",
                                                          "MoveSpeedUp",
                                                          "MergeAttackUp",
                                                          "MergeAttackSpeedUp",
                                                          "StunTimeDec",
                                                          "StunNearDamage",
                                                          "KillRecoveryHp",
                                                          "KillAttackUp",
                                                          "AccSkillAttackSpeedUp",
                                                          "RageSkillAttackUp",
                                                          "HireCostDec",
                                                          "DiamondGetUp",
                                                          "GoldRewardUp",
                                                          "MeteorSkillAttackUp",
                                                          "Max"};
// Value 0 gives the text "None", not an empty view; empty comes back only from 4 upwards or for a
// negative value.
constexpr std::array<std::string_view, 4> kProjectileTypeNames{"None", "Arrow_Blue", "Arrow_Green",
                                                               "Arrow_Red"};

}  // namespace

// Compares whole names, case included. "Skill" fails against the entries at 0, 1 and 2, matches at
// 3 and returns the event with value 3; "attack" matches nothing.
std::optional<AnimatorEvent> ParseAnimatorEvent(std::string_view name) {
    for (std::size_t i = 0; i < kAnimatorEventNames.size(); ++i)
        if (kAnimatorEventNames[i] == name)
            return static_cast<AnimatorEvent>(i);
    // An empty optional keeps an unknown name apart from Attack, whose value is 0.
    return std::nullopt;
}

std::string_view AdsTypeName(AdsType type) {
    return NameOf(type, kAdsTypeNames);
}
// The placeholder at index 0 keeps names and values aligned: 1 gives "NinjaSeedUpgrade" and 13
// gives "AddBossTime". Without it each name would move down by one.
std::string_view UpgradeDefName(UpgradeDef type) {
    return NameOf(type, kUpgradeDefNames);
}
std::string_view RelicDefName(RelicDef type) {
    return NameOf(type, kRelicDefNames);
}
std::string_view CharacterStateName(CharacterState state) {
    return NameOf(state, kCharacterStateNames);
}
// Follows kEffectTypeCount through the array's size, so value 17 gives "Remove" and anything
// beyond the count gives an empty view.
std::string_view EffectTypeName(EffectType type) {
    return NameOf(type, kEffectTypeNames);
}
std::string_view ProjectileTypeName(ProjectileType type) {
    return NameOf(type, kProjectileTypeNames);
}

}  // namespace kunai
