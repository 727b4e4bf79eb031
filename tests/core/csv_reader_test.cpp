/*
 * Pins how CSV bytes become typed cells: where a table ends, how fields are cleaned and converted,
 * how typed reads work, which byte-order marks are known and how encodings are decoded. The parse
 * and encoding tests pass literals straight to static functions. The read tests put raw bytes into
 * a TableFixture and go through CSVReader::instance(), whose callback hands over either rows or an
 * error text. Line numbers in rows and messages count from 1 and include the header.
 */
#include "game/core/csv/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "table_fixture.h"

namespace kunai {
namespace {

using testing::TableFixture;

// Returns a reference into the table, so the table must outlive it. Both lookups use at(), and a
// negative column index would turn into a huge one in the cast and throw too.
const CsvCell& Cell(const CsvTable& table, std::size_t row, const std::string& column) {
    return table.rows.at(row).cells.at(static_cast<std::size_t>(table.ColumnIndex(column)));
}

TEST(CsvParseTest, HeaderOnlyBlankLinesAndLineBreaksEndTheTableWhereTheyShould) {
    EXPECT_TRUE(CSVReader::ParseData("").rows.empty());
    EXPECT_TRUE(CSVReader::ParseData("A,B").rows.empty());
    EXPECT_TRUE(CSVReader::ParseData("A,B\n").rows.empty());
    // The empty line after a final break is harmless; a blank line in the middle drops the rest.
    EXPECT_EQ(CSVReader::ParseData("A,B\r\n1,2\r\n3,4\r\n").rows.size(), 2u);
    const CsvTable cut = CSVReader::ParseData("A,B\n1,2\n\n3,4\n5,6\n");
    ASSERT_EQ(cut.rows.size(), 1u);
    EXPECT_EQ(cut.rows[0].line, 2);
    // So does a line whose first field is empty.
    EXPECT_EQ(CSVReader::ParseData("A,B\n1,2\n,3\n4,5\n").rows.size(), 1u);
}

TEST(CsvParseTest, TheRowsABlankLineLeavesUnreadAreCounted) {
    struct Case {
        const char* text;
        // Stays 0 when no row with a cell was lost, even if a blank line did end the table, as in
        // the second and third cases.
        int endLine;
        int rowsAfterEnd;
    };
    // A line whose first cell is empty ends the table and is counted itself when it holds a cell.
    const Case cases[] = {
        {"A,B\n1,2\n3,4\n", 0, 0},        {"A,B\n1,2\n\n\r\n", 0, 0},    {"A,B\n1,2\n,,\n \n", 0, 0},
        {"A,B\n1,2\n\n3,4\n5,6\n", 3, 2}, {"A,B\n1,2\n,3\n4,5\n", 3, 2}, {"A,B\n\n\n1,2\n", 2, 1},
    };
    for (const Case& c : cases) {
        const CsvTable table = CSVReader::ParseData(c.text);
        EXPECT_EQ(table.endLine, c.endLine) << c.text;
        EXPECT_EQ(table.rowsAfterEnd, c.rowsAfterEnd) << c.text;
    }
}

TEST(CsvParseTest, CellsAreCleanedAndConvertedAndColumnsMatchTheHeader) {
    // The first row has more cells than the header, and the last two are dropped. The second row
    // is one cell short. The doubled backslash puts the two characters \n into the file text, not
    // a line break.
    const CsvTable table = CSVReader::ParseData(
        "Id,Text,Text,Short\n"
        "1,\"a,b\",\"c\\nd\",x,extra,cells\n"
        "2,lone\\slash,007\n");
    ASSERT_EQ(table.rows.size(), 2u);
    // The repeated name collapses into one column, so Short has index 2 although it is the fourth
    // field of the line. Cells must be looked up by this list, not by their place in the line.
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Id", "Text", "Short"}));
    EXPECT_EQ(Cell(table, 0, "Id"), CsvCell(1));
    // A repeated column keeps the last cell: the second "Text" holds the escaped line break.
    EXPECT_EQ(Cell(table, 0, "Text"), CsvCell(std::string("c\nd")));
    EXPECT_EQ(Cell(table, 0, "Short"), CsvCell(std::string("x")));
    // The third field replaces the text of the second and is converted on its own, so 007 arrives
    // as the integer 7.
    EXPECT_EQ(Cell(table, 1, "Text"), CsvCell(7));
    // A row with fewer cells than the header leaves the rest absent.
    EXPECT_EQ(Cell(table, 1, "Short"), CsvCell());

    const CsvTable quoted = CSVReader::ParseData("A,B\n\"a,b\",x\n");
    EXPECT_EQ(Cell(quoted, 0, "A"), CsvCell(std::string("a,b")));
    // A backslash that starts no line break escape is dropped, and the letters around it join.
    EXPECT_EQ(CSVReader::ParseData("A\nlone\\slash\n").rows[0].cells[0], CsvCell(std::string("loneslash")));
}

TEST(CsvParseTest, FieldConversionPrefersIntegerThenFloatThenText) {
    struct Case {
        std::string text;
        CsvCell expected;
    };
    // The largest int stays an integer and one more becomes a float. 1e99 is beyond the range of a
    // float, so it stays text. Grouping commas are ignored in 1,000.5, but a leading comma makes
    // the field text. Blanks around a number are ignored, and an empty field is an empty string.
    const std::vector<Case> cases{
        {"3", 3},
        {" -12 ", -12},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", 2147483648.0f},
        {"3.0", 3.0f},
        {"0.25", 0.25f},
        {".5", 0.5f},
        {"1e3", 1000.0f},
        {"-2.5E-1", -0.25f},
        {"1,000.5", 1000.5f},
        {"", std::string()},
        {"-", std::string("-")},
        {"+-5", std::string("+-5")},
        {"1e", std::string("1e")},
        {",5", std::string(",5")},
        {"1e99", std::string("1e99")},
        {"abc", std::string("abc")},
        {"Stage_3", std::string("Stage_3")},
        {"닌자", std::string("닌자")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertField(c.text), c.expected) << "text: " << c.text;
}

TEST(CsvParseTest, TypedReadsGoThroughTheTextForm) {
    // A float cell can be read as an integer when it has no fraction; 3.5 is neither rounded nor
    // cut off but gives nothing.
    EXPECT_EQ(CellAsInt(CsvCell(3.0f)), 3);
    EXPECT_EQ(CellAsInt(CsvCell(3.5f)), std::nullopt);
    EXPECT_EQ(CellAsInt(CsvCell(std::string("x"))), std::nullopt);
    EXPECT_EQ(CellAsFloat(CsvCell(4)), 4.0f);
    EXPECT_EQ(CellAsFloat(CsvCell(std::string("x"))), std::nullopt);
    EXPECT_EQ(CellText(CsvCell(7)), "7");
    EXPECT_EQ(CellText(CsvCell(1.5f)), "1.5");
}

TEST(CsvEncodingTest, ByteOrderMarksAreRecognisedOnlyWhenComplete) {
    using namespace std::string_view_literals;
    // The literal is split because a hex escape takes every hex digit that follows, so an "a"
    // directly after \xBF would become part of it.
    EXPECT_EQ(CSVReader::GetFileEncoding("\xEF\xBB\xBF"
                                         "a"sv),
              FileEncoding::UTF8);
    EXPECT_EQ(CSVReader::GetFileEncoding("\xEF\xBB"sv), std::nullopt);
    EXPECT_EQ(CSVReader::GetFileEncoding("\x2B\x2F\x76"sv), FileEncoding::UTF7);
    EXPECT_EQ(CSVReader::GetFileEncoding("\xFF\xFE"sv), FileEncoding::UTF16LE);
    EXPECT_EQ(CSVReader::GetFileEncoding("\xFE\xFF"sv), FileEncoding::UTF16);
    // The sv suffix keeps the full length; as a plain C string this mark would end at its first
    // zero byte.
    EXPECT_EQ(CSVReader::GetFileEncoding("\x00\x00\xFE\xFF"sv), FileEncoding::UTF32);
    EXPECT_EQ(CSVReader::GetFileEncoding("\x00\x00\xFE"sv), std::nullopt);
    EXPECT_EQ(CSVReader::GetFileEncoding("Id,Name"sv), std::nullopt);
}

class CsvReadTest : public ::testing::Test {
  protected:
    // Reads table `name` of the fixture; the rows, or the error when there are none.
    std::pair<std::optional<CsvTable>, std::string> Read(const std::string& name) {
        // Runs for each read, so a test can set more table bytes between reads, as is done with
        // table C below.
        fixture.Load();
        std::pair<std::optional<CsvTable>, std::string> result;
        // The callback writes to a local by reference, and the result is returned right
        // afterwards. This relies on ReadNew calling back before it returns.
        CSVReader::instance()->ReadNew("Table/Table_" + name,
                                       [&](const CsvTable* rows, const std::string& error) {
                                           // The rows are copied out, so the result does not
                                           // depend on how long the reader keeps its table.
                                           if (rows)
                                               result.first = *rows;
                                           result.second = error;
                                       });
        return result;
    }
    TableFixture fixture;
};

TEST_F(CsvReadTest, KoreanInEucKrWithoutMarkReadsTheSameAsUtf8WithMark) {
    // 닌자, 똠방 (a CP949 lead byte in 0x80-0x9F) and 궁수, as UTF-8 and as EUC-KR bytes.
    const std::string utf8 =
        "Id,Name\r\n1,\xEB\x8B\x8C\xEC\x9E\x90\r\n2,\xEB\x98\xA0\xEB\xB0\xA9 \xEA\xB6\x81\xEC\x88\x98\r\n";
    const std::string eucKr = "Id,Name\r\n1,\xB4\xD1\xC0\xDA\r\n2,\x8C\x63\xB9\xE6 \xB1\xC3\xBC\xF6\r\n";
    fixture.SetTableBytes("A", TableFixture::kMark + utf8);
    fixture.SetTableBytes("B", eucKr);
    const auto [a, aError] = Read("A");
    const auto [b, bError] = Read("B");
    ASSERT_TRUE(a && b) << aError << bError;
    EXPECT_EQ(a->columns, b->columns);
    // Must stop here on a wrong count, because the loop below indexes two rows without a check.
    ASSERT_EQ(b->rows.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(a->rows[i].cells, b->rows[i].cells);
    EXPECT_EQ(Cell(*b, 1, "Name"), CsvCell(std::string("똠방 궁수")));
    // UTF-8 without the mark is taken for EUC-KR, so it does not read as itself.
    fixture.SetTableBytes("C", utf8);
    const auto [c, cError] = Read("C");
    // Either outcome is accepted: decoding fails and there is no table, or it succeeds with
    // another name. The order of the test keeps an empty optional from being dereferenced.
    EXPECT_TRUE(!c || Cell(*c, 0, "Name") != Cell(*a, 0, "Name"));
}

TEST_F(CsvReadTest, UndecodableBytesAndMissingFilesNameTheFile) {
    struct Case {
        std::string bytes;
        std::string expected;
    };
    // The reported line follows from the line breaks before the bad bytes. \xB4 is a lead byte
    // with nothing after it, hence truncated, while \xC3 is followed by \x28, which cannot
    // continue a UTF-8 sequence. Byte 10 is an offset from 0: the header line takes 8 bytes and
    // "1," takes 2.
    const std::vector<Case> cases{
        {"Id,Name\n1,ok\n2,\xFF\xFF\n", "Table/Table_Bad.csv line 3: invalid byte sequence for EUC-KR"},
        {"Id,Name\n1,\xB4", "Table/Table_Bad.csv line 2: truncated byte sequence at the end for EUC-KR"},
        {std::string(TableFixture::kMark) + "Id\n1\n\xC3\x28\n",
         "Table/Table_Bad.csv line 3: invalid byte sequence for UTF-8"},
        // UTF-8 without its mark fails as EUC-KR, and the message says what the file really is.
        {"Id,Name\n1,\xEB\x98\xA0\xEB\xB0\xA9 \xEA\xB6\x81\n",
         "Table/Table_Bad.csv line 2: invalid byte sequence for EUC-KR (byte 10); the file reads as UTF-8 "
         "without its byte-order mark"},
    };
    for (const Case& c : cases) {
        fixture.SetTableBytes("Bad", c.bytes);
        const auto [rows, error] = Read("Bad");
        EXPECT_FALSE(rows);
        // Only the start of the message is compared, so further detail after it may change freely.
        EXPECT_EQ(error.substr(0, c.expected.size()), c.expected) << error;
    }

    std::vector<std::string> logged;
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, std::string_view text) { logged.emplace_back(text); });
    const auto [rows, error] = Read("Missing");
    // Restored before the checks, since the sink refers to the local vector and must not stay
    // installed after the test.
    Log::SetSink(previous);
    EXPECT_FALSE(rows);
    // Exactly one message is expected, with the path as it was passed in, without the .csv that
    // the decoding errors add.
    EXPECT_EQ(logged, std::vector<std::string>{"no file Table/Table_Missing"});
}

}  // namespace
}  // namespace kunai
