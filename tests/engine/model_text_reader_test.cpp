/*
 * Checks that model text read directly gives the same outcome as text read through the JSON
 * document. Each text goes down both routes with its log captured, and the definitions and log
 * lines are compared. ReadPlainModelText is asked separately whether it takes the text, since
 * equal results alone would not show which route was used. The texts are the game's own model
 * files and a table of small cases at the edges of the plain form.
 */
#include "platform/engine/model_text_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/model_library.h"
#include "support/log_capture.h"

namespace kunai {
namespace {

using testing_support::LogCapture;

// The outcome of one parse; the model is null when the text gives no definition.
struct Parsed {
    std::shared_ptr<const ModelDefinition> model;
    std::vector<std::string> log;
};

Parsed ParseWith(bool plainFirst, const std::string& text) {
    // The capture has to be in place before the parse starts, and its lines are copied out because
    // it ends with this function.
    const LogCapture log;
    Parsed parsed;
    parsed.model = plainFirst ? ModelLibrary::Parse(text, "Prefab/Test", "test.json")
                              : ModelLibrary::ParseDocument(text, "Prefab/Test", "test.json");
    parsed.log = log.lines;
    return parsed;
}

// Parse, which reads a plain text directly, gives what the JSON document gives: the definition, or
// none, and the same log lines.
void ExpectSameAsDocument(const std::string& text) {
    const Parsed direct = ParseWith(true, text);
    const Parsed document = ParseWith(false, text);
    // Only whether each pointer is null is compared here. A mismatch leaves this function at once,
    // so the comparison below never dereferences a null model; the caller's loop carries on with
    // its next text.
    ASSERT_EQ(direct.model == nullptr, document.model == nullptr) << text;
    if (direct.model) {
        EXPECT_EQ(*direct.model, *document.model) << text;
    }
    EXPECT_EQ(direct.log, document.log) << text;
}

TEST(ModelTextReaderTest, EveryModelFileOfTheGameIsReadDirectlyAsTheDocumentReadsIt) {
    int files = 0;
    // The path starts from the source directory fixed at build time, so the test does not depend
    // on the directory it is run from.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(KUNAI_SOURCE_DIR) / "assets/Prefab")) {
        if (entry.path().extension() != ".json")
            continue;
        // Binary mode passes the bytes on as they are on disk, with no line endings translated.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string relative = entry.path().lexically_relative(KUNAI_SOURCE_DIR).string();
        // Effect definitions are models too: a look of their own and no clips.
        EXPECT_TRUE(ReadPlainModelText(text.str())) << relative;
        ExpectSameAsDocument(text.str());
        ++files;
    }
    // Without this count, a folder holding no JSON files would pass, as the loop would have
    // checked nothing.
    EXPECT_GT(files, 200);
}

TEST(ModelTextReaderTest, TextsOutsideThePlainFormAreLeftToTheDocumentWithTheSameResult) {
    // A complete clip with one event. Rows that contain it and are still not plain are refused for
    // what surrounds it, such as an object standing where the array belongs.
    const std::string clip = R"({"name": "Attack", "length": 1, "events": [{"name": "Hit", "time": 0.5}]})";
    struct Case {
        std::string text;
        bool plain;  // read directly
    };
    // The number rows sit just past a limit: 3000000000 is above the largest 32-bit int,
    // 2147483647; 1e39 is above the largest float, about 3.4e38, but fits a double; 1e999 fits
    // neither. Brackets nested 100 deep are refused even under a member the model does not use,
    // while the shallow nesting in "extra" is accepted.
    const Case cases[] = {
        {R"({})", true},
        {" \t\r\n{ } \n", true},
        {R"({"look": {"shape": "boss", "size": 2, "badge": 3, "cue": null}, "extra": [1, {"a": [true]}]})",
         true},
        {R"({"look": 5, "settings": "none"})", true},
        {R"({"look": {"size": -0}, "clips": [{"name": "A", "length": -0.0}]})", true},
        {R"({"look": {"size": 1e-3, "badge": -7}, "settings": {"effectTime": "Loop", "skillEffectOnTime": 2E1}})",
         true},
        {R"({"settings": {"effectTime": null, "skillEffect": "Prefab/Effect/BossAura"}})", true},
        {R"({"clips": [{"name": "Walk", "length": 1, "events": [{"name": "Late", "time": 2}, {"name": "Early", "time": -1}]}]})",
         true},
        {R"({"clips": [{"name": "Idle", "length": 1, "loop": true, "skip": null}, )" + clip + "]}", true},
        // Left to the document: a byte-order mark, escapes, non-ASCII text, a member given twice.
        {"\xEF\xBB\xBF{}", false},
        {R"({"look": {"shape": "bo\u0073s"}})", false},
        {"{\"look\": {\"shape\": \"\xEB\x8B\x8C\"}}", false},
        {R"({"look": {"size": 1, "size": 2}})", false},
        {R"({"look": {}, "look": 3})", false},
        // Kinds the model does not take, or takes in a way of the document's own.
        {R"({"clips": null})", false},
        {R"({"clips": {"a": )" + clip + "}}", false},
        {R"({"clips": [3]})", false},
        {R"({"clips": [{"length": 1}]})", false},
        {R"({"clips": [{"name": "A"}]})", false},
        {R"({"clips": [{"name": null, "length": 1}]})", false},
        {R"({"clips": [{"name": "A", "length": null}]})", false},
        {R"({"clips": [{"name": "A", "length": 1, "loop": 1}]})", false},
        {R"({"clips": [{"name": "A", "length": 1, "events": null}]})", false},
        {R"({"clips": [{"name": "A", "length": 1, "events": [{"name": "E"}]}]})", false},
        {R"({"look": {"badge": 2.5}})", false},
        {R"({"look": {"badge": 3000000000}})", false},
        {R"({"look": {"size": 1e39}})", false},
        {R"({"look": {"size": 1e999}})", false},
        {R"({"look": {"size": "big"}})", false},
        {R"({"look": {"shape": 4}})", false},
        // Not JSON at all.
        {"", false},
        {"[]", false},
        {R"({"look": {"size": 01}})", false},
        {R"({"look": {"size": .5}})", false},
        {R"({"look": {"size": 1.}})", false},
        {R"({"a": tru})", false},
        {R"({"a": 1,})", false},
        {R"({"a": 1} x)", false},
        {"{\"a\": \"line\nbreak\"}", false},
        {std::string(100, '[') + std::string(100, ']'), false},
        {"{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}", false},
    };
    for (const Case& c : cases) {
        // The flag tells only which reader takes the text, not whether the text is valid: a member
        // given twice is refused here although the document may still read it.
        EXPECT_EQ(ReadPlainModelText(c.text).has_value(), c.plain) << c.text;
        // This runs for the refused rows too, so handing a text over must not add, drop or change
        // a log line.
        ExpectSameAsDocument(c.text);
    }
}

TEST(ModelTextReaderTest, AnIntegerZeroIsAPlainZeroAndEventsKeepTheirFileOrderUntilFinished) {
    const auto model = ReadPlainModelText(
        R"({"look": {"size": -0}, "clips": [{"name": "A", "length": -0.0, "events": [{"name": "B", "time": 1}, {"name": "C", "time": 0}]}]})");
    ASSERT_TRUE(model);
    // The sign bit is tested because -0.0 == 0.0 is true, so an equality check could not tell the
    // two zeros apart. Written as the integer -0 the value loses its sign; written as -0.0 it
    // keeps it.
    EXPECT_FALSE(std::signbit(model->look.size));
    ASSERT_EQ(model->clips.size(), 1u);
    EXPECT_TRUE(std::signbit(model->clips[0].length));
    ASSERT_EQ(model->clips[0].events.size(), 2u);
    // The plain reader leaves the events as the file lists them, B at time 1 ahead of C at time 0.
    EXPECT_EQ(model->clips[0].events[0].name, "B");
    const Parsed parsed = ParseWith(
        true,
        R"({"clips": [{"name": "A", "length": 1, "events": [{"name": "B", "time": 1}, {"name": "C", "time": 0}]}]})");
    ASSERT_TRUE(parsed.model);
    // The full parse puts the events in order of time, so C at 0 now comes ahead of B at 1.
    EXPECT_EQ(parsed.model->clips[0].events[0].name, "C");
}

}  // namespace
}  // namespace kunai
