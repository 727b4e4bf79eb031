#pragma once

#include <filesystem>
#include <fstream>

#include "platform/engine/behaviour.h"
#include "platform/services/analytics_sdk.h"

namespace kunai {

// Our own analytics SDK: it initialises a frame after it is asked (it opens its file then) and appends
// every event as one JSON line {"name", "parameters", "time"} to a file, flushed at once. Initialisation
// fails, and every event is refused, when the file cannot be opened.
class LocalAnalytics : public Behaviour, public AnalyticsSdk {
  public:
    explicit LocalAnalytics(std::filesystem::path file) : m_path(std::move(file)) {}

    bool IsInitialized() const override { return m_initialised; }
    void Initialize(std::function<void()> initialised, std::function<void(bool)> gameShown) override;
    void ActivateApp() override { ++m_activations; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Parameters& parameters) override;

    int activations() const { return m_activations; }
    const std::filesystem::path& path() const { return m_path; }

  private:
    Sequence Initialise(std::function<void()> initialised);

    std::filesystem::path m_path;
    std::ofstream m_file;
    SequenceHandle m_initSequence;
    int m_activations = 0;
    bool m_initialised = false;
};

}  // namespace kunai
