/*
 * Drops messages below a shared threshold and passes the others to one replaceable sink, which
 * starts out as standard error.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <utility>

namespace kunai {
namespace {

LogLevel g_threshold = LogLevel::Info;
Log::Sink g_sink = &Log::WriteToStandardError;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Calling an empty std::function throws, so an empty sink silences the log instead.
    if (level < g_threshold || !g_sink)
        return;
    g_sink(level, message);
}

void Log::SetThreshold(LogLevel level) {
    g_threshold = level;
}
LogLevel Log::Threshold() {
    return g_threshold;
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(g_sink, std::move(sink));
}

void Log::WriteToStandardError(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so the precision tells fprintf where to
    // stop.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace kunai
