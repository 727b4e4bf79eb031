/*
 * Keeps the game's view of its preferences in memory and collects what the storage has yet to
 * receive. Setters go through Set, which updates the view and the pending map together; Flush
 * hands the pending changes and quarantined values to the derived class's Write and forgets them
 * only once that succeeds. Getters look at the view alone, so they never wait for the storage.
 */
#include "platform/store/preference_store.h"

#include "platform/crypto/sha256.h"
#include "platform/engine/log.h"
#include "platform/text/quote.h"

namespace kunai {

QuarantinedValue QuarantinedValue::Of(std::string key, std::string_view value, std::string reason,
                                      std::int64_t time) {
    QuarantinedValue kept;
    kept.key = std::move(key);
    // The cut is made by Utf8Prefix, while length and hash below are taken from the whole value,
    // so two long values with the same beginning can still be told apart.
    kept.excerpt = std::string(Utf8Prefix(value, kExcerptBytes));
    kept.length = static_cast<std::int64_t>(value.size());
    kept.hash = Sha256Hex(value);
    kept.reason = std::move(reason);
    kept.time = time;
    return kept;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PreferenceValue* value = Find(key);
    // get_if yields null for the other kind, so a key holding an integer gives the default here,
    // just as a missing key does.
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const PreferenceValue* value = Find(key);
    const std::int32_t* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

const ForeignValue* PreferenceStore::FindForeign(std::string_view key) const {
    const auto it = m_foreign.find(key);
    return it == m_foreign.end() ? nullptr : &it->second;
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    // A foreign value is still in the storage, so it skips the comparison and the new value is
    // always written over it.
    if (const auto foreign = m_foreign.find(key); foreign != m_foreign.end())
        m_foreign.erase(foreign);
    else if (const PreferenceValue* current = Find(key); current && *current == value)
        return;
    // The comparison is with the current view, not with the storage: with 1 stored, setting 2 and
    // then 1 leaves 1 pending. The map keeps just the last value per key, so a flush writes each
    // key once.
    m_values.insert_or_assign(std::string(key), value);
    m_pending.insert_or_assign(std::string(key), std::move(value));
}

bool PreferenceStore::Flush() {
    if (!HasPendingChanges())
        return true;
    const WriteResult result = Write(m_pending, m_pendingQuarantine);
    if (result.problem != SaveProblem::None) {
        // Every write retries while the storage refuses: one line for the run, not one per attempt.
        if (m_failedFlushes++ == 0)
            Log::Error("save flush failed (" + result.detail + "): " + DescribeSaveProblem(result.problem) +
                       "; progress is kept in memory and written as soon as the save takes it");
        m_problem = result.problem;
        return false;
    }
    if (m_failedFlushes > 0)
        Log::Info("the save is written again after " + std::to_string(m_failedFlushes) + " failed flushes");
    // Reached only after a successful write. Clearing the counter lets the next run of failures
    // log its first line again.
    m_failedFlushes = 0;
    m_problem = SaveProblem::None;
    m_pending.clear();
    m_pendingQuarantine.clear();
    return true;
}

std::string DescribeSaveProblem(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::None:
            return {};
        case SaveProblem::DiskFull:
            return "progress cannot be saved: the disk is full";
        case SaveProblem::ReadOnly:
            return "progress cannot be saved: the save folder is read-only";
        // Failed leaves the switch for the general message below, which also covers a value
        // outside the enumeration.
        case SaveProblem::Failed:
            break;
    }
    return "progress cannot be saved: the save cannot be written";
}

}  // namespace kunai
