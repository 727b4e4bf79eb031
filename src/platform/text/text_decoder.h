#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kunai {

// The encodings the game's text files come in.
enum class SourceEncoding { Utf8, EucKr };

struct DecodedText {
    bool ok = false;
    std::string text;  // UTF-8
    // When not ok: the offset of the first byte that does not decode, and why.
    std::size_t errorOffset = 0;
    std::string reason;
};

// Decodes bytes to UTF-8, refusing invalid or truncated sequences. EUC-KR text is read with the
// CP949 converter, its superset: the plain EUC-KR converter passes bytes 0x80-0x9F through unchanged.
DecodedText DecodeToUtf8(std::string_view bytes, SourceEncoding encoding);

}  // namespace kunai
