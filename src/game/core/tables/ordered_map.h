#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kunai {

// A map that iterates in the order its keys were first added. The table containers are keyed maps
// whose queries walk the kinds in file order, so the order is part of their meaning.
template <class Key, class Value>
class OrderedMap {
  public:
    using Entry = std::pair<Key, Value>;

    const Value* Find(const Key& key) const {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    Value* Find(const Key& key) {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    bool Contains(const Key& key) const { return m_index.contains(key); }

    // The value under `key`, added default-made at the end when the key is new; `added` tells which.
    Value& GetOrAdd(const Key& key, bool* added = nullptr) {
        const auto [it, inserted] = m_index.try_emplace(key, m_entries.size());
        if (inserted)
            m_entries.emplace_back(key, Value{});
        if (added)
            *added = inserted;
        return m_entries[it->second].second;
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() {
        m_entries.clear();
        m_index.clear();
    }
    typename std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

  private:
    std::vector<Entry> m_entries;
    std::unordered_map<Key, std::size_t> m_index;
};

}  // namespace kunai
