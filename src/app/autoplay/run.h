#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/invariants.h"
#include "app/autoplay/run_clock.h"
#include "app/autoplay/tape.h"
#include "app/autoplay/tape_recorder.h"
#include "game/game.h"

namespace kunai {

struct RunSettings {
    // Seed, wall-clock start, language, network, ads and development keys of the first game.
    TapeHeader start;
    std::filesystem::path assetDir = "assets";
    // The save folder, kept by the caller; every game of the run plays on it.
    std::filesystem::path dataDir;
    int readbackFrames = InvariantChecker::kReadbackFrames;
};

// A run of the real game played from outside, as a hand on a phone would: frames of 1/60 s at full
// speed, fingers on the canvas, the back key, the app sent to the background, the wall clock moved,
// the game closed and started again on the same save. Every frame is followed by the invariants, and
// every input goes on the run's tape. Once an invariant breaks, the run stops where it is.
class Run {
  public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kStep = 1.0f / kFramesPerSecond;

    explicit Run(RunSettings settings);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Why the game did not start (the save folder is held by another game); empty when it did.
    const std::string& startError() const { return m_startError; }
    Game& game() { return *m_game; }
    const Tape& tape() const { return m_tape; }
    TapeRecorder& recorder() { return m_recorder; }
    long frame() const { return m_recorder.frame(); }
    // The run's wall clock.
    WallTicks now() const { return m_clock->Now(); }
    // How many games the run has started on its save so far, the first one included.
    int games() const { return m_games; }
    double playedSeconds() const { return static_cast<double>(frame()) * kStep; }
    const std::optional<BrokenInvariant>& broken() const { return m_broken; }
    // Stopped by a broken invariant, by game data that did not load or by a game that did not start.
    bool stopped() const;
    std::vector<std::string> invariantNames() const { return m_checker.Names(); }

    // One frame, then the invariants; false once the run has stopped.
    bool Frame();
    bool Frames(long count);

    // One finger on the canvas, in canvas units.
    void Down(Vector2 at);
    void Move(Vector2 at);
    void Up(Vector2 at);
    // A press and release where a finger would press the button at `path` (as `tap` in the console);
    // false, and nothing pressed, when that button cannot be tapped now.
    bool Tap(const std::string& path);
    // A press and release at a point, `hold` frames apart.
    void TapAt(Vector2 at, int hold = 1);
    // A press at `from`, moves over `frames` frames, and a release at `to`.
    void Drag(Vector2 from, Vector2 to, int frames);
    // Drags the list at `path` until item `index` shows; false when it cannot.
    bool ScrollTo(const std::string& path, int index);
    void Back();
    bool CloseVideo();
    // The app goes to the background for `seconds` of wall-clock time and comes back.
    void Background(double seconds);
    // The device's wall clock moves on (or back); between two games of the run as well.
    void ShiftClock(double seconds);
    // Closes the game as a player would, and starts a new one on the same save.
    void Quit();
    void Start(std::uint64_t seed);
    void Restart(std::uint64_t seed);
    // The game is closed, `seconds` of wall-clock time pass, and a new one starts.
    void ClosedFor(double seconds, std::uint64_t seed);

    // Runs on the game after each frame, before the invariants: lets a test break the game, and a
    // report or a kill follow the run.
    std::function<void(Game&, long frame)> afterFrame;

  private:
    void Open(std::uint64_t seed);
    bool CheckStopped();

    RunSettings m_settings;
    std::shared_ptr<RunClock> m_clock;
    Tape m_tape;
    TapeRecorder m_recorder;
    InvariantChecker m_checker;
    std::unique_ptr<Game> m_game;
    std::string m_startError;
    std::optional<BrokenInvariant> m_broken;
    int m_games = 0;
};

}  // namespace kunai
