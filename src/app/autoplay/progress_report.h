#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/autoplay/run.h"

namespace kunai {

// What a report has summed up of a run so far; handed on to the next game process when a run is
// killed and goes on in a new one.
struct ProgressTotals {
    // Game seconds and machine seconds of the processes before this one.
    double seconds = 0;
    double realSeconds = 0;
    double goldEarned = 0;
    double goldSpent = 0;
    double diamondsSpent = 0;
    int bossEscapes = 0;
    // Game seconds in which nothing could be bought, and those of the spell running now.
    double idleSeconds = 0;
    double gapSeconds = 0;
    int clearedStage = 0;
    // One bit per upgrade ladder already reported as run out, by its kind; bit 0 once all had.
    std::uint32_t exhausted = 0;

    std::string Write() const;
    static std::optional<ProgressTotals> Read(const std::string& text);
};

// A CSV of a run's progress, one row a game minute and one at each event: a stage cleared for the
// first time, a boss that escaped, an upgrade ladder bought to its end, a spell with nothing to buy
// that ended, a kill of the process and its reopening, the end. Every row has the wallet, what was
// earned and spent, the army, the level of each upgrade ladder and the seconds with nothing to buy.
// It reads the game from outside, after each frame, as the invariants do.
class ProgressReport {
  public:
    // Appends to the file at `path`, after the header when the file is new. `wallStart` is the wall
    // clock the run began at.
    ProgressReport(const std::filesystem::path& path, std::string profile, std::uint64_t seed,
                   WallTicks wallStart, ProgressTotals carried = {});

    bool ok() const { return static_cast<bool>(m_out); }
    // After each frame of the run.
    void Frame(Run& run);
    // A row for an event of the run outside the game: "kill", "reopen", "end".
    void Note(Run& run, const char* event, const std::string& note = {});
    ProgressTotals totals() const;

    static std::string Header();

  private:
    void EverySecond(Game& game);
    void Row(Game& game, const char* event, const std::string& note);
    double Seconds() const;

    std::ofstream m_out;
    std::string m_profile;
    std::uint64_t m_seed;
    WallTicks m_wallStart;
    ProgressTotals m_totals;
    std::chrono::steady_clock::time_point m_began = std::chrono::steady_clock::now();
    double m_played = 0;
    long m_frames = 0;
    // The game whose wallet the last frame saw; another one is a new baseline.
    int m_game = -1;
    double m_gold = 0;
    double m_diamonds = 0;
    bool m_bossFleeing = false;
    double m_nextMinute = 0;
};

}  // namespace kunai
