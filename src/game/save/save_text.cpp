/*
 * Turns saved text into values and back: cuts lists into pieces, writes coordinates and reads tick
 * counts. The pieces are views, so the text they were cut from must outlive them.
 */
#include "game/save/save_text.h"

#include <charconv>
#include <cmath>

#include "platform/text/float_chars.h"

namespace kunai {

std::vector<std::string_view> SplitPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string FormatPosition(float value) {
    // 1.23456 becomes 1234, then 1.234; -0.0004 becomes -0, which the test below writes as plain
    // 0.
    const double truncated = std::trunc(static_cast<double>(value) * 1000.0) / 1000.0;
    char text[32];
    const auto result = FloatToChars(text, text + sizeof text, truncated == 0 ? 0.0 : truncated);
    return std::string(text, result.ptr);
}

std::optional<WallTicks> ParseTicks(std::string_view text) {
    WallTicks ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The end check refuses trailing characters, as in "12x"; empty or overflowing text sets ec.
    if (ec != std::errc() || end != text.data() + text.size() || ticks < 0 || ticks >= kTicksEnd)
        return std::nullopt;
    return ticks;
}

}  // namespace kunai
