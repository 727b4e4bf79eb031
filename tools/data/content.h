#pragma once

#include <string>
#include <vector>

#include "data/csv_table.h"
#include "data/json_writer.h"

namespace kunai::content {

// Every file the generator makes, by its path under assets/ ("Table/Table_Ninja.csv").
class Content {
  public:
    struct File {
        std::string path;
        std::string bytes;
    };

    void AddTable(const std::string& name, const CsvTable& table);  // "Ninja" → Table/Table_Ninja.csv
    void AddDefinition(const std::string& assetPath, const Json& definition);  // "Prefab/Santa" → .json
    const std::vector<File>& Files() const { return m_files; }

  private:
    void Add(std::string path, std::string bytes);
    std::vector<File> m_files;
};

// The whole game content: the eleven tables and the definition of every asset path they name.
Content GenerateContent();

// One writer per table family; each adds its files to `content`.
void AddGenericTable(Content& content);
void AddNinjaTable(Content& content);
void AddEnemyTable(Content& content);
void AddStageTable(Content& content);
void AddStageRewardTable(Content& content);
void AddBoxTable(Content& content);
void AddUpgradeTable(Content& content);
void AddRelicTables(Content& content);  // Relic and RelicSlot
void AddSkillTable(Content& content);
void AddLanguageTable(Content& content);
void AddUnitDefinitions(Content& content);    // ninja, enemy and boss models, the runner
void AddSceneDefinitions(Content& content);   // backgrounds, meteor, drop boxes, sprites
void AddEffectDefinitions(Content& content);  // the looks of the effects and projectiles

}  // namespace kunai::content
