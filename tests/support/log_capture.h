#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"

namespace kunai::testing_support {

// Collects what is logged while it lives, and puts the previous sink back after.
class LogCapture {
  public:
    LogCapture() {
        m_previous =
            Log::SetSink([this](LogLevel, std::string_view message) { lines.emplace_back(message); });
    }
    ~LogCapture() { Log::SetSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> lines;

  private:
    Log::Sink m_previous;
};

}  // namespace kunai::testing_support
