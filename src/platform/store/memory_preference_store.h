#pragma once

#include <algorithm>

#include "platform/store/preference_store.h"

namespace kunai {

// A store that keeps everything in memory: what a flush wrote and what was set aside can be read
// back, so tests see exactly which values reached "the disk".
class MemoryPreferenceStore : public PreferenceStore {
  public:
    MemoryPreferenceStore() = default;
    // A store that already holds these values, as if a flush had written them.
    explicit MemoryPreferenceStore(Values stored, ForeignValues foreign = {}) : m_flushed(stored) {
        Preload(std::move(stored), std::move(foreign));
    }

    const Values& flushed() const { return m_flushed; }
    const std::vector<QuarantinedValue>& quarantined() const { return m_quarantined; }
    int flushCount() const { return m_flushCount; }
    // Every flush from now on fails with this problem (None: they succeed again), as a full disk would.
    void FailWrites(SaveProblem problem) { m_failure = problem; }

    std::optional<Values> ReadStored() const override { return m_flushed; }

  protected:
    WriteResult Write(const Values& changes, const std::vector<QuarantinedValue>& quarantine) override {
        if (m_failure != SaveProblem::None)
            return {m_failure, "injected failure"};
        for (const auto& [key, value] : changes)
            m_flushed.insert_or_assign(key, value);
        // A value already kept under its key is not kept twice, as in the save on disk.
        for (const QuarantinedValue& value : quarantine)
            if (std::none_of(m_quarantined.begin(), m_quarantined.end(), [&](const QuarantinedValue& kept) {
                    return kept.key == value.key && kept.hash == value.hash;
                }))
                m_quarantined.push_back(value);
        ++m_flushCount;
        return {};
    }

  private:
    Values m_flushed;
    std::vector<QuarantinedValue> m_quarantined;
    int m_flushCount = 0;
    SaveProblem m_failure = SaveProblem::None;
};

}  // namespace kunai
