/*
 * Answers questions about the loaded tables without changing them. Keyed tables are looked up with
 * Find, plain lists are scanned by FirstMatch, and RowAtLevel turns a level into a position among
 * a kind's rows. Queries about the player's current state first ask UserDataManager for the level
 * or stage and then take the same route. Row pointers lead into the manager's own containers, so
 * they must not be kept across a new Load, which may replace the contents.
 */
#include <algorithm>

#include "game/core/data_manager.h"
#include "game/save/user_data_manager.h"

namespace kunai {
namespace {

// The row at 1-based position `level` of a kind's rows, or none.
template <class Row>
const Row* RowAtLevel(const std::vector<Row>* rows, int level) {
    // A null rows is what a failed Find passes in. With three rows, levels 1 to 3 give indexes 0
    // to 2, while 0 and 4 give nullptr. The lower bound is needed because level 0 would pass the
    // size test and then index with -1 cast to a huge number.
    if (!rows || level < 1 || static_cast<std::size_t>(level) > rows->size())
        return nullptr;
    return &(*rows)[static_cast<std::size_t>(level - 1)];
}

// Scans in file order, so the first of several matching rows wins. The result points into rows,
// which must therefore outlive it; a temporary vector would leave it dangling.
template <class Row, class Match>
const Row* FirstMatch(const std::vector<Row>& rows, Match match) {
    for (const Row& row : rows)
        if (match(row))
            return &row;
    return nullptr;
}

}  // namespace

const LanguageInfo* DataManager::GetLanguageWord(int ID, LanguageType type) const {
    const LanguageData* data = m_languageList.Find(ID);
    const int index = static_cast<int>(type);
    // Data is indexed with 0 or 1 only, so a further language needs this bound raised together
    // with the array.
    if (!data || index < 0 || index > 1)
        return nullptr;
    return &data->Data[static_cast<std::size_t>(index)];
}

const UpgradeData* DataManager::GetUpgradeItem(UpgradeDef type, int level) const {
    return RowAtLevel(m_upgradeList.Find(type), level);
}

const UpgradeData* DataManager::GetUpgradeItemCurrentLevel(UpgradeDef type) const {
    // A saved level of 0 yields nullptr, as levels start at 1.
    return GetUpgradeItem(type, UserDataManager::instance()->GetUpgradeItemLevel(type));
}

const std::vector<UpgradeData>* DataManager::GetUpgradeItems(UpgradeDef type) const {
    return m_upgradeList.Find(type);
}

const RelicData* DataManager::GetRelicItem(RelicDef type, int level) const {
    return RowAtLevel(m_relicList.Find(type), level);
}

const RelicData* DataManager::GetRelicNextItem(RelicDef type, int level) const {
    // With five rows, level 0 gives the first row and level 4 the fifth; level 5 asks for a sixth
    // and gets nullptr, which is how a caller sees that the last level is reached.
    return RowAtLevel(m_relicList.Find(type), level + 1);
}

const RelicData* DataManager::GetRelicDataCurrentLevel(RelicDef type) const {
    const RelicInfo* info = UserDataManager::instance()->GetRelicInfo(type);
    return info ? GetRelicItem(type, info->level) : nullptr;
}

std::vector<const RelicData*> DataManager::GetRelicRarityDatas(int rarity) const {
    std::vector<const RelicData*> result;
    // Only a kind's first row decides its rarity, so each kind adds at most one pointer, its level
    // 1 row, and differing rarities in later rows have no effect.
    for (const auto& [type, rows] : m_relicList)
        if (!rows.empty() && rows.front().Rarity == rarity)
            result.push_back(&rows.front());
    return result;
}

const BoxData* DataManager::GetBoxDatas(int boxId) const {
    return m_boxList.Find(boxId);
}

const RelicSlotData* DataManager::GetRelicSlotData(int slot) const {
    return FirstMatch(m_relicSlotList, [slot](const RelicSlotData& row) { return row.Slot == slot; });
}

const SkillData* DataManager::GetSkillData(SkillType skill) const {
    // The table row holds the skill as a number, so the enum is compared by its value.
    const int value = static_cast<int>(skill);
    return FirstMatch(m_skillList, [value](const SkillData& row) { return row.Skill == value; });
}

const NinjaData* DataManager::GetNinjaData(int level) const {
    return m_ninjaList.Find(level);
}

float DataManager::GetNinjaHireCost() const {
    const NinjaData* row = GetNinjaData(UserDataManager::instance()->NinjaHireLevel());
    // 0 stands for a missing row too, so a caller cannot tell that from a cost of 0.
    return row ? row->HireCost : 0.0f;
}

const EnemyData* DataManager::GetEnemyData(int level, bool boss) const {
    const EnemyDataGroup* group = m_enemyList.Find(level);
    if (!group)
        return nullptr;
    // Bound by reference so that &*row points into the table and not into a local copy. A level
    // may have a row for one of the two and none for the other.
    const std::optional<EnemyData>& row = boss ? group->DataBoss : group->DataMinions;
    return row ? &*row : nullptr;
}

const std::vector<StageData>* DataManager::GetStageDatas(int stageNo) const {
    return m_stageList.Find(stageNo);
}

const StageData* DataManager::GetStageData(int stageNo, int waveNo) const {
    const std::vector<StageData>* rows = m_stageList.Find(stageNo);
    // Matches the wave number in the row, not its position, so gaps or unordered waves do no harm.
    return rows ? FirstMatch(*rows, [waveNo](const StageData& row) { return row.Wave == waveNo; }) : nullptr;
}

int DataManager::LastStageNo() const {
    int last = 0;
    // The map runs in file order, so the last key need not be the highest: stages listed as 1, 3,
    // 2 give 3.
    for (const auto& [stageNo, rows] : m_stageList)
        last = std::max(last, stageNo);
    return last;
}

const StageData* DataManager::GetBossStageData(int stageNo) const {
    const std::vector<StageData>* rows = m_stageList.Find(stageNo);
    // The boss row is the stage's last row in the file, whatever its wave number, so row order in
    // the table matters. back() on an empty vector is undefined, hence the test.
    return rows && !rows->empty() ? &rows->back() : nullptr;
}

const StageRewardData* DataManager::GetStageRewardData(int stageNo) const {
    // Resolved once before the scan, so the lambda compares every row with the same stage.
    const int wanted = stageNo == 0 ? UserDataManager::instance()->PlayStage() : stageNo;
    return FirstMatch(m_stageRewardList,
                      [wanted](const StageRewardData& row) { return row.StageNo == wanted; });
}

}  // namespace kunai
