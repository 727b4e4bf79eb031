#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/headless/console.h"

namespace kunai::testing_support {

// A game on the shipped content driven through console commands, as a script would.
class ConsoleFixture : public ::testing::Test {
  protected:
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
    void Run(const std::string& line) {
        const Console::Result result = console->Execute(line);
        ASSERT_EQ(result.status, Console::Status::Continue) << line << ": " << result.error;
    }
    nlohmann::json State() {
        out.str("");
        Run("state");
        return nlohmann::json::parse(out.str());
    }

    bool dev = false;
    std::ostringstream out;
    std::unique_ptr<Game> game;
    std::unique_ptr<Console> console;
};

}  // namespace kunai::testing_support
