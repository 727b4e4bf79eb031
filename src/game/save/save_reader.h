#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/wall_ticks.h"

namespace kunai {

class PreferenceStore;

// The ":" fields of one list piece, read in order by kind and range. The first field that is missing,
// not a number or out of its range makes the piece bad and says why; later reads then do nothing.
class PieceFields {
  public:
    // `count` fields exactly, or any number when 0.
    PieceFields(std::string_view piece, std::size_t count);

    std::size_t size() const { return m_fields.size(); }
    int Int(const char* what, int low, int high);
    // A whole number of at least `low`; one above `top` reads as `top`, and the piece, kept so, is no
    // longer sound. For levels and stages: a save made with longer tables keeps its progress as the top
    // the tables have now, and the value it held is set aside.
    int IntUpTo(const char* what, int low, int top);
    // A finite float of at most `bound` either way.
    float Float(const char* what, float bound);
    // Makes the piece bad for a reason of the caller's (a duplicate, a kind without rows).
    void Fail(std::string why);
    // Whether the piece can be used: nothing missing, unparsable or below its range.
    bool ok() const { return m_why.empty(); }
    // Whether it can be used as it stands, with no number brought down to its top.
    bool sound() const { return ok() && m_pastTop.empty(); }
    const std::string& why() const { return ok() ? m_pastTop : m_why; }

  private:
    std::string_view Next(const char* what);

    std::string_view m_piece;
    std::vector<std::string_view> m_fields;
    std::size_t m_next = 0;
    std::string m_why;
    std::string m_pastTop;
};

// The one rule every saved value is read by: a value is read with its kind and its range, and anything
// else — the wrong kind, too long, a piece that does not parse, a number out of range, a time more than a
// hundred years from now — is a bad value. A bad value is set aside once in the quarantine (an excerpt,
// its length and digest) and logged once, and the key is rewritten with its default or with what could
// be read, so that the next start finds nothing new to set aside. Absent keys read as their defaults
// without a word.
class SaveReader {
  public:
    // Times must lie within this many years of `now`.
    static constexpr double kTimeYears = 100;

    struct ListRule {
        std::size_t maxEntries;
        std::size_t maxPieceBytes;
    };
    // Reads one list piece into the caller's container; false, with a reason, when the piece is bad.
    using PieceRead = std::function<bool(std::string_view piece, std::string& why)>;

    SaveReader(PreferenceStore& store, WallTicks now) : m_store(store), m_now(now) {}

    // An integer key: its value when it is an integer in [low, high]; `fallback` when absent, and when
    // bad, after setting it aside and writing `fallback` in its place.
    int Int(std::string_view key, int low, int high, int fallback);
    // The same for a level or stage, except that a value above `top` reads as `top`: it is set aside and
    // `top` written in its place.
    int IntUpTo(std::string_view key, int low, int top, int fallback);
    // A text key of at most `maxBytes`, empty included when `emptyAllowed`; none when absent or bad. The
    // caller writes the key's default after a bad one (badKeys tells which).
    std::optional<std::string> Text(std::string_view key, std::size_t maxBytes, bool emptyAllowed);
    // A date-time key: decimal ticks within kTimeYears of now, or 0 when `zeroAllowed`; none when absent
    // or bad, as for Text.
    std::optional<WallTicks> Time(std::string_view key, bool zeroAllowed);
    // A list key: every non-empty "&" piece through `read`, at most `rule.maxEntries` of them. True when
    // the list was bad (set aside) and the caller must write it again from the pieces it kept.
    bool List(std::string_view key, ListRule rule, const PieceRead& read);

    // Sets `value` of `key` aside and logs it, once per key and read.
    void SetAside(std::string_view key, std::string_view value, const std::string& reason);
    bool WasSetAside(std::string_view key) const;
    bool anySetAside() const { return !m_badKeys.empty(); }
    WallTicks now() const { return m_now; }

  private:
    // The value under `key` as text when it is one; otherwise sets it aside (naming what it holds).
    std::optional<std::string> StoredText(std::string_view key);

    PreferenceStore& m_store;
    WallTicks m_now;
    std::vector<std::string> m_badKeys;
};

}  // namespace kunai
