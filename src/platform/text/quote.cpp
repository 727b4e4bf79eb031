#include "platform/text/quote.h"

namespace kunai {
namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // Back off at most three continuation bytes: further back the bytes are no UTF-8 anyway.
    for (int step = 0; step < 3 && end > 0 && IsContinuation(text[end]); ++step)
        --end;
    return text.substr(0, end);
}

std::string Quote(std::string_view text, std::size_t maxChars) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < maxChars; ++chars) {
        ++end;
        while (end < text.size() && IsContinuation(text[end]))
            ++end;
    }
    // Built by appending: the sum of literals and strings trips a false overlap warning of g++ 12.
    std::string quoted;
    quoted.reserve(end + 32);
    quoted.push_back('"');
    quoted.append(text.substr(0, end));
    if (end >= text.size()) {
        quoted.push_back('"');
        return quoted;
    }
    quoted.append("…\" (");
    quoted.append(std::to_string(text.size()));
    quoted.append(" bytes)");
    return quoted;
}

}  // namespace kunai
