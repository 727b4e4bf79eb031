#include "platform/engine/id_table.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace kunai {
namespace {

// Ids arrive in order and leave in any order, as scene objects do, with some living long; the table
// must answer as a map does through growth and removals that move entries back past the table's end.
TEST(IdTableTest, AnswersAsAMapThroughGrowthAndRemovalsInAnyOrder) {
    std::mt19937 random(4);
    std::vector<int> values(20000);
    IdTable<int> table;
    std::unordered_map<std::uint64_t, int*> expected;
    std::vector<std::uint64_t> live;
    std::uint64_t next = 1;
    int wrong = 0;
    for (int step = 0; step < 60000; ++step) {
        if (live.empty() || random() % 100 < 55) {
            int* value = &values[next % values.size()];
            table.Insert(next, value);
            expected[next] = value;
            live.push_back(next++);
        } else {
            const std::size_t at = random() % live.size();
            table.Erase(live[at]);
            expected.erase(live[at]);
            live[at] = live.back();
            live.pop_back();
        }
        const std::uint64_t probe = 1 + random() % next;
        const auto it = expected.find(probe);
        wrong += table.Find(probe) != (it == expected.end() ? nullptr : it->second);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(table.size(), expected.size());
    for (const auto& [id, value] : expected)
        wrong += table.Find(id) != value;
    EXPECT_EQ(wrong, 0);
}

TEST(IdTableTest, IdZeroAndIdsNeverAddedAreNotFoundAndErasingThemChangesNothing) {
    IdTable<int> table;
    int value = 0;
    EXPECT_EQ(table.Find(1), nullptr);
    table.Erase(1);
    table.Insert(5, &value);
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(6), nullptr);
    table.Erase(0);
    table.Erase(6);
    EXPECT_EQ(table.Find(5), &value);
    EXPECT_EQ(table.size(), 1u);
}

}  // namespace
}  // namespace kunai
