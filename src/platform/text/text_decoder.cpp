/*
 * Turns the bytes of a text into UTF-8 or reports where and why they do not decode. Input declared
 * as UTF-8 is checked first and copied when well formed; everything else goes through iconv,
 * including malformed UTF-8, for which the converter then supplies the error offset. The output
 * buffer grows as needed during that conversion.
 */
#include "platform/text/text_decoder.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kunai {
namespace {

const char* ConverterName(SourceEncoding encoding) {
    return encoding == SourceEncoding::Utf8 ? "UTF-8" : "CP949";
}

DecodedText Failure(std::size_t offset, std::string reason) {
    DecodedText result;
    result.errorOffset = offset;
    result.reason = std::move(reason);
    return result;
}

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing above U+10FFFF,
// nothing cut off. The converter takes such text unchanged, so it needs no conversion.
bool IsWellFormedUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    const auto follows = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    while (p < end) {
        // Plain ASCII eight bytes at a time.
        if (end - p >= 8) {
            std::uint64_t word = 0;
            // Copying into a word avoids an unaligned read; the mask then tests the top bit of all
            // eight bytes at once.
            std::memcpy(&word, p, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        const std::ptrdiff_t left = end - p;
        // Lead bytes C0 and C1 are left out, as they could only start overlong forms.
        if (c >= 0xC2 && c <= 0xDF && left >= 2 && follows(p[1])) {
            p += 2;
        } else if (c >= 0xE0 && c <= 0xEF && left >= 3 && follows(p[1]) && follows(p[2]) &&
                   (c != 0xE0 || p[1] >= 0xA0) && (c != 0xED || p[1] < 0xA0)) {
            // After E0 a second byte below A0 would be overlong, and after ED one from A0 up would
            // be a surrogate.
            p += 3;
        } else if (c >= 0xF0 && c <= 0xF4 && left >= 4 && follows(p[1]) && follows(p[2]) && follows(p[3]) &&
                   (c != 0xF0 || p[1] >= 0x90) && (c != 0xF4 || p[1] < 0x90)) {
            // After F0 a second byte below 90 would be overlong, and after F4 one from 90 up would
            // pass U+10FFFF.
            p += 4;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

DecodedText DecodeToUtf8(std::string_view bytes, SourceEncoding encoding) {
    if (encoding == SourceEncoding::Utf8 && IsWellFormedUtf8(bytes)) {
        DecodedText result;
        result.ok = true;
        result.text.assign(bytes);
        return result;
    }
    iconv_t converter = iconv_open("UTF-8", ConverterName(encoding));
    if (converter == reinterpret_cast<iconv_t>(-1))
        return Failure(0, std::string("no converter for ") + ConverterName(encoding));

    DecodedText result;
    // A two-byte Korean character becomes three bytes of UTF-8, so this guess seldom has to grow.
    result.text.resize(bytes.size() * 2 + 16);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t written = 0;
    while (inLeft > 0) {
        // Recomputed each round, because growing the text may move its buffer.
        char* out = result.text.data() + written;
        std::size_t outLeft = result.text.size() - written;
        const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
        // Saved at once, before another call can change errno.
        const int error = errno;
        written = result.text.size() - outLeft;
        if (converted != static_cast<std::size_t>(-1))
            break;
        // iconv stops with its input pointer at the start of the sequence it could not convert.
        const std::size_t offset = bytes.size() - inLeft;
        // What was converted so far is kept, and the next round continues after it.
        if (error == E2BIG) {
            result.text.resize(result.text.size() * 2);
            continue;
        }
        iconv_close(converter);
        if (error == EILSEQ)
            return Failure(offset, "invalid byte sequence");
        return Failure(offset, "truncated byte sequence at the end");
    }
    iconv_close(converter);
    // Drops the unused rest of the buffer.
    result.text.resize(written);
    result.ok = true;
    return result;
}

}  // namespace kunai
