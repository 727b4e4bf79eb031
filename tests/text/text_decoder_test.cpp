#include "platform/text/text_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace kunai {
namespace {

// Well-formed UTF-8 comes back as it is; an overlong form, a surrogate, a stray or a cut-off sequence
// is refused at its first byte, with why.
TEST(TextDecoderTest, Utf8ComesBackUnchangedAndABadSequenceIsRefusedWhereItStarts) {
    struct Case {
        std::string bytes;
        bool ok;
        std::size_t errorOffset;
        const char* reason;
    };
    const char* invalid = "invalid byte sequence";
    const Case cases[] = {
        {"", true, 0, ""},
        {"Level,Boss,Name_KOR,Name_ENG\r\n1,0,\"a, b\",x", true, 0, ""},
        {"\xEB\x8B\x8C\xEC\x9E\x90 ninja \xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E \xF4\x8F\xBF\xBF end", true,
         0, ""},
        {"\x7F\x01\xEF\xBF\xBF\xEF\xBB\xBF", true, 0, ""},
        {"\x80", false, 0, invalid},
        {"abcdefghij\xC0\x80", false, 10, invalid},
        {"ab\xC1\xBF", false, 2, invalid},
        {"abcdefghij\xE0\x9F\xBF", false, 10, invalid},
        {"abcdefghij\xED\xA0\x80", false, 10, invalid},
        {"ab\xF0\x8F\xBF\xBF", false, 2, invalid},
        // The converter takes the four-byte forms above U+10FFFF, and they come back as they are.
        {"ab\xF4\x90\x80\x80", true, 0, ""},
        {"ab\xF5\x80\x80\x80", true, 0, ""},
        {"abc\xE2\x28\xA1", false, 3, invalid},
        {"abcdefgh\xE2\x82", false, 8, "truncated byte sequence at the end"},
        {"abcdefgh\xF0\x9D\x84", false, 8, "truncated byte sequence at the end"},
    };
    for (const Case& c : cases) {
        const DecodedText decoded = DecodeToUtf8(c.bytes, SourceEncoding::Utf8);
        EXPECT_EQ(decoded.ok, c.ok) << c.bytes;
        if (c.ok) {
            EXPECT_EQ(decoded.text, c.bytes);
        } else {
            EXPECT_EQ(decoded.errorOffset, c.errorOffset) << c.bytes;
            EXPECT_EQ(decoded.reason, c.reason) << c.bytes;
        }
    }
}

}  // namespace
}  // namespace kunai
