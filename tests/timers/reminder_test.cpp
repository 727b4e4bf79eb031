/*
 * Checks how the start reminders are timed and stored. The first test gives wall-clock times
 * straight to ReminderDelaySeconds, which aims at noon of a later calendar day and rounds the wait
 * up to whole seconds. The second starts two games one after the other on the same data directory,
 * through a helper that ticks a single frame and reads the pending list, so the second start meets
 * what the first one left.
 */
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/timers/reminder_delay.h"
#include "platform/services/local_notification_center.h"
#include "platform/services/wall_time.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::TempDir;

constexpr int kDay = 86'400;

TEST(ReminderDelayTest, RemindersComeDueAtNoonOneThreeAndSevenDaysAfterTheStartDate) {
    struct Case {
        const char* name;
        WallTicks now;
        int days;
        int seconds;
    };
    const WallTicks half = kTicksPerSecond / 2;
    // Days are counted by the calendar, not in blocks of 24 hours: from 11:30 to noon of the next
    // day is 24.5 h, or 88'200 s, while from 23:59 it is 12 h and a minute, or 43'260 s.
    const Case cases[] = {
        {"11:30, next day", WallTicksAt(2026, 12, 23, 11, 30), 1, 88'200},
        {"11:30, three days", WallTicksAt(2026, 12, 23, 11, 30), 3, 88'200 + 2 * kDay},
        {"11:30, seven days", WallTicksAt(2026, 12, 23, 11, 30), 7, 88'200 + 6 * kDay},
        {"23:59, next day", WallTicksAt(2026, 12, 23, 23, 59), 1, 12 * 3600 + 60},
        {"midnight", WallTicksAt(2026, 12, 23), 1, kDay + 12 * 3600},
        {"noon itself", WallTicksAt(2026, 12, 23, 12, 0), 1, kDay},
        {"afternoon", WallTicksAt(2026, 12, 23, 15, 0), 1, 21 * 3600},
        {"half a second is rounded up", WallTicksAt(2026, 12, 23, 11, 30) + half, 1, 88'200},
        // A week of seconds is beyond a float's hundredths: the fraction must still round up.
        {"a fiftieth of a second, seven days", WallTicksAt(2026, 12, 23, 11, 30) - kTicksPerSecond / 50, 7,
         88'201 + 6 * kDay},
        {"across a year end", WallTicksAt(2026, 12, 31, 23, 0), 1, 13 * 3600},
        {"across a leap day", WallTicksAt(2028, 2, 28, 12, 0), 3, 3 * kDay},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReminderDelaySeconds(c.now, c.days), c.seconds) << c.name;
}

std::vector<PendingNotification> RemindersAfterStartAt(const std::filesystem::path& dataDir, WallTicks now) {
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.dataDir = dataDir;
    options.device = std::make_unique<ManualDevice>(now);
    Game game(std::move(options));
    game.Tick(1.0f / 60);
    LocalNotificationCenter* center = game.world().scene().FindComponent<LocalNotificationCenter>();
    // The list is returned by value, so it outlives the game and its scene, which end with this
    // function.
    return center ? center->Pending() : std::vector<PendingNotification>{};
}

TEST(ReminderTest, EachStartReplacesTheThreeRemindersOfTheLastOne) {
    TempDir dir("reminders");
    const WallTicks firstStart = WallTicksAt(2026, 12, 23, 11, 30);
    ASSERT_EQ(RemindersAfterStartAt(dir.path(), firstStart).size(), 3u);
    // This start lies before the first one, so the first run's reminders for the 24th, 26th and
    // 30th are not due yet and would still be listed if they were not replaced.
    const WallTicks secondStart = WallTicksAt(2026, 12, 20, 23, 59);
    const std::vector<PendingNotification> pending = RemindersAfterStartAt(dir.path(), secondStart);

    ASSERT_EQ(pending.size(), 3u);
    const int ids[] = {1, 3, 7};
    for (int i = 0; i < 3; ++i) {
        const Notification& n = pending[i].notification;
        EXPECT_EQ(n.id, ids[i]);
        EXPECT_EQ(pending[i].due, WallTicksAt(2026, 12, 20 + ids[i], 12, 0));
        // The first noon is 43'260 s away; for id 3 two more days make it 216'060 s.
        EXPECT_EQ(n.delay.count(), 12 * 3600 + 60 + (ids[i] - 1) * kDay);
        EXPECT_EQ(n.smallIcon, "message");
        EXPECT_EQ(n.smallIconColour, (Rgba{0, 0.6f, 1, 1}));
        EXPECT_TRUE(n.sound && n.vibration && n.light);
        EXPECT_FALSE(n.title || n.ticker || n.largeIcon);
    }
}

}  // namespace
}  // namespace kunai
