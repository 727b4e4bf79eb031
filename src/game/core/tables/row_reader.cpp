#include "game/core/tables/row_reader.h"

namespace kunai {

const CsvCell* RowReader::Cell(std::string_view column) {
    const int index = m_table.ColumnIndex(column);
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
    m_issues.BadCell(m_row.line, column, CellText(*cell), "an integer");
    return 0;
}

float RowReader::Float(std::string_view column) {
    const CsvCell* cell = Cell(column);
    if (!cell)
        return 0;
    if (const auto value = CellAsFloat(*cell))
        return *value;
    m_issues.BadCell(m_row.line, column, CellText(*cell), "a number");
    return 0;
}

std::string RowReader::Text(std::string_view column) {
    const CsvCell* cell = Cell(column);
    return cell ? CellText(*cell) : std::string();
}

}  // namespace kunai
