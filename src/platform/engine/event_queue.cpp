#include "platform/engine/event_queue.h"

#include <algorithm>
#include <string>

#include "platform/engine/log.h"

namespace kunai {

EventQueue::Subscription& EventQueue::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        m_shared = std::exchange(other.m_shared, {});
        m_type = other.m_type;
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void EventQueue::Subscription::Reset() {
    const std::shared_ptr<Shared> shared = std::exchange(m_shared, {}).lock();
    if (!shared)
        return;
    const auto channel = shared->channels.find(m_type);
    if (channel == shared->channels.end())
        return;
    for (const std::shared_ptr<Listener>& listener : channel->second)
        if (listener->id == m_id)
            listener->live = false;
    // A drain walks the list by position: it removes the dead once it is done.
    if (shared->draining)
        shared->endedWhileDraining = true;
    else
        Compact(channel->second);
}

bool EventQueue::HasListener(std::type_index type) const {
    const auto channel = m_shared->channels.find(type);
    return channel != m_shared->channels.end() &&
           std::any_of(channel->second.begin(), channel->second.end(),
                       [](const std::shared_ptr<Listener>& listener) { return listener->live; });
}

void EventQueue::Drain() {
    if (m_shared->draining)
        return;
    m_shared->draining = true;
    std::vector<Pending>& round = m_round;
    round.clear();
    for (int i = 0; i < kMaxRounds && !m_pending.empty(); ++i) {
        round.swap(m_pending);
        for (const Pending& pending : round)
            Deliver(pending);
        round.clear();
    }
    m_shared->draining = false;
    if (m_shared->endedWhileDraining) {
        m_shared->endedWhileDraining = false;
        for (auto& [type, listeners] : m_shared->channels)
            Compact(listeners);
    }
    if (!m_pending.empty())
        Log::Error("events: listeners kept posting for " + std::to_string(kMaxRounds) + " rounds; " +
                   std::to_string(m_pending.size()) + " wait for the next frame");
}

void EventQueue::Deliver(const Pending& pending) {
    const auto channel = m_shared->channels.find(pending.type);
    if (channel == m_shared->channels.end())
        return;
    // A reference, unlike the iterator, survives a listener subscribing to a new type meanwhile. A
    // listener that subscribes meanwhile hears from the next event on.
    std::vector<std::shared_ptr<Listener>>& listeners = channel->second;
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        // No listener is freed while a drain runs (the ended ones are compacted after it), so a plain
        // pointer holds it even when it ends its own subscription or the list grows as it runs.
        Listener* listener = listeners[i].get();
        if (listener->live)
            listener->call(pending.event.get());
    }
}

void EventQueue::Compact(std::vector<std::shared_ptr<Listener>>& listeners) {
    std::erase_if(listeners, [](const std::shared_ptr<Listener>& listener) { return !listener->live; });
}

}  // namespace kunai
