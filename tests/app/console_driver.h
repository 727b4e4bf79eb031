#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/headless/console.h"

namespace kunai::testing_support {

// Console commands given one line at a time as a script gives them; `state` read back as JSON.
struct ConsoleDriver {
    void Run(const std::string& line) {
        const Console::Result result = console->Execute(line);
        ASSERT_EQ(result.status, Console::Status::Continue) << line << ": " << result.error;
    }
    nlohmann::json State() {
        out.str("");
        Run("state");
        return nlohmann::json::parse(out.str());
    }

    std::ostringstream out;
    std::unique_ptr<Console> console;
};

}  // namespace kunai::testing_support
