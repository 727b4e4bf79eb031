#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace kunai {

// A map that keeps at most `capacity` values and drops the least recently used one to make room.
// Values are made by the caller's factory on a miss and handed to `release` when dropped.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
  public:
    using Release = std::function<void(Value&)>;

    explicit LruCache(std::size_t capacity, Release release = {})
        : m_capacity(capacity > 0 ? capacity : 1), m_release(std::move(release)) {}
    ~LruCache() { Clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    template <class Factory>
    Value& GetOrCreate(const Key& key, Factory&& make) {
        if (auto found = m_index.find(key); found != m_index.end()) {
            m_order.splice(m_order.begin(), m_order, found->second);
            return found->second->second;
        }
        if (m_order.size() >= m_capacity) {
            auto& oldest = m_order.back();
            if (m_release)
                m_release(oldest.second);
            m_index.erase(oldest.first);
            m_order.pop_back();
        }
        m_order.emplace_front(key, make());
        m_index.emplace(key, m_order.begin());
        return m_order.front().second;
    }

    // Drops values from the least recently used on for as long as `stale` holds for them.
    template <class Stale>
    void DropOldestWhile(Stale&& stale) {
        while (!m_order.empty() && stale(m_order.back().second)) {
            if (m_release)
                m_release(m_order.back().second);
            m_index.erase(m_order.back().first);
            m_order.pop_back();
        }
    }

    bool Contains(const Key& key) const { return m_index.contains(key); }
    std::size_t size() const { return m_order.size(); }

    void Clear() {
        if (m_release)
            for (auto& entry : m_order)
                m_release(entry.second);
        m_order.clear();
        m_index.clear();
    }

  private:
    using Entry = std::pair<Key, Value>;
    std::size_t m_capacity;
    Release m_release;
    std::list<Entry> m_order;  // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> m_index;
};

}  // namespace kunai
