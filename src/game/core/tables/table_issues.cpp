/*
 * Builds the messages for one table file's data errors and keeps them in the order they were
 * reported. Errors tied to a column share the file, line and column prefix that Add writes; an
 * early end of the table has no column and words its own message.
 */
#include "game/core/tables/table_issues.h"

#include "platform/text/quote.h"

namespace kunai {

void TableIssues::MissingColumn(int line, std::string_view column) {
    // The insert succeeds just the first time a name comes, so a hundred rows read without that
    // column leave one message, carrying the first row's line.
    if (m_missingColumns.emplace(column).second)
        Add(line, column, "the header has no such column");
}

void TableIssues::MissingCell(int line, std::string_view column) {
    Add(line, column, "the row has no cell");
}

void TableIssues::BadCell(int line, std::string_view column, std::string_view cell, const char* type) {
    Add(line, column, Quote(cell) + " is not " + type);
}

void TableIssues::BadAsset(int line, std::string_view column, std::string_view cell) {
    Add(line, column, Quote(cell) + " leaves the asset folder: an asset path is relative, without \"..\"");
}

void TableIssues::EndsEarly(int line, int rowsAfter) {
    m_messages.push_back(m_file + " line " + std::to_string(line) +
                         ": a blank line, or one whose first cell is empty, ends the table here, and the " +
                         std::to_string(rowsAfter) + (rowsAfter == 1 ? " row" : " rows") +
                         " with cells from here on would not be read");
}

void TableIssues::Add(int line, std::string_view column, const std::string& what) {
    m_messages.push_back(m_file + " line " + std::to_string(line) + ", column " + Quote(column) + ": " +
                         what);
}

}  // namespace kunai
