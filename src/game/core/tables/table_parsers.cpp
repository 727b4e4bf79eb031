/*
 * Turns parsed CSV tables into the game's typed records. Most public readers pair a row function,
 * which copies named columns into one record, with a way of filing the records: the first row per
 * key, a list per key, or plain file order. The generic and enemy tables are filed by loops of
 * their own. Rows pass through ForEachRow, which gives each a RowReader tied to the caller's
 * TableIssues, so a bad cell is reported and read as zero or empty text while the other rows are
 * still read.
 */
#include "game/core/tables/table_parsers.h"

#include <array>
#include <string>
#include <string_view>

#include "game/core/tables/row_reader.h"

namespace kunai {
namespace {

// One named value of the generic table and the field it fills, an int or a float.
struct GenericValue {
    // Compared exactly with the row's "Data" text, so case and spelling count.
    std::string_view name;
    // Exactly one of the two pointers is set in each entry. ReadGenericTable tests this one to
    // choose between an integer and a float read, so an entry with neither would write through a
    // null member pointer.
    int Generic::*intField = nullptr;
    float Generic::*floatField = nullptr;
};

// A new Generic field needs an entry here, with the array size raised to match, or its row in the
// table is passed over. The order here is also the order in which missing names are listed.
constexpr std::array<GenericValue, 20> kGenericValues{{
    {"PlayerUnitMaxCount", &Generic::PlayUnitMaxCount, nullptr},
    {"MergeRange", nullptr, &Generic::MergeRange},
    {"MeteorDamage", &Generic::MeteorDamage, nullptr},
    {"FreeBoxTime", nullptr, &Generic::FreeBoxTime},
    {"AdsDiaCoolTime", nullptr, &Generic::AdsDiaCoolTime},
    {"AdsGoldCoolTime", nullptr, &Generic::AdsGoldCoolTime},
    {"AddBossAttackRangeNear", nullptr, &Generic::AddBossAttackRangeNear},
    {"AddBossAttackRangeLong", nullptr, &Generic::AddBossAttackRangeLong},
    {"BossSkillRunHpPercent", nullptr, &Generic::BossSkillRunHpPercent},
    {"BossSkillRunPercent", &Generic::BossSkillRunPercent, nullptr},
    {"BossSkillDamagePercent", nullptr, &Generic::BossSkillDamagePercent},
    {"BossSkillRecoveryPercent", nullptr, &Generic::BossSkillRecoveryPercent},
    {"BossSkillStayTime", nullptr, &Generic::BossSkillStayTime},
    {"BossSkillRageAddDamagePercent", nullptr, &Generic::BossSkillRageAddDamagePercent},
    {"BossSkillAccAddPercent", nullptr, &Generic::BossSkillAccAddPercent},
    {"BossSkillDefendAddPercent", nullptr, &Generic::BossSkillDefendAddPercent},
    {"EnemyKillAttackUpTime", nullptr, &Generic::EnemyKillAttackUpTime},
    {"BoxMaxCount", &Generic::BoxMaxCount, nullptr},
    {"AutoMergeMinTime", &Generic::AutoMergeMinTime, nullptr},
    {"AutoMergeStage", &Generic::AutoMergeStage, nullptr},
}};

// The stage table's ten enemy slots: the level of each and how many of it come.
constexpr std::array<std::string_view, 10> kEnemyLevelColumns{
    "EnemyLevel1", "EnemyLevel2", "EnemyLevel3", "EnemyLevel4", "EnemyLevel5",
    "EnemyLevel6", "EnemyLevel7", "EnemyLevel8", "EnemyLevel9", "EnemyLevel10",
};
// Kept in the same slot order as the level columns, since index i of both lists describes one
// enemy slot: "EnemyLevel3" and "EnemyLevel3Count" both land at index 2.
constexpr std::array<std::string_view, 10> kEnemyLevelCountColumns{
    "EnemyLevel1Count", "EnemyLevel2Count", "EnemyLevel3Count", "EnemyLevel4Count", "EnemyLevel5Count",
    "EnemyLevel6Count", "EnemyLevel7Count", "EnemyLevel8Count", "EnemyLevel9Count", "EnemyLevel10Count",
};

// Runs `read` on every row with a reader for it.
template <class Read>
void ForEachRow(const CsvTable& table, TableIssues& issues, Read read) {
    for (const CsvRow& row : table.rows) {
        // A new reader per row starts its column guess at the first column again. It lives for
        // this one pass of the loop, so `read` must not keep a reference to it.
        RowReader reader(table, row, issues);
        read(reader);
    }
}

NinjaData ReadNinja(RowReader& r) {
    NinjaData d;
    d.Level = r.Int("Level");
    // Index 0 is Korean and 1 English, as LanguageType numbers them; the other row functions with
    // names or descriptions follow the same order.
    d.Name[0] = r.Text("Name_KOR");
    d.Name[1] = r.Text("Name_ENG");
    d.Prefab = r.AssetPath("Prefab");
    d.Damage = r.Float("Damage");
    d.HP = r.Float("HP");
    d.Speed = r.Float("Speed");
    d.Critical = r.Float("Critical");
    d.Attacktime = r.Float("AttackTime");
    d.AttackRange = r.Float("AttackRange");
    d.AttackType = r.Int("AttackType");
    d.ProjectileType = r.Int("ProjectileType");
    d.stunTime = r.Float("StunTime");
    d.HireCost = r.Float("HireCost");
    d.GetReward = r.Int("GetReward");
    d.AttackName = r.Text("AttackName");
    return d;
}

EnemyData ReadEnemy(RowReader& r) {
    EnemyData d;
    d.Level = r.Int("Level");
    d.Boss = r.Int("Boss");
    d.Name[0] = r.Text("Name_KOR");
    d.Name[1] = r.Text("Name_ENG");
    d.Prefab = r.AssetPath("Prefab");
    d.HP = r.Float("HP");
    d.Speed = r.Float("Speed");
    d.Damage = r.Float("Damage");
    d.Critical = r.Float("Critical");
    d.Attacktime = r.Float("AttackTime");
    d.AttackRange = r.Float("AttackRange");
    d.ProjectileType = r.Int("ProjectileType");
    // Two columns here are named differently from their fields: "Time" fills BossTime, and
    // "AddBox" further down fills AddBoxId.
    d.BossTime = r.Int("Time");
    d.GoldMin = r.Float("GoldMin");
    d.GoldMax = r.Float("GoldMax");
    d.Diamond = r.Float("Diamond");
    d.DiamondProb = r.Int("DiamondProb");
    d.BoxId = r.Int("BoxId");
    d.BoxProb = r.Int("BoxProb");
    d.AddBoxId = r.Int("AddBox");
    d.SkillType = r.Int("SkillType");
    d.SkillTargetType = r.Int("SkillTargetType");
    return d;
}

UpgradeData ReadUpgrade(RowReader& r) {
    UpgradeData d;
    d.Name[0] = r.Text("Name_KOR");
    d.Name[1] = r.Text("Name_ENG");
    // Becomes the map key in ReadUpgradeTable, cast to UpgradeDef without a range check. A cell
    // that does not convert reads as 0, so its row is filed under the kind numbered 0.
    d.Type = r.Int("Type");
    d.Level = r.Int("Level");
    d.Pricetype = r.Int("Pricetype");
    d.Price = r.Int("Price");
    d.Amount = r.Int("Amount");
    d.Value = r.Float("Value");
    d.Value2 = r.Float("Value2");
    d.Sprite = r.AssetPath("Sprite");
    d.Unit = r.Text("Unit");
    d.Upgrade = r.Int("Upgrade");
    return d;
}

RelicData ReadRelic(RowReader& r) {
    RelicData d;
    d.Name[0] = r.Text("Name_KOR");
    d.Name[1] = r.Text("Name_ENG");
    d.Type = r.Int("Type");
    d.Rarity = r.Int("Rarity");
    d.Level = r.Int("Level");
    d.Pricetype = r.Int("Pricetype");
    d.Price = r.Int("Price");
    d.Piece = r.Int("UpgradePiece");
    d.Value = r.Float("Value");
    d.Sprite = r.AssetPath("Sprite");
    d.Unit = r.Text("Unit");
    d.Desc[0] = r.Text("Desc_KOR");
    d.Desc[1] = r.Text("Desc_ENG");
    return d;
}

BoxData ReadBox(RowReader& r) {
    BoxData d;
    d.Id = r.Int("Id");
    d.BoxType = r.Int("BoxType");
    d.GoldMin = r.Int("GoldMin");
    d.GoldMax = r.Int("GoldMax");
    d.DiaProb = r.Int("DiaProb");
    d.DiaMin = r.Int("DiaMin");
    d.DiaMax = r.Int("DiaMax");
    d.Rarity_1_Prob = r.Int("Rarity_1_Prob");
    d.Rarity_1_Min = r.Int("Rarity_1_Min");
    d.Rarity_1_Max = r.Int("Rarity_1_Max");
    d.Rarity_2_Prob = r.Int("Rarity_2_Prob");
    d.Rarity_2_Min = r.Int("Rarity_2_Min");
    d.Rarity_2_Max = r.Int("Rarity_2_Max");
    d.Rarity_3_Prob = r.Int("Rarity_3_Prob");
    d.Rarity_3_Min = r.Int("Rarity_3_Min");
    d.Rarity_3_Max = r.Int("Rarity_3_Max");
    d.Desc = r.Int("Desc");
    return d;
}

RelicSlotData ReadRelicSlot(RowReader& r) {
    RelicSlotData d;
    // This table spells its columns with a small first letter, and the names asked for must match
    // the header's spelling.
    d.Slot = r.Int("slot");
    d.OpenStage = r.Int("openStage");
    d.Pricetype = r.Int("priceType");
    d.Price = r.Int("price");
    return d;
}

SkillData ReadSkill(RowReader& r) {
    SkillData d;
    d.Skill = r.Int("Skill");
    d.RunTime = r.Int("RunTime");
    d.CoolTime = r.Int("CoolTime");
    d.OpenStage = r.Int("OpenStage");
    d.Name[0] = r.Text("Name_KOR");
    d.Name[1] = r.Text("Name_ENG");
    d.Desc[0] = r.Text("Desc_KOR");
    d.Desc[1] = r.Text("Desc_ENG");
    d.GetReward = r.Int("GetReward");
    return d;
}

StageData ReadStage(RowReader& r) {
    StageData d;
    d.Stage = r.Int("Stage");
    d.Wave = r.Int("Wave");
    d.Bg = r.AssetPath("Bg");
    d.Max = r.Int("Max");
    // Both lists end up with ten entries whatever the row holds: a missing or bad cell still
    // pushes a 0, so later slots keep their index and a level stays beside its count.
    d.EnemyLevels.reserve(kEnemyLevelColumns.size());
    for (const std::string_view column : kEnemyLevelColumns)
        d.EnemyLevels.push_back(r.Int(column));
    d.EnemyLevelCount.reserve(kEnemyLevelCountColumns.size());
    for (const std::string_view column : kEnemyLevelCountColumns)
        d.EnemyLevelCount.push_back(r.Int(column));
    d.EnemyBossLevel = r.Int("EnemyBossLevel");
    d.WaveWaitTime = r.Float("WaveWaitTime");
    d.EnemyDelayTime = r.Float("EnemyDelayTime");
    d.RewardType = r.Int("RewardType");
    d.RewardAmount = r.Int("RewardAmount");
    return d;
}

LanguageData ReadLanguage(RowReader& r) {
    LanguageData d;
    d.ID = r.Int("ID");
    // A language's text and its font size must go to the same index, or one language would be
    // drawn at the other's size.
    d.Data[0].Text = r.Text("KOR");
    d.Data[1].Text = r.Text("ENG");
    d.Data[0].FontSize = r.Int("KOR_Font");
    d.Data[1].FontSize = r.Int("ENG_Font");
    return d;
}

StageRewardData ReadStageReward(RowReader& r) {
    StageRewardData d;
    d.StageNo = r.Int("StageNo");
    d.FreeBoxId = r.Int("FreeBoxId");
    d.GoldMin = r.Float("GoldMin");
    d.GoldMax = r.Float("GoldMax");
    d.DiaProb = r.Float("DiaProb");
    d.DiaMin = r.Float("DiaMin");
    d.DiaMax = r.Float("DiaMax");
    d.Rarity_1_Prob = r.Float("Rarity_1_Prob");
    d.Rarity_1_Min = r.Float("Rarity_1_Min");
    d.Rarity_1_Max = r.Float("Rarity_1_Max");
    d.Rarity_2_Prob = r.Float("Rarity_2_Prob");
    d.Rarity_2_Min = r.Float("Rarity_2_Min");
    d.Rarity_2_Max = r.Float("Rarity_2_Max");
    d.Rarity_3_Prob = r.Float("Rarity_3_Prob");
    d.Rarity_3_Min = r.Float("Rarity_3_Min");
    d.Rarity_3_Max = r.Float("Rarity_3_Max");
    d.ShopAdsFreeDia = r.Int("ShopAdsFreeDia");
    d.ShopAdsFreeGold = r.Int("ShopAdsFreeGold");
    d.SantaBoxId = r.Int("SantaBoxId");
    d.SantaTime = r.Float("SantaTime");
    d.SantaCoolTime = r.Float("SantaCoolTime");
    return d;
}

// Files rows that are read one per key, keeping the first row of a key.
template <class Row, class ReadRow>
OrderedMap<int, Row> FirstRowPerKey(const CsvTable& table, TableIssues& issues, ReadRow readRow,
                                    int Row::*key) {
    // Keys keep the order of their first row. Rows with keys 1, 2, 1 give two entries, 1 then 2,
    // and the third row is dropped without a message.
    OrderedMap<int, Row> map;
    ForEachRow(table, issues, [&](RowReader& r) {
        // The row is read in full before its key is looked up, so the bad cells of a repeated row
        // are reported even though the row itself is dropped.
        Row row = readRow(r);
        bool added = false;
        // The reference holds only until the next GetOrAdd, which may grow the entry vector and
        // move its entries; it is used up within this row.
        Row& slot = map.GetOrAdd(row.*key, &added);
        if (added)
            slot = std::move(row);
    });
    return map;
}

// Files rows that are appended to their key's list in file order.
template <class Key, class Row, class ReadRow>
OrderedMap<Key, std::vector<Row>> RowsPerKey(const CsvTable& table, TableIssues& issues, ReadRow readRow,
                                             int Row::*key) {
    // Rows of one key need not stand together. Types 2, 5, 2 give key 2 the first and third rows
    // and key 5 the second, and the map iterates 2, then 5.
    OrderedMap<Key, std::vector<Row>> map;
    ForEachRow(table, issues, [&](RowReader& r) {
        Row row = readRow(r);
        // The key is taken from the row before push_back moves the row away. The cast accepts any
        // integer, so a number that names no enumerator gets a list of its own.
        map.GetOrAdd(static_cast<Key>(row.*key)).push_back(std::move(row));
    });
    return map;
}

// Keeps each row, repeats included, at its position in the table; a caller that wants one by its
// number has to search.
template <class Row, class ReadRow>
std::vector<Row> RowsInFileOrder(const CsvTable& table, TableIssues& issues, ReadRow readRow) {
    std::vector<Row> rows;
    ForEachRow(table, issues, [&](RowReader& r) { rows.push_back(readRow(r)); });
    return rows;
}

}  // namespace

Generic ReadGenericTable(const CsvTable& table, TableIssues& issues, std::vector<std::string>& missing) {
    Generic generic;
    // Runs parallel to kGenericValues: seen[i] tells whether a row named entry i.
    std::array<bool, kGenericValues.size()> seen{};
    ForEachRow(table, issues, [&](RowReader& r) {
        // A name that matches no entry is skipped without a message, so a misspelt row shows up as
        // the intended name in `missing`.
        const std::string name = r.Text("Data");
        for (std::size_t i = 0; i < kGenericValues.size(); ++i) {
            const GenericValue& value = kGenericValues[i];
            if (value.name != name)
                continue;
            // Set before the value is read: a named row whose value does not convert goes to the
            // issues with its field at 0, and is not listed as missing as well.
            seen[i] = true;
            // A repeated name overwrites the earlier value, so here the last row wins, unlike in
            // the tables filed by FirstRowPerKey. If MergeRange stands as 2 and later as 3, the
            // result is 3.
            if (value.intField)
                generic.*value.intField = r.Int("Value");
            else
                generic.*value.floatField = r.Float("Value");
        }
    });
    // Whatever the caller's list held is replaced. The fields of the names listed keep the 0 they
    // have by default in Generic.
    missing.clear();
    for (std::size_t i = 0; i < kGenericValues.size(); ++i)
        if (!seen[i])
            missing.emplace_back(kGenericValues[i].name);
    return generic;
}

OrderedMap<int, NinjaData> ReadNinjaTable(const CsvTable& table, TableIssues& issues) {
    return FirstRowPerKey<NinjaData>(table, issues, ReadNinja, &NinjaData::Level);
}

OrderedMap<int, EnemyDataGroup> ReadEnemyTable(const CsvTable& table, TableIssues& issues) {
    OrderedMap<int, EnemyDataGroup> map;
    ForEachRow(table, issues, [&](RowReader& r) {
        EnemyData row = ReadEnemy(r);
        // A level's boss and its minion share one group: rows of level 5 with Boss 0 and Boss 1
        // both end up under key 5. Any Boss value other than 1 counts as a minion. A second row of
        // the same level and kind replaces the first, and a level with one kind leaves the other
        // as default-made.
        EnemyDataGroup& group = map.GetOrAdd(row.Level);
        (row.Boss == 1 ? group.DataBoss : group.DataMinions) = std::move(row);
    });
    return map;
}

OrderedMap<UpgradeDef, std::vector<UpgradeData>> ReadUpgradeTable(const CsvTable& table,
                                                                  TableIssues& issues) {
    // Nothing sorts by Level: a kind's list has the order of the file, which alone decides what
    // stands at each index.
    return RowsPerKey<UpgradeDef, UpgradeData>(table, issues, ReadUpgrade, &UpgradeData::Type);
}

OrderedMap<RelicDef, std::vector<RelicData>> ReadRelicTable(const CsvTable& table, TableIssues& issues) {
    // RelicData expects a kind's rows in level order, level 1 first. That order has to come from
    // the file, as it is neither made nor checked here.
    return RowsPerKey<RelicDef, RelicData>(table, issues, ReadRelic, &RelicData::Type);
}

OrderedMap<int, BoxData> ReadBoxTable(const CsvTable& table, TableIssues& issues) {
    return FirstRowPerKey<BoxData>(table, issues, ReadBox, &BoxData::Id);
}

std::vector<RelicSlotData> ReadRelicSlotTable(const CsvTable& table, TableIssues& issues) {
    return RowsInFileOrder<RelicSlotData>(table, issues, ReadRelicSlot);
}

std::vector<SkillData> ReadSkillTable(const CsvTable& table, TableIssues& issues) {
    return RowsInFileOrder<SkillData>(table, issues, ReadSkill);
}

OrderedMap<int, std::vector<StageData>> ReadStageTable(const CsvTable& table, TableIssues& issues) {
    // Within a stage the file's row order is the wave order, and the last row is taken as the boss
    // wave, so adding a row after it changes which wave that is.
    return RowsPerKey<int, StageData>(table, issues, ReadStage, &StageData::Stage);
}

OrderedMap<int, LanguageData> ReadLanguageTable(const CsvTable& table, TableIssues& issues) {
    // When an id stands twice, the first row's text is kept for both languages, even if the later
    // row fills a text the first one left empty.
    return FirstRowPerKey<LanguageData>(table, issues, ReadLanguage, &LanguageData::ID);
}

std::vector<StageRewardData> ReadStageRewardTable(const CsvTable& table, TableIssues& issues) {
    // Rows are not keyed by StageNo here, so a stage that stands twice keeps both rows.
    return RowsInFileOrder<StageRewardData>(table, issues, ReadStageReward);
}

}  // namespace kunai
