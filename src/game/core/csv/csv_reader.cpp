#include "game/core/csv/csv_reader.h"

#include <algorithm>
#include <filesystem>

#include "game/core/csv/csv_split.h"
#include "platform/engine/asset_path.h"
#include "platform/engine/log.h"
#include "platform/text/file_bytes.h"
#include "platform/text/text_decoder.h"

namespace kunai {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool StartsWith(std::string_view buffer, std::string_view mark) {
    return buffer.substr(0, mark.size()) == mark;
}

// A line with anything in it but blanks, separators and quotes.
bool HoldsCells(std::string_view line) {
    return line.find_first_not_of(" \t,\"") != std::string_view::npos;
}

}  // namespace

std::optional<FileEncoding> CSVReader::GetFileEncoding(std::string_view buffer) {
    using namespace std::string_view_literals;
    if (StartsWith(buffer, kUtf8Mark))
        return FileEncoding::UTF8;
    if (StartsWith(buffer, "\x2B\x2F\x76"sv))
        return FileEncoding::UTF7;
    if (StartsWith(buffer, "\xFF\xFE"sv))
        return FileEncoding::UTF16LE;
    if (StartsWith(buffer, "\xFE\xFF"sv))
        return FileEncoding::UTF16;
    if (StartsWith(buffer, "\x00\x00\xFE\xFF"sv))
        return FileEncoding::UTF32;
    return std::nullopt;
}

CsvTable CSVReader::ParseData(std::string_view fileContent) {
    CsvTable table;
    table.source = std::make_shared<const std::string>(fileContent);
    const std::vector<std::string_view> lines = SplitLines(*table.source);
    if (lines.size() < 2)
        return table;

    // Header pieces map onto distinct columns, so that a repeated name keeps the last cell.
    std::vector<int>& columnOf = table.columnOf;
    for (std::string_view name : SplitFields(lines[0])) {
        int index = table.ColumnIndex(name);
        if (index < 0) {
            index = static_cast<int>(table.columns.size());
            table.columns.emplace_back(name);
        }
        columnOf.push_back(index);
    }

    std::vector<std::string_view> pieces;
    table.rows.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SplitFields(lines[i], pieces);
        // A blank line ends the table, and so does any line whose first field is empty; rows after it
        // are left unread, and counted so that the loss can be reported.
        if (pieces.empty() || pieces.front().empty()) {
            const auto rowsAfter = std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end(),
                                                 [](std::string_view line) { return HoldsCells(line); });
            if (rowsAfter > 0) {
                table.endLine = static_cast<int>(i) + 1;
                table.rowsAfterEnd = static_cast<int>(rowsAfter);
            }
            break;
        }
        CsvRow& row = table.rows.emplace_back();
        row.line = static_cast<int>(i) + 1;
        row.text = lines[i];
        row.cells.resize(table.columns.size());
        const std::size_t count = std::min(pieces.size(), columnOf.size());
        for (std::size_t j = 0; j < count; ++j) {
            const auto column = static_cast<std::size_t>(columnOf[j]);
            row.cells[column] = ConvertRawField(pieces[j]);
        }
    }
    return table;
}

void CSVReader::ReadNew(const std::string& file, const Result& result) {
    // The table names are the game's own, so they always stay inside the asset folder.
    const std::filesystem::path path = AssetFile(file, ".csv").value_or(std::filesystem::path());
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        const std::string message = "no file " + file;
        Log::Error(message);
        result(nullptr, message);
        return;
    }
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        result(nullptr, file + ".csv: cannot be read");
        return;
    }

    const bool utf8 = GetFileEncoding(*bytes) == FileEncoding::UTF8;
    const std::string_view body = utf8 ? std::string_view(*bytes).substr(kUtf8Mark.size()) : *bytes;
    const DecodedText decoded = DecodeToUtf8(body, utf8 ? SourceEncoding::Utf8 : SourceEncoding::EucKr);
    if (!decoded.ok) {
        // Line breaks are single bytes in both encodings, so the line counts on the raw bytes.
        const std::size_t line = SplitLines(body.substr(0, decoded.errorOffset)).size();
        std::string message = file + ".csv line " + std::to_string(line) + ": " + decoded.reason + " for " +
                              (utf8 ? "UTF-8" : "EUC-KR") + " (byte " + std::to_string(decoded.errorOffset) +
                              ")";
        // The usual slip: a UTF-8 file saved without its mark, which a table without one is not taken for.
        if (!utf8 && DecodeToUtf8(body, SourceEncoding::Utf8).ok)
            message +=
                "; the file reads as UTF-8 without its byte-order mark: save it as UTF-8 with the mark "
                "(EF BB BF), or as EUC-KR";
        result(nullptr, message);
        return;
    }
    const CsvTable table = ParseData(decoded.text);
    result(&table, {});
}

}  // namespace kunai
