#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kunai {

// The operations of an analytics SDK that the game's analytics client uses.
class AnalyticsSdk {
  public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `initialised` is called once when initialisation has finished (successfully or not);
    // `gameShown` when the SDK covers (false) or uncovers (true) the game.
    virtual void Initialize(std::function<void()> initialised, std::function<void(bool)> gameShown) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Parameters& parameters) = 0;
};

}  // namespace kunai
