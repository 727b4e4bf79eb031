#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/csv/csv_cell.h"

namespace kunai {

// One row of a parsed table: its cells indexed like the table's columns, and its line in the file.
struct CsvRow {
    int line = 0;
    std::vector<CsvCell> cells;
};

// A parsed table: the distinct column names in the order they first appear in the header (a repeated
// name is one column, and its last cell in a row wins), and the rows in file order.
struct CsvTable {
    std::vector<std::string> columns;
    std::vector<CsvRow> rows;

    // -1 when the header has no such column.
    int ColumnIndex(std::string_view name) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == name)
                return static_cast<int>(i);
        return -1;
    }
};

}  // namespace kunai
