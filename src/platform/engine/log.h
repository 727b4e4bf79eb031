#pragma once

#include <functional>
#include <string_view>

namespace kunai {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The engine's console. Messages below the threshold are dropped; the sink is replaceable so that
// tests can read what was logged.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetThreshold(LogLevel level);
    static LogLevel Threshold();
    // Returns the previous sink so that a caller can put it back.
    static Sink SetSink(Sink sink);
    static void WriteToStandardError(LogLevel level, std::string_view message);
};

}  // namespace kunai
