/*
 * Turns the cells of one table row into typed values, looked up by column name. The typed reads go
 * through Cell, which finds the column with Index and reports an absent column or cell; the read
 * then converts what it got and reports a cell of the wrong kind. A failed read therefore adds at
 * most one message and gives zero or empty text, so the caller can read on.
 */
#include "game/core/tables/row_reader.h"

#include "platform/engine/asset_path.h"

namespace kunai {

std::string RowReader::FileText(std::string_view column) const {
    const int index = m_table.ColumnIndex(column);
    return index >= 0 ? m_table.FileText(m_row, static_cast<std::size_t>(index)) : std::string();
}

int RowReader::Index(std::string_view column) {
    // The column names are distinct, so a match at the guess is the match.
    int index = m_next < m_table.columns.size() && m_table.columns[m_next] == column
                    ? static_cast<int>(m_next)
                    : m_table.ColumnIndex(column);
    // A miss leaves the guess alone, so after an absent column the next one in header order is
    // still tried first. A match at index 4 makes the guess 5.
    if (index >= 0)
        m_next = static_cast<std::size_t>(index) + 1;
    return index;
}

const CsvCell* RowReader::Cell(std::string_view column) {
    const int index = Index(column);
    if (index < 0) {
        m_issues.MissingColumn(m_row.line, column);
        return nullptr;
    }
    const CsvCell& cell = m_row.cells[static_cast<std::size_t>(index)];
    if (std::holds_alternative<std::monostate>(cell)) {
        m_issues.MissingCell(m_row.line, column);
        return nullptr;
    }
    return &cell;
}

int RowReader::Int(std::string_view column) {
    const CsvCell* cell = Cell(column);
    if (!cell)
        return 0;
    if (const auto value = CellAsInt(*cell))
        return *value;
    m_issues.BadCell(m_row.line, column, FileText(column), "an integer");
    return 0;
}

float RowReader::Float(std::string_view column) {
    const CsvCell* cell = Cell(column);
    if (!cell)
        return 0;
    if (const auto value = CellAsFloat(*cell))
        return *value;
    m_issues.BadCell(m_row.line, column, FileText(column), "a number");
    return 0;
}

std::string RowReader::Text(std::string_view column) {
    const CsvCell* cell = Cell(column);
    return cell ? CellText(*cell) : std::string();
}

std::string RowReader::AssetPath(std::string_view column) {
    std::string path = Text(column);
    // Empty text passes, which also keeps a cell that Cell has just reported from being reported
    // twice. A reported path is still returned as read.
    if (!path.empty() && !StaysInAssetFolder(path))
        m_issues.BadAsset(m_row.line, column, FileText(column));
    return path;
}

}  // namespace kunai
