#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kunai {

// The data errors of one table file. A column the header lacks is reported once, at the first row
// that reads it; every other error names its line, column and cell.
class TableIssues {
  public:
    explicit TableIssues(std::string file) : m_file(std::move(file)) {}

    void MissingColumn(int line, std::string_view column);
    void MissingCell(int line, std::string_view column);
    // `cell` is the text of the file, quoted in part when long.
    void BadCell(int line, std::string_view column, std::string_view cell, const char* type);
    // An asset path that would open a file outside the asset folder.
    void BadAsset(int line, std::string_view column, std::string_view cell);
    // A blank line ends the table at `line` while `rowsAfter` rows with cells stand there and below.
    void EndsEarly(int line, int rowsAfter);

    bool empty() const { return m_messages.empty(); }
    const std::vector<std::string>& messages() const { return m_messages; }
    const std::string& file() const { return m_file; }

  private:
    void Add(int line, std::string_view column, const std::string& what);

    std::string m_file;
    std::vector<std::string> m_messages;
    std::set<std::string> m_missingColumns;
};

}  // namespace kunai
