#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/csv/csv_table.h"
#include "platform/engine/singleton.h"

namespace kunai {

// The encoding a byte-order mark announces.
enum class FileEncoding { UTF8, UTF7, UTF16LE, UTF16, UTF32 };

// Reads the game's CSV tables from the asset folder. Survives scene changes.
class CSVReader : public Immortal<CSVReader> {
  public:
    // `rows` is none when the file is missing, unreadable or does not decode; `error` then says why.
    using Result = std::function<void(const CsvTable* rows, const std::string& error)>;

    // Reads `file` ("Table/Table_Stage") from the asset folder with ".csv" and calls `result` before
    // returning. UTF-8 with a byte-order mark is read as UTF-8; anything else as EUC-KR.
    void ReadNew(const std::string& file, const Result& result);

    static CsvTable ParseData(std::string_view fileContent);
    static std::optional<FileEncoding> GetFileEncoding(std::string_view buffer);
};

}  // namespace kunai
