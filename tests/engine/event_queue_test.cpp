/*
 * Pins down how events travel from Post to their listeners: an event waits in the queue until
 * Drain, which hands it to the listeners of its type in the order they subscribed. A Subscription
 * keeps a listener registered and ends it on Reset or destruction, so the tests hold each one in a
 * local variable for as long as it should hear. The later tests cover changes made during a drain,
 * namely ending subscriptions and posting more events. The final test runs a whole World frame to
 * show where in it the drains happen.
 */
#include "platform/engine/event_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"
#include "support/log_capture.h"

namespace kunai {
namespace {

struct Hit {
    int amount = 0;
};
struct Count {
    int value = 0;
};

class EventQueueTest : public ::testing::Test {
  protected:
    // The returned subscription has to be kept, since the listener goes when it is destroyed.
    // Entries combine the name and the amount, so "a" hearing Hit{1} becomes "a1".
    EventQueue::Subscription Record(const char* who) {
        return queue.Listen<Hit>(
            [this, who](const Hit& hit) { heard.push_back(who + std::to_string(hit.amount)); });
    }
    EventQueue queue;
    std::vector<std::string> heard;
};

TEST_F(EventQueueTest, AFramesEventsReachTheirListenersInPostingOrderOnlyWhenDrained) {
    EventQueue::Subscription first = Record("a");
    EventQueue::Subscription second = Record("b");
    EventQueue::Subscription counts = queue.Listen<Count>(
        [this](const Count& count) { heard.push_back("count" + std::to_string(count.value)); });
    queue.Post(Hit{1});
    queue.Post(Count{7});
    queue.Post(Hit{2});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(queue.pending(), 3u);
    queue.Drain();
    // Order follows the posts across types: both Hit listeners get the first event before the
    // Count listener gets the second, and Hit{2} comes last.
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "count7", "a2", "b2"}));
    EXPECT_EQ(queue.pending(), 0u);
    queue.Drain();
    EXPECT_EQ(heard.size(), 5u) << "an event is delivered once";
}

TEST_F(EventQueueTest, AnEventNoOneListensToWhenItIsPostedIsDropped) {
    queue.Post(Hit{1});
    EXPECT_EQ(queue.pending(), 0u);
    EventQueue::Subscription late = Record("late");
    // Subscribing before the drain is too late, because what counts is whether anyone listened at
    // the time of posting.
    queue.Drain();
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventQueueTest, AnEndedSubscriptionHearsNothingMoreEvenFromTheDrainThatEndsIt) {
    EventQueue::Subscription kept = Record("kept");
    std::optional<EventQueue::Subscription> gone = Record("gone");
    queue.Post(Hit{1});
    // The event is already waiting when this subscription ends, yet "gone" does not hear it.
    gone.reset();
    queue.Drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"kept1"}));

    // One listener ends its own subscription and the next one's while the first of two events is handed out.
    heard.clear();
    // Both are declared ahead of the listener because it captures them by reference and ends them
    // while it runs.
    EventQueue::Subscription self;
    EventQueue::Subscription next;
    self = queue.Listen<Hit>([&](const Hit& hit) {
        heard.push_back("self" + std::to_string(hit.amount));
        self.Reset();
        next.Reset();
    });
    next = Record("next");
    queue.Post(Hit{2});
    queue.Post(Hit{3});
    queue.Drain();
    // Hit{2} reaches "kept" and "self". The latter then ends itself and "next", so "next" misses
    // even the event being handed out, and Hit{3} finds only "kept".
    EXPECT_EQ(heard, (std::vector<std::string>{"kept2", "self2", "kept3"}));
}

TEST_F(EventQueueTest, ASubscriptionMayOutliveItsQueue) {
    auto owned = std::make_unique<EventQueue>();
    EventQueue::Subscription subscription = owned->Listen<Hit>([](const Hit&) {});
    owned->Post(Hit{1});
    // The queue goes with an event still waiting and a subscription still held. Reset must then do
    // nothing to the dead queue, and a second Reset must be harmless too.
    owned.reset();
    subscription.Reset();
    subscription.Reset();
}

TEST_F(EventQueueTest, WhatAListenerPostsIsHeardInTheSameDrainAfterWhatWasWaiting) {
    EventQueue::Subscription hits = Record("hit");
    EventQueue::Subscription counts = queue.Listen<Count>([this](const Count& count) {
        heard.push_back("count" + std::to_string(count.value));
        if (count.value == 1)
            queue.Post(Hit{10});
    });
    // Count{1} is handled first and posts Hit{10}, which joins behind the waiting Hit{2}. Count{1}
    // is the only value that posts, so the drain comes to an end.
    queue.Post(Count{1});
    queue.Post(Hit{2});
    queue.Drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"count1", "hit2", "hit10"}));
}

TEST_F(EventQueueTest, ListenersThatKeepPostingAreCutOffAfterTheRoundLimitAndGoOnInTheNextDrain) {
    int rounds = 0;
    EventQueue::Subscription echo = queue.Listen<Hit>([&](const Hit& hit) {
        ++rounds;
        queue.Post(Hit{hit.amount + 1});
    });
    testing_support::LogCapture log;
    queue.Post(Hit{0});
    queue.Drain();
    // Each round handles one event, which posts exactly one successor, so the calls count the
    // rounds. The successor posted in the last round stays pending, and the next drain starts from
    // it with a fresh limit.
    EXPECT_EQ(rounds, EventQueue::kMaxRounds);
    EXPECT_EQ(queue.pending(), 1u);
    EXPECT_TRUE(log.Contains("wait for the next frame"));
    queue.Drain();
    EXPECT_EQ(rounds, 2 * EventQueue::kMaxRounds);
}

// Posts in its update and its late update; records when the late updates run.
class Poster : public Behaviour {
  public:
    // Has to be set before the first tick, because LateUpdate writes through it unchecked.
    std::vector<std::string>* heard = nullptr;
    void Update() override { World::current().events().Post(Hit{1}); }
    void LateUpdate() override {
        heard->push_back("late update");
        World::current().events().Post(Hit{2});
    }
};

TEST(FrameEventsTest, AFrameDrainsAfterItsUpdatesAndAgainAfterItsLateUpdates) {
    World world;
    std::vector<std::string> heard;
    EventQueue::Subscription listener = world.events().Listen<Hit>(
        [&](const Hit& hit) { heard.push_back("hit" + std::to_string(hit.amount)); });
    world.scene().Create("poster").AddComponent<Poster>().heard = &heard;
    world.frame().Tick(0.1f, 0.1f);
    // Hit{1} from Update arrives before the late update runs, and Hit{2} from LateUpdate arrives
    // in the same frame, leaving nothing over.
    EXPECT_EQ(heard, (std::vector<std::string>{"hit1", "late update", "hit2"}));
    EXPECT_EQ(world.events().pending(), 0u);
}

}  // namespace
}  // namespace kunai
