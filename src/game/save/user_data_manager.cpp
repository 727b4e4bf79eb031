/*
 * Holds the player's progress in memory and copies each change to the preference store. Changes to
 * the record encode it whole and leave the flush to the timer in Update, while lists, counters and
 * times are flushed as soon as they are set. A list is changed in its container first and then
 * written again in full from it. Drop boxes, boss boxes and the leave time go under keys made from
 * the current play stage, so that number decides where they land.
 */
#include "game/save/user_data_manager.h"

#include <algorithm>

#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/save/save_keys.h"
#include "game/save/save_text.h"
#include "game/save/user_data_codec.h"
#include "game/timers/time_manager.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"

namespace kunai {
namespace {

using namespace save_keys;

// The unflushed record reaches the disk at least this often while the game runs.
constexpr double kFlushIntervalSeconds = 1.0;

// Every element is followed by "&", the last one too: 3 and 5 give "3&5&", and an empty list gives
// an empty text.
template <class Element, class Format>
std::string JoinList(const std::vector<Element>& list, Format format) {
    std::string text;
    for (const Element& element : list)
        text += format(element) + "&";
    return text;
}

}  // namespace

PreferenceStore& UserDataManager::Store() {
    return World::current().store();
}

WallTicks UserDataManager::Now() {
    return World::current().device().Now();
}

void UserDataManager::Update() {
    if (!m_loaded)
        return;
    m_flushTimer += World::current().clock().realDeltaTime;
    if (m_flushTimer < kFlushIntervalSeconds)
        return;
    // Starts again from zero instead of carrying the rest over: two frames of 0.7 s make 1.4,
    // which gives one flush and drops the 0.4.
    m_flushTimer = 0;
    if (Store().HasPendingChanges())
        Store().Flush();
}

void UserDataManager::OnDestroyed() {
    // The leave time of the play stage, for the offline earnings; the world's teardown flushes it.
    if (m_loaded)
        Store().SetString(OfflineKey(userData.playStage), std::to_string(Now()));
    ManagerSingleton<UserDataManager>::OnDestroyed();
}

// Each call encodes all four members again, whichever of them changed. The event is posted before
// the store receives the new text, so listeners should take the values from this manager, not from
// the store.
void UserDataManager::Save() {
    World::current().events().Post(UserDataSaved{});
    Store().SetString(kGameData, EncodeUserData(userData, key));
}

void UserDataManager::WriteKey(const std::string& textKey, std::string value) {
    Store().SetString(textKey, std::move(value));
    Store().Flush();
}

// Posts UserDataSaved through Save but no WalletChanged, unlike UseGold with its refresh flag.
void UserDataManager::AddGold(float addGold) {
    userData.currentGold += addGold;
    Save();
}

void UserDataManager::AddDiamond(float addDiamond) {
    userData.currentDiamond += addDiamond;
    Save();
}

// The balance is compared before anything changes. With 100 gold, a cost of 100 leaves 0 and
// returns true; a cost of 101 returns false with nothing saved or posted.
bool UserDataManager::UseGold(float useGold, bool isRefreshText) {
    if (userData.currentGold < useGold)
        return false;
    userData.currentGold -= useGold;
    Save();
    if (isRefreshText)
        World::current().events().Post(WalletChanged{ItemType::Gold});
    return true;
}

// The cost is whole but the balance may have a fraction: 2.5 diamonds cannot pay 3, and paying 2
// leaves 0.5.
bool UserDataManager::UseDiamond(int useDiamond, bool isRefreshText) {
    if (userData.currentDiamond < static_cast<float>(useDiamond))
        return false;
    userData.currentDiamond -= static_cast<float>(useDiamond);
    Save();
    if (isRefreshText)
        World::current().events().Post(WalletChanged{ItemType::Diamond});
    return true;
}

// Only compares and spends nothing; a price equal to the balance can be paid.
bool UserDataManager::CheckCurrentPrice(int type, float price) const {
    if (type == 2)
        return price <= userData.currentGold;
    if (type == 1)
        return price <= userData.currentDiamond;
    return false;
}

int UserDataManager::GetUpgradeItemLevel(UpgradeDef upgradeType) const {
    const int* level = UpgradeLevel.Find(upgradeType);
    return level ? *level : 1;
}

// `level` is the new level itself, not a step to add.
void UserDataManager::SaveUpgradeLevel(UpgradeDef upgradeType, int level) {
    UpgradeLevel.Set(upgradeType, level);
    WriteUpgrade();
}

void UserDataManager::WriteUpgrade() {
    std::string text;
    UpgradeLevel.ForEach([&](UpgradeDef kind, int level) {
        // Kinds are stored by their enum number, so renumbering UpgradeDef would give saved levels
        // to other kinds. Number 2 at level 5 is written as "2:5&".
        text += std::to_string(static_cast<int>(kind)) + ":" + std::to_string(level) + "&";
    });
    // The levels are on today's ladders, which a later load must not convert again.
    Store().SetInt(kUpgradeSteps, kUpgradeStepsNow);
    // The flush in WriteKey comes after both values are set, so it covers the ladder marker as
    // well as the list.
    WriteKey(kUpgrade, std::move(text));
}

// The pointer leads into m_relic and may dangle once SaveRelicPiece adds a new kind, because the
// vector can move its elements. Do not keep it across such a call.
const RelicInfo* UserDataManager::GetRelicInfo(RelicDef relicType) const {
    const auto it = std::find_if(m_relic.begin(), m_relic.end(),
                                 [&](const RelicInfo& info) { return info.Type == relicType; });
    return it == m_relic.end() ? nullptr : &*it;
}

void UserDataManager::SaveRelicPiece(RelicDef relicType, int piece) {
    // The const lookup is reused for writing; the cast is allowed because the entry lies in this
    // object's own non-const vector. An owned kind only gains pieces, so 4 plus 10 gives 14 at the
    // same level, while a new one starts at level 1 in slot 0.
    if (RelicInfo* info = const_cast<RelicInfo*>(GetRelicInfo(relicType)))
        info->piece += piece;
    else
        m_relic.push_back({relicType, 1, piece, 0});
    WriteRelic();
}

void UserDataManager::SaveRelicUpgrade(RelicDef relicType) {
    if (RelicInfo* info = const_cast<RelicInfo*>(GetRelicInfo(relicType))) {
        // The level goes up before the row is looked up, so going from 2 to 3 costs the pieces of
        // row 3. The piece count is not compared with the cost here; the caller must do that
        // first.
        ++info->level;
        if (const RelicData* row = DataManager::instance()->GetRelicItem(relicType, info->level))
            info->piece -= row->Piece;
        else
            Log::Warning("no relic row for kind " + std::to_string(static_cast<int>(relicType)) + " level " +
                         std::to_string(info->level) + ": pieces left as they are");
    }
    WriteRelic();
}

// Slot 0 means not equipped, as SaveRelicUnEquip uses it. Other relics keep their slots, so the
// caller must free an occupied slot first. A kind that is not owned changes nothing, though the
// list is still written.
void UserDataManager::SaveRelicEquip(RelicDef relicType, int slot) {
    if (RelicInfo* info = const_cast<RelicInfo*>(GetRelicInfo(relicType)))
        info->equipSlot = slot;
    WriteRelic();
}

void UserDataManager::SaveRelicUnEquip(RelicDef relicType) {
    SaveRelicEquip(relicType, 0);
}

// The order is kind, level, pieces, slot: kind 4 at level 2 with 15 pieces in slot 1 gives
// "4:2:15:1&".
void UserDataManager::WriteRelic() {
    WriteKey(kRelic, JoinList(m_relic, [](const RelicInfo& info) {
                 return std::to_string(static_cast<int>(info.Type)) + ":" + std::to_string(info.level) + ":" +
                        std::to_string(info.piece) + ":" + std::to_string(info.equipSlot);
             }));
}

// RelicNew lists the kinds that no longer count as new, so a kind is new while it is absent from
// the list.
bool UserDataManager::IsNewRelic(RelicDef relicDef) const {
    return std::find(RelicNew.begin(), RelicNew.end(), relicDef) == RelicNew.end();
}

void UserDataManager::AddRelicNew(RelicDef relicDef) {
    if (IsNewRelic(relicDef))
        RelicNew.push_back(relicDef);
    WriteRelicNew();
}

void UserDataManager::WriteRelicNew() {
    WriteKey(kRelicNew,
             JoinList(RelicNew, [](RelicDef kind) { return std::to_string(static_cast<int>(kind)); }));
}

// Takes the number as given; a lower one would bring the highest unlocked stage down, so callers
// must compare first.
void UserDataManager::SetOpenStage(int stageNo) {
    userData.openStage = stageNo;
    Save();
}

// From here on, box lists and the leave time are written under the new stage's keys. The box lists
// in memory are not touched here, so they must be loaded for the new stage before one of them is
// written.
void UserDataManager::SetPlayStage(int stageNo) {
    userData.playStage = stageNo;
    Save();
}

void UserDataManager::SaveStageInfo(int stageNo, int waveNo) {
    StageInfo.Set(stageNo, waveNo);
    WriteStageInfo();
}

void UserDataManager::WriteStageInfo() {
    std::string text;
    StageInfo.ForEach(
        [&](int stage, int wave) { text += std::to_string(stage) + ":" + std::to_string(wave) + "&"; });
    WriteKey(kStageInfo, std::move(text));
}

int UserDataManager::GetWaveNo(int stageNo) const {
    const int* wave = StageInfo.Find(stageNo);
    return wave ? *wave : 0;
}

// Copies the current play stage, so SetPlayStage has to come first when the stage changes.
void UserDataManager::SaveNewStageNo() {
    SaveInt(kNewStageNo, m_newStageNo, userData.playStage);
}

void UserDataManager::SaveClearStageNo(int stageNo) {
    SaveInt(kClearStageNo, m_clearStageNo, stageNo);
}

bool UserDataManager::IsRewardGet(int stageNo) const {
    return std::find(rewardGetStages.begin(), rewardGetStages.end(), stageNo) != rewardGetStages.end();
}

// A stage already in the list is not added twice, but the list is written either way.
void UserDataManager::SaveRewardGetStage(int stageNo) {
    if (!IsRewardGet(stageNo))
        rewardGetStages.push_back(stageNo);
    WriteRewardGetStage();
}

void UserDataManager::WriteRewardGetStage() {
    std::string text = JoinList(rewardGetStages, [](int stage) { return std::to_string(stage); });
    Log::Info("SaveRewardGetStage data : " + text);
    WriteKey(kRewardGetStage, std::move(text));
}

void UserDataManager::SaveNinja(std::vector<int> currentNinja) {
    // The levels go under key 0 whatever the play stage is, so GetNinja(0) returns them.
    ninja.Set(0, std::move(currentNinja));
    WriteNinja();
}

void UserDataManager::WriteNinja() {
    std::string text;
    // The number of fields follows the number of levels: key 0 with levels 3 and 1 gives "0:3:1&",
    // and with no levels "0&".
    ninja.ForEach([&](int ninjaKey, const std::vector<int>& levels) {
        text += std::to_string(ninjaKey);
        for (int level : levels) {
            text += ':';
            text += std::to_string(level);
        }
        text += "&";
    });
    WriteKey(kNinja, std::move(text));
}

std::vector<int> UserDataManager::GetNinja(int stageNo) const {
    const std::vector<int>* levels = ninja.Find(stageNo);
    return levels ? *levels : std::vector<int>();
}

void UserDataManager::AddDropBox(int id, int boxId, Vector3 pos) {
    // A key in use would lose the box lying there; the newer box replaces it, and the slip is logged.
    if (DropBox.Contains(id))
        Log::Warning("drop-box key " + std::to_string(id) + " is already in use; the new box replaces it");
    // A fresh entry keeps to one box per key; adding to the entry already there could leave two
    // boxes under one id.
    DropBoxEntry entry;
    entry.Set(boxId, pos);
    DropBox.Set(id, std::move(entry));
    WriteDropBox();
}

void UserDataManager::RemoveDropBox(int id) {
    DropBox.Remove(id);
    WriteDropBox();
}

void UserDataManager::WriteDropBox() {
    std::string text;
    // Box 3 under key 1 at (1.5, 0.25, -2.75) gives "1:3:1.5:0.25:-2.75&". Positions in memory
    // keep their full precision, so a box may lie slightly elsewhere after a reload.
    DropBox.ForEach([&](int id, const DropBoxEntry& entry) {
        entry.ForEach([&](int boxId, Vector3 pos) {
            text += std::to_string(id) + ":" + std::to_string(boxId) + ":" + FormatPosition(pos.x) + ":" +
                    FormatPosition(pos.y) + ":" + FormatPosition(pos.z) + "&";
        });
    });
    WriteKey(DropBoxKey(userData.playStage), std::move(text));
}

// The same box id may appear more than once, and the order of arrival is kept.
void UserDataManager::SaveBossBoxId(int boxId) {
    bossBoxIds.push_back(boxId);
    WriteBossBoxIds();
}

void UserDataManager::DeleteBossBox() {
    // Takes the oldest box, so 4, 7, 4 becomes 7, 4. The check is needed because erasing from an
    // empty vector is undefined.
    if (!bossBoxIds.empty())
        bossBoxIds.erase(bossBoxIds.begin());
    WriteBossBoxIds();
}

void UserDataManager::WriteBossBoxIds() {
    WriteKey(BossBoxKey(userData.playStage),
             JoinList(bossBoxIds, [](int boxId) { return std::to_string(boxId); }));
}

// `field` is the member that mirrors the key; setting both here keeps memory and store in step.
void UserDataManager::SaveInt(std::string_view intKey, int& field, int value) {
    field = value;
    Store().SetInt(intKey, value);
    Store().Flush();
}

void UserDataManager::SaveHireLevel(int level) {
    SaveInt(kHireLevel, m_ninjaHireLevel, level);
}

void UserDataManager::SaveNinjaNewLevel(int level) {
    SaveInt(kNinjaNewLevel, m_ninjaNewLevel, level);
}

void UserDataManager::SaveSkillNewLevel(int level) {
    SaveInt(kSkillNewLevel, m_skillNewLevel, level);
}

void UserDataManager::SaveOpenRelicSlot(int slot) {
    SaveInt(kRelicSlot, m_openRelicSlotLastIndex, slot);
}

void UserDataManager::SaveTutorial(TutorialType type) {
    // Repeats the steps of SaveInt because a TutorialType member cannot bind to its int reference.
    m_tutorial = type;
    Store().SetInt(kTutorial, static_cast<int>(type));
    Store().Flush();
}

void UserDataManager::SaveTime(const std::string& timeKey, WallTicks& field, float coolSeconds,
                               bool withCoolDown) {
    // With the cool-down the stored time is when the wait ends, so 600 seconds gives ten minutes
    // from now; without it the time is now, which leaves no wait.
    field = withCoolDown ? AddSeconds(Now(), static_cast<double>(coolSeconds)) : Now();
    WriteKey(timeKey, std::to_string(field));
}

// The flag both adds the cool-down and informs TimeManager. SaveTime runs first, so
// m_freeBoxOpenTime already holds the new time when SetFreeBoxTime is called.
void UserDataManager::SaveFreeBoxTime(bool setTimeManager) {
    SaveTime(kFreeBoxTime, m_freeBoxOpenTime, DataManager::instance()->GenericData().FreeBoxTime,
             setTimeManager);
    if (setTimeManager)
        TimeManager::instance()->SetFreeBoxTime();
}

// Follows the order of SaveFreeBoxTime: the member and its key are set before TimeManager is told.
void UserDataManager::SaveFreeAdsDiaCoolTime(bool setTimeManager) {
    SaveTime(kFreeAdsDiaCoolTime, m_freeShopDiaTime, DataManager::instance()->GenericData().AdsDiaCoolTime,
             setTimeManager);
    if (setTimeManager)
        TimeManager::instance()->SetFreeShopDiaTime();
}

void UserDataManager::SaveFreeAdsGoldCoolTime(bool setTimeManager) {
    SaveTime(kFreeAdsGoldCoolTime, m_freeShopGoldTime, DataManager::instance()->GenericData().AdsGoldCoolTime,
             setTimeManager);
    // Without the flag only the member and the key change, and TimeManager is not told.
    if (setTimeManager)
        TimeManager::instance()->SetFreeShopGoldTime();
}

}  // namespace kunai
