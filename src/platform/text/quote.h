#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kunai {

// The longest start of `text` of at most `maxBytes` bytes that does not cut a UTF-8 sequence in two.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// `text` between double quotes for a message, as it stands: at most `maxChars` characters, and a longer
// text is cut there with "…" and its length in bytes, so that a huge cell or name never floods a log.
std::string Quote(std::string_view text, std::size_t maxChars = 80);
// The same without the quotes, for a name that reads well bare.
std::string Shorten(std::string_view text, std::size_t maxChars = 80);

}  // namespace kunai
