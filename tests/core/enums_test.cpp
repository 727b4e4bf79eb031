/*
 * Pins the outward forms of the enumerations: which texts parse into animator events, which
 * integers stand behind selected enumerators, and which names come back for ad types and character
 * states. The tests share no state and need no world or tables.
 */
#include "game/core/enums.h"

#include <gtest/gtest.h>

namespace kunai {
namespace {

TEST(EnumsTest, AnimatorEventsParseByExactNameOnly) {
    EXPECT_EQ(ParseAnimatorEvent("Attack"), AnimatorEvent::Attack);
    EXPECT_EQ(ParseAnimatorEvent("AttackEnd"), AnimatorEvent::AttackEnd);
    EXPECT_EQ(ParseAnimatorEvent("ProjectileShoot"), AnimatorEvent::ProjectileShoot);
    EXPECT_EQ(ParseAnimatorEvent("SkillEnd"), AnimatorEvent::SkillEnd);
    // Wrong case, a trailing blank, an empty text and a near miss must each give no value, so
    // matching by prefix or ignoring case would fail here.
    for (const char* wrong : {"attack", "Attack ", "", "Skills", "ATTACKEND"})
        EXPECT_FALSE(ParseAnimatorEvent(wrong).has_value()) << wrong;
}

TEST(EnumsTest, ValuesAreTheStoredOnes) {
    EXPECT_EQ(static_cast<int>(UpgradeDef::NinjaSeedUpgrade), 1);
    EXPECT_EQ(static_cast<int>(UpgradeDef::AddBossTime), 13);
    EXPECT_EQ(static_cast<int>(RelicDef::MeteorSkillAttackUp), 22);
    EXPECT_EQ(static_cast<int>(RelicDef::Max), 23);
    EXPECT_EQ(static_cast<int>(UIPopup::AutoMerge), 16);
    EXPECT_EQ(static_cast<int>(EffectType::Remove), 17);
    // The three points fit 4 + 3 × letter index: a is 0 and gives 4, d is 3 and gives 13, z is 25
    // and gives 79.
    EXPECT_EQ(EnumNumberValue('a'), 4);
    EXPECT_EQ(EnumNumberValue('d'), 13);
    EXPECT_EQ(EnumNumberValue('z'), 79);
}

TEST(EnumsTest, AdsTypeNamesAreTheirEnumerationNames) {
    EXPECT_EQ(AdsTypeName(AdsType::UpgradeAds), "UpgradeAds");
    EXPECT_EQ(AdsTypeName(AdsType::SantaCatchAds), "SantaCatchAds");
    EXPECT_EQ(AdsTypeName(AdsType::AutoMergeAds), "AutoMergeAds");
    // A value without a name gives an empty text rather than a failure.
    EXPECT_EQ(AdsTypeName(static_cast<AdsType>(8)), "");
    EXPECT_EQ(CharacterStateName(CharacterState::BossRun), "BossRun");
}

}  // namespace
}  // namespace kunai
