#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kunai {

// The game's shared enumerations. Tables and the save carry them as their integer values, so the
// values are part of the data formats and must never be renumbered. All are 32-bit signed.

enum class ItemType : std::int32_t { none = 0, Diamond = 1, Gold = 2, Relic = 3 };

enum class CharacterState : std::int32_t {
    Idle = 0,
    Walk = 1,
    Attack = 2,
    Die = 3,
    Fly = 4,      // being dragged by the player
    BossRun = 5,  // an enemy leaving the field when the boss wave's time is up
    Skill = 6,
    Merge = 7,  // walking to a merge partner
};

enum class AnimatorEvent : std::int32_t {
    Attack = 0,
    AttackEnd = 1,
    ProjectileShoot = 2,
    Skill = 3,
    SkillEnd = 4
};

enum class EffectTime : std::int32_t { Once = 0, Loop = 1 };

enum class EffectType : std::int32_t {
    Hit = 0,
    EnemyCrate = 1,  // played when an enemy is created; the name is spelled so on purpose
    PlayerCreate = 2,
    PlayerMerge = 3,
    EnemyDie = 4,
    EnemyKillHeal = 5,
    BossRunStun = 6,
    UpgradeItem = 7,
    Meteor = 8,
    GetGold = 9,
    GetDia = 10,
    RageSkill = 11,
    AccSkill = 12,
    MergeAttackUp = 13,
    MergeAccUp = 14,
    StunRangeDamage = 15,
    EnemyKillAttackUp = 16,
    Remove = 17,
};
inline constexpr int kEffectTypeCount = 18;

enum class TutorialType : std::int32_t { None = 0, CreateNinja = 1, NinjaMerge = 2, Completed = 3 };

// Also the index into every two-element name or description array of the tables.
enum class LanguageType : std::int32_t { Ko = 0, En = 1 };

enum class ProjectileType : std::int32_t { None = 0, Arrow_Blue = 1, Arrow_Green = 2, Arrow_Red = 3 };

enum class AttackType : std::int32_t { None = 0, Near = 1, Long = 2, Magic = 3 };

enum class UpgradeDef : std::int32_t {
    NinjaSeedUpgrade = 1,
    NinjaSeedMaxUpgrade = 2,
    NinjaPopulationMaxUpgrade = 3,
    NinjaFocusUpgrade = 4,
    NinjaRageUpgrade = 5,
    NinjaAccUpgrade = 6,
    NinjaCriticalUpgrade = 7,
    NinjaAttackSpeedUpgrade = 8,
    GoldRewardUpgrade = 9,
    DiamondGetUpgrade = 10,
    SeedBoostUpgrade = 11,
    NinjaAttackUp = 12,
    AddBossTime = 13,
};

enum class RelicDef : std::int32_t {
    None = 0,
    NearAttackUp = 1,
    LongAttackUp = 2,
    MagicAttackUp = 3,
    NearAttackSpeedUp = 4,
    LongAttackSpeedUp = 5,
    MagicAttackSpeedUp = 6,
    NearHpUp = 7,
    LongHpUp = 8,
    MagicHpUp = 9,
    MoveSpeedUp = 10,
    MergeAttackUp = 11,
    MergeAttackSpeedUp = 12,
    StunTimeDec = 13,
    StunNearDamage = 14,
    KillRecoveryHp = 15,
    KillAttackUp = 16,
    AccSkillAttackSpeedUp = 17,
    RageSkillAttackUp = 18,
    HireCostDec = 19,
    DiamondGetUp = 20,
    GoldRewardUp = 21,
    MeteorSkillAttackUp = 22,
    Max = 23,
};

// A popup's name, panel, layout, controller and title are its row in the HUD's popup table,
// `kPopupTable`.
enum class UIPopup : std::int32_t {
    Enhance = 0,
    OpenBox = 1,
    Relic = 2,
    RelicSlotAdd = 3,
    RelicInfo = 4,
    HireLevelUp = 5,
    NinjaMaxCountAdd = 6,
    NinjaTrash = 7,
    NinjaNew = 8,
    SkillNew = 9,
    Offline = 10,
    BossKill = 11,
    FreeBox = 12,
    World = 13,
    BossAlert = 14,
    Shop = 15,
    AutoMerge = 16,
    Settings = 17,
};
inline constexpr int kUIPopupCount = 18;

enum class RelicSlotType : std::int32_t { None = 0, Lock = 1, PieceLack = 2, PieceFull = 3, Max = 4 };

enum class SkillType : std::int32_t {
    None = 0,
    Rage = 1,
    Acc = 2,
    Meteor = 3,
    Attack = 4,
    Defend = 5,
    Recovery = 6
};

enum class SkillTargetType : std::int32_t { None = 0, One = 1, Range = 2, All = 3 };

enum class SkillStatus : std::int32_t { None = 0, Ready = 1, Use = 2, CoolTime = 3, Lock = 4 };

enum class FreeBoxStatus : std::int32_t { None = 0, Open = 1, CoolTime = 2 };

// The names are lower-case exactly as the wave panel knows them.
enum class WaveInfoType : std::int32_t { None = 0, Play = 1, complete = 2, completed = 3 };

enum class StageType : std::int32_t { None = 0, Lock = 1, Open = 2, Clear = 3, Play = 4, ClearPlay = 5 };

enum class RewardType : std::int32_t { None = 0, Diamond = 1, Gold = 2, Box = 3 };

enum class ShopType : std::int32_t { Dia = 0, Gold = 1 };

enum class ShopPriceType : std::int32_t { Ads = 0 };

enum class AdsType : std::int32_t {
    UpgradeAds = 0,
    OfflineAds = 1,
    BoxOpenAds = 2,
    FreeBoxAds = 3,
    ShopDiaAds = 4,
    ShopGoldAds = 5,
    SantaCatchAds = 6,
    AutoMergeAds = 7,
};

// Suffix letters of large amounts: letter a … z has the value 4 + 3 × its position, the digit count at
// which that suffix begins.
inline constexpr int EnumNumberValue(char letter) {
    return 4 + 3 * (letter - 'a');
}

// Animation events arrive as text and map by exact name; anything else maps to nothing.
std::optional<AnimatorEvent> ParseAnimatorEvent(std::string_view name);
std::string_view AdsTypeName(AdsType type);

// The enumeration names that texts and the state report show.
std::string_view CharacterStateName(CharacterState state);
std::string_view UpgradeDefName(UpgradeDef type);
std::string_view RelicDefName(RelicDef type);
std::string_view EffectTypeName(EffectType type);
std::string_view ProjectileTypeName(ProjectileType type);

}  // namespace kunai
