/*
 * Loads the player's saved state from the preference store into the members of UserDataManager.
 * One SaveReader and one set of table limits pass through the whole load, the record first because
 * later reads depend on it. A list is emptied and then refilled by a callback that parses each
 * piece with PieceFields; a list with something bad in it is written back from what was kept. The
 * store is flushed once at the end, and only when a value was set aside. Boxes and shop times can
 * also be read again on their own, each time with a new reader.
 */
#include <algorithm>
#include <limits>

#include "game/core/data_manager.h"
#include "game/save/save_keys.h"
#include "game/save/save_limits.h"
#include "game/save/save_reader.h"
#include "game/save/user_data_codec.h"
#include "game/save/user_data_manager.h"
#include "platform/store/preference_store.h"

namespace kunai {
namespace {

using namespace save_keys;

// Sane bounds where the tables set none: an army, a pile of boss boxes, the boxes of a field, the
// pieces of a relic, a box's distance from the field's centre.
constexpr int kMaxNinjasPerKey = 1000;
constexpr std::size_t kMaxBossBoxes = 10'000;
constexpr std::size_t kMaxDropBoxes = 100'000;
constexpr int kMaxRelicPieces = 1'000'000'000;
constexpr float kMaxBoxDistance = 10'000;
// The encrypted record of four numbers is about a hundred characters.
constexpr std::size_t kMaxRecordBytes = 1024;
// A whole number with its sign, and a shortest float text, with room to spare.
constexpr std::size_t kIntBytes = 12;
constexpr std::size_t kFloatBytes = 32;
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Largest stored number accepted for each enum. RelicDef::Max itself is excluded, hence the minus
// one; an enumerator added behind Completed or AddBossTime is refused until these constants follow
// it.
constexpr int kLastTutorial = static_cast<int>(TutorialType::Completed);
constexpr int kLastUpgrade = static_cast<int>(UpgradeDef::AddBossTime);
constexpr int kLastRelic = static_cast<int>(RelicDef::Max) - 1;

// Attack Power rose 4 % a level and Attack Speed 2 % before their ladders took steps half as large; a
// level bought then keeps its bonus as level 2L - 1 of today's ladder.
constexpr UpgradeDef kFinerAttackLadders[] = {UpgradeDef::NinjaAttackUp, UpgradeDef::NinjaAttackSpeedUpgrade};

// Used whole when the record is absent or cannot be decoded, and member by member in CheckRecord.
// Its values must pass CheckRecord's own ranges, with playStage not above openStage.
constexpr UserData kNewPlayer{.openStage = 1, .currentGold = 100, .currentDiamond = 0, .playStage = 1};

// Dereferences the data manager without a test, so the tables must exist before any load runs.
SaveLimits Limits() {
    return SaveLimits(*DataManager::instance());
}

// The list limits are unsigned, and a negative count would become a huge one in the cast, so it is
// raised to 0 first.
std::size_t Count(int n) {
    return static_cast<std::size_t>(std::max(n, 0));
}

// A value that may stand once in its list.
void Once(PieceFields& fields, bool seen, const char* what, int value) {
    // Callers look the value up in the list they are filling, so the first occurrence is kept and
    // a later one is refused.
    if (seen)
        fields.Fail("the " + std::string(what) + " " + std::to_string(value) + " appears twice");
}

// A level on the ladder of its kind, which must have rows.
int LadderLevel(PieceFields& fields, const char* table, int kind, int levels) {
    // With no rows the range below would run from 1 to 0 and hold no level at all, so the missing
    // rows are reported as the failure.
    if (levels == 0)
        fields.Fail("the kind " + std::to_string(kind) + " has no rows in the " + table + " table");
    return fields.IntUpTo("level", 1, levels);
}

int BoxId(PieceFields& fields, const SaveLimits& limits) {
    // The whole int range is accepted, negative ids included, because the box table alone decides
    // which ids exist. The lookup is skipped when the field itself could not be read.
    const int boxId = fields.Int("box id", kIntMin, kIntMax);
    if (fields.ok() && !limits.IsBox(boxId))
        fields.Fail("the box id " + std::to_string(boxId) + " has no row in the box table");
    return boxId;
}

// Whether the piece can be kept; `why` says what was wrong with it, also when it was kept at a top.
bool Read(const PieceFields& fields, std::string& why) {
    why = fields.why();
    return fields.ok();
}

// Puts the new player's value into every member of a decoded record outside its range; the reason
// names the first, and is empty when all are sound.
std::string CheckRecord(UserData& record, const SaveLimits& limits) {
    std::string reason;
    // Only the first bad member gives the reason, but each later bad one is still replaced.
    const auto fix = [&reason](auto& member, auto fallback, bool sound, const char* name) {
        if (sound)
            return;
        if (reason.empty())
            reason = "member " + std::string(name) + " is " + std::to_string(member) + ", outside its range";
        member = fallback;
    };
    // A stage past the last, from a save made with more stages, counts as the last.
    const auto toLast = [&reason, last = limits.Stages()](int& stage, const char* name) {
        if (stage <= last)
            return;
        if (reason.empty())
            reason = "member " + std::string(name) + " is " + std::to_string(stage) +
                     ", past the last stage, " + std::to_string(last) + ", and reads as it";
        stage = last;
    };
    // The upper ends come first, so stages from a longer table are lowered and then pass the
    // checks below. With 50 stages, an openStage of 60 and a playStage of 55 both become 50
    // instead of falling back to 1.
    toLast(record.openStage, "openStage");
    toLast(record.playStage, "playStage");
    fix(record.openStage, kNewPlayer.openStage, record.openStage >= 1, "openStage");
    // Compared with openStage after that one was settled. A record with openStage 0 and playStage
    // 3 gets openStage 1 first; 3 is then above it, so playStage becomes 1 as well.
    fix(record.playStage, kNewPlayer.playStage, record.playStage >= 1 && record.playStage <= record.openStage,
        "playStage");
    fix(record.currentGold, kNewPlayer.currentGold, record.currentGold >= 0, "currentGold");
    fix(record.currentDiamond, kNewPlayer.currentDiamond, record.currentDiamond >= 0, "currentDiamond");
    return reason;
}

}  // namespace

void UserDataManager::Load(std::function<void()> complete) {
    m_loaded = true;
    SaveReader save(Store(), Now());
    const SaveLimits limits = Limits();
    // Must run first: openStage gives the default of the cleared stage and the span of the offline
    // keys, and playStage picks the keys of the drop boxes and boss boxes.
    LoadRecord(save, limits);
    ReadUpgrade(save, limits);
    ReadStageInfo(save, limits);
    ReadNinja(save, limits);
    ReadRelic(save, limits);
    ReadDropBox(save, limits);
    // An index past the last slot reads as 0 and is not cut to the top, unlike the levels that
    // follow.
    m_openRelicSlotLastIndex = save.Int(kRelicSlot, 0, limits.RelicSlots(), 0);
    // Levels and stages past the tables' ends, from a save made with longer tables, count as the top.
    m_ninjaHireLevel = save.IntUpTo(kHireLevel, 1, limits.HireLevels(), 1);
    m_ninjaNewLevel = save.IntUpTo(kNinjaNewLevel, 1, limits.NinjaLevels(), 1);
    m_skillNewLevel = save.IntUpTo(kSkillNewLevel, 0, limits.HighestSkill(), 0);
    m_newStageNo = save.IntUpTo(kNewStageNo, 1, limits.Stages(), 1);
    // Saves from before this key: every stage below the open one has been won.
    m_clearStageNo = save.IntUpTo(kClearStageNo, 0, limits.Stages(), userData.openStage - 1);
    m_freeBoxOpenTime = LoadTime(save, kFreeBoxTime);
    m_freeShopDiaTime = LoadTime(save, kFreeAdsDiaCoolTime);
    m_freeShopGoldTime = LoadTime(save, kFreeAdsGoldCoolTime);
    m_tutorial = static_cast<TutorialType>(save.Int(kTutorial, 0, kLastTutorial, 0));
    ReadBossBox(save, limits);
    ReadRelicNew(save, limits);
    ReadRewardGetStage(save, limits);
    ReadOfflineTimes(save);
    // Nothing in the load refills the alerts, so they start out empty.
    bossAlerts.clear();
    // What replaced a bad value reaches the disk together with the value kept aside.
    if (save.anySetAside())
        Store().Flush();
    // Called before Load returns and without a test: an empty function would throw
    // std::bad_function_call.
    complete();
}

// A sound record is taken as it is and nothing is written. A decoded one with bad members keeps
// the good ones, and an absent or undecodable one becomes the new player; both are then saved,
// after any old text has been set aside with the reason.
void UserDataManager::LoadRecord(SaveReader& save, const SaveLimits& limits) {
    const std::optional<std::string> gameData = save.Text(kGameData, kMaxRecordBytes, false);
    std::string reason;
    if (gameData && DecodeUserData(*gameData, key, userData, reason)) {
        // The reason now carries the result of the range check, and an empty one means that the
        // record needs no repair.
        reason = CheckRecord(userData, limits);
        if (reason.empty())
            return;
    } else {
        // The whole record is assigned, so nothing that a failed decode may have left in userData
        // survives.
        userData = kNewPlayer;
    }
    if (gameData)
        save.SetAside(kGameData, *gameData, reason);
    Save();
}

// Reads pairs of kind and level, then converts the two attack ladders if the save lacks the key
// that marks today's steps.
void UserDataManager::ReadUpgrade(SaveReader& save, const SaveLimits& limits) {
    UpgradeLevel.clear();
    // The limits are the number of pieces and the bytes of one piece. Two ints of up to 11
    // characters take 22 of the 24 bytes, which leaves room for a separator.
    const bool bad =
        save.List(kUpgrade, {Count(limits.UpgradeKinds()), 2 * kIntBytes},
                  [&](std::string_view piece, std::string& why) {
                      PieceFields fields(piece, 2);
                      // The cast happens even when the field failed; such a kind never reaches the
                      // map, because Read refuses the piece below.
                      const auto kind = static_cast<UpgradeDef>(fields.Int("kind", 1, kLastUpgrade));
                      const int level =
                          LadderLevel(fields, "upgrade", static_cast<int>(kind), limits.UpgradeLevels(kind));
                      Once(fields, UpgradeLevel.Contains(kind), "kind", static_cast<int>(kind));
                      // Keeping a piece and calling it sound are two questions. A level cut to the
                      // ladder's top is stored here, yet sound() still reports the piece, so the
                      // list is written again with the lowered level.
                      if (Read(fields, why))
                          UpgradeLevel.Set(kind, level);
                      return fields.sound();
                  });
    // A list without the marker has the old steps. A new player has neither key and is not
    // converted.
    const bool coarseSteps = Store().HasKey(kUpgrade) && !Store().HasKey(kUpgradeSteps);
    // The result is dropped on purpose. Only kUpgradeStepsNow is in range, so any other content is
    // set aside, which the test before WriteUpgrade looks for.
    if (Store().HasKey(kUpgradeSteps))
        save.Int(kUpgradeSteps, kUpgradeStepsNow, kUpgradeStepsNow, kUpgradeStepsNow);
    // Level 1 stays 1 and level 5 becomes 9: four steps of 4 % above the first level equal eight
    // steps of 2 %. The result is capped where today's ladder has fewer rows.
    if (coarseSteps)
        for (const UpgradeDef kind : kFinerAttackLadders)
            if (const int* level = UpgradeLevel.Find(kind))
                UpgradeLevel.Set(kind, std::min(2 * *level - 1, limits.UpgradeLevels(kind)));
    // A converted list has to reach the store together with the marker. Without it the next load
    // would convert again and turn level 9 into 17.
    if (bad || coarseSteps || save.WasSetAside(kUpgradeSteps))
        WriteUpgrade();
}

void UserDataManager::ReadStageInfo(SaveReader& save, const SaveLimits& limits) {
    StageInfo.clear();
    // A stage may stand only once, so the number of stages also bounds the number of pieces.
    const bool bad = save.List(kStageInfo, {Count(limits.Stages()), 2 * kIntBytes},
                               [&](std::string_view piece, std::string& why) {
                                   PieceFields fields(piece, 2);
                                   const int stage = fields.Int("stage", 1, limits.Stages());
                                   // The highest wave depends on the stage, so the stage field has
                                   // to be read before this one.
                                   const int wave = fields.Int("wave", 0, limits.Waves(stage));
                                   Once(fields, StageInfo.Contains(stage), "stage", stage);
                                   if (Read(fields, why))
                                       StageInfo.Set(stage, wave);
                                   return fields.sound();
                               });
    if (bad)
        WriteStageInfo();
}

void UserDataManager::ReadNinja(SaveReader& save, const SaveLimits& limits) {
    ninja.clear();
    // Keys run from 0 to the last stage, which makes one more key than there are stages.
    const bool bad =
        save.List(kNinja, {Count(limits.Stages() + 1), (kMaxNinjasPerKey + 1) * kIntBytes},
                  [&](std::string_view piece, std::string& why) {
                      // The number of levels varies from piece to piece, so no fixed field count
                      // is given and the length is checked by hand: the key plus at most 1000
                      // levels.
                      PieceFields fields(piece, 0);
                      const int ninjaKey = fields.Int("key", 0, limits.Stages());
                      if (fields.size() > static_cast<std::size_t>(kMaxNinjasPerKey) + 1)
                          fields.Fail("more than " + std::to_string(kMaxNinjasPerKey) + " ninjas");
                      std::vector<int> levels;
                      // The key is one of the fields, so a piece of four fields ends the loop
                      // after three levels. A failed field ends it at once.
                      while (fields.ok() && levels.size() + 1 < fields.size())
                          levels.push_back(fields.IntUpTo("level", 1, limits.NinjaLevels()));
                      Once(fields, ninja.Contains(ninjaKey), "key", ninjaKey);
                      if (Read(fields, why))
                          ninja.Set(ninjaKey, std::move(levels));
                      return fields.sound();
                  });
    if (bad)
        WriteNinja();
}

void UserDataManager::ReadRelic(SaveReader& save, const SaveLimits& limits) {
    m_relic.clear();
    const bool bad = save.List(
        kRelic, {Count(limits.RelicKinds()), 4 * kIntBytes}, [&](std::string_view piece, std::string& why) {
            PieceFields fields(piece, 4);
            const auto kind = static_cast<RelicDef>(fields.Int("kind", 1, kLastRelic));
            const int level = LadderLevel(fields, "relic", static_cast<int>(kind), limits.RelicLevels(kind));
            // A count past the bound makes the piece bad and drops the relic, whereas a level past
            // its ladder is cut to the top and kept.
            const int pieces = fields.Int("piece count", 0, kMaxRelicPieces);
            const int slot = fields.Int("slot", 0, limits.RelicSlots());
            // The kind is looked up among the relics read so far; a hit means that it stands in
            // the list twice.
            Once(fields, GetRelicInfo(kind) != nullptr, "kind", static_cast<int>(kind));
            if (Read(fields, why))
                m_relic.push_back({kind, level, pieces, slot});
            return fields.sound();
        });
    if (bad)
        WriteRelic();
}

void UserDataManager::ReadRelicNew(SaveReader& save, const SaveLimits& limits) {
    RelicNew.clear();
    const bool bad = save.List(kRelicNew, {Count(limits.RelicKinds()), kIntBytes},
                               [&](std::string_view piece, std::string& why) {
                                   PieceFields fields(piece, 1);
                                   const auto kind = static_cast<RelicDef>(fields.Int("kind", 1, kLastRelic));
                                   // RelicNew holds the kinds already seen, so a kind stops being
                                   // new once it is in the list. That is why the test is negated.
                                   Once(fields, !IsNewRelic(kind), "kind", static_cast<int>(kind));
                                   if (Read(fields, why))
                                       RelicNew.push_back(kind);
                                   return fields.sound();
                               });
    if (bad)
        WriteRelicNew();
}

// Restores the stages whose reward was taken, in stored order and each at most once.
void UserDataManager::ReadRewardGetStage(SaveReader& save, const SaveLimits& limits) {
    rewardGetStages.clear();
    const bool bad = save.List(kRewardGetStage, {Count(limits.Stages()), kIntBytes},
                               [&](std::string_view piece, std::string& why) {
                                   PieceFields fields(piece, 1);
                                   const int stage = fields.Int("stage", 1, limits.Stages());
                                   Once(fields, IsRewardGet(stage), "stage", stage);
                                   if (Read(fields, why))
                                       rewardGetStages.push_back(stage);
                                   return fields.sound();
                               });
    if (bad)
        WriteRewardGetStage();
}

// The leave times are read by the offline earnings whenever they look; a bad one reads as claimed.
void UserDataManager::ReadOfflineTimes(SaveReader& save) {
    for (int stage = 1; stage <= userData.openStage; ++stage) {
        const std::string offlineKey = OfflineKey(stage);
        // A time that was never stored also comes back empty, so the second test picks out the bad
        // ones. They become "0" because GetOfflineTime answers a missing text with the current
        // time, but returns a stored 0 as 0.
        if (!save.Time(offlineKey, true) && save.WasSetAside(offlineKey))
            Store().SetString(offlineKey, "0");
    }
}

// Returns the stored time if it can be read; otherwise the key is given a new time through
// SaveTime, so the next load finds one.
WallTicks UserDataManager::LoadTime(SaveReader& save, const char* timeKey) {
    if (const std::optional<WallTicks> ticks = save.Time(timeKey, false))
        return *ticks;
    WallTicks now = 0;
    SaveTime(timeKey, now, 0, false);
    return now;
}

// Reads the two shop times again without touching the rest of the state. The reader is new, so the
// flush depends on these two keys alone.
void UserDataManager::LoadShopAdsTime() {
    SaveReader save(Store(), Now());
    m_freeShopDiaTime = LoadTime(save, kFreeAdsDiaCoolTime);
    m_freeShopGoldTime = LoadTime(save, kFreeAdsGoldCoolTime);
    if (save.anySetAside())
        Store().Flush();
}

// The key is built from playStage, so after a change of stage this must run once playStage has its
// new value.
void UserDataManager::LoadDropBox() {
    SaveReader save(Store(), Now());
    ReadDropBox(save, Limits());
    if (save.anySetAside())
        Store().Flush();
}

void UserDataManager::ReadDropBox(SaveReader& save, const SaveLimits& limits) {
    DropBox.clear();
    // Boxes are renumbered 1 … n in stored order, so the keys are always exactly 1 to the count and
    // the next free key is the count plus one.
    const bool bad =
        save.List(DropBoxKey(userData.playStage), {kMaxDropBoxes, 2 * kIntBytes + 3 * kFloatBytes},
                  [&](std::string_view piece, std::string& why) {
                      PieceFields fields(piece, 5);
                      // The stored key is checked but not used. The call has to stay, because it
                      // moves on to the box id. Of the stored keys 1, 7 and 9 with the middle
                      // piece bad, the two boxes left get 1 and 2.
                      fields.Int("key", 1, kIntMax);
                      const int boxId = BoxId(fields, limits);
                      const float x = fields.Float("x", kMaxBoxDistance);
                      const float y = fields.Float("y", kMaxBoxDistance);
                      const float z = fields.Float("z", kMaxBoxDistance);
                      // No field of a box is cut to a top, so a piece is either kept whole or
                      // refused.
                      if (!Read(fields, why))
                          return false;
                      DropBoxEntry entry;
                      entry.Set(boxId, Vector3(x, y, z));
                      DropBox.Set(static_cast<int>(DropBox.size()) + 1, std::move(entry));
                      return true;
                  });
    if (bad)
        WriteDropBox();
}

// Like LoadDropBox, this depends on playStage being set already.
void UserDataManager::LoadBossBox() {
    SaveReader save(Store(), Now());
    ReadBossBox(save, Limits());
    if (save.anySetAside())
        Store().Flush();
}

void UserDataManager::ReadBossBox(SaveReader& save, const SaveLimits& limits) {
    bossBoxIds.clear();
    // Ids may repeat, since several boxes of one kind can wait at once, so there is no check for
    // duplicates here.
    const bool bad = save.List(BossBoxKey(userData.playStage), {kMaxBossBoxes, kIntBytes},
                               [&](std::string_view piece, std::string& why) {
                                   PieceFields fields(piece, 1);
                                   const int boxId = BoxId(fields, limits);
                                   if (Read(fields, why))
                                       bossBoxIds.push_back(boxId);
                                   return fields.sound();
                               });
    if (bad)
        WriteBossBoxIds();
}

}  // namespace kunai
