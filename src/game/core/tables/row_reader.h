#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/core/csv/csv_table.h"
#include "game/core/tables/table_issues.h"

namespace kunai {

// Reads the typed fields of one row by column name. A column the row lacks or a cell that does not
// convert is reported to the table's issues and reads as 0 or the empty text.
class RowReader {
  public:
    RowReader(const CsvTable& table, const CsvRow& row, TableIssues& issues)
        : m_table(table), m_row(row), m_issues(issues) {}

    int Int(std::string_view column);
    float Float(std::string_view column);
    std::string Text(std::string_view column);
    // A text naming an asset: a path that would leave the asset folder is reported with its cell.
    std::string AssetPath(std::string_view column);

  private:
    const CsvCell* Cell(std::string_view column);
    // The column's index, -1 when the header has none. Rows are read mostly in header order, so the
    // column after the last one found is tried first.
    int Index(std::string_view column);
    // The cell as the file spells it, for messages.
    std::string FileText(std::string_view column) const;

    const CsvTable& m_table;
    const CsvRow& m_row;
    TableIssues& m_issues;
    std::size_t m_next = 0;
};

}  // namespace kunai
