#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kunai {

// One cell of a parsed table: an integer, a float or a text; monostate when the row has no cell for
// the column.
using CsvCell = std::variant<std::monostate, std::int32_t, float, std::string>;

// The clean-up of a raw field: quotes trimmed from both ends, backslash-n turned into a line break,
// quotes trimmed again, every remaining backslash deleted.
std::string CleanField(std::string_view raw);

// Stores cleaned text as an integer when it reads as one (digits, optional sign, blanks around), else
// as a float when it reads as one (decimal point, exponent, group commas), else as the text.
CsvCell ConvertField(std::string_view text);
// The cell a raw field makes, ConvertField of its CleanField, without copying a field that needs no
// cleaning.
CsvCell ConvertRawField(std::string_view raw);

std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Typed reads of a stored cell, as if it were written back as text and parsed again: an integer
// column accepts 3.0, a text column shows 007 as 7. None when the cell is absent or does not convert.
std::optional<std::int32_t> CellAsInt(const CsvCell& cell);
std::optional<float> CellAsFloat(const CsvCell& cell);

// The cell in its text form, empty when absent; used in messages.
std::string CellText(const CsvCell& cell);

}  // namespace kunai
