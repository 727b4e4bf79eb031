// The CSV reader and the row parsers of the eleven tables: the first byte picks the table, the rest is
// the file's bytes, decoded as the reader decodes a file (UTF-8 after its mark, else EUC-KR).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/csv/csv_reader.h"
#include "game/core/tables/table_parsers.h"
#include "platform/engine/log.h"
#include "platform/text/text_decoder.h"

using namespace kunai;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink([](LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool utf8 = CSVReader::GetFileEncoding(bytes) == FileEncoding::UTF8;
    const DecodedText text =
        DecodeToUtf8(utf8 ? bytes.substr(3) : bytes, utf8 ? SourceEncoding::Utf8 : SourceEncoding::EucKr);
    const CsvTable table = CSVReader::ParseData(text.ok ? std::string_view(text.text) : bytes);
    if (table.rowsAfterEnd < 0 || (table.rowsAfterEnd > 0) != (table.endLine > 0))
        __builtin_trap();
    TableIssues issues("Table/Table_Fuzz.csv");
    std::vector<std::string> missing;
    switch (data[0] % 11) {
        case 0:
            ReadGenericTable(table, issues, missing);
            break;
        case 1:
            ReadNinjaTable(table, issues);
            break;
        case 2:
            ReadEnemyTable(table, issues);
            break;
        case 3:
            ReadUpgradeTable(table, issues);
            break;
        case 4:
            ReadRelicTable(table, issues);
            break;
        case 5:
            ReadBoxTable(table, issues);
            break;
        case 6:
            ReadRelicSlotTable(table, issues);
            break;
        case 7:
            ReadSkillTable(table, issues);
            break;
        case 8:
            ReadStageTable(table, issues);
            break;
        case 9:
            ReadLanguageTable(table, issues);
            break;
        default:
            ReadStageRewardTable(table, issues);
            break;
    }
    // A message quotes at most 80 characters of a cell, however long the cell.
    for (const std::string& message : issues.messages())
        if (message.size() > 1024)
            __builtin_trap();
    return 0;
}
