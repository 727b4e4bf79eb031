#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/csv/csv_cell.h"

namespace kunai {

// One row of a parsed table: its cells indexed like the table's columns, the text each number cell was
// read from (for messages, which quote a cell as the file has it; a text cell holds its own, and its
// entry here stays empty), and its line in the file.
struct CsvRow {
    int line = 0;
    std::vector<CsvCell> cells;
    std::vector<std::string> texts;

    // The cell as the file spells it.
    std::string_view FileText(std::size_t column) const {
        if (column >= cells.size())
            return {};
        if (const auto* text = std::get_if<std::string>(&cells[column]))
            return *text;
        return texts[column];
    }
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

    // -1 when the header has no such column.
    int ColumnIndex(std::string_view name) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == name)
                return static_cast<int>(i);
        return -1;
    }
};

}  // namespace kunai
