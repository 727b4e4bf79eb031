/*
 * Accumulates the game clock from frame times, resolves the display language and brings the saved
 * game back. InitGame prepares the language, reminders, analytics and ads, then starts the
 * LoadGame coroutine, which restores boxes, bonuses, stage and army in that order. m_loadPhase
 * records how far this has come, while m_restoringArmy holds back the last phase.
 */
#include "game/core/game_manager.h"

#include "game/ads/analytics_client.h"
#include "game/ads/mediated_ad_client.h"
#include "game/core/game_events.h"
#include "game/core/play_events.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/box_manager.h"
#include "game/stageplay/map_manager.h"
#include "game/timers/reminder_delay.h"
#include "game/timers/time_manager.h"

namespace kunai {

void GameManager::Load(std::function<void()> done) {
    m_gameTime = 0;
    World::current().device().SetKeepScreenOn(true);
    // Nothing here is asynchronous, so completion is reported before Load returns.
    done();
}

void GameManager::FrameBegin() {
    m_gameTime += World::current().clock().deltaTime;
}

kunai::LanguageType GameManager::ChosenLanguage(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::Korean:
            return LanguageType::Ko;
        case LanguageChoice::English:
            return LanguageType::En;
        case LanguageChoice::Device:
            break;
    }
    // The match is exact: "ko" gives Korean, while "en", "ja" or an empty string gives English.
    return World::current().device().SystemLanguage() == "ko" ? LanguageType::Ko : LanguageType::En;
}

void GameManager::SetLanguage(kunai::LanguageType language) {
    if (language == LanguageType)
        return;
    LanguageType = language;
    World::current().events().Post(LanguageChanged{});
}

void GameManager::InitGame() {
    // Assigned directly, so no LanguageChanged is posted at the start.
    LanguageType = ChosenLanguage(GameSettings::Read(World::current().store()).language);
    SetLocalPush();
    AnalyticsClient::instance()->InitAnalytics();
    MediatedAdClient::instance()->Initialize();
    SetStageBg();
    // Raised before the sequence starts, since LoadGame waits on it before entering Running.
    m_restoringArmy = true;
    m_loadPhase = LoadPhase::Initialised;
    m_loadGameSequence = StartSequence(LoadGame());
    World::current().events().Post(GameLoadStarted{UserDataManager::instance()->PlayStage()});
}

void GameManager::SetStageBg() {
    MapManager::instance()->StageBg();
}

Sequence GameManager::LoadGame() {
    co_await WaitGame(1);
    UserDataManager& user = *UserDataManager::instance();
    // The boxes are back before the stage starts, and the stage starts before the ninjas return.
    BoxManager::instance()->SetLastKey(user.GetDropBoxLastKey());
    BoxManager::instance()->LoadDropBox();
    // The bonus members start at zero, so they are rebuilt from the owned levels before the stage
    // starts.
    SetCurrentUpgradeData();
    SetCurrentRelicData();
    m_playStage = user.PlayStage();
    m_stageEntering = true;
    StartStage(m_playStage, false);
    TimeManager::instance()->SetTime();
    TimeManager::instance()->CheckOfflineGold();
    TimeManager::instance()->CoolTimeSanta();
    World::current().events().Post(GameRestored{});
    m_loadLocalNinjaSequence = StartSequence(LoadLocalNinja());
    // Restored means the army's return has begun, not ended; IsRestoringArmy tells the difference.
    m_loadPhase = LoadPhase::Restored;
    co_await WaitGame(2);
    MediatedAdClient::instance()->ShowBanner(false);
    World::current().events().Post(BannerHidden{});
    // A large army takes longer to come back than the start does.
    while (m_restoringArmy)
        co_await NextFrame();
    m_loadPhase = LoadPhase::Running;
}

void GameManager::SetLocalPush() {
    // One clock reading serves all three reminders, so their delays count from the same instant.
    const WallTicks now = World::current().device().Now();
    for (const int days : {1, 3, 7})
        TimeManager::instance()->ScheduleLocalPush(days, ReminderDelaySeconds(now, days));
}

}  // namespace kunai
