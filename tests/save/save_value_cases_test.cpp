#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "build_settings.h"
#include "game/game.h"
#include "game/save/user_data_codec.h"
#include "platform/crypto/sha256.h"
#include "platform/text/quote.h"
#include "raw_save.h"
#include "save_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing::kNoon;
using testing::RawSave;
using testing::RawValue;
using testing_support::LogCapture;
using testing_support::TempDir;

// A value is made when its case runs: a table holding every too-long text would copy hundreds of
// megabytes into each process of the suite as it registers its tests.
struct ValueCase {
    ValueCase(const char* name, RawValue value, bool bad = true)
        : name(name), make([value] { return value; }), bad(bad) {}
    ValueCase(const char* name, RawValue (*make)(), bool bad = true) : name(name), make(make), bad(bad) {}

    const char* name;
    std::function<RawValue()> make;
    bool bad;
};

struct KeyCases {
    const char* key;
    std::vector<ValueCase> cases;
};

// The key names a case in the test's output.
void PrintTo(const KeyCases& cases, std::ostream* out) {
    *out << cases.key;
}

// Longer than any key may be: the drop boxes of a field, the longest list, stay below 13 MB.
RawValue TooLongText() {
    return RawValue::Text(std::string(16 << 20, '7'));
}

const RawValue kBlob = RawValue::Blob(std::string("\x00\xFF\x10\x80", 4));

std::string Ticks(double yearsFromNoon) {
    return std::to_string(AddSeconds(kNoon, yearsFromNoon * kSecondsPerYear));
}

std::string Record(int openStage) {
    return EncodeUserData({.openStage = openStage, .currentGold = 5, .currentDiamond = 0, .playStage = 1},
                          build_settings::kSaveKey);
}

// A text key: the wrong kinds, an empty text (bad where the game never writes one), one too long, one
// not in its format, one on each side of its range and, when given, one at its far end that is sound.
KeyCases TextKey(const char* key, bool emptyIsBad, std::string unreadable, std::string low, std::string high,
                 std::string farEnd = "") {
    KeyCases keyCases{key,
                      {{"an integer", RawValue::Integer(5)},
                       {"a real", RawValue::Real(2.5)},
                       {"a blob", kBlob},
                       {"empty", RawValue::Text(""), emptyIsBad},
                       {"too long", TooLongText},
                       {"unreadable text", RawValue::Text(std::move(unreadable))},
                       {"below its range", RawValue::Text(std::move(low))},
                       {"above its range", RawValue::Text(std::move(high))}}};
    if (!farEnd.empty())
        keyCases.cases.push_back({"at the far end of its range", RawValue::Text(std::move(farEnd)), false});
    return keyCases;
}

KeyCases TimeKey(const char* key) {
    return TextKey(key, true, "yesterday", Ticks(-101), Ticks(101), Ticks(-99));
}

