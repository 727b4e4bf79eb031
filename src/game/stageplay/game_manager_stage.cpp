/*
 * Runs a stage from entry through its waves to the boss's defeat or escape. StartStage chooses the
 * stage and wave, CreateEnemyWaveInfo loads that wave's row, and StartCreateEnemyWave begins the
 * sequence that brings its enemies in. EnemyDie then calls for another enemy or, when none is
 * left, hands over to WaveCleared, which starts the next wave, replays the stage or shows the boss
 * pop-up. Wave and countdown sequences belong to a separate StageFlow object, so a stage move can
 * stop them together while its own sequence, started on the manager, carries on.
 */
#include <algorithm>
#include <sstream>
#include <string>

#include "game/ads/analytics_client.h"
#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/box_manager.h"
#include "game/stageplay/map_manager.h"
#include "game/timers/auto_merge_availability.h"
#include "game/timers/time_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {
namespace {

constexpr int kLastStageNo = 30;
constexpr double kBossRunRestartSeconds = 3;
constexpr float kRedFromSeconds = 5;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

// The countdown shows the seconds in their plain float form ("40", "7.5").
std::string SecondsText(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

void ClearTimeText() {
    UITextManager::instance()->SetTimeText(false, "", kWhite, false);
}

}  // namespace

// The number of waves in the current stage, 0 when it has no rows.
int GameManager::StageRowCount() const {
    const std::vector<StageData>* rows = DataManager::instance()->GetStageDatas(m_stageNo);
    return rows ? static_cast<int>(rows->size()) : 0;
}

void GameManager::StartStage(int stageNo, bool moveStage) {
    UserDataManager& user = *UserDataManager::instance();
    UIManager& ui = *UIManager::instance();
    user.SetPlayStage(stageNo);
    if (user.PlayStage() < DataManager::instance()->GenericData().AutoMergeStage ||
        user.Tutorial() != TutorialType::NinjaMerge)
        ui.SetAutoMergeBtn(false, false);
    else
        ui.SetAutoMergeBtn(true, IsAutoMergeRunning());

    // A nonzero map stage overrides the requested one for the waves, while the saved play stage
    // keeps the requested number.
    if (const int fixed = MapManager::instance()->Stage(); fixed != 0)
        stageNo = fixed;
    m_stageNo = stageNo == 0 ? 1 : stageNo;

    // The wave in progress when the player left is played again from its start.
    const int remembered = user.GetWaveNo(m_stageNo);
    // Kept one below the wave to play, because CreateEnemyWaveInfo adds one: a saved 4 becomes 3
    // here and 4 there, and a saved 0 starts wave 1.
    m_waveNo = remembered == 0 ? 0 : remembered - 1;
    // In a stage of 5 waves a saved 6 gives 5 here, past the last row, and falls back to the first
    // wave.
    if (m_waveNo >= StageRowCount())
        m_waveNo = 0;
    ui.SetSkill();

    bool allOff = false;
    // Only a move to a stage loads its boxes and background; a replay of the same stage leaves
    // them as they are.
    if (moveStage) {
        m_playStage = user.PlayStage();
        if (user.NewStageNo() < m_playStage)
            user.SaveNewStageNo();
        user.LoadDropBox();
        BoxManager::instance()->SetLastKey(user.GetDropBoxLastKey());
        BoxManager::instance()->LoadDropBox();
        ui.SetStageNew();
        user.LoadBossBox();
        SetStageBg();
        TimeManager::instance()->CoolTimeSanta();
        ui.SetStageLoading(false, 1);
        const std::vector<int>& alerts = user.BossAlerts();
        allOff = m_playStage == user.OpenStage() &&
                 std::find(alerts.begin(), alerts.end(), m_playStage) == alerts.end();
    }
    if (m_stageNo > kLastStageNo)
        m_stageNo = kLastStageNo;
    UITextManager::instance()->SetStageText(m_stageNo);
    ui.InitWaveInfo(StageRowCount(), allOff);
    CreateEnemyWaveInfo();
}

// Steps to the next wave and saves it at its start, which is what lets StartStage resume there. It
// only prepares the wave; StartCreateEnemyWave must follow to bring enemies in.
void GameManager::CreateEnemyWaveInfo() {
    ++m_waveNo;
    UserDataManager::instance()->SaveStageInfo(m_stageNo, m_waveNo);
    if (const StageData* row = DataManager::instance()->GetStageData(m_stageNo, m_waveNo))
        m_stageData = *row;
    else
        m_stageData = {};
    m_waveMax = m_stageData.Max;
    // The stage's last wave is the boss wave: with 5 rows, it is the one whose Wave is 5.
    m_bossStage = m_stageData.Wave == StageRowCount();

    UIManager& ui = *UIManager::instance();
    // A resumed stage can begin at a later wave, so the earlier ones are marked as done here.
    for (int wave = 1; wave < m_waveNo; ++wave)
        ui.SetWaveInfo(wave, false, WaveInfoType::completed);
    ui.SetWaveInfo(m_waveNo, m_bossStage, WaveInfoType::Play);
    UITextManager& texts = *UITextManager::instance();
    if (m_bossStage)
        texts.SetWaveText(0, true);
    else
        texts.SetWaveText(m_waveNo, false);
    UnitManager::instance()->SetCurrentEnemyLoadCount(0);
    World::current().events().Post(WaveEnemyCountChanged{0, 0});
}

Behaviour& GameManager::StageFlow() {
    if (!m_stageFlow)
        m_stageFlow = &World::current().scene().Create("StageFlow", &transform()).AddComponent<Behaviour>();
    return *m_stageFlow;
}

// Gives 0 while no flow object exists, without creating one as StageFlow does.
ObjectId GameManager::StageFlowId() const {
    return m_stageFlow ? m_stageFlow->sceneObject().id() : 0;
}

void GameManager::EndStageSequences() {
    World::current().scheduler().StopAllOwnedBy(StageFlow().sceneObject().id());
    // A stopped countdown never reaches its own reset, so the time left is cleared here.
    m_timeLimitLeft.reset();
}

// No wave starts while the player is leaving: the stage being entered starts its own.
void GameManager::StartCreateEnemyWave() {
    if (IsStageMoving())
        return;
    m_stageEntering = false;
    // The previous wave may still be loading enemies; stopping it keeps two waves from feeding the
    // field together.
    m_waveSequence.Stop();
    m_waveSequence = StageFlow().StartSequence(CreateEnemyWave());
}

Sequence GameManager::CreateEnemyWave() {
    // A copy, so the steps after the waits keep the row this wave began with.
    const StageData wave = m_stageData;
    UITextManager& texts = *UITextManager::instance();
    if (const std::optional<std::string> banner =
            LanguageText(m_bossStage ? LanguageId::BossWaveStart : LanguageId::WaveStart))
        m_bossStage ? texts.BossText(*banner) : texts.WaveText(*banner);
    co_await WaitGame(wave.WaveWaitTime);
    UnitManager& units = *UnitManager::instance();
    const DataManager& data = *DataManager::instance();
    // The boss counts as its wave's one enemy, so the count reads 1/1 and not the last wave's tally.
    units.SetCurrentWaveEnemyTotalCount(0);
    if (m_bossStage) {
        if (const EnemyData* boss = data.GetEnemyData(wave.EnemyBossLevel, true)) {
            units.CreateEnemy(*boss);
            units.SetCurrentWaveEnemyTotalCount(1);
            m_timeLimitSequence.Stop();
            // The countdown starts after the wave's opening wait, together with the boss, and
            // lasts the boss's own time plus the bonus.
            m_timeLimitSequence =
                StageFlow().StartSequence(TimeLimit(m_addBossRunTime + static_cast<float>(boss->BossTime)));
        }
    } else {
        // Levels and counts are matched by position. Level 0 is an empty slot, and a missing count
        // or data row adds nothing: levels 3, 0, 5 with counts 4, 9, 2 make 6 enemies.
        for (std::size_t j = 0; j < wave.EnemyLevels.size(); ++j) {
            if (wave.EnemyLevels[j] == 0)
                continue;
            const EnemyData* minion = data.GetEnemyData(wave.EnemyLevels[j], false);
            const int count = j < wave.EnemyLevelCount.size() ? wave.EnemyLevelCount[j] : 0;
            for (int i = 0; minion && i < count; ++i) {
                units.CreateEnemy(*minion);
                units.SetCurrentWaveEnemyTotalCount(units.CurrentWaveEnemyTotalCount() + 1);
            }
        }
    }
    World::current().events().Post(
        WaveEnemyCountChanged{units.CurrentEnemyCount(), units.CurrentWaveEnemyTotalCount()});
    // Makes the opening Max load calls, spaced by the delay. Later calls come from EnemyDie, one
    // for each kill that leaves enemies.
    for (int i = 0; i < wave.Max; ++i) {
        UnitManager::instance()->LoadNextEnemy();
        co_await WaitGame(wave.EnemyDelayTime);
    }
}

Sequence GameManager::LoadEnemyWaveLevel() {
    co_await WaitGame(m_stageData.EnemyDelayTime);
    UnitManager::instance()->LoadNextEnemy();
}

void GameManager::EnemyDie(AI* ai) {
    ++m_enemyDieCount;
    if (ai)
        PayKill(*ai);
    // A kill under the closing cover is paid, but the stage being left goes no further.
    if (IsStageMoving())
        return;
    if (UnitManager::instance()->CurrentEnemyCount() != 0) {
        // Each kill gets its own delayed sequence, so quick kills do not cancel one another's
        // replacement.
        StageFlow().StartSequence(LoadEnemyWaveLevel());
        return;
    }
    WaveCleared();
    UIManager::instance()->SetStageNew();
}

void GameManager::WaveCleared() {
    UIManager& ui = *UIManager::instance();
    UserDataManager& user = *UserDataManager::instance();
    ui.SetWaveInfo(m_waveNo, m_bossStage, WaveInfoType::complete);
    if (!m_bossStage) {
        if (m_waveNo < StageRowCount()) {
            CreateEnemyWaveInfo();
            StartCreateEnemyWave();
        }
        return;
    }
    // The countdown must end with the win, or it would go on to announce an escape and restart the
    // stage.
    m_timeLimitSequence.Stop();
    m_timeLimitLeft.reset();
    ClearTimeText();
    // A saved 0 makes the next StartStage begin at wave 1, so this comes before the replay below.
    user.SaveStageInfo(m_stageNo, 0);
    if (m_stageNo == user.OpenStage()) {
        // Only the first win is reported: the last stage stays the open one when it is won again.
        if (m_stageNo > user.ClearStageNo()) {
            AnalyticsClient::instance()->LogEvent("ClearStage", std::nullopt,
                                                  {{"StageNo", std::to_string(m_stageNo)}});
            user.SaveClearStageNo(m_stageNo);
        }
        if (const EnemyData* boss = DataManager::instance()->GetEnemyData(m_stageData.EnemyBossLevel, true))
            user.SaveBossBoxId(boss->AddBoxId);
        ui.SetPopup(UIPopup::BossKill);
        // With 30 stages listed, winning 29 opens 30, and winning 30 opens nothing further.
        if (user.OpenStage() < static_cast<int>(DataManager::instance()->StageList().size()))
            user.SetOpenStage(m_stageNo + 1);
        return;
    }
    // A stage won before is replayed at once, without the boss pop-up.
    StartStage(m_stageNo, false);
    StartCreateEnemyWave();
}

Sequence GameManager::TimeLimit(float time) {
    while (time > 0) {
        m_timeLimitLeft = time;
        const bool hurry = time <= kRedFromSeconds;
        UITextManager::instance()->SetTimeText(true, SecondsText(time), hurry ? kRed : kWhite, hurry);
        time -= 1;
        co_await WaitGame(1);
    }
    m_timeLimitLeft.reset();
    if (const std::optional<std::string> banner = LanguageText(LanguageId::BossEscaped))
        UITextManager::instance()->BossRunText(*banner);
    ClearTimeText();
    UnitManager::instance()->BossRun();
    // The boss wave may still be in its loading loop, which must not run on through the pause
    // before the restart.
    m_waveSequence.Stop();
    co_await WaitGame(kBossRunRestartSeconds);
    // The escape costs the whole stage: the saved 0 sends StartStage back to the first wave.
    UserDataManager::instance()->SaveStageInfo(m_stageNo, 0);
    StartStage(m_stageNo, false);
    StartCreateEnemyWave();
}

void GameManager::StartStageMove(int moveStage) {
    // Stored before the check, so a second request during the one-second wait in StageMove changes
    // the destination without starting another move.
    m_moveStage = moveStage;
    if (IsStageMoving())
        return;
    // Stays set until StartCreateEnemyWave begins the first wave of the new stage.
    m_stageEntering = true;
    UIManager& ui = *UIManager::instance();
    ui.SetStageLoading(true, 1);
    EndStageSequences();
    TimeManager::instance()->RemoveSanta();
    ClearTimeText();
    UITextManager::instance()->HideBanners();
    // The map shows the stages as they were; the boss alert belongs to the stage being left.
    ui.ClosePopup(UIPopup::World);
    ui.ClosePopup(UIPopup::BossAlert);
    // A box still playing its opening stays closed and saved with the stage it lies on.
    BoxManager::instance()->DeleteDropBoxs();
    m_stageMoveSequence = StartSequence(StageMove());
}

Sequence GameManager::StageMove() {
    co_await WaitGame(1);
    UserDataManager& user = *UserDataManager::instance();
    // The leave time belongs to the stage being left, so it is saved before StartStage changes the
    // play stage. GetOfflineMoney reads it back on a later entry.
    user.SaveOfflineTime(user.PlayStage(), World::current().device().Now());
    UnitManager::instance()->RemoveAllObject();
    // Also the boxes that kills dropped under the cover.
    BoxManager::instance()->DeleteDropBoxs();
    UIManager::instance()->StopAllSkill();
    World::current().events().Post(MergeWalksEnded{});
    // Prepares the new stage under the cover but starts no wave.
    StartStage(m_moveStage, true);
}

}  // namespace kunai
