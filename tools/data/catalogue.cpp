/*
 * Turns a level, stage, band or enumerator into the names, paths, ids, clips and skills that the
 * generated content refers to. The functions hold no state and compute each answer from constant
 * lists, so separate writers that ask with the same number get the same text. Stages and enemy
 * levels are first grouped into bands by BandOf, which the minion names and themes build on, while
 * ninja names and attack clips repeat every three levels. Levels, stages and bands count from 1,
 * and most lookups subtract one without checking.
 */
#include "data/catalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/balance_model.h"

namespace kunai::content {
namespace {

// Pads to at least two digits: 7 gives "07", while 100 gives "100". The asset definitions and the
// tables must both get their paths through here, or the padding could differ and a path would name
// no asset.
std::string Numbered(const char* prefix, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%02d", prefix, number);
    return buffer;
}

// Ninja names: a rank every three levels and the attack type's calling.
const std::array<Text, 16> kRanks{{{"견습", "Novice"},
                                   {"수련", "Trainee"},
                                   {"숙련", "Adept"},
                                   {"노련한", "Veteran"},
                                   {"정예", "Elite"},
                                   {"그림자", "Shadow"},
                                   {"폭풍", "Storm"},
                                   {"용의", "Dragon"},
                                   {"환영", "Phantom"},
                                   {"전설의", "Legendary"},
                                   {"천둥", "Thunder"},
                                   {"달빛", "Moonlit"},
                                   {"신화의", "Mythic"},
                                   {"천상의", "Celestial"},
                                   {"불멸의", "Immortal"},
                                   {"신성한", "Divine"}}};
// The order matches kMoves in NinjaAttackClip, since both are indexed by (level - 1) % 3.
// Reordering one alone would give an Archer a slash.
const std::array<Text, 3> kCallings{{{"검객", "Blade"}, {"궁수", "Archer"}, {"술사", "Mystic"}}};

// Three creatures per band; the middle one is an archer (see MinionIsRanged).
const std::array<std::array<Text, 3>, kBandCount> kCreatures{{
    {{{"슬라임", "Slime"}, {"고블린 궁수", "Goblin Archer"}, {"늑대", "Wolf"}}},
    {{{"집게 게", "Pincer Crab"}, {"해적 궁수", "Pirate Archer"}, {"바다 도깨비", "Sea Imp"}}},
    {{{"전갈", "Scorpion"}, {"모래 궁수", "Sand Archer"}, {"미라", "Mummy"}}},
    {{{"설인", "Yeti"}, {"얼음 궁수", "Ice Archer"}, {"서리 늑대", "Frost Wolf"}}},
    {{{"불꽃 도깨비", "Fire Imp"}, {"화염 궁수", "Flame Archer"}, {"불도마뱀", "Salamander"}}},
    {{{"해골 병사", "Skeleton"}, {"해골 궁수", "Bone Archer"}, {"암흑 기사", "Dark Knight"}}},
    {{{"가고일", "Gargoyle"}, {"석궁병", "Crossbowman"}, {"유령 갑옷", "Haunted Armor"}}},
    {{{"버섯 괴물", "Mushroom Brute"}, {"엘프 궁수", "Elf Archer"}, {"멧돼지", "Wild Boar"}}},
    {{{"인어 전사", "Merfolk"}, {"작살 사수", "Harpooner"}, {"거북 기사", "Turtle Knight"}}},
    {{{"모래 정령", "Sand Spirit"}, {"도적 궁수", "Bandit Archer"}, {"하이에나", "Hyena"}}},
    {{{"눈 요정", "Snow Sprite"}, {"설원 사냥꾼", "Tundra Hunter"}, {"매머드", "Mammoth"}}},
    {{{"용암 슬라임", "Lava Slime"}, {"불씨 투석병", "Cinder Slinger"}, {"지옥 사냥개", "Hellhound"}}},
    {{{"구울", "Ghoul"}, {"망령 궁수", "Wraith Archer"}, {"흡혈 박쥐", "Vampire Bat"}}},
    {{{"마귀 병사", "Fiend Soldier"}, {"저주 궁수", "Hex Archer"}, {"지옥 기사", "Hell Knight"}}},
    {{{"덩굴 괴물", "Vine Creeper"}, {"가시 궁수", "Thorn Archer"}, {"회색곰", "Grizzly"}}},
    {{{"상어 약탈자", "Shark Raider"}, {"산호 궁수", "Coral Archer"}, {"해파리", "Jellyfish"}}},
    {{{"독사", "Viper"}, {"사막 저격수", "Dune Sniper"}, {"자칼 전사", "Jackal Warrior"}}},
    {{{"얼음 도깨비", "Ice Imp"}, {"눈보라 궁수", "Blizzard Archer"}, {"빙하 곰", "Glacier Bear"}}},
    {{{"잿불 정령", "Ash Wisp"}, {"유황 궁수", "Sulfur Archer"}, {"흑요석 전사", "Obsidian Warrior"}}},
    {{{"밴시", "Banshee"}, {"원혼 궁수", "Cursed Archer"}, {"죽음의 기사", "Death Knight"}}},
}};
// The space belongs to the rank, so the empty first rank leaves the creature's name without a
// leading blank.
const std::array<Text, 3> kMinionRanks{{{"", ""}, {"정예 ", "Elite "}, {"우두머리 ", "Chief "}}};

// Indexed by stage - 1, so the order of the lines is the order of the stages. If kStageCount grows
// without new lines here, the code still compiles and the added stages get empty names; too many
// lines fail to compile.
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
    {"가고일 군주", "Gargoyle Lord"},
    {"성문 파수꾼", "Gate Warden"},
    {"저주받은 왕비", "Cursed Queen"},
    {"철가면 기사", "Iron Mask Knight"},
    {"검은 성의 영주", "Black Keep Lord"},
    {"고목 수호자", "Elder Treant"},
    {"독버섯 마녀", "Toadstool Witch"},
    {"멧돼지 왕", "Boar King"},
    {"엘프 사냥꾼", "Elf Huntress"},
    {"숲의 거인", "Forest Giant"},
    {"거북 대왕", "Turtle King"},
    {"인어 여왕", "Mermaid Queen"},
    {"유령선 선장", "Ghost Ship Captain"},
    {"심해 아귀", "Abyssal Angler"},
    {"대양의 황제", "Ocean Emperor"},
    {"모래 폭풍 정령", "Sandstorm Spirit"},
    {"사막 약탈왕", "Dune Raider King"},
    {"하이에나 여왕", "Hyena Matriarch"},
    {"황금 골렘", "Golden Golem"},
    {"태양의 사제", "Sun Priest"},
    {"매머드 족장", "Mammoth Chief"},
    {"눈보라 마녀", "Blizzard Witch"},
    {"빙하 거인", "Glacier Giant"},
    {"툰드라 추적자", "Tundra Stalker"},
    {"얼음 여왕", "Ice Queen"},
    {"용암 골렘", "Lava Golem"},
    {"지옥견 우두머리", "Hellhound Alpha"},
    {"불의 마법사", "Fire Sorcerer"},
    {"흑요석 용", "Obsidian Dragon"},
    {"불꽃 황제", "Flame Emperor"},
    {"구울 왕", "Ghoul King"},
    {"흡혈귀 백작", "Vampire Count"},
    {"망령 기사", "Wraith Knight"},
    {"무덤지기", "Gravekeeper"},
    {"죽음의 사신", "Grim Reaper"},
    {"마귀 장군", "Fiend General"},
    {"저주술사", "Hex Master"},
    {"지옥 기사단장", "Hell Knight Commander"},
    {"쌍두 오우거", "Two-Headed Ogre"},
    {"악마 재상", "Demon Chancellor"},
    {"덩굴 여왕", "Vine Queen"},
    {"회색곰 왕", "Grizzly King"},
    {"가시숲의 유령", "Thornwood Ghost"},
    {"고대 사슴신", "Ancient Stag"},
    {"세계수의 수호자", "World Tree Guardian"},
    {"상어 두목", "Shark Chief"},
    {"산호 마녀", "Coral Witch"},
    {"거대 해파리", "Giant Jellyfish"},
    {"폭풍의 선장", "Storm Captain"},
    {"리바이어던", "Leviathan"},
    {"독사 여왕", "Viper Queen"},
    {"자칼 장군", "Jackal General"},
    {"사막의 명사수", "Dune Marksman"},
    {"모래 고래", "Sand Whale"},
    {"영원의 파라오", "Eternal Pharaoh"},
    {"백곰 대장", "Polar Bear Chief"},
    {"얼음 도깨비 왕", "Ice Imp King"},
    {"설원의 유령", "Snowfield Phantom"},
    {"서리 거룡", "Frost Wyrm"},
    {"극지의 군주", "Polar Overlord"},
    {"재의 군주", "Ash Lord"},
    {"유황 마녀", "Sulfur Witch"},
    {"흑요석 거인", "Obsidian Giant"},
    {"용암 바다뱀", "Lava Serpent"},
    {"화염 거신", "Flame Titan"},
    {"밴시 여왕", "Banshee Queen"},
    {"죽음의 군주", "Death Lord"},
    {"저주의 왕", "Cursed King"},
    {"마왕의 오른팔", "Demon's Right Hand"},
    {"마황제", "Demon Emperor"},
}};

}  // namespace

