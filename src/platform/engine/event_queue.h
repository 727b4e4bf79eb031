#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kunai {

// Typed events that the game's rules post for whoever shows them. They wait here until the frame
// drains the queue, and are then handed, oldest first whatever their type, to every listener of their
// type in the order the listeners subscribed. An event no one listens to when it is posted is dropped:
// a view built later reads the state itself.
class EventQueue {
    struct Listener {
        std::uint64_t id = 0;
        bool live = true;
        std::function<void(const void*)> call;
    };
    // What the subscriptions share with the queue: they may outlive it.
    struct Shared {
        std::unordered_map<std::type_index, std::vector<std::shared_ptr<Listener>>> channels;
        bool draining = false;
        // A subscription ended during a drain: its channel is compacted when the drain ends.
        bool endedWhileDraining = false;
    };

  public:
    // Events posted while a drain runs are delivered in the same drain, after those already waiting.
    // A drain hands out at most this many rounds of such follow-ups; the rest waits for the next one.
    static constexpr int kMaxRounds = 16;

    // Ends one listener's subscription when it goes; safe to outlive the queue.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { Reset(); }
        void Reset();

      private:
        friend class EventQueue;
        Subscription(std::weak_ptr<Shared> shared, std::type_index type, std::uint64_t id)
            : m_shared(std::move(shared)), m_type(type), m_id(id) {}
        std::weak_ptr<Shared> m_shared;
        std::type_index m_type = typeid(void);
        std::uint64_t m_id = 0;
    };

    EventQueue() = default;
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    template <class E>
    void Post(E event) {
        if (!HasListener(typeid(E)))
            return;
        m_pending.push_back({typeid(E), std::make_shared<const E>(std::move(event))});
    }

    template <class E, class Handler>
    [[nodiscard]] Subscription Listen(Handler handler) {
        auto listener = std::make_shared<Listener>();
        listener->id = ++m_lastId;
        listener->call = [handler = std::move(handler)](const void* event) {
            handler(*static_cast<const E*>(event));
        };
        m_shared->channels[typeid(E)].push_back(listener);
        return Subscription(m_shared, typeid(E), listener->id);
    }

    // Delivers what is waiting; a drain called from a listener does nothing.
    void Drain();
    std::size_t pending() const { return m_pending.size(); }

  private:
    struct Pending {
        std::type_index type;
        std::shared_ptr<const void> event;
    };
    bool HasListener(std::type_index type) const;
    void Deliver(const Pending& pending);
    static void Compact(std::vector<std::shared_ptr<Listener>>& listeners);

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::vector<Pending> m_pending;
    // The round a drain delivers, kept so that its storage and the queue's trade places every frame
    // instead of being allocated anew.
    std::vector<Pending> m_round;
    std::uint64_t m_lastId = 0;
};

}  // namespace kunai
