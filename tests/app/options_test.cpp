/*
 * Passes argument lists to ParseOptions and checks the result. An accepted list yields options,
 * with defaults for whatever it does not mention; a refused one leaves the options empty, and the
 * error text says why. No game is started here.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kunai {
namespace {

TEST(OptionsTest, AdOptionsSetTheLocalAdNetworkAndBadValuesAreRefused) {
    const ParseResult parsed = ParseOptions({"--ads", "close", "--ad-fill", "0.25", "--offline"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->ads.mode, LocalAdSettings::Mode::Close);
    // 0.25 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(parsed.options->ads.fillRate, 0.25);
    EXPECT_TRUE(parsed.options->offline);
    EXPECT_EQ(ParseOptions({"--ads", "fail"}).options->ads.mode, LocalAdSettings::Mode::Fail);
    const ParseResult defaults = ParseOptions({});
    EXPECT_EQ(defaults.options->ads.mode, LocalAdSettings::Mode::Watch);
    EXPECT_EQ(defaults.options->ads.fillRate, 1.0);
    EXPECT_FALSE(defaults.options->offline);
    // In turn: a missing value, an unknown mode, a rate above 1, a rate below 0 and a word instead
    // of a number. The first list has no second element, hence the size check in the message.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"--ads"},
                                                                                     {"--ads", "skip"},
                                                                                     {"--ad-fill", "1.5"},
                                                                                     {"--ad-fill", "-0.1"},
                                                                                     {"--ad-fill", "most"}})
        EXPECT_FALSE(ParseOptions(bad).options) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
}

TEST(OptionsTest, EveryModeRecordsExceptTheDemoAndAReplay) {
    for (const std::vector<std::string>& taken :
         std::vector<std::vector<std::string>>{{"--record", "t"},
                                               {"--record", "t", "--headless"},
                                               {"--record", "t", "--autoplay", "monkey"},
                                               {"--record", "t", "--screenshot", "s.png"}})
        EXPECT_TRUE(ParseOptions(taken).options) << taken.back();
    // The full message is compared, so rewording it means changing this test as well.
    EXPECT_EQ(ParseOptions({"--record", "t", "--demo", "forest"}).error, "--record does not go with --demo");
    EXPECT_EQ(ParseOptions({"--record", "t", "--replay", "r"}).error, "--record does not go with --replay");
}

TEST(OptionsTest, TheSaveFolderDefaultsToTheUsersDataFolder) {
    const ParseResult parsed = ParseOptions({"--headless"});
    ASSERT_TRUE(parsed.options);
    // Compared with the function, not a fixed path, because the folder depends on the user running
    // the test; only its last part is the same everywhere.
    EXPECT_EQ(parsed.options->dataDir, DefaultDataDir());
    EXPECT_EQ(DefaultDataDir().filename(), "kunai");
    EXPECT_FALSE(ParseOptions({"--lang", "fr"}).options);
    EXPECT_FALSE(ParseOptions({"--seconds"}).options);
}

}  // namespace
}  // namespace kunai
