#pragma once

#include "platform/store/preference_store.h"

namespace kunai {

// A store that keeps everything in memory: what a flush wrote and what was set aside can be read
// back, so tests see exactly which values reached "the disk".
class MemoryPreferenceStore : public PreferenceStore {
  public:
    MemoryPreferenceStore() = default;
    // A store that already holds these values, as if a flush had written them.
    explicit MemoryPreferenceStore(Values stored) : m_flushed(stored) { Preload(std::move(stored)); }

    const Values& flushed() const { return m_flushed; }
    const std::vector<QuarantinedValue>& quarantined() const { return m_quarantined; }
    int flushCount() const { return m_flushCount; }

    void Quarantine(QuarantinedValue value) override { m_quarantined.push_back(std::move(value)); }
    std::optional<Values> ReadStored() const override { return m_flushed; }

  protected:
    bool Write(const Values& changes) override {
        for (const auto& [key, value] : changes)
            m_flushed.insert_or_assign(key, value);
        ++m_flushCount;
        return true;
    }

  private:
    Values m_flushed;
    std::vector<QuarantinedValue> m_quarantined;
    int m_flushCount = 0;
};

}  // namespace kunai
