#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kunai {

// A stored value: a 32-bit integer or a text.
using PreferenceValue = std::variant<std::int32_t, std::string>;

// A value the game could not read, kept aside so that nothing unreadable is ever simply overwritten. Only
// a bounded excerpt is kept, with the whole value's length and digest: a huge bad value must not make
// the save grow by its size again.
struct QuarantinedValue {
    static constexpr std::size_t kExcerptBytes = 256;

    std::string key;
    std::string excerpt;      // the value's first bytes, at most kExcerptBytes
    std::int64_t length = 0;  // bytes of the whole value
    std::string hash;         // SHA-256 of the whole value, in hexadecimal
    std::string reason;
    std::int64_t time = 0;  // wall-clock ticks of the moment it was set aside

    static QuarantinedValue Of(std::string key, std::string_view value, std::string reason,
                               std::int64_t time);
};

// A stored value of a kind the store does not hold (a real number, a blob, an integer beyond 32 bits):
// it reads as absent, and the save's reader sets it aside.
struct ForeignValue {
    std::string kind;  // what it is, for the message: "a real number"
    std::string text;  // its text form, or its bytes

    bool operator==(const ForeignValue&) const = default;
};

// Why the save could not be written.
enum class SaveProblem { None, DiskFull, ReadOnly, Failed };

// The key-value preference store of the save: sets take effect in memory at once, a flush writes every
// change since the last one. A key read with the other kind's getter reads as absent.
class PreferenceStore {
  public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;
    using ForeignValues = std::map<std::string, ForeignValue, std::less<>>;

    virtual ~PreferenceStore() = default;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    bool HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }
    // The value under `key` whatever its kind; none when absent (or foreign).
    const PreferenceValue* Find(std::string_view key) const;
    // The value under `key` when the save holds it in a kind the store does not read.
    const ForeignValue* FindForeign(std::string_view key) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, std::int32_t value);

    // Writes the pending changes and the values set aside as one unit. When that fails, everything stays
    // pending and the next flush tries again; the first failure of a run of them is logged once.
    bool Flush();
    bool HasPendingChanges() const { return !m_pending.empty() || !m_pendingQuarantine.empty(); }
    // Why the latest flush failed; None while the save takes what is written.
    SaveProblem problem() const { return m_problem; }
    // Every value as the game sees it now, flushed or not.
    const Values& values() const { return m_values; }
    // Every value as the save holds it, read back from where the flushes wrote it; none when it cannot
    // be read.
    virtual std::optional<Values> ReadStored() const = 0;
    // Sets an unreadable value aside, written with the next flush together with whatever replaces it,
    // so that a value is kept exactly once even when the game is killed in between.
    void Quarantine(QuarantinedValue value) { m_pendingQuarantine.push_back(std::move(value)); }

  protected:
    struct WriteResult {
        SaveProblem problem = SaveProblem::None;
        std::string detail;  // the storage's own words, for the log
    };

    // Fills the in-memory view from what is already stored, without marking anything pending.
    void Preload(Values values, ForeignValues foreign = {}) {
        m_values = std::move(values);
        m_foreign = std::move(foreign);
    }
    virtual WriteResult Write(const Values& changes, const std::vector<QuarantinedValue>& quarantine) = 0;

  private:
    void Set(std::string_view key, PreferenceValue value);

    Values m_values;
    Values m_pending;
    ForeignValues m_foreign;
    std::vector<QuarantinedValue> m_pendingQuarantine;
    SaveProblem m_problem = SaveProblem::None;
    int m_failedFlushes = 0;
};

// The player's words for a save problem ("progress cannot be saved: the disk is full"); empty for None.
std::string DescribeSaveProblem(SaveProblem problem);

}  // namespace kunai
