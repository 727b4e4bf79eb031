#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/csv/csv_cell.h"

namespace kunai {

// One row of a parsed table: its cells indexed like the table's columns, its line in the file and
// that line's text (which messages quote a cell from, as the file has it).
struct CsvRow {
    int line = 0;
    std::vector<CsvCell> cells;
    std::string_view text;
};

// A parsed table: the distinct column names in the order they first appear in the header (a repeated
// name is one column, and its last cell in a row wins), and the rows in file order.
struct CsvTable {
    std::vector<std::string> columns;
    std::vector<CsvRow> rows;
    // A blank line (or one whose first cell is empty) ends the table. When lines that hold cells are
    // left unread from there on, the line and how many.
    int endLine = 0;
    int rowsAfterEnd = 0;
    // The text the rows' lines lie in, shared by the table's copies, and the column of each piece of
    // the header.
    std::shared_ptr<const std::string> source;
    std::vector<int> columnOf;

    // -1 when the header has no such column.
    int ColumnIndex(std::string_view name) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == name)
                return static_cast<int>(i);
        return -1;
    }

    // The cell of the row at `column` as the file spells it, cleaned as a cell is; empty when the row
    // has no cell there.
    std::string FileText(const CsvRow& row, std::size_t column) const;
};

}  // namespace kunai
