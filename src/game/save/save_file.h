#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/preference_store.h"

namespace kunai {

// The portable save file: every key of the save as text, one a line, after a header that names the
// format and its version, and before a last line with the SHA-256 of all that precedes it.
//
//   kunai-save 1
//   i<TAB>HireLevel<TAB>3
//   s<TAB>GameData<TAB>…
//   sha256<TAB>64 hexadecimal digits
//
// Texts escape backslash, tab, line feed and carriage return as \\, \t, \n and \r.
namespace save_file {

inline constexpr int kFormatVersion = 1;
// The file the settings popup writes and reads, in the save folder.
inline constexpr char kFileName[] = "kunai-save.txt";

std::string Write(const PreferenceStore::Values& values);

struct ReadResult {
    std::optional<PreferenceStore::Values> values;
    std::string problem;  // the first problem met, for the player
};
// The values of a file's text, or the first problem: not a save file, another format version, a
// checksum that does not match (a changed or cut file), a line that does not read.
ReadResult Read(std::string_view text);

}  // namespace save_file

}  // namespace kunai
