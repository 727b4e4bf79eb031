#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kunai {

// A map that walks its entries in insertion order, where a removed entry leaves a slot that the next
// insertion takes (the most recently freed first). Stored lists follow this order, so it is part of
// the save format. An index finds a key at once, so that loading a long stored list stays linear.
template <class Key, class Value>
class InsertionMap {
  public:
    Value* Find(const Key& key) {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_slots[it->second]->second;
    }
    const Value* Find(const Key& key) const { return const_cast<InsertionMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return m_index.contains(key); }

    // Sets the value under `key`, taking a freed slot (or a new one at the end) when the key is new.
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        std::size_t slot = m_slots.size();
        if (m_free.empty()) {
            m_slots.emplace_back(std::in_place, key, std::move(value));
        } else {
            slot = m_free.back();
            m_free.pop_back();
            m_slots[slot].emplace(key, std::move(value));
        }
        m_index.emplace(key, slot);
    }
    bool Remove(const Key& key) {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        m_slots[it->second].reset();
        m_free.push_back(it->second);
        m_index.erase(it);
        return true;
    }
    void clear() {
        m_slots.clear();
        m_free.clear();
        m_index.clear();
    }
    std::size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& slot : m_slots)
            if (slot)
                visit(slot->first, slot->second);
    }

  private:
    std::vector<std::optional<std::pair<Key, Value>>> m_slots;
    std::vector<std::size_t> m_free;
    std::unordered_map<Key, std::size_t> m_index;
};

}  // namespace kunai
