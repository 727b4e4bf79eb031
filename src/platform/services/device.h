#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/wall_ticks.h"

namespace kunai {

// What the game needs of the phone itself.
class Device {
  public:
    virtual ~Device() = default;

    // Local wall-clock time; moves with the shift set by ShiftClock.
    virtual WallTicks Now() const = 0;
    // Moves the wall clock forward (or back) by this many seconds from now on; it never leaves the years
    // 1 to 9999.
    virtual void ShiftClock(double seconds) = 0;
    // The system language as a lower-case ISO 639-1 code ("ko", "en", …).
    virtual std::string SystemLanguage() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual void SetKeepScreenOn(bool keepOn) = 0;
    virtual bool keepScreenOn() const = 0;
};

// The language of the locale variables, read as the C library reads them (LC_ALL, then LC_MESSAGES,
// then LANG), skipping the ones that are unset, empty or the C locale: a lower-case code ("ko" of
// "ko_KR.UTF-8"), "en" when none names a language.
std::string LanguageFromLocale(const std::function<const char*(const char*)>& variable);

// The machine's real clock and language (from the locale variables), with a settable shift, language
// and network.
std::unique_ptr<Device> MakeSystemDevice(std::string languageOverride = {}, bool networkReachable = true);

// A device whose clock only moves when told to: for tests.
class ManualDevice : public Device {
  public:
    explicit ManualDevice(WallTicks now = kUnixEpochTicks, std::string language = "en")
        : m_now(now), m_language(std::move(language)) {}

    WallTicks Now() const override { return m_now; }
    void ShiftClock(double seconds) override { m_now = AddSeconds(m_now, seconds); }
    std::string SystemLanguage() const override { return m_language; }
    bool IsNetworkReachable() const override { return m_networkReachable; }
    void SetKeepScreenOn(bool keepOn) override { m_keepScreenOn = keepOn; }
    bool keepScreenOn() const override { return m_keepScreenOn; }

    void SetNow(WallTicks now) { m_now = now; }
    void SetLanguage(std::string language) { m_language = std::move(language); }
    void SetNetworkReachable(bool reachable) { m_networkReachable = reachable; }

  private:
    WallTicks m_now;
    std::string m_language;
    bool m_networkReachable = true;
    bool m_keepScreenOn = false;
};

}  // namespace kunai
