#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace kunai::testing_support {

// The `state` lines a script run printed, in order.
inline std::vector<nlohmann::json> States(const std::string& output) {
    std::vector<nlohmann::json> states;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{')
            states.push_back(nlohmann::json::parse(line));
    return states;
}

}  // namespace kunai::testing_support
