#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace kunai::content {

// One table file: a header of column names and rows of cells, written as UTF-8 with the byte-order mark
// and CR LF line ends. A cell holding a comma is quoted; the game's reader keeps quoted commas in one
// field.
class CsvTable {
  public:
    explicit CsvTable(std::vector<std::string> columns);

    // A cell of a row under construction: text as it stands, numbers in their short form.
    class Row {
      public:
        Row& Add(const std::string& text);
        Row& Add(const char* text);
        Row& Add(double number);
        Row& Add(int number);

      private:
        friend class CsvTable;
        std::vector<std::string> m_cells;
    };

    // Appends a finished row; it must hold exactly one cell per column.
    void Append(const Row& row);

    const std::vector<std::string>& Columns() const { return m_columns; }
    std::size_t RowCount() const { return m_rows.size(); }
    std::string Text() const;

  private:
    std::vector<std::string> m_columns;
    std::vector<std::vector<std::string>> m_rows;
};

}  // namespace kunai::content
