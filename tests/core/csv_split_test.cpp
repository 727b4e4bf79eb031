#include "game/core/csv/csv_split.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace kunai {
namespace {

// The reference: a split at every match of `pattern`, keeping empty pieces and the piece after the
// last match, as the table format defines it.
std::vector<std::string> RegexSplit(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> pieces;
    auto start = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), pattern), end; it != end; ++it) {
        pieces.emplace_back(start, (*it)[0].first);
        start = (*it)[0].second;
    }
    pieces.emplace_back(start, text.cend());
    return pieces;
}

std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

TEST(CsvSplitTest, LinesSplitExactlyAsTheLinePattern) {
    const std::regex pattern("\r\n|\n\r|\n|\r");
    const std::vector<std::string> cases{
        "",         "a",        "a\n",   "a\nb", "a\r\nb", "a\n\rb",     "a\rb",  "a\r\n\r\nb",
        "a\n\r\nb", "a\r\r\nb", "a\n\n", "\n",   "\r\n\r", "a\n\r\n\rb", "x\r\n", "a\rb\nc\r\nd"};
    for (const std::string& text : cases)
        EXPECT_EQ(Strings(SplitLines(text)), RegexSplit(text, pattern))
            << "text: " << ::testing::PrintToString(text);
}

TEST(CsvSplitTest, FieldsSplitExactlyAsTheQuotedCommaPattern) {
    const std::regex pattern(",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))");
    const std::vector<std::string> cases{
        "",
        "a",
        "a,b,c",
        ",",
        ",,",
        "a,",
        ",a",
        "\"a,b\",c",
        "x,\"a,b\",c",
        "\"a,b,c\"",
        "\"\"",
        "\"\",\"\"",
        "a,\"b",  // unbalanced: the commas before the odd quote stay in one field
        "a,\"b,c",
        "a\",b,c",
        "\"a,\"b\",c\"",  // quotes inside quotes
        "1,\"x\"\"y\",2",
        "a,b\"c\"d,e",
        "\"a\",\"b\",\"c,d\",\"e\"",
        "한글,\"가,나\",다"};
    for (const std::string& text : cases)
        EXPECT_EQ(Strings(SplitFields(text)), RegexSplit(text, pattern)) << "line: " << text;
}

}  // namespace
}  // namespace kunai
