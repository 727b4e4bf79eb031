#include "platform/text/quote.h"

#include <gtest/gtest.h>

namespace kunai {
namespace {

TEST(QuoteTest, LongTextsAreCutAtACharacterWithTheirLength) {
    struct Case {
        std::string text;
        std::size_t maxChars;
        std::string quoted;
        std::string shortened;
    };
    const Case cases[] = {
        {"Stage_1", 80, "\"Stage_1\"", "Stage_1"},
        {"", 80, "\"\"", ""},
        {"abcdef", 6, "\"abcdef\"", "abcdef"},
        {"abcdefg", 6, "\"abcdef…\" (7 bytes)", "abcdef… (7 bytes)"},
        // Three Korean syllables of three bytes each: two characters are six bytes.
        {"똠방각", 2, "\"똠방…\" (9 bytes)", "똠방… (9 bytes)"},
        {std::string(10 << 20, 'x'), 3, "\"xxx…\" (10485760 bytes)", "xxx… (10485760 bytes)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quote(c.text, c.maxChars), c.quoted);
        EXPECT_EQ(Shorten(c.text, c.maxChars), c.shortened);
    }
    // A run of continuation bytes is no character: each four bytes count as one at most.
    EXPECT_EQ(Quote("\xC3" + std::string(1000, '\x80'), 2).size(), 1u + 8 + 3 + 1 + 13);
    EXPECT_EQ(Utf8Prefix("똠방각", 4), "똠");
    EXPECT_EQ(Utf8Prefix("똠방각", 100), "똠방각");
    EXPECT_EQ(Utf8Prefix("\x80\x80\x80\x80\x80", 2), "\x80\x80")
        << "bytes that are no UTF-8 are cut where asked";
}

}  // namespace
}  // namespace kunai
