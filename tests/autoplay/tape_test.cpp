/*
 * Checks the text form of a tape in both directions. EveryKindOfEvent builds a tape full of
 * awkward values, and the first test writes it, reads it back and compares the result field by
 * field. The second test takes the same written text, damages one place per case and expects
 * ReadTape to refuse it with a message that names the trouble. Some of its edits search for exact
 * pieces of that text, so a change to the sample events can require a change to those cases.
 */
#include "app/autoplay/tape.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

namespace kunai {
namespace {

Tape EveryKindOfEvent() {
    Tape tape;
    // This is 2^64 - 59, beyond the signed 64-bit range, so it reads back only as an unsigned
    // number.
    tape.header.seed = 18446744073709551557ull;
    tape.header.clockStart = 639344016000000123;
    tape.header.language = "ko";
    tape.header.network = false;
    tape.header.ads = {LocalAdSettings::Mode::Close, 0.3, 0.25, 7.5};
    tape.header.dev = true;
    tape.header.usedSave = true;
    // Holds blanks, so the reader has to take the rest of the line and not just one word.
    tape.header.source = "script my moves.txt";
    // Returns a reference into the vector, which the next emplace_back may invalidate. The callers
    // below finish with it in the same statement.
    const auto add = [&](long frame, TapeVerb verb) -> TapeEvent& {
        TapeEvent& event = tape.events.emplace_back();
        event.frame = frame;
        event.verb = verb;
        return event;
    };
    // Numbers whose shortest decimal text is long, and the extremes of a float.
    const auto point = [&](long frame, TapeVerb verb, float x, float y) {
        TapeEvent& event = add(frame, verb);
        event.x = x;
        event.y = y;
        // A lambda without a stated return type would return a copy of the event. The wrapper
        // keeps it a reference, so that the scroll line can still set the offset of the stored
        // event.
        return std::ref(event);
    };
    point(0, TapeVerb::Down, 0.1f, 1.0f / 3.0f);
    // The largest float below 360, which must not round up to 360 in the text, and a negative
    // zero, whose sign must survive.
    point(0, TapeVerb::Move, std::nextafter(360.0f, 0.0f), -0.0f);
    point(1, TapeVerb::Up, std::numeric_limits<float>::denorm_min(), 1e30f);
    add(2, TapeVerb::Key).key = 'D';
    add(3, TapeVerb::Back);
    add(4, TapeVerb::Pause);
    add(4, TapeVerb::Clock).seconds = 1.0 / 7.0;
    // A clock change can also go back, here by a day and a quarter of a second.
    add(4, TapeVerb::Clock).seconds = -86400.25;
    add(4, TapeVerb::Resume);
    point(5, TapeVerb::Scroll, 360, 670.5f).get().offset = 123.456f;
    add(6, TapeVerb::CloseVideo);
    add(7, TapeVerb::Quit);
    add(7, TapeVerb::Start).number = 987654321;
    add(8, TapeVerb::Tap).text = "Popup_Upgrade/itemList/2/upgradeButton";
    // The leading zeros matter: the digest is written at its full sixteen digits, and the short
    // digest case below cuts it to four.
    add(60, TapeVerb::Hash).number = 0x00ff00ff00ff00ffull;
    add(61, TapeVerb::Broken).text = "wallet: the wallet holds -1 gold";
    tape.endFrame = 61;
    return tape;
}

TEST(TapeTest, EveryEventAndNumberReadsBackAsItWasWritten) {
    const Tape tape = EveryKindOfEvent();
    const std::string text = WriteTape(tape);
    std::istringstream in(text);
    std::string error;
    const std::optional<Tape> read = ReadTape(in, error);
    ASSERT_TRUE(read) << error;
    // Writing the read tape again covers everything the text holds, but it cannot show a field
    // that the writer leaves out. The comparisons with the original below do that.
    EXPECT_EQ(WriteTape(*read), text);
    EXPECT_EQ(read->header.seed, tape.header.seed);
    EXPECT_EQ(read->header.clockStart, tape.header.clockStart);
    EXPECT_EQ(read->header.source, tape.header.source);
    EXPECT_EQ(read->header.ads.mode, LocalAdSettings::Mode::Close);
    EXPECT_EQ(read->header.ads.fillRate, 0.3);
    EXPECT_FALSE(read->header.network);
    EXPECT_TRUE(read->header.dev);
    EXPECT_TRUE(read->header.usedSave);
    ASSERT_EQ(read->events.size(), tape.events.size());
    for (std::size_t i = 0; i < tape.events.size(); ++i) {
        const TapeEvent& a = tape.events[i];
        const TapeEvent& b = read->events[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.frame, b.frame);
        EXPECT_EQ(a.verb, b.verb);
        // Compares bits because == holds 0.0f and -0.0f equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.x), std::bit_cast<std::uint32_t>(b.x));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.y), std::bit_cast<std::uint32_t>(b.y));
        EXPECT_EQ(a.offset, b.offset);
        EXPECT_EQ(a.seconds, b.seconds);
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.number, b.number);
        EXPECT_EQ(a.text, b.text);
    }
    EXPECT_EQ(read->endFrame, 61);
}

TEST(TapeTest, ATextThatIsNotAWholeTapeIsRefusedWithItsLine) {
    const std::string good = WriteTape(EveryKindOfEvent());
    // Changes the first occurrence in a fresh copy of the good text. If the piece is not there,
    // find gives npos and replace throws, so a case cannot go on with an undamaged tape.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // Each text has one fault. In the case of frames going back, the event at frame 6 is moved to
    // 2 while the one before it stands at 5, so the order breaks there.
    const Case cases[] = {
        {"another file", "hello\n", "line 1: not a kunai tape"},
        {"cut short", good.substr(0, good.find("end ")), "no end line"},
        {"an unknown verb", replaced("3 back", "3 jump"), "cannot read \"3 jump\""},
        {"a point without its y", replaced("0 down 0.1 0.33333334", "0 down 0.1"), "cannot read"},
        {"frames going back", replaced("6 close-video", "2 close-video"), "frame 2 comes after a later one"},
        {"a short digest", replaced("00ff00ff00ff00ff", "00ff"), "cannot read"},
        {"an unknown ad mode", replaced("ads close", "ads sometimes"), "cannot read \"ads"},
        {"lines after the end", good + "7 back\n", "text after the end line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        std::string error;
        EXPECT_FALSE(ReadTape(in, error));
        // Looks for the expected piece anywhere in the message, so a case need not spell out the
        // rest of it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace kunai
