/*
 * Answers the Device questions from the machine itself, with the class hidden in an unnamed
 * namespace so that callers get it through MakeSystemDevice. Language and reachability are settled
 * at construction and then only reported. The clock is different: each Now reads the system time
 * afresh, turns it into local ticks and adds the shift that ShiftClock has gathered up to then.
 */
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/services/device.h"

namespace kunai {
namespace {

class SystemDevice : public Device {
  public:
    SystemDevice(std::string language, bool networkReachable)
        : m_language(language.empty() ? LanguageFromLocale(std::getenv) : std::move(language)),
          m_networkReachable(networkReachable) {}

    WallTicks Now() const override {
        using namespace std::chrono;
        // Seconds serve only to look up the zone offset; the time itself is taken in microseconds
        // from the same reading, so the two cannot disagree.
        const auto now = system_clock::now();
        const std::time_t seconds = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count();
        // A microsecond is 10 ticks. tm_gmtoff is the offset east of UTC with daylight saving
        // included, so a zone one hour ahead adds 3'600 * 10'000'000 ticks.
        const WallTicks machine =
            kUnixEpochTicks + micros * 10 + static_cast<WallTicks>(local.tm_gmtoff) * kTicksPerSecond;
        return AddSeconds(machine, m_shift);
    }
    // The shift is kept in seconds and applied through the checked conversion, so that no shift, however
    // large, can carry the clock past its dates.
    void ShiftClock(double seconds) override {
        // A NaN would pass through the clamp and stick in every later sum, so it is dropped here;
        // an infinite shift just ends at the bound.
        if (!std::isnan(seconds))
            m_shift = std::clamp(m_shift + seconds, -kMaxShift, kMaxShift);
    }
    std::string SystemLanguage() const override { return m_language; }
    bool IsNetworkReachable() const override { return m_networkReachable; }
    void SetKeepScreenOn(bool keepOn) override { m_keepScreenOn = keepOn; }
    bool keepScreenOn() const override { return m_keepScreenOn; }

  private:
    std::string m_language;
    bool m_networkReachable;
    bool m_keepScreenOn = false;
    static constexpr double kMaxShift = 10'000 * kSecondsPerYear;
    double m_shift = 0;
};

}  // namespace

std::string LanguageFromLocale(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (!value)
            continue;
        // Each variable is cut at its first separator and lowered: "de_DE.UTF-8" gives "de", and
        // "C.UTF-8" gives "c", which passes the question on to the next variable.
        const std::string locale = value;
        std::string code = locale.substr(0, locale.find_first_of("_.@"));
        for (char& c : code)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The C locale in any of its spellings ("C", "C.UTF-8", "C.utf8", "POSIX") names no language.
        if (code.empty() || code == "c" || code == "posix")
            continue;
        return code;
    }
    return "en";
}

std::unique_ptr<Device> MakeSystemDevice(std::string languageOverride, bool networkReachable) {
    return std::make_unique<SystemDevice>(std::move(languageOverride), networkReachable);
}

}  // namespace kunai
