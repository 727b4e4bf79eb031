#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kunai {

// Pointers by a non-zero 64-bit id: an open-addressed table with linear probing, ids spread by a
// multiplicative hash and entries moved back on removal, so that a lookup is a multiplication and a
// probe or two. Weak references read the scene's objects by id for every unit they name, many times
// a frame.
template <class T>
class IdTable {
  public:
    T* Find(std::uint64_t id) const {
        if (id == 0 || m_entries.empty())
            return nullptr;
        for (std::size_t i = Home(id);; i = (i + 1) & Mask()) {
            const Entry& entry = m_entries[i];
            if (entry.id == id)
                return entry.value;
            if (entry.id == 0)
                return nullptr;
        }
    }
    // `id` must not be in the table yet.
    void Insert(std::uint64_t id, T* value) {
        if ((m_count + 1) * 2 > m_entries.size())
            Grow();
        std::size_t i = Home(id);
        while (m_entries[i].id != 0)
            i = (i + 1) & Mask();
        m_entries[i] = {id, value};
        ++m_count;
    }
    void Erase(std::uint64_t id) {
        if (id == 0 || m_entries.empty())
            return;
        std::size_t hole = Home(id);
        while (m_entries[hole].id != id) {
            if (m_entries[hole].id == 0)
                return;
            hole = (hole + 1) & Mask();
        }
        // Entries after the hole whose probe passes it move into it, so no probe meets a gap early.
        for (std::size_t next = (hole + 1) & Mask(); m_entries[next].id != 0; next = (next + 1) & Mask()) {
            const std::size_t home = Home(m_entries[next].id);
            const bool passesHole =
                hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
            if (passesHole) {
                m_entries[hole] = m_entries[next];
                hole = next;
            }
        }
        m_entries[hole] = {};
        --m_count;
    }
    std::size_t size() const { return m_count; }

  private:
    struct Entry {
        std::uint64_t id = 0;  // 0: empty
        T* value = nullptr;
    };

    std::size_t Mask() const { return m_entries.size() - 1; }
    std::size_t Home(std::uint64_t id) const {
        return static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    void Grow() {
        std::vector<Entry> old = std::move(m_entries);
        const std::size_t capacity = old.empty() ? 64 : old.size() * 2;
        m_entries.assign(capacity, {});
        m_shift = 64 - std::countr_zero(capacity);
        m_count = 0;
        for (const Entry& entry : old)
            if (entry.id != 0)
                Insert(entry.id, entry.value);
    }

    std::vector<Entry> m_entries;
    std::size_t m_count = 0;
    int m_shift = 64;
};

}  // namespace kunai
