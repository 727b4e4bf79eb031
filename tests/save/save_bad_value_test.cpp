#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "build_settings.h"
#include "game/core/data_manager.h"
#include "game/save/save_limits.h"
#include "platform/crypto/aes256_cipher.h"
#include "platform/crypto/base64.h"
#include "save_fixture.h"

namespace kunai {
namespace {

using testing::kNoon;
using testing::SaveFixture;

std::string Encrypted(std::string_view json) {
    return AES256Cipher::AES_encrypt(json, build_settings::kSaveKey);
}

// A stored value the game cannot read in full: the load completes, the value is kept aside under its
// key, one warning names the key, and the game goes on with the default or the pieces that parse.
struct BadValueCase {
    const char* key;
    std::string value;
    std::function<void(const UserDataManager&)> check;
};

TEST(SaveBadValueTest, AnUnreadableValueIsKeptAsideAndTheGameStarts) {
    const auto freshRecord = [](const UserDataManager& u) {
        EXPECT_EQ(u.CurrentGold(), 100);
        EXPECT_EQ(u.OpenStage(), 1);
        EXPECT_EQ(u.PlayStage(), 1);
    };
    const std::vector<BadValueCase> cases = {
        {"GameData", "not base64 at all", freshRecord},
        {"GameData", Base64Encode("sixteen bytes!!!"), freshRecord},
        {"GameData", Encrypted("[1,2]"), freshRecord},
        {"GameData", Encrypted(R"({"openStage":"2","currentGold":5,"currentDiamond":0,"playStage":1})"),
         freshRecord},
        {"GameData", Encrypted(R"({"openStage":2,"currentGold":5,"currentDiamond":0})"), freshRecord},
        {"GameData", Encrypted(R"({"openStage":2.5,"currentGold":5,"currentDiamond":0,"playStage":1})"),
         freshRecord},
        {"Upgrade", "3:2&x:1&4&",
         [](const UserDataManager& u) {
             EXPECT_EQ(u.GetUpgradeItemLevel(static_cast<UpgradeDef>(3)), 2);
             EXPECT_EQ(u.GetUpgradeItemLevel(static_cast<UpgradeDef>(4)), 1);
         }},
        {"StageInfo", "2:3&2&", [](const UserDataManager& u) { EXPECT_EQ(u.GetWaveNo(2), 3); }},
        {"Relic", "1:2&2:1:0:0&",
         [](const UserDataManager& u) {
             ASSERT_EQ(u.Relic().size(), 1u);
             EXPECT_EQ(u.Relic()[0].Type, static_cast<RelicDef>(2));
         }},
        {"Ninja", "0:1:a&5:2&",
         [](const UserDataManager& u) {
             EXPECT_TRUE(u.GetNinja(0).empty());
             EXPECT_EQ(u.GetNinja(5), std::vector<int>{2});
         }},
        {"DropBox_1", "1:102:a:0:0&1:103:1:1:1&&1:104:2&",
         [](const UserDataManager& u) {
             ASSERT_EQ(u.GetDropBoxLastKey(), 1);
             ASSERT_TRUE(u.GetDropBoxData(1));
             EXPECT_EQ(*u.GetDropBoxData(1)->Find(103), Vector3(1, 1, 1));
         }},
        {"BossBoxIds_1", "x&104&105:106&",
         [](const UserDataManager& u) { EXPECT_EQ(u.BossBoxIds(), std::vector<int>{104}); }},
        {"RelicNew", "2&&y&",
         [](const UserDataManager& u) { EXPECT_FALSE(u.IsNewRelic(static_cast<RelicDef>(2))); }},
        {"RewardGetStage", "1.5&2&",
         [](const UserDataManager& u) { EXPECT_EQ(u.RewardGetStages(), std::vector<int>{2}); }},
        {"FreeBoxTime", "yesterday", [](const UserDataManager& u) { EXPECT_EQ(u.FreeBoxOpenTime(), kNoon); }},
        {"FreeAdsDiaCoolTime_0", "-5",
         [](const UserDataManager& u) { EXPECT_EQ(u.FreeShopDiaTime(), kNoon); }},
        {"FreeAdsGoldCoolTime_0", "99999999999999999999",
         [](const UserDataManager& u) { EXPECT_EQ(u.FreeShopGoldTime(), kNoon); }},
    };
    for (const BadValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        SaveFixture save({{c.key, c.value}});
        const UserDataManager& user = save.Load();
        EXPECT_EQ(save.completions, 1);
        c.check(user);
        ASSERT_EQ(save.store->quarantined().size(), 1u);
        const QuarantinedValue& kept = save.store->quarantined()[0];
        EXPECT_EQ(kept.key, c.key);
        EXPECT_EQ(kept.excerpt, c.value);
        EXPECT_EQ(kept.time, kNoon);
        EXPECT_FALSE(kept.reason.empty());
        ASSERT_EQ(save.warnings.size(), 1u);
        EXPECT_NE(save.warnings[0].find(c.key), std::string::npos) << save.warnings[0];
    }
}

// Numbers that once made the start loop over two billion stages, overflow a level or wrap a wide
// integer to 32 bits: each is set aside. One past the top of a ladder or the last stage — as a save made
// with longer tables holds — reads as that top, so that the progress is kept; one below its range starts
// with the default.
TEST(SaveBadValueTest, ExtremeNumbersAreSetAsideAndReadAsTheTopOrTheDefault) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* key;
        PreferenceValue stored;
        std::function<void(const UserDataManager&, const SaveLimits&)> check;
    };
    const std::vector<Case> cases = {
        {"GameData",
         Encrypted(R"({"openStage":2147483647,"currentGold":5,"currentDiamond":0,"playStage":1})"),
         [](const UserDataManager& u, const SaveLimits& limits) {
             EXPECT_EQ(u.OpenStage(), limits.Stages());
             EXPECT_EQ(u.CurrentGold(), 5);
         }},
        {"HireLevel", kMax,
         [](const UserDataManager& u, const SaveLimits& limits) {
             EXPECT_EQ(u.NinjaHireLevel(), limits.HireLevels());
         }},
        {"Relic", std::string("1:2147483647:0:0&2:2:0:0&"),
         [](const UserDataManager& u, const SaveLimits& limits) {
             ASSERT_EQ(u.Relic().size(), 2u);
             EXPECT_EQ(u.Relic()[0].level, limits.RelicLevels(u.Relic()[0].Type));
         }},
        {"HireLevel", 0,
         [](const UserDataManager& u, const SaveLimits&) { EXPECT_EQ(u.NinjaHireLevel(), 1); }},
        {"NinjaNewLevel", -1,
         [](const UserDataManager& u, const SaveLimits&) { EXPECT_EQ(u.NinjaNewLevel(), 1); }},
        {"Relic", std::string("1:-2147483648:0:0&2:2:0:0&"),
         [](const UserDataManager& u, const SaveLimits&) {
             ASSERT_EQ(u.Relic().size(), 1u);
             EXPECT_EQ(u.Relic()[0].Type, RelicDef::LongAttackUp);
         }},
        {"Upgrade", std::string("12:-1&"),
         [](const UserDataManager& u, const SaveLimits&) {
             EXPECT_EQ(u.GetUpgradeItemLevel(UpgradeDef::NinjaAttackUp), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SaveFixture save({{c.key, c.stored}});
        c.check(save.Load(), SaveLimits(*DataManager::instance()));
        EXPECT_EQ(save.store->quarantined().size(), 1u);
        EXPECT_EQ(save.warnings.size(), 1u);
    }
    // A hire level stored as 99999999999 is no 32-bit integer: the store hands it over as such rather
    // than cut to 32 bits.
    SaveFixture wide({}, {{"HireLevel", ForeignValue{"an integer beyond 32 bits", "99999999999"}}});
    EXPECT_EQ(wide.Load().NinjaHireLevel(), 1);
    ASSERT_EQ(wide.store->quarantined().size(), 1u);
    EXPECT_EQ(wide.store->quarantined()[0].excerpt, "99999999999");
    EXPECT_EQ(std::get<std::int32_t>(wide.store->flushed().at("HireLevel")), 1);
}

}  // namespace
}  // namespace kunai
