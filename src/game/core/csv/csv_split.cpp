/*
 * Cuts text into lines and lines into fields. The pieces are views into the caller's text, which
 * must outlive them. Both splitters store the piece before each separator and then the remainder,
 * so even empty input yields one empty piece.
 */
#include "game/core/csv/csv_split.h"

#include <algorithm>
#include <cstddef>

namespace kunai {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // The next line feed and the next carriage return at or after the line's start, each searched for
    // again only once the lines have passed it.
    std::size_t feed = text.find('\n');
    std::size_t carriage = text.find('\r');
    std::size_t start = 0;
    for (;;) {
        if (feed != std::string_view::npos && feed < start)
            feed = text.find('\n', start);
        if (carriage != std::string_view::npos && carriage < start)
            carriage = text.find('\r', start);
        // npos is the largest value, so min picks whichever break exists and gives npos only when
        // neither does.
        const std::size_t i = std::min(feed, carriage);
        if (i == std::string_view::npos)
            break;
        lines.push_back(text.substr(start, i - start));
        // Two different break characters in a row count as one break: in "a\r\nb", i is 1 and the
        // next line starts at 3. Two equal ones are two breaks with an empty line between them.
        const char c = text[i];
        const bool pair =
            i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
        start = i + (pair ? 2 : 1);
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    SplitFields(line, fields);
    return fields;
}

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    // Without quotes every comma splits.
    if (line.find('"') == std::string_view::npos) {
        std::size_t start = 0;
        for (std::size_t comma = line.find(','); comma != std::string_view::npos;
             comma = line.find(',', start)) {
            fields.push_back(line.substr(start, comma - start));
            start = comma + 1;
        }
        fields.push_back(line.substr(start));
        return;
    }
    std::size_t quotesAfter = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // Keeps the count equal to the quotes right of i. In a,"b,c",d the commas see 2, 1 and
            // 0 quotes after them, so the middle one does not split.
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
}

}  // namespace kunai
