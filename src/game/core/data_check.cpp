/*
 * Cross-checks the loaded game tables against each other and against the asset files they name,
 * collecting a line of text for each problem found. LoadAndCheckData builds a temporary world,
 * loads the tables into a DataManager there and passes it to CheckData only when loading gave no
 * errors. CheckData runs a Checker, whose checks read the tables, append to one problem list and
 * carry on after a problem. Asset and rarity lookups are cached in the Checker, and the enemy
 * check gathers the effect names that the effect check reads later.
 */
#include "game/core/data_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

#include "game/core/data_manager.h"
#include "game/core/language_ids.h"
#include "game/stageplay/item_drop_box.h"
#include "game/units/effect_catalogue.h"
#include "platform/engine/asset_path.h"
#include "platform/engine/effect_look.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/text/float_chars.h"
#include "platform/text/quote.h"
#include "platform/text/regular_files.h"

namespace kunai {
namespace {

// A table's number as the shortest text that reads back as it.
std::string CheckedNumberText(float value) {
    char text[32];
    const auto end = FloatToChars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Made for a single run. It keeps a reference to the data manager, which must outlive it, and Run
// moves the problem list out at the end.
class Checker {
  public:
    explicit Checker(const DataManager& data) : m_data(data) {}

    std::vector<std::string> Run() {
        CheckTablesHaveRows();
        CheckReferencedCounts();
        for (const std::string& name : m_data.MissingGenericValues())
            Problem("Generic", "no row holds the value " + name);
        CheckNinjas();
        // Has to come before CheckEffects, because it fills m_skillEffects through
        // NoteSkillEffect.
        CheckEnemies();
        CheckStages();
        CheckUpgrades();
        CheckRelics();
        CheckBoxes();
        CheckStageRewards();
        CheckSkills();
        CheckLanguage();
        CheckEffects();
        // A member is not moved by a plain return, so the move is spelled out to avoid copying the
        // list.
        return std::move(m_problems);
    }

  private:
    // Takes the short table name: Ninja gives a line that begins with Table/Table_Ninja.csv.
    void Problem(const std::string& file, const std::string& text) {
        m_problems.push_back("Table/Table_" + file + ".csv: " + text);
    }

    // Where an asset path leads, and whether a file stands there. Many rows name the same icon or
    // model, so each path is resolved and looked up once, and the folders are listed.
    struct AssetLookup {
        // None when AssetFileName gives no file for the path; exists then stays false.
        std::optional<std::string> file;
        bool exists = false;
    };

    const AssetLookup& Lookup(const std::string& path) {
        // Only the first request for a path adds an entry and does the work. The returned
        // reference stays valid as the map grows, since an unordered_map does not move its
        // elements when it rehashes.
        const auto [it, added] = m_assets.try_emplace(path);
        if (added) {
            it->second.file = AssetFileName(path);
            it->second.exists = it->second.file && m_files.Contains(*it->second.file);
        }
        return it->second;
    }

    // A path that leaves the asset folder is reported by its row, with the cell.
    void Asset(const std::string& file, const std::string& where, const std::string& path) {
        if (path.empty()) {
            Problem(file, where + " names no asset");
            return;
        }
        const AssetLookup& asset = Lookup(path);
        // A path that leads to no file name passes silently here; only a resolved name without a
        // file is a problem of this check.
        if (asset.file && !asset.exists)
            Problem(file, where + " names asset " + Shorten(path) + ", which has no file " +
                              Shorten(*asset.file, 200));
    }

    void Box(const std::string& file, const std::string& where, int boxId) {
        // An id of 0 stands for no box and passes without a lookup. Other ids, negative ones
        // included, need a row.
        if (boxId != 0 && !m_data.GetBoxDatas(boxId))
            Problem(file, where + " names box " + std::to_string(boxId) + ", which has no row");
    }

    // Whether a relic kind has that rarity, asked of the relic table once per rarity.
    bool AnyRelicOf(int rarity) {
        // The new entry starts as false and gets its real answer just below; later calls for the
        // same rarity reuse it.
        const auto [it, added] = m_rarityHasRelics.try_emplace(rarity);
        if (added)
            it->second = !m_data.GetRelicRarityDatas(rarity).empty();
        return it->second;
    }

    // A rarity with no chance needs no relics: a box whose third chance is 0 passes even if no
    // relic has rarity 3.
    void RarityHasRelics(const std::string& file, const std::string& where, int rarity, float chance) {
        if (chance > 0 && !AnyRelicOf(rarity))
            Problem(file,
                    where + " gives relics of rarity " + std::to_string(rarity) + ", and no relic has it");
    }

    // The later checks loop over the rows, so for an empty table they mostly have nothing to look
    // at. This check makes the emptiness itself a problem.
    void CheckTablesHaveRows() {
        const std::pair<const char*, bool> tables[] = {
            {"Ninja", m_data.NinjaList().empty()},       {"Enemy", m_data.EnemyList().empty()},
            {"Upgrade", m_data.UpgradeList().empty()},   {"Relic", m_data.RelicList().empty()},
            {"Box", m_data.BoxList().empty()},           {"Stage", m_data.StageList().empty()},
            {"Language", m_data.LanguageList().empty()}, {"RelicSlot", m_data.RelicSlotList().empty()},
            {"Skill", m_data.SkillList().empty()},       {"StageReward", m_data.StageRewardList().empty()},
        };
        for (const auto& [file, empty] : tables)
            if (empty)
                Problem(file, "no rows");
    }

    // A table must hold at least the rows the others count on.
    void CheckReferencedCounts() {
        // The sizes are cast to int so that they compare as signed numbers with the table values;
        // against an unsigned size, a negative stage would turn into a huge one.
        const int stages = static_cast<int>(m_data.StageList().size());
        const int ninjas = static_cast<int>(m_data.NinjaList().size());
        // The number of hire rows is taken as the highest level they reach. With 40 hire rows and
        // 38 ninja levels there is one problem, and without hire rows there is nothing to compare.
        if (const std::vector<UpgradeData>* hire = m_data.GetUpgradeItems(UpgradeDef::NinjaSeedUpgrade);
            hire && static_cast<int>(hire->size()) > ninjas)
            Problem("Ninja", "has " + std::to_string(ninjas) +
                                 " levels, and the hire levels of the upgrade table reach level " +
                                 std::to_string(hire->size()));
        // Opening at the last stage is fine: with 50 stages, 50 passes and 51 is reported. The
        // slots and AutoMergeStage below follow the same rule.
        for (const SkillData& skill : m_data.SkillList())
            if (skill.OpenStage > stages)
                Problem("Skill", "skill " + std::to_string(skill.Skill) + " opens at stage " +
                                     std::to_string(skill.OpenStage) + ", and the stage table has " +
                                     std::to_string(stages) + " stages");
        for (const RelicSlotData& slot : m_data.RelicSlotList())
            if (slot.OpenStage > stages)
                Problem("RelicSlot", "slot " + std::to_string(slot.Slot) + " opens at stage " +
                                         std::to_string(slot.OpenStage) + ", and the stage table has " +
                                         std::to_string(stages) + " stages");
        if (m_data.GenericData().AutoMergeStage > stages)
            Problem("Generic", "AutoMergeStage is stage " +
                                   std::to_string(m_data.GenericData().AutoMergeStage) +
                                   ", and the stage table has " + std::to_string(stages) + " stages");
    }

    void CheckNinjas() {
        // Merging makes the next level, so levels run 1, 2, 3, … without a gap.
        int expected = 1;
        for (const auto& [level, row] : m_data.NinjaList()) {
            // The expected level goes up by one per row whatever the row holds, so a gap shifts
            // the rest too: for 1, 2, 4, 5 both 4 and 5 are reported.
            if (level != expected)
                Problem("Ninja", "level " + std::to_string(level) + " stands where level " +
                                     std::to_string(expected) + " belongs");
            ++expected;
            Asset("Ninja", "level " + std::to_string(level), row.Prefab);
        }
    }

    void CheckEnemies() {
        for (const auto& [level, group] : m_data.EnemyList()) {
            // Goes through pointers so that the rows are not copied. A level may lack its minion
            // or its boss row; the missing one is skipped here, and CheckWave reports it if a wave
            // needs it.
            for (const auto* row : {&group.DataMinions, &group.DataBoss}) {
                if (!*row)
                    continue;
                const std::string where =
                    "enemy level " + std::to_string(level) + ((*row)->Boss == 1 ? " boss" : "");
                Asset("Enemy", where, (*row)->Prefab);
                // Only notes the effect that the model names; CheckEffects tests it at the end of
                // the run.
                NoteSkillEffect((*row)->Prefab);
                Box("Enemy", where, (*row)->BoxId);
                Box("Enemy", where, (*row)->AddBoxId);
            }
        }
    }

    void CheckStages() {
        // The stage count is the number of stages, so stages run 1, 2, 3, … in order.
        int expected = 1;
        for (const auto& [stageNo, waves] : m_data.StageList()) {
            const std::string stage = "stage " + std::to_string(stageNo);
            if (stageNo != expected)
                Problem("Stage", stage + " stands where stage " + std::to_string(expected) + " belongs");
            ++expected;
            // The background is taken from wave 1 alone, so the Bg of later waves is not checked.
            if (const StageData* first = m_data.GetStageData(stageNo, 1))
                Asset("Stage", stage + " background", "Prefab/Stage/" + first->Bg);
            else
                Problem("Stage", stage + " has no wave 1");
            for (const StageData& wave : waves)
                CheckWave(stage + " wave " + std::to_string(wave.Wave), wave);
            // The counterpart of the test in CheckStageRewards: here a stage lacks its reward row,
            // there a reward row lacks its stage.
            if (!m_data.GetStageRewardData(stageNo))
                Problem("StageReward", stage + " has no reward row");
        }
        // Checked once, outside the loop, so it is covered even when no stage row names that
        // background.
        Asset("Stage", "the fallback background", "Prefab/Stage/Stage_1");
    }

    void CheckWave(const std::string& where, const StageData& wave) {
        int enemies = 0;
        for (const int count : wave.EnemyLevelCount) {
            if (count < 0)
                Problem("Stage", where + " asks for " + std::to_string(count) + " enemies of a level");
            // Each count is clamped before it is added, so a huge one cannot overflow the sum and
            // a negative one cannot hide an excess. If the limit were 100, a count of 2000000000
            // would add 101, which is still enough to be reported.
            enemies += std::clamp(count, 0, kMaxWaveEnemies + 1);
        }
        if (enemies > kMaxWaveEnemies)
            Problem("Stage", where + " asks for more than " + std::to_string(kMaxWaveEnemies) +
                                 " enemies, the most a wave may bring");
        if (wave.Max < 0 || wave.Max > kMaxWaveEnemies)
            Problem("Stage", where + " brings " + std::to_string(wave.Max) +
                                 " enemies in at a time, not 0 to " + std::to_string(kMaxWaveEnemies));
        // Levels and counts are paired by index, so EnemyLevelCount must be at least as long as
        // EnemyLevels. A level whose count is 0 is not looked up.
        for (std::size_t i = 0; i < wave.EnemyLevels.size(); ++i) {
            const int level = wave.EnemyLevels[i];
            if (wave.EnemyLevelCount[i] > 0 && !m_data.GetEnemyData(level, false))
                Problem("Stage",
                        where + " names enemy level " + std::to_string(level) + ", which has no minion row");
        }
        // Level 0 means a wave without a boss. The flag picks the row: true asks for the boss row,
        // false above for the minion row.
        if (wave.EnemyBossLevel != 0 && !m_data.GetEnemyData(wave.EnemyBossLevel, true))
            Problem("Stage", where + " names boss level " + std::to_string(wave.EnemyBossLevel) +
                                 ", which has no boss row");
        // For this reward type, RewardAmount holds a box id and not an amount.
        if (wave.RewardType == static_cast<int>(RewardType::Box))
            Box("Stage", where + " reward", wave.RewardAmount);
    }

    void CheckUpgrades() {
        for (const auto& [type, rows] : m_data.UpgradeList()) {
            const int kind = static_cast<int>(type);
            // The valid kinds run from 1 up to and including AddBossTime. A kind added behind it
            // is reported until this bound is moved.
            if (kind < 1 || kind > static_cast<int>(UpgradeDef::AddBossTime))
                Problem("Upgrade", "type " + std::to_string(kind) + " is no upgrade kind");
            for (const UpgradeData& row : rows)
                Asset("Upgrade",
                      "type " + std::to_string(kind) + " level " + std::to_string(row.Level) + " icon",
                      row.Sprite);
        }
    }

    void CheckRelics() {
        for (const auto& [type, rows] : m_data.RelicList()) {
            const int kind = static_cast<int>(type);
            // None and Max are both excluded, so a kind added between them is accepted without a
            // change here.
            if (kind <= static_cast<int>(RelicDef::None) || kind >= static_cast<int>(RelicDef::Max))
                Problem("Relic", "type " + std::to_string(kind) + " is no relic kind");
            for (const RelicData& row : rows) {
                const std::string where =
                    "type " + std::to_string(kind) + " level " + std::to_string(row.Level);
                // Boxes and stage rewards have chances for exactly these three rarities, so a
                // relic with another one matches none of those chances.
                if (row.Rarity < 1 || row.Rarity > 3)
                    Problem("Relic", where + " has rarity " + std::to_string(row.Rarity) + ", not 1, 2 or 3");
                Asset("Relic", where + " icon", row.Sprite);
            }
        }
    }

    void CheckBoxes() {
        for (const auto& [id, box] : m_data.BoxList()) {
            const std::string where = "box " + std::to_string(id);
            // The cast only fits the shared parameter; all that counts is whether the chance is
            // above 0.
            RarityHasRelics("Box", where, 1, static_cast<float>(box.Rarity_1_Prob));
            RarityHasRelics("Box", where, 2, static_cast<float>(box.Rarity_2_Prob));
            RarityHasRelics("Box", where, 3, static_cast<float>(box.Rarity_3_Prob));
        }
    }

    // The gold test is written as a negated condition, so a bound that is not a number would be
    // reported as well. A range of 0 to 0 passes, while 5 to 3 does not.
    void CheckStageRewards() {
        for (const StageRewardData& row : m_data.StageRewardList()) {
            const std::string where = "stage " + std::to_string(row.StageNo);
            if (!m_data.GetStageDatas(row.StageNo))
                Problem("StageReward", where + " has no rows in the stage table");
            // Offline gold is paid per minute away from each open stage; a negative or reversed range
            // would take gold from the wallet.
            if (!(row.GoldMin >= 0 && row.GoldMin <= row.GoldMax))
                Problem("StageReward", where + " pays " + CheckedNumberText(row.GoldMin) + " to " +
                                           CheckedNumberText(row.GoldMax) +
                                           " offline gold a minute, not a range from 0 up");
            Box("StageReward", where + " free box", row.FreeBoxId);
            Box("StageReward", where + " runner box", row.SantaBoxId);
            RarityHasRelics("StageReward", where, 1, row.Rarity_1_Prob);
            RarityHasRelics("StageReward", where, 2, row.Rarity_2_Prob);
            RarityHasRelics("StageReward", where, 3, row.Rarity_3_Prob);
        }
    }

    void CheckSkills() {
        // The skills are listed by hand, so a new SkillType is checked only once it is added here.
        for (const SkillType skill : {SkillType::Rage, SkillType::Acc, SkillType::Meteor})
            if (!m_data.GetSkillData(skill))
                Problem("Skill", "skill " + std::to_string(static_cast<int>(skill)) + " has no row");
    }

    void CheckLanguage() {
        // Only the ids in kUsedLanguageIds are looked at; other rows may lack a text without
        // causing a problem.
        for (const int id : kUsedLanguageIds) {
            const LanguageInfo* korean = m_data.GetLanguageWord(id, LanguageType::Ko);
            const LanguageInfo* english = m_data.GetLanguageWord(id, LanguageType::En);
            if (!korean)
                Problem("Language", "text " + std::to_string(id) + " has no row");
            else if (korean->Text.empty() || english->Text.empty())
                Problem("Language", "text " + std::to_string(id) + " lacks a Korean or an English text");
        }
    }

    // A boss model's skill object is an effect too; the first model naming one is named with it.
    void NoteSkillEffect(const std::string& model) {
        // CheckEnemies has already passed the same path to Asset, so an empty or missing model is
        // skipped here and not reported twice.
        if (model.empty() || !Lookup(model).exists)
            return;
        // Loads through the current world, so one must exist for as long as the checks run.
        if (const auto definition = World::current().models().Load(model);
            definition && definition->settings && !definition->settings->skillEffect.empty())
            m_skillEffects.emplace(definition->settings->skillEffect, model);
    }

    // Every effect the game plays must say how it looks, so that no view has to guess it.
    void CheckEffects() {
        // Adds to the list directly, since an effect belongs to no table file and Problem would
        // put a table name in front. The where text is either empty or ends in a space.
        auto check = [this](const std::string& where, const std::string& path) {
            std::string problem;
            if (!LoadEffectLook(path, problem))
                m_problems.push_back(where + "effect " + Shorten(path) + ": " + problem);
        };
        for (const EffectData& effect : DefaultEffectList())
            check("", effect.templateName);
        for (const ProjectileData& projectile : DefaultProjectileList())
            check("", projectile.templateName);
        check("", Item_DropBox::kAppearEffect);
        // The map is sorted by effect name, so these problems come out in the same order on each
        // run.
        for (const auto& [effect, model] : m_skillEffects)
            check(Shorten(model) + " names ", effect);
    }

    const DataManager& m_data;
    std::vector<std::string> m_problems;
    // Maps an effect to the model that names it. An effect shared by several models has one entry
    // and is checked once.
    std::map<std::string, std::string> m_skillEffects;
    std::unordered_map<std::string, AssetLookup> m_assets;
    RegularFiles m_files;
    std::map<int, bool> m_rarityHasRelics;
};

}  // namespace

// Needs a current world, which the checker uses to load enemy models.
std::vector<std::string> CheckData(const DataManager& data) {
    return Checker(data).Run();
}

DataReport LoadAndCheckData(const std::filesystem::path& assetDir) {
    WorldOptions options;
    options.assetDir = assetDir;
    // The data manager below is a component in this world's scene, so the world has to live until
    // the report is complete.
    World world(std::move(options));
    // Every problem is in the report; the console copy of the missing-file lines would repeat them.
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    DataManager& data = world.scene().Create("DataManager").AddComponent<DataManager>();
    bool loaded = false;
    // The flag is captured by reference and read right after the call, so loading has to finish
    // inside Load; otherwise it is reported as unfinished.
    data.Load([&loaded] { loaded = true; });
    // Put back before the checks, so whatever they log reaches the usual sink again.
    Log::SetSink(previous);

    // Starts with the load errors, which become the report's problems.
    DataReport report{data.TableCount(), data.RowCount(), data.Errors()};
    // The cross-checks run only on tables that loaded without errors; rows lost to a load error
    // would otherwise bring up follow-on problems about missing references.
    if (!loaded)
        report.problems.push_back("the tables did not finish loading");
    else if (report.problems.empty())
        report.problems = CheckData(data);
    return report;
}

}  // namespace kunai
