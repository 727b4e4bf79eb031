#include "data/catalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/balance_model.h"

namespace kunai::content {
namespace {

std::string Numbered(const char* prefix, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%02d", prefix, number);
    return buffer;
}

// Ninja names: a rank every three levels and the attack type's calling.
const std::array<Text, 10> kRanks{{{"견습", "Novice"},
                                   {"수련", "Trainee"},
                                   {"숙련", "Adept"},
                                   {"노련한", "Veteran"},
                                   {"정예", "Elite"},
                                   {"그림자", "Shadow"},
                                   {"폭풍", "Storm"},
                                   {"용의", "Dragon"},
                                   {"환영", "Phantom"},
                                   {"전설의", "Legendary"}}};
const std::array<Text, 3> kCallings{{{"검객", "Blade"}, {"궁수", "Archer"}, {"술사", "Mystic"}}};

// Three creatures per band; the middle one is an archer (see MinionIsRanged).
const std::array<std::array<Text, 3>, kBandCount> kCreatures{{
    {{{"슬라임", "Slime"}, {"고블린 궁수", "Goblin Archer"}, {"늑대", "Wolf"}}},
    {{{"집게 게", "Pincer Crab"}, {"해적 궁수", "Pirate Archer"}, {"바다 도깨비", "Sea Imp"}}},
    {{{"전갈", "Scorpion"}, {"모래 궁수", "Sand Archer"}, {"미라", "Mummy"}}},
    {{{"설인", "Yeti"}, {"얼음 궁수", "Ice Archer"}, {"서리 늑대", "Frost Wolf"}}},
    {{{"불꽃 도깨비", "Fire Imp"}, {"화염 궁수", "Flame Archer"}, {"불도마뱀", "Salamander"}}},
    {{{"해골 병사", "Skeleton"}, {"해골 궁수", "Bone Archer"}, {"암흑 기사", "Dark Knight"}}},
}};
const std::array<Text, 3> kMinionRanks{{{"", ""}, {"정예 ", "Elite "}, {"우두머리 ", "Chief "}}};

const std::array<Text, kStageCount> kBosses{{
    {"킹 슬라임", "King Slime"},
    {"고블린 족장", "Goblin Chieftain"},
    {"우두머리 늑대", "Alpha Wolf"},
    {"산적 두목", "Bandit Boss"},
    {"숲의 트롤", "Forest Troll"},
    {"거대 게", "Giant Crab"},
    {"해적 선장", "Pirate Captain"},
    {"바다뱀", "Sea Serpent"},
    {"새끼 크라켄", "Kraken Spawn"},
    {"파도의 군주", "Tide Lord"},
    {"모래 벌레", "Sand Worm"},
    {"전갈 여왕", "Scorpion Queen"},
    {"파라오", "Pharaoh"},
    {"사막의 지니", "Desert Djinn"},
    {"스핑크스", "Sphinx"},
    {"설인 족장", "Yeti Chieftain"},
    {"서리 마녀", "Frost Witch"},
    {"얼음 골렘", "Ice Golem"},
    {"설룡", "Snow Dragon"},
    {"겨울 왕", "Winter King"},
    {"마그마 거인", "Magma Giant"},
    {"화염 비룡", "Fire Drake"},
    {"불꽃 오니", "Flame Oni"},
    {"잿빛 불사조", "Ash Phoenix"},
    {"화산의 군주", "Volcano Lord"},
    {"해골 왕", "Bone King"},
    {"밤의 망령", "Night Specter"},
    {"암흑 장군", "Dark General"},
    {"그림자 쇼군", "Shadow Shogun"},
    {"마왕", "Demon Lord"},
}};

}  // namespace

int BandOf(int stageOrLevel) {
    return std::clamp((stageOrLevel - 1) / kBandSize + 1, 1, kBandCount);
}

Text NinjaName(int level) {
    const Text& rank = kRanks[std::min((level - 1) / 3, static_cast<int>(kRanks.size()) - 1)];
    const Text& calling = kCallings[(level - 1) % 3];
    return {rank.ko + " " + calling.ko, rank.en + " " + calling.en};
}

Text MinionName(int level) {
    const int band = BandOf(level);
    const int position = level - 1 - (band - 1) * kBandSize;  // 0 … 4, up to 6 past the last stage
    const Text& creature = kCreatures[band - 1][position % 3];
    const Text& rank = kMinionRanks[std::min(position / 3 + (position >= 5 ? 1 : 0), 2)];
    return {rank.ko + creature.ko, rank.en + creature.en};
}

Text BossName(int stage) {
    return kBosses[stage - 1];
}

std::string NinjaPrefab(int level) {
    return Numbered("Prefab/Ninja/Ninja_", level);
}
std::string MinionPrefab(int level) {
    return Numbered("Prefab/Enemy/Enemy_", level);
}
std::string BossPrefab(int stage) {
    return Numbered("Prefab/Boss/Boss_", stage);
}
std::string CharacterSprite(int ninjaLevel) {
    const std::string prefab = NinjaPrefab(ninjaLevel);
    return "Image/UI/Character/" + prefab.substr(prefab.rfind('/') + 1);
}
std::string StageBg(int stage) {
    return "Stage_" + std::to_string(stage);
}

std::string UpgradeName(UpgradeDef type) {
    return std::string(UpgradeDefName(type));
}
std::string RelicName(RelicDef type) {
    return std::string(RelicDefName(type));
}
int RelicRarity(RelicDef type) {
    using R = RelicDef;
    switch (type) {
        case R::NearAttackSpeedUp:
        case R::LongAttackSpeedUp:
        case R::MagicAttackSpeedUp:
        case R::MergeAttackUp:
        case R::StunTimeDec:
        case R::KillRecoveryHp:
        case R::HireCostDec:
        case R::DiamondGetUp:
            return 2;
        case R::MergeAttackSpeedUp:
        case R::StunNearDamage:
        case R::KillAttackUp:
        case R::AccSkillAttackSpeedUp:
        case R::RageSkillAttackUp:
        case R::MeteorSkillAttackUp:
            return 3;
        default:
            return 1;
    }
}

std::string UpgradeSprite(UpgradeDef type) {
    return "Image/Icon/Upgrade_" + UpgradeName(type);
}
std::string RelicSprite(RelicDef type) {
    return "Image/Icon/Relic_" + RelicName(type);
}

int DropBoxId(int band) {
    return 100 + band;
}
int BossBoxId(int stage) {
    return 200 + stage;
}
int FreeBoxId(int band) {
    return 300 + band;
}
int SantaBoxId(int band) {
    return 400 + band;
}
int ClearBoxId(int stage) {
    return 500 + stage;
}

std::string NinjaAttackClip(int level) {
    constexpr std::array<const char*, 3> kMoves{"Slash", "Shoot", "Cast"};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%02d", kMoves[(level - 1) % 3], NinjaTier(level) + 1);
    return buffer;
}

BossSkill BossSkillOf(int stage) {
    // Stage 1 teaches the boss fight without a skill; from stage 2 the seven skills take turns.
    constexpr std::array<BossSkill, 7> kCycle{{{SkillType::Rage, SkillTargetType::One},
                                               {SkillType::Defend, SkillTargetType::One},
                                               {SkillType::Attack, SkillTargetType::One},
                                               {SkillType::Acc, SkillTargetType::One},
                                               {SkillType::Recovery, SkillTargetType::One},
                                               {SkillType::Attack, SkillTargetType::Range},
                                               {SkillType::Attack, SkillTargetType::All}}};
    if (stage <= 1)
        return {SkillType::None, SkillTargetType::None};
    return kCycle[(stage - 2) % kCycle.size()];
}

std::string StageTheme(int stage) {
    constexpr std::array<const char*, 7> kThemes{"forest",  "beach", "desert", "snow",
                                                 "volcano", "night", "castle"};
    const int band = BandOf(stage);
    // The last band turns from the haunted night into the demon's castle for its final two stages.
    if (band == kBandCount && stage > kStageCount - 2)
        return kThemes[6];
    return kThemes[band - 1];
}

}  // namespace kunai::content
