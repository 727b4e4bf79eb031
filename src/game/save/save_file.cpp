/*
 * Turns the store's values into a checksummed text and back. Write escapes keys and texts so that
 * tabs and line feeds can serve as separators, then sums everything before the last line. Read
 * checks the header, the version and the checksum before it parses a row. The values gather in a
 * local map that is returned only when all rows have read, so a bad file gives a problem and never
 * half a save.
 */
#include "game/save/save_file.h"

#include <charconv>

#include "platform/crypto/sha256.h"

namespace kunai::save_file {
namespace {

// The trailing space belongs to the match, so the version starts right after it.
constexpr std::string_view kMagic = "kunai-save ";
constexpr std::string_view kChecksum = "sha256\t";

// The backslash is escaped too; otherwise a text holding a backslash and an "n" would come back as
// a line feed. Other bytes pass unchanged.
std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Undoes Escape in one pass. A backslash at the very end, or before a letter Escape does not
// write, gives nullopt.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::string Write(const PreferenceStore::Values& values) {
    std::string body = std::string(kMagic) + std::to_string(kFormatVersion) + "\n";
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            body += "i\t" + Escape(key) + "\t" + std::to_string(*number) + "\n";
        else
            body += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
    }
    // The sum includes the line feed that ends the last row, so Read has to cut its body at the
    // same place.
    return body + std::string(kChecksum) + Sha256Hex(body) + "\n";
}

ReadResult Read(std::string_view text) {
    if (!text.starts_with(kMagic))
        return {std::nullopt, "not a Kunai save file (it does not begin with \"kunai-save\")"};
    // Without a line feed headerEnd is npos and the version is the rest of the text. The checksum
    // search below then fails, so headerEnd + 1 is never computed from npos.
    const std::size_t headerEnd = text.find('\n');
    const std::string_view version = text.substr(kMagic.size(), headerEnd - kMagic.size());
    if (version != std::to_string(kFormatVersion))
        return {std::nullopt, "format version " + std::string(version) +
                                  " is not one this game reads (it reads " + std::to_string(kFormatVersion) +
                                  ")"};
    // The checksum line is the last one; what comes before it is what it sums.
    const std::size_t checksumAt = text.rfind(std::string("\n") + std::string(kChecksum));
    // A stored text cannot pass for the checksum line, because Escape leaves no raw line feed in
    // it.
    if (checksumAt == std::string_view::npos || !text.ends_with("\n"))
        return {std::nullopt, "the file is cut short: its checksum line is missing"};
    // The body keeps the line feed before the checksum line. The 2 in the length below stands for
    // that line feed and the final one; the ends_with test above keeps the length from dropping
    // below zero.
    const std::string_view body = text.substr(0, checksumAt + 1);
    const std::string_view checksum =
        text.substr(checksumAt + 1 + kChecksum.size(), text.size() - checksumAt - 2 - kChecksum.size());
    if (checksum != Sha256Hex(body))
        return {std::nullopt, "the checksum does not match: the file was changed or cut short"};
    PreferenceStore::Values values;
    std::size_t at = headerEnd + 1;
    for (int line = 2; at < body.size(); ++line) {
        const std::size_t end = body.find('\n', at);
        const std::string_view row = body.substr(at, end - at);
        at = end + 1;
        const std::size_t tab1 = row.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
        const std::string where = "line " + std::to_string(line);
        // The order matters: row[0] is read only once a tab is known to be at index 1. In
        // "i<TAB>HireLevel<TAB>3" the tabs are at 1 and 11, so the key is the 9 characters from
        // index 2.
        if (tab2 == std::string_view::npos || tab1 != 1 || (row[0] != 'i' && row[0] != 's'))
            return {std::nullopt, where + " is not a kind, a key and a value"};
        const std::optional<std::string> key = Unescape(row.substr(2, tab2 - 2));
        const std::string_view raw = row.substr(tab2 + 1);
        if (!key || key->empty())
            return {std::nullopt, where + ": the key does not read"};
        if (row[0] == 'i') {
            std::int32_t number = 0;
            const auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), number);
            // The number must fill the whole field: "3x" parses as 3 but stops early and is
            // refused, as is a number too large for 32 bits.
            if (error != std::errc() || end != raw.data() + raw.size())
                return {std::nullopt, where + ": the value of " + *key + " is no 32-bit whole number"};
            // A key that occurs twice keeps its last value.
            values.insert_or_assign(*key, number);
        } else {
            std::optional<std::string> value = Unescape(raw);
            if (!value)
                return {std::nullopt, where + ": the value of " + *key + " does not read"};
            values.insert_or_assign(*key, std::move(*value));
        }
    }
    return {std::move(values), {}};
}

}  // namespace kunai::save_file
