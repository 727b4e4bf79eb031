#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/console_driver.h"
#include "app/headless/console.h"

namespace kunai::testing_support {

// A game on the shipped content driven through console commands, as a script would.
class ConsoleFixture : public ::testing::Test, public ConsoleDriver {
  protected:
    using ConsoleDriver::Run;  // not the test's own Run
    void SetUp() override {
        console.reset();
        game.reset();
        GameOptions options;
        options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
        options.dev = dev;
        game = std::make_unique<Game>(std::move(options));
        console = std::make_unique<Console>(*game, out);
        // The game load lifts the loading cover after about two seconds; the first start's boss alert
        // then closes by itself some two seconds later.
        Run("wait 5");
    }
    bool dev = false;
    std::unique_ptr<Game> game;
};

}  // namespace kunai::testing_support
