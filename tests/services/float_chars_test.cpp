/*
 * Holds the portable float conversions to the standard library's own answers, computed at run time
 * for most checks instead of stored as text. Writing goes through two helpers, one per
 * implementation, that turn a number into a string for comparison. Reading runs both parsers over
 * the same text and compares error code, stopping point and value. Double and float are tried
 * separately, because their shortest texts and range limits differ.
 */
#include "platform/text/float_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace kunai {
namespace {

// The portable conversions stand in for the standard ones where the standard library lacks them, so
// they must write and read exactly what std::to_chars and std::from_chars do (this build's library
// has both).
template <class Number>
std::string Standard(Number value) {
    // The shortest round-trip text of a double needs at most 24 characters, as in
    // -2.2250738585072014e-308, so this call cannot run out of room.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

template <class Number>
std::string Portable(Number value) {
    char text[64];
    const auto written = PortableFloatToChars(text, text + sizeof text, value);
    // GoogleTest's ASSERT macros need a void function, so a failure is recorded here and the
    // string is still built.
    EXPECT_EQ(written.ec, std::errc());
    return std::string(text, written.ptr);
}

TEST(FloatChars, PortableWritingMatchesTheStandardLibrary) {
    // The values sit around the choice between fixed and scientific form, where the shorter text
    // wins and a tie goes to fixed: 100000 becomes 1e+05, while 0.000123 stays fixed because
    // 1.23e-04 is just as long. The largest, smallest normal and smallest subnormal doubles are
    // here too.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -1.5,
                              0.1,
                              1.0 / 3,
                              100000.0,
                              1e5 + 0.5,
                              1e16,
                              1.5e17,
                              123456789012345678.0,
                              1e-5,
                              0.000123,
                              2.5e-7,
                              1e22,
                              1e23,
                              6.02214076e23,
                              1.7976931348623157e308,
                              5e-324,
                              2.2250738585072014e-308,
                              299792.458,
                              1234.5678};
    for (const double value : doubles) {
        EXPECT_EQ(Portable(value), Standard(value)) << value;
        const auto single = static_cast<float>(value);
        // 1.7976931348623157e308 becomes infinity as a float and is left to the literal checks
        // below.
        if (std::isfinite(single)) {
            EXPECT_EQ(Portable(single), Standard(single)) << value;
        }
    }
    const float floats[] = {0.3f,   16777216.0f, 1e10f, 3.4028235e38f, 1.17549435e-38f,
                            1e-45f, 7.25f,       0.05f, 1e7f};
    for (const float value : floats)
        EXPECT_EQ(Portable(value), Standard(value)) << value;
    EXPECT_EQ(Portable(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(Portable(-std::numeric_limits<float>::infinity()), "-inf");
    EXPECT_EQ(Portable(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(FloatChars, PortableWritingRefusesABufferTooSmall) {
    // The text 1234.5 needs six characters and three are offered.
    char text[3];
    const auto written = PortableFloatToChars(text, text + sizeof text, 1234.5);
    EXPECT_EQ(written.ec, std::errc::value_too_large);
}

TEST(FloatChars, PortableReadingMatchesTheStandardLibrary) {
    // Many of these are texts strtod would take differently: from_chars rejects leading spaces and
    // a plus sign, and reads just the 0 of 0x1p3. An unfinished exponent such as 1e+ gives 1 and
    // stops before the e.
    const char* const texts[] = {"1.5",  "-0.25", "1e5",   "1E-3",   "  1", "+1",  "0x1p3", "abc",
                                 "",     "-",     ".5",    "5.",     "1e",  "1e+", "12abc", "inf",
                                 "-INF", "nan",   "1e400", "3.4e39", "0.1", "-0"};
    for (const std::string text : texts) {
        // No text here reads as -7, so a parser that reports success without storing a value is
        // caught.
        double standard = -7, portable = -7;
        const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
        const auto got = PortableFloatFromChars(text.data(), text.data() + text.size(), portable);
        EXPECT_EQ(got.ec, expected.ec) << '"' << text << '"';
        EXPECT_EQ(got.ptr - text.data(), expected.ptr - text.data()) << '"' << text << '"';
        // NaN compares unequal to itself, so for it the error code and stopping point are the
        // whole check.
        if (expected.ec == std::errc() && !std::isnan(standard)) {
            EXPECT_EQ(portable, standard) << '"' << text << '"';
        }

        // 3.4e39 fits a double but is beyond the largest float, about 3.4028e38, so the float
        // reading must report its own range error.
        float standardFloat = -7, portableFloat = -7;
        const auto expectedFloat = std::from_chars(text.data(), text.data() + text.size(), standardFloat);
        const auto gotFloat = PortableFloatFromChars(text.data(), text.data() + text.size(), portableFloat);
        EXPECT_EQ(gotFloat.ec, expectedFloat.ec) << '"' << text << "\" as float";
        EXPECT_EQ(gotFloat.ptr - text.data(), expectedFloat.ptr - text.data())
            << '"' << text << "\" as float";
        if (expectedFloat.ec == std::errc() && !std::isnan(standardFloat)) {
            EXPECT_EQ(portableFloat, standardFloat) << '"' << text << "\" as float";
        }
    }
}

}  // namespace
}  // namespace kunai
