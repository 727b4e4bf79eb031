#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "build_settings.h"
#include "game/core/data_manager.h"
#include "game/game.h"
#include "game/save/save_limits.h"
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
// megabytes into each process of the suite as it registers its tests, and the values at the ends of a
// range are read from the shipped tables, which are loaded only then.
struct ValueCase {
    ValueCase(const char* name, RawValue value, bool bad = true)
        : name(name), make([value] { return value; }), bad(bad) {}
    ValueCase(const char* name, std::function<RawValue()> make, bool bad = true)
        : name(name), make(std::move(make)), bad(bad) {}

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

// The highest sound values of the shipped tables.
struct Tops {
    int stages = 0;
    int ninjaLevels = 0;
    int hireLevels = 0;
    int relicSlots = 0;
    int skills = 0;
    int attackLevels = 0;
    int firstRelicLevels = 0;
    int tutorial = static_cast<int>(TutorialType::Completed);
};

const Tops& ShippedTops() {
    static const Tops tops = [] {
        World world(testing::ShippedTables());
        testing::LoadTables();
        const SaveLimits limits(*DataManager::instance());
        return Tops{limits.Stages(),
                    limits.NinjaLevels(),
                    limits.HireLevels(),
                    limits.RelicSlots(),
                    limits.HighestSkill(),
                    limits.UpgradeLevels(UpgradeDef::NinjaAttackUp),
                    limits.RelicLevels(static_cast<RelicDef>(1))};
    }();
    return tops;
}

// A text made from the shipped tables' tops when its case runs.
using TextOfTops = std::function<std::string(const Tops&)>;

TextOfTops Fixed(std::string text) {
    return [text = std::move(text)](const Tops&) { return text; };
}

std::function<RawValue()> TextValue(TextOfTops text) {
    return [text = std::move(text)] { return RawValue::Text(text(ShippedTops())); };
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
KeyCases TextKey(const char* key, bool emptyIsBad, std::string unreadable, TextOfTops low, TextOfTops high,
                 TextOfTops farEnd = {}) {
    KeyCases keyCases{key,
                      {{"an integer", RawValue::Integer(5)},
                       {"a real", RawValue::Real(2.5)},
                       {"a blob", kBlob},
                       {"empty", RawValue::Text(""), emptyIsBad},
                       {"too long", TooLongText},
                       {"unreadable text", RawValue::Text(std::move(unreadable))},
                       {"below its range", TextValue(std::move(low))},
                       {"above its range", TextValue(std::move(high))}}};
    if (farEnd)
        keyCases.cases.push_back({"at the far end of its range", TextValue(std::move(farEnd)), false});
    return keyCases;
}

KeyCases TimeKey(const char* key) {
    return TextKey(key, true, "yesterday", Fixed(Ticks(-101)), Fixed(Ticks(101)), Fixed(Ticks(-99)));
}

// An integer key: the wrong kinds, an integer too wide for 32 bits, one on each side of its range and
// the two ends of it, which are sound.
KeyCases IntKey(const char* key, int below, int Tops::*top) {
    const auto at = [top](int offset) {
        return std::function<RawValue()>(
            [top, offset] { return RawValue::Integer(ShippedTops().*top + offset); });
    };
    return {key,
            {{"a text", RawValue::Text("3")},
             {"a real", RawValue::Real(2.5)},
             {"a blob", kBlob},
             {"empty", RawValue::Text("")},
             {"too long", RawValue::Integer(99'999'999'999)},
             {"below its range", RawValue::Integer(below)},
             {"above its range", at(1)},
             {"at the bottom of its range", RawValue::Integer(below + 1), false},
             {"at the top of its range", at(0), false}}};
}

// The record at the last stage is sound; one at the largest integer once made the start walk two
// billion stages.
KeyCases GameDataKey() {
    KeyCases keyCases = TextKey(
        "GameData", true, "not a record", Fixed(Record(0)),
        [](const Tops& tops) { return Record(tops.stages + 1); },
        [](const Tops& tops) { return Record(tops.stages); });
    keyCases.cases.push_back(
        {"the largest integer as its stage", RawValue::Text(Record(std::numeric_limits<int>::max()))});
    return keyCases;
}

// A list piece of numbers joined by ":" and ended by "&".
std::string Piece(std::initializer_list<int> numbers) {
    std::string text;
    for (int number : numbers)
        text += (text.empty() ? "" : ":") + std::to_string(number);
    return text + "&";
}

// Ninjas are saved under their stage's key: a key past the last stage and a level past the top ninja
// level are both bad.
KeyCases NinjaKey() {
    KeyCases keyCases = TextKey(
        "Ninja", false, "x&", Fixed("0:0&"),
        [](const Tops& tops) {
            return Piece({tops.stages + 1, 1});
        },
        [](const Tops& tops) {
            return Piece({tops.stages, tops.ninjaLevels});
        });
    keyCases.cases.push_back({"a level past the top", TextValue([](const Tops& tops) {
                                  return Piece({0, tops.ninjaLevels + 1});
                              })});
    return keyCases;
}

// The first relic kind and the attack upgrade (kind 12) stand for their ladders.
const std::vector<KeyCases>& Keys() {
    static const std::vector<KeyCases> keys = {
        GameDataKey(),
        TextKey(
            "Upgrade", false, "x&", Fixed("12:0&"),
            [](const Tops& tops) {
                return Piece({12, tops.attackLevels + 1});
            },
            [](const Tops& tops) {
                return Piece({12, tops.attackLevels});
            }),
        TextKey(
            "StageInfo", false, "x&", Fixed("0:1&"),
            [](const Tops& tops) {
                return Piece({tops.stages + 1, 1});
            },
            [](const Tops& tops) {
                return Piece({tops.stages, 1});
            }),
        NinjaKey(),
        TextKey(
            "Relic", false, "x&", Fixed("1:0:0:0&"),
            [](const Tops& tops) {
                return Piece({1, tops.firstRelicLevels + 1, 0, 0});
            },
            [](const Tops& tops) {
                return Piece({1, tops.firstRelicLevels, 0, 0});
            }),
        TextKey("RelicNew", false, "x&", Fixed("0&"), Fixed("99&")),
        TextKey(
            "RewardGetStage", false, "x&", Fixed("0&"),
            [](const Tops& tops) { return Piece({tops.stages + 1}); },
            [](const Tops& tops) { return Piece({tops.stages}); }),
        TextKey("DropBox_1", false, "x&", Fixed("1:101:-20000:0:0&"), Fixed("1:101:0:0:20000&")),
        TextKey("BossBoxIds_1", false, "x&", Fixed("100&"), Fixed("999&")),
        TimeKey("FreeBoxTime"),
        TimeKey("FreeAdsDiaCoolTime_0"),
        TimeKey("FreeAdsGoldCoolTime_0"),
        TimeKey("OfflineTime_1"),
        IntKey("RelicSlot", -1, &Tops::relicSlots),
        IntKey("HireLevel", 0, &Tops::hireLevels),
        IntKey("NinjaNewLevel", 0, &Tops::ninjaLevels),
        IntKey("SkillNewLevel", -1, &Tops::skills),
        IntKey("NewStageNo", 0, &Tops::stages),
        IntKey("ClearStageNo", -1, &Tops::stages),
        IntKey("Tutorial", -1, &Tops::tutorial),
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
