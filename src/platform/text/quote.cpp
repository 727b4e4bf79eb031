#include "platform/text/quote.h"

namespace kunai {
namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// `text` cut at `maxChars` characters, between `open` and `close`; a cut text says its length.
std::string Cut(std::string_view text, std::size_t maxChars, std::string_view open, std::string_view close) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < maxChars; ++chars) {
        ++end;
        // A character is at most four bytes: a longer run of continuation bytes is no UTF-8.
        for (int more = 0; more < 3 && end < text.size() && IsContinuation(text[end]); ++more)
            ++end;
    }
    // Built by appending: the sum of literals and strings trips a false overlap warning of g++ 12.
    std::string cut;
    cut.reserve(end + 32);
    cut.append(open);
    cut.append(text.substr(0, end));
    if (end < text.size())
        cut.append("…");
    cut.append(close);
    if (end < text.size()) {
        cut.append(" (");
        cut.append(std::to_string(text.size()));
        cut.append(" bytes)");
    }
    return cut;
}

}  // namespace

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    // Back off over at most three continuation bytes to the lead byte of the sequence cut in two; bytes
    // that are no UTF-8 are cut where asked.
    std::size_t lead = maxBytes;
    for (int step = 0; step < 3 && lead > 0 && IsContinuation(text[lead]); ++step)
        --lead;
    const bool isLead = static_cast<unsigned char>(text[lead]) >= 0xC0;
    return text.substr(0, isLead ? lead : maxBytes);
}

std::string Quote(std::string_view text, std::size_t maxChars) {
    return Cut(text, maxChars, "\"", "\"");
}

std::string Shorten(std::string_view text, std::size_t maxChars) {
    return Cut(text, maxChars, "", "");
}

}  // namespace kunai
