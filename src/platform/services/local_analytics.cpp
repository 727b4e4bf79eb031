/*
 * Writes analytics events to a local file, one JSON object per line. Initialize starts a sequence
 * that opens the file in the next frame, and m_initialised then records whether that worked;
 * LogAppEvent drops events until it is true. After a failed attempt, Initialize may be called
 * again.
 */
#include "platform/services/local_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/wall_time.h"

namespace kunai {

void LocalAnalytics::Initialize(std::function<void()> initialised, std::function<void(bool)>) {
    // The game is never covered by this SDK, so the cover handler is not kept.
    if (m_initialised || m_initSequence.IsRunning())
        return;
    m_initSequence = StartSequence(Initialise(std::move(initialised)));
}

Sequence LocalAnalytics::Initialise(std::function<void()> initialised) {
    co_await NextFrame();
    if (m_path.empty()) {
        Log::Info("local analytics: no save folder, events are not kept");
    } else {
        // A failure to create the folder is not checked here, since opening the file then fails
        // and is reported below.
        std::error_code error;
        if (m_path.has_parent_path())
            std::filesystem::create_directories(m_path.parent_path(), error);
        // Append mode keeps the events of earlier runs.
        m_file.open(m_path, std::ios::app);
        if (!m_file.is_open())
            Log::Warning("local analytics: cannot open the event file " + m_path.string());
    }
    // With an empty path the file was never opened, so this is false too; the callback runs in
    // either case.
    m_initialised = m_file.is_open();
    if (initialised)
        initialised();
}

void LocalAnalytics::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                 const Parameters& parameters) {
    if (!m_initialised)
        return;
    // The ordered type keeps the keys in the order they are added, so lines come out alike.
    nlohmann::ordered_json line;
    line["name"] = name;
    line["parameters"] = parameters;
    if (valueToSum)
        line["valueToSum"] = *valueToSum;
    line["time"] = FormatWallTime(World::current().device().Now());
    m_file << line.dump() << '\n';
    m_file.flush();
    if (!m_file)
        Log::Warning("local analytics: cannot write to " + m_path.string());
}

}  // namespace kunai