int BandOf(int stageOrLevel) {
    // With five stages to a band, stage 5 gives 4 / 5 + 1 = 1 and stage 6 gives 5 / 5 + 1 = 2. The
    // clamp puts numbers past the end in the last band, so results can index per-band arrays after
    // subtracting one.
    return std::clamp((stageOrLevel - 1) / kBandSize + 1, 1, kBandCount);
}

Text NinjaName(int level) {
    // Level 8 gives rank 7 / 3 = 2 and calling 7 % 3 = 1, an "Adept Archer". From level 46 on the
    // rank stays at the last entry, so names repeat every three levels: 46 and 49 are both "Divine
    // Blade". The level must be at least 1, as level 0 would make the calling index negative.
    const Text& rank = kRanks[std::min((level - 1) / 3, static_cast<int>(kRanks.size()) - 1)];
    const Text& calling = kCallings[(level - 1) % 3];
    return {rank.ko + " " + calling.ko, rank.en + " " + calling.en};
}

Text MinionName(int level) {
    const int band = BandOf(level);
    const int position = level - 1 - (band - 1) * kBandSize;  // 0 … 4, up to 6 past the last stage
    const Text& creature = kCreatures[band - 1][position % 3];
    // Positions 0 to 2 show the band's three creatures without a rank, and 3 and 4 show the first
    // two again as elites. Level 9 is position 3 of band 2: "Elite Pincer Crab". Positions from 5
    // on occur only in the last band, where BandOf clamps; the extra 1 lifts position 5 from elite
    // to chief, and the minimum keeps position 6, which would reach 3, inside the list.
    const Text& rank = kMinionRanks[std::min(position / 3 + (position >= 5 ? 1 : 0), 2)];
    return {rank.ko + creature.ko, rank.en + creature.en};
}

