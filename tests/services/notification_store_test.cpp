/*
 * Exercises a notification store backed by a JSON file, mostly by writing through one store object
 * and reading through another on the same path, so the compared entries have been through the
 * file. It covers replacing, cancelling, the due-time cut-off and recovery from unreadable
 * content. Times are passed in from a fixed date, so the real clock plays no part.
 */
#include "platform/services/notification_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/wall_time.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::TempDir;

PendingNotification Reminder(int id, WallTicks due, std::string message) {
    PendingNotification pending;
    pending.notification.id = id;
    pending.notification.message = std::move(message);
    pending.due = due;
    return pending;
}

class NotificationStoreTest : public ::testing::Test {
  protected:
    // Must stay declared before the file path, which is built from it during construction.
    TempDir dir{"notifications"};
    std::filesystem::path file = dir / "notifications.json";
    WallTicks now = WallTicksAt(2026, 12, 23, 11, 30);
};

TEST_F(NotificationStoreTest, SendingReplacesByIdCancelRemovesAndTheListSurvivesARestart) {
    {
        NotificationStore store(file);
        store.Put(Reminder(7, now + 300 * kTicksPerSecond, "seven"));
        store.Put(Reminder(1, now + 200 * kTicksPerSecond, "first"));
        store.Put(Reminder(3, now + 100 * kTicksPerSecond, "three"));
        store.Put(Reminder(1, now + 400 * kTicksPerSecond, "first again"));
        store.Cancel(3);
        // Cancelling an id that was not stored must leave the others alone.
        store.Cancel(42);
    }
    PendingNotification withEverything = Reminder(9, now + 500 * kTicksPerSecond, "full");
    withEverything.notification.delay = std::chrono::seconds(500);
    withEverything.notification.smallIconColour = {0, 0.6f, 1, 1};
    withEverything.notification.title = "title";
    withEverything.notification.vibration = false;
    NotificationStore(file).Put(withEverything);

    // Ids 7, 1 and 9 are expected in that order, so the list is not sorted by id.
    const std::vector<PendingNotification> pending = NotificationStore(file).Pending(now);
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0], Reminder(7, now + 300 * kTicksPerSecond, "seven"));
    EXPECT_EQ(pending[1], Reminder(1, now + 400 * kTicksPerSecond, "first again"));
    EXPECT_EQ(pending[2], withEverything);
}

TEST_F(NotificationStoreTest, ANotificationIsPendingOnlyUntilItIsDue) {
    NotificationStore store(file);
    store.Put(Reminder(1, now, "due now"));
    store.Put(Reminder(3, now + 1, "due a tick later"));
    // The comparison is strict: an entry due exactly now has already left the list, and one due a
    // single tick later is still in it.
    const std::vector<PendingNotification> pending = store.Pending(now);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].notification.id, 3);
}

TEST_F(NotificationStoreTest, AFileThatDoesNotReadIsKeptAsideAndTheStoreStartsEmpty) {
    // Three kinds of failure: broken syntax, an id of the wrong type, and a numeric id far too
    // large for an int.
    for (const char* bad :
         {"{ not json", R"({"notifications":[{"id":"one"}]})", R"({"notifications":[{"id":3e52}]})"}) {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the store opens it.
        std::ofstream(file) << bad;
        NotificationStore store(file);
        EXPECT_TRUE(store.Pending(0).empty()) << bad;
        std::ifstream aside(dir / "notifications.json.bad");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), bad);
        store.Put(Reminder(1, now, "fresh"));
        EXPECT_EQ(NotificationStore(file).Pending(0).size(), 1u) << "a new list is written over it";
    }
}

}  // namespace
}  // namespace kunai
