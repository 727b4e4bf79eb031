#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/game_snapshot.h"
#include "game/core/input_observer.h"
#include "platform/engine/world.h"
#include "platform/services/local_ad_settings.h"

namespace kunai {

struct GameOptions {
    std::uint64_t seed = 1;
    std::filesystem::path assetDir = "assets";
    std::filesystem::path dataDir;
    std::unique_ptr<Device> device;
    // A store to play on instead of the save folder's (a save being checked before it is imported).
    std::unique_ptr<PreferenceStore> store;
    // Where the sounds go; silence when none is given.
    std::unique_ptr<AudioOutput> audio;
    // How our local ad network's rewarded videos behave.
    LocalAdSettings ads;
    // Development run: the debug keys work.
    bool dev = false;
    // The front end takes the settings popup's import requests (TakeImportRequest); without one the
    // popup points to the command line.
    bool importsSaves = false;
};

// The small surface every front end drives: build the game, tick it, read its state, quit. The
// window, the headless runner and the tests all go through here rather than into the managers.
class SoundManager;

class Game {
  public:
    // Checks the game data, opens the save in `dataDir` (an in-memory save when empty) and starts the
    // game. When the data has a problem --check-data would report, or the save cannot be opened —
    // another game holds the folder — nothing starts, nothing of the save folder is touched, and
    // startError() says why.
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Tick(float scaledDelta, float realDelta);
    void Tick(float delta) { Tick(delta, delta); }
    GameSnapshot Snapshot(SnapshotScope scope = {}) const;
    // The game time Snapshot() reports, without the rest of the snapshot (its HUD walk is costly).
    double GameTime() const;
    // The pointer in canvas units: the HUD's buttons and the battlefield's one finger both follow it,
    // so a press, drag and release of a mouse button is one touch.
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    // A key of the keyboard; only development runs act on the debug keys.
    void KeyDown(char key);
    // The device's wall clock moves on (or back) by this many seconds.
    void ShiftClock(double seconds);
    // Scrolls the topmost shown list under the canvas point (x, y) to `offset`; false when there is none.
    bool ScrollList(float x, float y, float offset);
    // The player's close button on the rewarded video that is showing; false when none is.
    bool CloseVideo();
    // The problems of the game data that kept the game from starting.
    const std::vector<std::string>& DataErrors() const { return m_dataErrors; }
    bool DataBroken() const { return !m_dataErrors.empty(); }
    // Closes the game as a player would: quit steps, then the scene is torn down and the save flushed.
    void Quit();
    // The app goes to the background (true) or comes back. Going away writes the save to disk; while
    // paused, ticks do nothing, so neither game time nor real-time counters move.
    void SetPaused(bool paused);
    bool isPaused() const { return m_paused; }

    // The device's back key (Escape in the window, `back` in the console): ends a video on screen,
    // else the topmost popup does what its own dismissal does. Returns whether something took the key.
    bool Back();

    // Every input from now on is reported to `observer` (none: to nobody). It must outlive the game or
    // be taken away first.
    void SetInputObserver(InputObserver* observer) { m_observer = observer; }
    InputObserver* inputObserver() const { return m_observer; }

    // The settings popup asked for the save file in the save folder to be imported: the front end
    // checks it, and plays on a fresh game on the imported save when it is good. Asked once.
    std::optional<std::filesystem::path> TakeImportRequest() { return std::exchange(m_importRequest, {}); }
    // A message under the settings popup's export and import buttons, when the popup is shown.
    void ShowSettingsMessage(int textId, const std::string& value);

    bool started() const { return m_world != nullptr; }
    const std::string& startError() const { return m_startError; }
    // Only while started().
    World& world() { return *m_world; }
    // The game's sound cues and settings; only while started().
    SoundManager& sound() { return *m_sound; }
    const std::filesystem::path& dataDir() const { return m_dataDir; }

  private:
    bool AnswerBack();
    void ListenToSettings();
    void ExportToSaveFolder();
    void AskForImport();

    std::unique_ptr<World> m_world;
    // After the world, so that it goes first: it listens to the world's events.
    std::unique_ptr<SoundManager> m_sound;
    std::vector<EventQueue::Subscription> m_subscriptions;
    std::optional<std::filesystem::path> m_importRequest;
    std::filesystem::path m_dataDir;
    bool m_importsSaves = false;
    std::string m_startError;
    std::vector<std::string> m_dataErrors;
    bool m_paused = false;
    InputObserver* m_observer = nullptr;
};

}  // namespace kunai
