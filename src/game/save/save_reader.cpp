/*
 * Reads saved values so that one that does not fit is quarantined with a reason and logged, while
 * an absent one is simply absent. SaveReader works on whole keys: Time and List build on Text,
 * which builds on StoredText, and failures end in SetAside. Only the whole-number readers write a
 * replacement back under the key. PieceFields takes one piece of a list apart, field by field; its
 * first failure sticks, so a caller can read all the fields and check once at the end.
 */
#include "game/save/save_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/csv/csv_cell.h"
#include "game/save/save_text.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"
#include "platform/text/quote.h"

namespace kunai {
namespace {

// Long enough to recognise a piece in a message, short enough to keep the log readable.
constexpr std::size_t kQuotedPiece = 40;
// "3155378975999999999": the longest tick count of a date.
constexpr std::size_t kTicksDigits = 19;

std::string Range(long long low, long long high) {
    return std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace

// A count of 0 leaves the number of fields open. Any other count must match exactly, or the piece
// has failed before a field is read.
PieceFields::PieceFields(std::string_view piece, std::size_t count)
    : m_piece(piece), m_fields(SplitPieces(piece, ':')) {
    if (count != 0 && m_fields.size() != count)
        m_why = "piece " + Quote(piece, kQuotedPiece) + " has " + std::to_string(m_fields.size()) +
                " fields, not " + std::to_string(count);
}

// Lets a caller reject the piece for a reason of its own; an earlier failure keeps its message.
void PieceFields::Fail(std::string why) {
    if (ok())
        m_why = "piece " + Quote(m_piece, kQuotedPiece) + ": " + why;
}

// Hands out the fields from left to right, so callers must ask in the stored order. `what` only
// names the field in the message. After a failure nothing more is taken.
std::string_view PieceFields::Next(const char* what) {
    if (!ok())
        return {};
    if (m_next >= m_fields.size()) {
        m_why = "piece " + Quote(m_piece, kQuotedPiece) + " has no " + what;
        return {};
    }
    return m_fields[m_next++];
}

// Returns `low` on failure, which looks like a real value, so the result counts only while ok()
// holds. Both bounds are inclusive.
int PieceFields::Int(const char* what, int low, int high) {
    const std::string_view field = Next(what);
    if (!ok())
        return low;
    const std::optional<std::int32_t> value = ParseInt32(field);
    if (!value) {
        m_why = "piece " + Quote(m_piece, kQuotedPiece) + ": the " + what + " " + Quote(field, kQuotedPiece) +
                " is not a whole number";
        return low;
    }
    if (*value < low || *value > high) {
        m_why = "piece " + Quote(m_piece, kQuotedPiece) + ": the " + what + " " + std::to_string(*value) +
                " is outside " + Range(low, high);
        return low;
    }
    return *value;
}

// Too low is a failure, too high is not: with a top of 50, a stored 70 reads as 50, ok() stays
// true and m_pastTop notes it. Only the first such field is noted.
int PieceFields::IntUpTo(const char* what, int low, int top) {
    const int value = Int(what, low, std::numeric_limits<int>::max());
    if (!ok() || value <= top)
        return value;
    if (m_pastTop.empty())
        m_pastTop = "piece " + Quote(m_piece, kQuotedPiece) + ": the " + what + " " + std::to_string(value) +
                    " is past the top, " + std::to_string(top) + ", and reads as it";
    return top;
}

float PieceFields::Float(const char* what, float bound) {
    const std::string_view field = Next(what);
    if (!ok())
        return 0;
    const std::optional<float> value = ParseFloat(field);
    // The bound holds for both signs and is itself allowed: with 10, -10 passes and -10.5 fails.
    if (!value || std::fabs(*value) > bound) {
        m_why = "piece " + Quote(m_piece, kQuotedPiece) + ": the " + what + " " + Quote(field, kQuotedPiece) +
                " is not a number within " + std::to_string(static_cast<long long>(bound)) + " either way";
        return 0;
    }
    return *value;
}

int SaveReader::Int(std::string_view key, int low, int high, int fallback) {
    const PreferenceValue* value = m_store.Find(key);
    // A key found neither as a value nor as a foreign value is just not saved yet: it gets the
    // fallback, and nothing is written or set aside.
    if (!value && !m_store.FindForeign(key))
        return fallback;
    if (const std::int32_t* number = value ? std::get_if<std::int32_t>(value) : nullptr) {
        if (*number >= low && *number <= high)
            return *number;
        SetAside(key, std::to_string(*number),
                 "holds " + std::to_string(*number) + ", outside " + Range(low, high));
    } else if (const ForeignValue* foreign = m_store.FindForeign(key)) {
        SetAside(key, foreign->text, "holds " + foreign->kind + " where a whole number belongs");
    } else {
        // Only a text can be left here. A null `value` would mean a foreign one exists, and the
        // branch above has taken that case.
        const std::string& text = std::get<std::string>(*value);
        SetAside(key, text, "holds the text " + Quote(text, kQuotedPiece) + " where a whole number belongs");
    }
    // Comes after SetAside, which still needs the old value for the quarantine.
    m_store.SetInt(key, fallback);
    return fallback;
}

// Leaves the upper end open in Int so that a number past the top is lowered, not replaced by the
// fallback: with a top of 30, a stored 45 gives 30, while a number below `low` gives the fallback.
int SaveReader::IntUpTo(std::string_view key, int low, int top, int fallback) {
    const int value = Int(key, low, std::numeric_limits<int>::max(), fallback);
    if (value <= top)
        return value;
    SetAside(
        key, std::to_string(value),
        "holds " + std::to_string(value) + ", past the top, " + std::to_string(top) + ", and reads as it");
    m_store.SetInt(key, top);
    return top;
}

// An absent key and a value of the wrong kind both give nullopt; only the second is set aside, so
// WasSetAside tells them apart.
std::optional<std::string> SaveReader::StoredText(std::string_view key) {
    if (const ForeignValue* foreign = m_store.FindForeign(key)) {
        SetAside(key, foreign->text, "holds " + foreign->kind + " where a text belongs");
        return std::nullopt;
    }
    const PreferenceValue* value = m_store.Find(key);
    if (!value)
        return std::nullopt;
    if (const std::int32_t* number = std::get_if<std::int32_t>(value)) {
        SetAside(key, std::to_string(*number),
                 "holds the whole number " + std::to_string(*number) + " where a text belongs");
        return std::nullopt;
    }
    return std::get<std::string>(*value);
}

// The length is checked here, before Time or List parse anything, which bounds their work on an
// overlong value.
std::optional<std::string> SaveReader::Text(std::string_view key, std::size_t maxBytes, bool emptyAllowed) {
    std::optional<std::string> text = StoredText(key);
    if (!text)
        return std::nullopt;
    if (text->size() > maxBytes) {
        SetAside(
            key, *text,
            "is " + std::to_string(text->size()) + " bytes long, more than its " + std::to_string(maxBytes));
        return std::nullopt;
    }
    if (text->empty() && !emptyAllowed) {
        SetAside(key, *text, "is empty");
        return std::nullopt;
    }
    return text;
}

std::optional<WallTicks> SaveReader::Time(std::string_view key, bool zeroAllowed) {
    const std::optional<std::string> text = Text(key, kTicksDigits, false);
    if (!text)
        return std::nullopt;
    const std::optional<WallTicks> ticks = ParseTicks(*text);
    if (!ticks) {
        SetAside(key, *text, Quote(*text, kQuotedPiece) + " is not a date-time");
        return std::nullopt;
    }
    // An allowed zero must return before the distance test, which would measure it from m_now like
    // any other date.
    if (*ticks == 0 && zeroAllowed)
        return ticks;
    // The absolute value puts the same limit on the past and the future.
    if (std::fabs(SecondsBetween(m_now, *ticks)) > kTimeYears * kSecondsPerYear) {
        SetAside(key, *text,
                 "lies more than " + std::to_string(static_cast<int>(kTimeYears)) + " years from now");
        return std::nullopt;
    }
    return ticks;
}

// Offers each non-empty piece to `read` and goes on after a bad one, so the good pieces still
// reach the caller. The whole text is then set aside once, with one reason. Returns true when the
// key was set aside, and false for an absent key or a list that read in full.
bool SaveReader::List(std::string_view key, ListRule rule, const PieceRead& read) {
    // Every entry is followed by "&": a list can be no longer than its entries and their separators.
    const std::optional<std::string> text = Text(key, rule.maxEntries * (rule.maxPieceBytes + 1), true);
    if (!text)
        return WasSetAside(key);
    std::string reason;
    std::size_t entries = 0;
    for (std::string_view piece : SplitPieces(*text, '&')) {
        // The separator after the last entry can leave an empty piece, which does not count as an
        // entry.
        if (piece.empty())
            continue;
        // Counted before reading: with 3 entries allowed, the fourth ends the loop unread, though
        // the first three have already gone to `read`. This reason replaces an earlier one.
        if (++entries > rule.maxEntries) {
            reason = "holds more than " + std::to_string(rule.maxEntries) + " entries";
            break;
        }
        std::string why;
        if (piece.size() > rule.maxPieceBytes)
            why = "piece " + Quote(piece, kQuotedPiece) + " is longer than " +
                  std::to_string(rule.maxPieceBytes) + " bytes";
        else if (read(piece, why))
            continue;
        // The first bad piece gives the reason. `read` must fill `why` when it returns false,
        // because an empty reason counts as a list without problems.
        if (reason.empty())
            reason = why;
    }
    if (reason.empty())
        return false;
    SetAside(key, *text, reason);
    return true;
}

// Acts once per key: the first reason stands, and later calls for the same key neither quarantine
// nor log again.
void SaveReader::SetAside(std::string_view key, std::string_view value, const std::string& reason) {
    if (WasSetAside(key))
        return;
    m_badKeys.emplace_back(key);
    m_store.Quarantine(QuarantinedValue::Of(std::string(key), value, reason, m_now));
    Log::Warning("save value " + std::string(key) + " is unreadable: " + reason +
                 "; kept aside in the quarantine, going on with what could be read");
}

bool SaveReader::WasSetAside(std::string_view key) const {
    return std::find(m_badKeys.begin(), m_badKeys.end(), key) != m_badKeys.end();
}

}  // namespace kunai
