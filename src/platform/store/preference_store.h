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

// A value the game could not read, kept aside so that nothing unreadable is ever simply overwritten.
struct QuarantinedValue {
    std::string key;
    std::string value;
    std::string reason;
    std::int64_t time = 0;  // wall-clock ticks of the moment it was set aside
};

// The key-value preference store of the save: sets take effect in memory at once, a flush writes every
// change since the last one. A key read with the other kind's getter reads as absent.
class PreferenceStore {
  public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;

    virtual ~PreferenceStore() = default;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    bool HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, std::int32_t value);

    // Writes the pending changes as one unit; false (logged, changes kept pending) when that failed.
    bool Flush();
    bool HasPendingChanges() const { return !m_pending.empty(); }
    // Every value as the game sees it now, flushed or not.
    const Values& values() const { return m_values; }
    // Every value as the save holds it, read back from where the flushes wrote it; none when it cannot
    // be read.
    virtual std::optional<Values> ReadStored() const = 0;
    // Keeps an unreadable value aside at once, before the game goes on with the key's default.
    virtual void Quarantine(QuarantinedValue value) = 0;

  protected:
    // Fills the in-memory view from what is already stored, without marking anything pending.
    void Preload(Values values) { m_values = std::move(values); }
    virtual bool Write(const Values& changes) = 0;

  private:
    void Set(std::string_view key, PreferenceValue value);

    Values m_values;
    Values m_pending;
};

}  // namespace kunai
