/*
 * Builds a table row by row and turns it into CSV text on request. Append checks the number of
 * cells, while their characters are checked only when Text writes them; either failure aborts the
 * generator.
 */
#include "data/csv_table.h"

#include <cstdio>
#include <cstdlib>

#include "data/number_text.h"

namespace kunai::content {
namespace {

std::string Cell(const std::string& text) {
    // The reader strips quotes and backslashes from cells, so the generator never writes them.
    if (text.find_first_of("\"\\\r\n") != std::string::npos) {
        std::fprintf(stderr, "table cell holds a character the reader drops: %s\n", text.c_str());
        std::abort();
    }
    // Only a comma calls for quotes: a,b becomes "a,b". No inner quote needs escaping, as the
    // check above has ruled quotes out.
    return text.find(',') == std::string::npos ? text : "\"" + text + "\"";
}

void AppendLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        out += Cell(cells[i]);
    }
    out += "\r\n";
}

}  // namespace

CsvTable::CsvTable(std::vector<std::string> columns) : m_columns(std::move(columns)) {}

CsvTable::Row& CsvTable::Row::Add(const std::string& text) {
    m_cells.push_back(text);
    return *this;
}
CsvTable::Row& CsvTable::Row::Add(const char* text) {
    return Add(std::string(text));
}
CsvTable::Row& CsvTable::Row::Add(double number) {
    return Add(NumberText(number));
}
CsvTable::Row& CsvTable::Row::Add(int number) {
    return Add(std::to_string(number));
}

void CsvTable::Append(const Row& row) {
    // A row that is short or long would shift its values under the wrong column names.
    if (row.m_cells.size() != m_columns.size()) {
        std::fprintf(stderr, "table row has %zu cells for %zu columns\n", row.m_cells.size(),
                     m_columns.size());
        std::abort();
    }
    m_rows.push_back(row.m_cells);
}

std::string CsvTable::Text() const {
    // The UTF-8 byte-order mark, which has to be the first bytes of the file, ahead of the header.
    std::string out = "\xEF\xBB\xBF";
    AppendLine(out, m_columns);
    for (const auto& row : m_rows)
        AppendLine(out, row);
    return out;
}

}  // namespace kunai::content
