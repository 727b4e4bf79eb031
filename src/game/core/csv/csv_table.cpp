#include "game/core/csv/csv_table.h"

#include <algorithm>

#include "game/core/csv/csv_split.h"

namespace kunai {

std::string CsvTable::FileText(const CsvRow& row, std::size_t column) const {
    // The row's pieces map onto the columns as when the row was read, the last piece of a column winning.
    const std::vector<std::string_view> pieces = SplitFields(row.text);
    const std::size_t count = std::min(pieces.size(), columnOf.size());
    std::string text;
    for (std::size_t j = 0; j < count; ++j)
        if (static_cast<std::size_t>(columnOf[j]) == column)
            text = CleanField(pieces[j]);
    return text;
}

}  // namespace kunai
