#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace kunai {

// A map that walks its entries in insertion order, where a removed entry leaves a slot that the next
// insertion takes (the most recently freed first). Stored lists follow this order, so it is part of
// the save format. Lookups are linear: these maps hold a handful of entries.
template <class Key, class Value>
class InsertionMap {
  public:
    Value* Find(const Key& key) {
        for (auto& slot : m_slots)
            if (slot && slot->first == key)
                return &slot->second;
        return nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<InsertionMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Sets the value under `key`, taking a freed slot (or a new one at the end) when the key is new.
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        if (m_free.empty()) {
            m_slots.emplace_back(std::in_place, key, std::move(value));
            return;
        }
        m_slots[m_free.back()].emplace(key, std::move(value));
        m_free.pop_back();
    }
    bool Remove(const Key& key) {
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i] && m_slots[i]->first == key) {
                m_slots[i].reset();
                m_free.push_back(i);
                return true;
            }
        }
        return false;
    }
    void clear() {
        m_slots.clear();
        m_free.clear();
    }
    std::size_t size() const { return m_slots.size() - m_free.size(); }
    bool empty() const { return size() == 0; }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& slot : m_slots)
            if (slot)
                visit(slot->first, slot->second);
    }

  private:
    std::vector<std::optional<std::pair<Key, Value>>> m_slots;
    std::vector<std::size_t> m_free;
};

}  // namespace kunai
