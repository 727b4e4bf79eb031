#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/game.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup.h"
#include "game/stageplay/box_manager.h"
#include "game/units/unit_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/services/local_ad_settings.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {

// The whole game on a copy of the shipped tables (rows replaceable per test), a manual wall clock and a
// save folder that outlives a restart, stepped at 60 frames per second.
// A stage (stage 1 unless told) as one wave of `minions` level-1 minions, `max` at a time, then the
// boss wave.
std::vector<std::string> TwoWaveStage(int max, int minions, int stage = 1);

class StageFixture : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60;

    StageFixture();
    ~StageFixture() override;

    // Drops every row of `table` ("Stage", "Enemy", …) whose text starts with `prefix` and puts `rows`
    // where the first of them stood (at the end when none did).
    void ReplaceRows(const std::string& table, const std::string& prefix,
                     const std::vector<std::string>& rows);
    // Starts (or restarts) the game on the save folder and runs it until the load has finished.
    void Start();
    // The same without running it: the test watches the load itself.
    void Launch();
    void Quit();
    // Moves the wall clock while the game is closed: the next Start() comes back this much later.
    void StayAway(double seconds) { m_clock += static_cast<WallTicks>(seconds * kTicksPerSecond); }
    // Quits and forgets every saved progress: the next Start() is a first start.
    void WipeSave();
    void Tick(double seconds);
    // Ticks until `done` holds or `limit` seconds have passed; false when it never held.
    template <class Done>
    bool TickUntil(Done done, double limit = 120) {
        for (double waited = 0; waited < limit; waited += kStep) {
            if (done())
                return true;
            game->Tick(kStep);
        }
        return done();
    }

    // Kills the first enemy standing on the field; false when there is none.
    bool KillOneOnField();
    bool Shown(UIPopup id) const { return UIManager::instance()->popup(id)->isShown(); }
    template <class P>
    P& PopupAs(UIPopup id) const {
        return *dynamic_cast<P*>(UIManager::instance()->popup(id));
    }

    GameManager& gm() { return *GameManager::instance(); }
    UserDataManager& user() { return *UserDataManager::instance(); }
    UnitManager& units() { return *UnitManager::instance(); }
    ManualDevice& device() { return *m_device; }

    // The seed and the device's system language of the next Start().
    unsigned seed = 1;
    std::string language = "en";
    TempDir assets{"stage-assets"};
    TempDir save{"stage-save"};
    LocalAdSettings ads;
    // Makes the audio output of each Start(); silence when unset.
    std::function<std::unique_ptr<AudioOutput>()> audio;
    std::unique_ptr<Game> game;

  private:
    ManualDevice* m_device = nullptr;
    WallTicks m_clock = kUnixEpochTicks + 1000 * kTicksPerSecond;
};

}  // namespace kunai::testing_support
