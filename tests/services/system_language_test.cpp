/*
 * Checks how a language code is chosen from locale variables. A map stands in for the process
 * environment and is reached through a callback, so the machine's own locale cannot affect the
 * result. The table at the end pairs sets of variables with the language expected.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/services/device.h"

namespace kunai {
namespace {

struct LocaleCase {
    std::map<std::string, std::string> variables;
    const char* language;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a case's variables.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    for (const auto& [name, value] : c.variables)
        *os << name << "=" << value << " ";
}

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, TheFirstLocaleVariableThatNamesALanguageWins) {
    const LocaleCase& c = GetParam();
    // An unset variable gives null, while one set to nothing gives an empty string; the text
    // belongs to the test parameter, which outlives the call.
    const std::string language = LanguageFromLocale([&](const char* name) -> const char* {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(language, c.language);
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. C, POSIX and empty values name no language
// and are passed over, so LC_ALL=C with LANG=ko_KR.UTF-8 gives ko. With nothing left the answer is
// en, and upper case is accepted.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageTest,
    ::testing::Values(LocaleCase{{}, "en"}, LocaleCase{{{"LANG", "ko_KR.UTF-8"}}, "ko"},
                      LocaleCase{{{"LANG", "en_US.UTF-8"}}, "en"},
                      LocaleCase{{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "ko_KR.UTF-8"}}, "en"},
                      LocaleCase{{{"LC_MESSAGES", "ko_KR.eucKR"}, {"LANG", "en_US"}}, "ko"},
                      LocaleCase{{{"LC_ALL", "C.UTF-8"}, {"LANG", "ko_KR.UTF-8"}}, "ko"},
                      LocaleCase{{{"LC_ALL", "C.utf8"}, {"LANG", "ko_KR.UTF-8"}}, "ko"},
                      LocaleCase{{{"LC_ALL", "C"}, {"LANG", "ko_KR.UTF-8"}}, "ko"},
                      LocaleCase{{{"LC_ALL", "POSIX"}, {"LC_MESSAGES", "C.UTF-8"}, {"LANG", "ko"}}, "ko"},
                      LocaleCase{{{"LC_ALL", ""}, {"LANG", "ko_KR@euro"}}, "ko"},
                      LocaleCase{{{"LANG", "C.UTF-8"}}, "en"}, LocaleCase{{{"LANG", "KO_KR"}}, "ko"}));

}  // namespace
}  // namespace kunai