Text BossName(int stage) {
    // Unlike BandOf this does not clamp, so the stage must lie between 1 and kStageCount.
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
    // Takes the part after the last slash, so level 7 gives "Image/UI/Character/Ninja_07" and the
    // picture follows any change to the model's file name.
    return "Image/UI/Character/" + prefab.substr(prefab.rfind('/') + 1);
}
std::string StageBg(int stage) {
    // Not padded, unlike the prefab paths: stage 7 is "Stage_7".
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
        // A relic added to the enumeration counts as common until it is listed above.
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

// Each purpose owns a block of one hundred ids, and the number within it starts at 1. Boss boxes
// run from 201, so stage 100 takes 300, just below the first free box at 301. A stage 101 would
// share its id with that free box, so more stages need wider blocks here and in ClearBoxId.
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
    // The move follows the ninja's calling and the number is the tier plus one, so tier 0 at level
    // 2 gives "Shoot01".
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
    // Must come before the lookup: size() is unsigned, so stage - 2 would wrap to a huge number
    // for stage 1 instead of staying negative.
    if (stage <= 1)
        return {SkillType::None, SkillTargetType::None};
    // Stage 2 starts at entry 0 with Rage, stage 8 reaches entry 6, the attack on all, and stage 9
    // is back at Rage.
    return kCycle[(stage - 2) % kCycle.size()];
}

std::string StageTheme(int stage) {
    const int band = BandOf(stage);
    // The last band turns from the haunted night into the demon's castle for its final two stages.
    if (band == kBandCount && stage > kStageCount - 2)
        return kThemes.back();
    // Once the bands outnumber the themes, the list starts again from the front; ThemeRound tells
    // the repeats apart.
    return kThemes[(band - 1) % kThemes.size()];
}

int ThemeRound(int stage) {
    // Counts the full passes through kThemes before this band: 0 while each theme is new, 1 on the
    // second pass. It looks at the band alone, so the final two stages get the same round as the
    // rest of their band.
    return (BandOf(stage) - 1) / static_cast<int>(kThemes.size());
}

}  // namespace kunai::content
