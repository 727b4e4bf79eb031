/*
 * Collects the generated files in memory. GenerateContent passes one Content through the writers
 * in turn, and each table or definition is turned into text as it is added, so later changes to it
 * have no effect.
 */
#include "data/content.h"

#include <cstdio>
#include <cstdlib>

namespace kunai::content {

void Content::Add(std::string path, std::string bytes) {
    // Paths must be unique. A repeat stops the generator at once rather than letting one writer's
    // file replace another's.
    for (const auto& file : m_files) {
        if (file.path == path) {
            std::fprintf(stderr, "two writers make %s\n", path.c_str());
            std::abort();
        }
    }
    m_files.push_back({std::move(path), std::move(bytes)});
}

void Content::AddTable(const std::string& name, const CsvTable& table) {
    Add("Table/Table_" + name + ".csv", table.Text());
}

void Content::AddDefinition(const std::string& assetPath, const Json& definition) {
    Add(assetPath + ".json", definition.Text());
}

Content GenerateContent() {
    Content content;
    AddGenericTable(content);
    AddNinjaTable(content);
    AddEnemyTable(content);
    AddUpgradeTable(content);
    AddRelicTables(content);
    AddBoxTable(content);
    AddSkillTable(content);
    AddStageTable(content);
    AddLanguageTable(content);
    AddStageRewardTable(content);
    AddUnitDefinitions(content);
    AddSceneDefinitions(content);
    AddEffectDefinitions(content);
    return content;
}

}  // namespace kunai::content
