/*
 * Builds the "Relic" table, with one row for each level of each relic, and the "RelicSlot" table,
 * with one row per slot. Relics() supplies what is fixed per relic; the rarity looked up from its
 * type then selects a ladder in kPieces, whose length decides both how many rows the relic gets
 * and how Price spreads those levels over the stages. Gold and diamond prices of relics follow the
 * balance model, so a change there moves them without an edit here. Slots take their gold prices
 * from the model too, but their diamond prices from a running amount that depends on slot order.
 */
#include <array>
#include <vector>

#include "data/balance_model.h"
#include "data/catalogue.h"
#include "data/content.h"
#include "data/number_text.h"

namespace kunai::content {
namespace {

// Pieces needed to reach each level (level 1 is the first piece). Rarer relics have shorter ladders
// and need fewer pieces, since their pieces drop far less often.
const std::array<std::vector<int>, 3> kPieces{{
    {1, 2, 4, 6, 9, 13, 18, 24, 32, 42, 52, 64, 78, 94, 112, 132, 155, 180, 208, 240},
    {1, 2, 3, 5, 8, 12, 16, 21, 27, 34, 42, 51, 61, 72, 84},
    {1, 1, 2, 3, 5, 7, 9, 12, 15, 19},
}};

// A relic's last level is meant for this stage; the levels before it are spread evenly from stage 1.
constexpr double kRelicLastStage = 90.0;
// Shares of the earnings at a level's stage that one relic level costs: commons and rares in gold,
// legendaries in diamonds.
constexpr double kCommonGoldShare = 0.012;
constexpr double kRareGoldShare = 0.015;
constexpr double kLegendaryDiamondShare = 0.04;

// Holds what stays the same over a relic's levels. Rarity is not kept here: it comes from
// RelicRarity, which also decides the accent colour of the relic's icon, so the table and the
// picture agree.
struct Relic {
    // Goes into the table as its number, and is also the key for looking up the rarity and the
    // sprite path.
    RelicDef type;
    Text name;
    Text desc;
    double firstValue;
    // Added once for each level after the first, so growth is linear: KillAttackUp, with 10 and 5,
    // has 10, 15 and 20 at levels 1 to 3.
    double step;
    // The two merge relics use "s" because their value is a time; how strong the effect is, 1.5
    // times or double, is stated in the description and not in the value.
    const char* unit;
};

// Common relics cost gold, rare ones more gold, legendary ones diamonds.
std::pair<int, int> Price(int rarity, int level) {
    // The index is unchecked, so rarity must be 1 to 3. A ladder also needs at least two levels,
    // or the next line divides by zero.
    const int levels = static_cast<int>(kPieces[rarity - 1].size());
    // The first level sits at stage 1 and the last at kRelicLastStage, so there is one gap fewer
    // than there are levels. The 20 levels of a common relic lie 89 / 19, about 4.68 stages,
    // apart.
    const double stagesPerLevel = (kRelicLastStage - 1.0) / (levels - 1);
    const double stage = 1.0 + stagesPerLevel * (level - 1);
    // The first number returned is the price type, not the rarity: 2 is gold and 1 is diamonds, so
    // a common relic returns 2. The second is rounded to two significant digits: if ProgressGold
    // were 100000, a common level would come to 5621 and cost 5600.
    switch (rarity) {
        case 1:
            return {2, static_cast<int>(
                           RoundSignificant(kCommonGoldShare * stagesPerLevel * ProgressGold(stage), 2))};
        case 2:
            return {2, static_cast<int>(
                           RoundSignificant(kRareGoldShare * stagesPerLevel * ProgressGold(stage), 2))};
        default:
            // A product under 10 keeps one decimal after the rounding, and the cast then cuts it
            // off: 5.6 becomes 5.
            return {1, static_cast<int>(RoundSignificant(
                           kLegendaryDiamondShare * stagesPerLevel * ProgressDiamonds(stage), 2))};
    }
}

// The order here is the order of the relics in the table. Each type should be listed once, since a
// repeated one would have its levels written twice. A new type also needs its own case in
// RelicIcon, or it gets the plain fallback icon.
std::vector<Relic> Relics() {
    using R = RelicDef;
    return {
        {R::NearAttackUp,
         {"날카로운 칼날", "Keen Blade"},
         {"근접 닌자의 공격력이 올라갑니다.", "Melee ninjas deal more damage."},
         5,
         5,
         "%"},
        {R::LongAttackUp,
         {"독수리 깃 화살", "Eagle Fletching"},
         {"원거리 닌자의 공격력이 올라갑니다.", "Ranged ninjas deal more damage."},
         5,
         5,
         "%"},
        {R::MagicAttackUp,
         {"달빛 부적", "Moonlight Charm"},
         {"마법 닌자의 공격력이 올라갑니다.", "Magic ninjas deal more damage."},
         5,
         5,
         "%"},
        {R::NearAttackSpeedUp,
         {"바람의 손목띠", "Wind Wristband"},
         {"근접 닌자의 공격 속도가 빨라집니다.", "Melee ninjas attack faster."},
         2,
         2,
         "%"},
        {R::LongAttackSpeedUp,
         {"가벼운 활시위", "Light Bowstring"},
         {"원거리 닌자의 공격 속도가 빨라집니다.", "Ranged ninjas attack faster."},
         2,
         2,
         "%"},
        {R::MagicAttackSpeedUp,
         {"빠른 주문서", "Quick Scroll"},
         {"마법 닌자의 공격 속도가 빨라집니다.", "Magic ninjas attack faster."},
         2,
         2,
         "%"},
        {R::NearHpUp,
         {"강철 갑옷", "Steel Armor"},
         {"근접 닌자의 체력이 올라갑니다.", "Melee ninjas have more hit points."},
         8,
         8,
         "%"},
        {R::LongHpUp,
         {"가죽 망토", "Leather Cloak"},
         {"원거리 닌자의 체력이 올라갑니다.", "Ranged ninjas have more hit points."},
         8,
         8,
         "%"},
        {R::MagicHpUp,
         {"수호 부적", "Guardian Talisman"},
         {"마법 닌자의 체력이 올라갑니다.", "Magic ninjas have more hit points."},
         8,
         8,
         "%"},
        {R::MoveSpeedUp,
         {"날쌘 짚신", "Swift Sandals"},
         {"모든 닌자의 이동 속도가 빨라집니다.", "All ninjas move faster."},
         3,
         3,
         "%"},
        {R::MergeAttackUp,
         {"합체의 북", "Merge Drum"},
         {"합체한 닌자의 공격력이 잠시 1.5배가 됩니다.", "A merged ninja deals 50% more damage for a while."},
         3,
         1,
         "s"},
        {R::MergeAttackSpeedUp,
         {"합체의 방울", "Merge Bell"},
         {"합체한 닌자가 잠시 두 배 빠르게 공격합니다.", "A merged ninja attacks twice as fast for a while."},
         3,
         1,
         "s"},
        {R::StunTimeDec,
         {"각성의 향", "Waking Incense"},
         {"기절한 닌자가 더 빨리 일어납니다.", "Knocked-down ninjas get up sooner."},
         5,
         5,
         "%"},
        {R::StunNearDamage,
         {"폭렬 부적", "Blast Talisman"},
         {"쓰러지는 닌자가 주변 적에게 피해를 줍니다.", "A ninja knocked down hurts the enemies around it."},
         100,
         50,
         "%"},
        {R::KillRecoveryHp,
         {"흡혈 칼집", "Vampire Sheath"},
         {"적을 처치한 닌자가 체력을 회복합니다.", "A ninja that defeats an enemy recovers hit points."},
         3,
         3,
         "%"},
        {R::KillAttackUp,
         {"전사의 혼", "Warrior Spirit"},
         {"적을 처치한 닌자의 공격력이 잠시 올라갑니다.",
          "A ninja that defeats an enemy hits harder for a while."},
         10,
         5,
         "%"},
        {R::AccSkillAttackSpeedUp,
         {"질풍의 두루마리", "Gale Scroll"},
         {"가속 스킬 중 공격 속도가 더 빨라집니다.", "Ninjas attack even faster during Haste."},
         10,
         5,
         "%"},
        {R::RageSkillAttackUp,
         {"분노의 가면", "Rage Mask"},
         {"분노 스킬 중 공격력이 더 올라갑니다.", "Ninjas hit even harder during Rage."},
         10,
         5,
         "%"},
        {R::HireCostDec,
         {"집결의 나팔", "Rally Horn"},
         {"고용 게이지가 더 빨리 찹니다.", "The hire gauge fills faster."},
         2,
         2,
         "%"},
        {R::DiamondGetUp,
         {"행운의 구슬", "Lucky Orb"},
         {"적이 다이아몬드를 떨어뜨릴 확률이 올라갑니다.", "Enemies drop diamonds more often."},
         1,
         1,
         "%"},
        {R::GoldRewardUp,
         {"황금 두꺼비", "Golden Toad"},
         {"적을 처치할 때 얻는 골드가 늘어납니다.", "Defeated enemies give more gold."},
         3,
         3,
         "%"},
        {R::MeteorSkillAttackUp,
         {"운석의 핵", "Meteor Core"},
         {"운석 스킬의 피해가 늘어납니다.", "Meteors deal more damage."},
         20,
         20,
         "%"},
    };
}

}  // namespace

void AddRelicTables(Content& content) {
    CsvTable relics({"Name_KOR", "Name_ENG", "Type", "Rarity", "Level", "Pricetype", "Price", "UpgradePiece",
                     "Value", "Sprite", "Unit", "Desc_KOR", "Desc_ENG"});
    // The loop keeps the returned vector alive until it ends, so the reference to each relic stays
    // valid throughout.
    for (const Relic& relic : Relics()) {
        const int rarity = RelicRarity(relic.type);
        const auto& pieces = kPieces[rarity - 1];
        // Levels count from 1 while the ladder counts from 0, hence the level - 1 in the cells
        // below. The ladder's length is the only limit, so adding a number to kPieces adds a level
        // to each relic of that rarity.
        for (int level = 1; level <= static_cast<int>(pieces.size()); ++level) {
            const auto [priceType, price] = Price(rarity, level);
            // Cells must follow the order of the thirteen column names. Names, sprite, unit and
            // descriptions repeat on each level's row, so a row can be read without the others.
            relics.Append(CsvTable::Row()
                              .Add(relic.name.ko)
                              .Add(relic.name.en)
                              .Add(static_cast<int>(relic.type))
                              .Add(rarity)
                              .Add(level)
                              .Add(priceType)
                              .Add(price)
                              .Add(pieces[level - 1])
                              .Add(relic.firstValue + relic.step * (level - 1))
                              .Add(RelicSprite(relic.type))
                              .Add(relic.unit)
                              .Add(relic.desc.ko)
                              .Add(relic.desc.en));
        }
    }
    content.AddTable("Relic", relics);

    // Relic slots open with the stages; the first is free, later ones cost gold or diamonds.
    struct Slot {
        int openStage;
        int priceType;
    };
    // Stage and price type in slot order. The first entry must keep type 2 to stay free, because
    // the diamond branch below does not look at the position.
    const Slot slots[] = {{1, 2}, {3, 2}, {6, 1}, {12, 2}, {25, 1}, {45, 1}};
    CsvTable slotTable({"slot", "openStage", "priceType", "price"});
    // Rises only when a diamond slot is written, so the gold slots in between do not affect it:
    // slots 3, 5 and 6 cost 100, 200 and 400.
    int diamondPrice = 100;
    for (int i = 0; i < static_cast<int>(std::size(slots)); ++i) {
        const Slot& slot = slots[i];
        int price = 0;
        // Leaves the first slot at 0. The later gold slots, 2 and 4, cost half of ProgressGold at
        // their opening stages, 3 and 12.
        if (i > 0 && slot.priceType == 2)
            price = static_cast<int>(RoundSignificant(0.5 * ProgressGold(slot.openStage), 2));
        if (slot.priceType == 1) {
            price = diamondPrice;
            diamondPrice *= 2;
        }
        slotTable.Append(CsvTable::Row().Add(i + 1).Add(slot.openStage).Add(slot.priceType).Add(price));
    }
    content.AddTable("RelicSlot", slotTable);
}

}  // namespace kunai::content
