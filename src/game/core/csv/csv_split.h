#pragma once

#include <string_view>
#include <vector>

namespace kunai {

// Splits text into lines at CR LF, LF CR, LF or CR, tried in that order at each position, as the
// pattern "\r\n|\n\r|\n|\r" does. A break at the very end leaves an empty last line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Splits a line at every comma outside a quoted field: a comma followed by an even number of double
// quotes up to the end of the line. With unbalanced quotes this is still the rule, so the commas
// before an odd quote count stay inside their field. Always yields at least one piece.
std::vector<std::string_view> SplitFields(std::string_view line);
// The same into `fields`, cleared first, so that a reader splitting many lines reuses one vector.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields);

}  // namespace kunai
