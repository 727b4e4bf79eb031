#include "game/core/tables/table_issues.h"

namespace kunai {

void TableIssues::MissingColumn(int line, std::string_view column) {
    if (m_missingColumns.emplace(column).second)
        Add(line, column, "the header has no such column");
}

void TableIssues::MissingCell(int line, std::string_view column) {
    Add(line, column, "the row has no cell");
}

void TableIssues::BadCell(int line, std::string_view column, const std::string& cell, const char* type) {
    Add(line, column, "\"" + cell + "\" is not " + type);
}

void TableIssues::Add(int line, std::string_view column, const std::string& what) {
    m_messages.push_back(m_file + " line " + std::to_string(line) + ", column \"" + std::string(column) +
                         "\": " + what);
}

}  // namespace kunai
