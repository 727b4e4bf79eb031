/*
 * Checks that random draws keep to their range and repeat for a given seed, and that the two
 * conversions to int treat halves, signs and huge values as expected. Fixed seeds keep the checks
 * on spread from passing in one run and failing in the next.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/engine/rounding.h"

namespace kunai {
namespace {

TEST(RandomTest, IntegerDrawsExcludeTheUpperBoundAndCoverTheRest) {
    Random random(7);
    std::map<int, int> seen;
    // Four values share 10000 draws, about 2500 each. The standard deviation is about 43, so the
    // margin of 200 is wide for a fair draw but catches a skewed one.
    for (int i = 0; i < 10000; ++i)
        ++seen[random.Range(3, 7)];
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.begin()->first, 3);
    EXPECT_EQ(seen.rbegin()->first, 6);
    for (const auto& [value, count] : seen)
        EXPECT_NEAR(count, 2500, 200) << value;
}

TEST(RandomTest, AnEmptyIntegerRangeGivesItsLowerBound) {
    Random random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A range turned the wrong way round counts as empty too.
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, FloatDrawsStayWithinBothEnds) {
    Random random(11);
    float low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const float value = random.Range(0.0f, 1.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // About 100 of the 100000 draws should fall into each outermost thousandth, so both ends are
    // really approached.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int drawA = a.Range(0, 1000);
        EXPECT_EQ(drawA, b.Range(0, 1000));
        // Single draws may agree by chance, so one difference among the hundred is enough.
        differs |= drawA != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(RoundingTest, HalvesRoundToEvenAndStoringCutsTowardZero) {
    struct Case {
        double value;
        int rounded;
        int truncated;
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both round to 2, while cutting drops the
    // fraction: -2.7 becomes -2, not -3.
    for (const Case& c : {Case{0.5, 0, 0}, Case{1.5, 2, 1}, Case{2.5, 2, 2}, Case{-0.5, 0, 0},
                          Case{-1.5, -2, -1}, Case{2.4999, 2, 2}, Case{2.7, 3, 2}, Case{-2.7, -3, -2}}) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(TruncateToInt(c.value), c.truncated) << c.value;
    }
    // A plain cast of a value outside the range of int is undefined, so such values are held at
    // the nearest end.
    EXPECT_EQ(TruncateToInt(1e12), INT32_MAX);
    EXPECT_EQ(TruncateToInt(-1e12), INT32_MIN);
}

}  // namespace
}  // namespace kunai