// An integer key: the wrong kinds, an integer too wide for 32 bits, one on each side of its range and
// the two ends of it, which are sound.
KeyCases IntKey(const char* key, int low, int high) {
    return {key,
            {{"a text", RawValue::Text("3")},
             {"a real", RawValue::Real(2.5)},
             {"a blob", kBlob},
             {"empty", RawValue::Text("")},
             {"too long", RawValue::Integer(99'999'999'999)},
             {"below its range", RawValue::Integer(low)},
             {"above its range", RawValue::Integer(high)},
             {"at the bottom of its range", RawValue::Integer(low + 1), false},
             {"at the top of its range", RawValue::Integer(high - 1), false}}};
}

// The record at the last stage is sound; one at the largest integer once made the start walk two
// billion stages.
KeyCases GameDataKey() {
    KeyCases keyCases = TextKey("GameData", true, "not a record", Record(0), Record(31), Record(30));
    keyCases.cases.push_back(
        {"the largest integer as its stage", RawValue::Text(Record(std::numeric_limits<int>::max()))});
    return keyCases;
}

// The shipped tables have 30 stages, 30 ninja levels, six relic slots and three skills; the first relic
// kind has ten levels, the attack upgrade far fewer than 99.
const std::vector<KeyCases>& Keys() {
    static const std::vector<KeyCases> keys = {
        GameDataKey(),
        TextKey("Upgrade", false, "x&", "12:0&", "12:99&"),
        TextKey("StageInfo", false, "x&", "0:1&", "31:1&", "30:1&"),
        TextKey("Ninja", false, "x&", "0:0&", "0:31&", "30:30&"),
        TextKey("Relic", false, "x&", "1:0:0:0&", "1:11:0:0&", "1:10:0:0&"),
        TextKey("RelicNew", false, "x&", "0&", "99&"),
        TextKey("RewardGetStage", false, "x&", "0&", "31&", "30&"),
        TextKey("DropBox_1", false, "x&", "1:101:-20000:0:0&", "1:101:0:0:20000&"),
        TextKey("BossBoxIds_1", false, "x&", "100&", "999&"),
        TimeKey("FreeBoxTime"),
        TimeKey("FreeAdsDiaCoolTime_0"),
        TimeKey("FreeAdsGoldCoolTime_0"),
        TimeKey("OfflineTime_1"),
        IntKey("RelicSlot", -1, 7),
        IntKey("HireLevel", 0, 31),
        IntKey("NinjaNewLevel", 0, 31),
        IntKey("SkillNewLevel", -1, 4),
        IntKey("NewStageNo", 0, 31),
        IntKey("ClearStageNo", -1, 31),
        IntKey("Tutorial", -1, 4),
    };
    return keys;
}

// Starts the game on the save in `folder`, plays it past its start and quits as a player would; returns
// the warnings about saved values.
std::vector<std::string> StartAndQuit(const std::filesystem::path& folder) {
    LogCapture log;
    {
        GameOptions options;
        options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
        options.dataDir = folder;
        options.device = std::make_unique<ManualDevice>(kNoon);
        Game game(std::move(options));
        EXPECT_TRUE(game.started()) << game.startError();
        if (!game.started())
            return {};
        // Quarter-second frames: the start's three seconds of loading in a dozen of them.
        for (int frame = 0; frame < 40 && game.Snapshot().loadPhase != LoadPhase::Running; ++frame)
            game.Tick(0.25f);
        EXPECT_EQ(game.Snapshot().loadPhase, LoadPhase::Running);
    }
    std::vector<std::string> warnings;
    for (const std::string& line : log.lines)
        if (line.starts_with("save value "))
            warnings.push_back(line);
    return warnings;
}

class SaveValueCaseTest : public ::testing::TestWithParam<KeyCases> {};

TEST_P(SaveValueCaseTest, ABadValueIsKeptOnceLoggedOnceAndGoneAtTheNextStart) {
    const KeyCases& key = GetParam();
    for (const ValueCase& c : key.cases) {
        SCOPED_TRACE(std::string(key.key) + " holding " + c.name);
        TempDir folder("value-case");
        const RawValue value = c.make();
        RawSave(folder.path()).Put(key.key, value);

        const std::vector<std::string> warnings = StartAndQuit(folder.path());
        const std::vector<testing::QuarantineRow> kept = RawSave(folder.path()).Quarantine();
        if (!c.bad) {
            EXPECT_TRUE(kept.empty());
            EXPECT_TRUE(warnings.empty()) << warnings.front();
            continue;
        }
        ASSERT_EQ(kept.size(), 1u);
        const std::string bytes = value.Bytes();
        EXPECT_EQ(kept[0].key, key.key);
        EXPECT_EQ(kept[0].length, static_cast<std::int64_t>(bytes.size()));
        EXPECT_EQ(kept[0].hash, Sha256Hex(bytes));
        EXPECT_EQ(kept[0].excerpt, Utf8Prefix(bytes, QuarantinedValue::kExcerptBytes));
        EXPECT_FALSE(kept[0].reason.empty());
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("save value " + std::string(key.key) + " "), std::string::npos);
        EXPECT_LT(warnings[0].size(), 400u) << "the warning quotes too much";

        // What replaced the value is of the key's own kind, and a second start finds nothing new.
        const std::string kind = RawSave(folder.path()).KindOf(key.key);
        EXPECT_TRUE(kind.empty() ||
                    kind == (key.cases[0].make().kind == RawValue::Kind::Integer ? "text" : "integer"))
            << kind;
        EXPECT_TRUE(StartAndQuit(folder.path()).empty());
        EXPECT_EQ(RawSave(folder.path()).Quarantine().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, SaveValueCaseTest, ::testing::ValuesIn(Keys()),
                         [](const ::testing::TestParamInfo<KeyCases>& info) {
                             std::string name = info.param.key;
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
}  // namespace kunai
