#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/services/device.h"

namespace kunai {
namespace {

std::string LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        std::string code = value;
        if (code == "C" || code == "POSIX")
            continue;
        code = code.substr(0, code.find_first_of("_.@"));
        for (char& c : code)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return code;
    }
    return "en";
}

class SystemDevice : public Device {
  public:
    SystemDevice(std::string language, bool networkReachable)
        : m_language(language.empty() ? LanguageFromEnvironment() : std::move(language)),
          m_networkReachable(networkReachable) {}

    WallTicks Now() const override {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t seconds = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count();
        return kUnixEpochTicks + micros * 10 + static_cast<WallTicks>(local.tm_gmtoff) * kTicksPerSecond +
               m_shift;
    }
    void ShiftClock(double seconds) override { m_shift += static_cast<WallTicks>(seconds * kTicksPerSecond); }
    std::string SystemLanguage() const override { return m_language; }
    bool IsNetworkReachable() const override { return m_networkReachable; }
    void SetKeepScreenOn(bool keepOn) override { m_keepScreenOn = keepOn; }
    bool keepScreenOn() const override { return m_keepScreenOn; }

  private:
    std::string m_language;
    bool m_networkReachable;
    bool m_keepScreenOn = false;
    WallTicks m_shift = 0;
};

}  // namespace

std::unique_ptr<Device> MakeSystemDevice(std::string languageOverride, bool networkReachable) {
    return std::make_unique<SystemDevice>(std::move(languageOverride), networkReachable);
}

}  // namespace kunai
