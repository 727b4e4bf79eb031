/*
 * Checks that percentiles go by nearest rank whatever the order of adding, and that the summary is
 * one exact line of text.
 */
#include "app/frame_stats.h"

#include <gtest/gtest.h>

#include <vector>

namespace kunai {
namespace {

TEST(FrameStatsTest, PercentilesTakeTheNearestRankOfTheFramesAddedInAnyOrder) {
    FrameStats empty;
    EXPECT_EQ(empty.Percentile(0.5), 0);
    // 37 and 100 share no factor, so each value from 1 to 100 ms comes up once.
    FrameStats stats;
    // 1..100 ms, added out of order.
    for (int i = 0; i < 100; ++i)
        stats.Add(((i * 37) % 100 + 1) * 1e-3);
    struct Case {
        double q;
        double ms;
    };
    for (const Case c : {Case{0, 1}, Case{0.5, 50}, Case{0.99, 99}, Case{1, 100}})
        EXPECT_DOUBLE_EQ(stats.Percentile(c.q) * 1e3, c.ms) << c.q;
    FrameStats one;
    one.Add(0.004);
    EXPECT_DOUBLE_EQ(one.Percentile(0.99), 0.004);
}

TEST(FrameStatsTest, TheSummaryIsOneLineWithTheCountPercentilesAndCores) {
    FrameStats stats;
    for (const double ms : {2.0, 3.0, 4.0, 10.0})
        stats.Add(ms * 1e-3);
    // 0.5 s of CPU over 2.0 s is 0.25 cores.
    EXPECT_EQ(stats.Summary(0.5, 2.0),
              "frame stats: 4 frames, CPU per frame p50 3.00 ms, p99 10.00 ms, max 10.00 ms; 0.25 cores over "
              "2.0 s");
}

}  // namespace
}  // namespace kunai
