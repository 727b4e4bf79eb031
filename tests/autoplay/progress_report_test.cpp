/*
 * Runs the real program with a report file and checks the CSV it leaves, once for a single process
 * and once for a chain with three kills. ReadReport turns the file into rows keyed by column name,
 * using Cells to split lines, and the test then walks the rows in file order. It collects the
 * minute and clear rows and compares running sums between neighbours, so the order in the file
 * matters.
 */
#include "app/autoplay/progress_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "support/run_kunai.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {
namespace {

using Row = std::map<std::string, std::string>;

// Splits at commas with no notion of quoting, so a comma inside a cell would count as one more
// cell. getline yields nothing after a final comma, so that last empty cell is added by hand:
// "a,b," gives three cells, while an empty line gives none.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

// Hands the first line back through header and returns the rest as rows. A file that cannot be
// opened gives an empty header and no rows, which the caller's checks then catch.
std::vector<Row> ReadReport(const std::filesystem::path& path, std::string& header) {
    std::ifstream in(path);
    std::getline(in, header);
    const std::vector<std::string> names = Cells(header);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> cells = Cells(line);
        EXPECT_EQ(cells.size(), names.size()) << line;
        Row row;
        // Stops at the shorter of the two lists, so a row of the wrong length is reported above
        // without reading past the end.
        for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i)
            row[names[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

// Throws when the column is missing or its cell does not begin with a number, which ends the test
// as a failure.
double Number(const Row& row, const std::string& column) {
    return std::stod(row.at(column));
}

// One process or a chain of killed ones: the report reads as one run, a row every game minute, one
// at each first clear of a stage, sums that only grow, and each kill and reopening marked.
TEST(ProgressReportTest, ARunsReportHasARowEveryMinuteAndAtEachFirstClearAcrossKillsToo) {
    for (const int kills : {0, 3}) {
        SCOPED_TRACE(kills);
        TempDir folder("progress-report");
        const std::filesystem::path report = folder / "run.csv";
        const CommandResult run = RunKunai("--autoplay active --seed 2 --seconds 400 --kills " +
                                           std::to_string(kills) + " --report " + report.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::string header;
        const std::vector<Row> rows = ReadReport(report, header);
        EXPECT_EQ(header, ProgressReport::Header());
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().at("event"), "end");
        std::vector<double> minutes;
        std::vector<int> cleared;
        std::map<std::string, int> events;
        const Row* previous = nullptr;
        for (const Row& row : rows) {
            ++events[row.at("event")];
            if (row.at("event") == "minute")
                minutes.push_back(Number(row, "seconds"));
            if (row.at("event") == "clear") {
                cleared.push_back(std::stoi(row.at("note")));
                EXPECT_EQ(row.at("note"), row.at("cleared_stage"));
            }
            // Neighbouring rows are compared whatever their event, so the sums must also carry
            // over from a kill row to what follows. The pointer stays valid because rows no longer
            // changes.
            if (previous) {
                for (const char* growing : {"seconds", "gold_earned", "gold_spent", "diamonds_spent",
                                            "boss_escapes", "idle_seconds"})
                    EXPECT_GE(Number(row, growing), Number(*previous, growing)) << growing;
            }
            previous = &row;
        }
        // A run of 400 seconds passes six whole minutes, the seventh being due at 420. Exact
        // equality also rules out a minute written twice or skipped around a kill.
        EXPECT_EQ(minutes, (std::vector<double>{60, 120, 180, 240, 300, 360}));
        ASSERT_FALSE(cleared.empty());
        // The first clears must read 1, 2, 3 and so on, so a stage cleared again after a reopening
        // may not get a second row.
        for (std::size_t i = 0; i < cleared.size(); ++i)
            EXPECT_EQ(cleared[i], static_cast<int>(i) + 1);
        // Looking up an event that never came inserts a zero, which is what the run without kills
        // expects.
        EXPECT_EQ(events["kill"], kills);
        EXPECT_EQ(events["reopen"], kills);
        EXPECT_GT(Number(rows.back(), "gold_spent"), 0);
        EXPECT_GE(Number(rows.back(), "seconds"), 400);
    }
}

}  // namespace
}  // namespace kunai::testing_support
