/*
 * Runs the stage-loading cover, decides whether a stage opens with the boss alert or straight with
 * its waves, and keeps a state per wave. The cover is a sequence in game time. The wave states are
 * plain data that InitWaveInfo must size before SetWaveInfo can fill them.
 */
#include <algorithm>

#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/widget.h"

namespace kunai {

void UIManager::SetStageLoading(bool active, float waitTime) {
    m_stageLoadingSequence = StartSequence(StageLoading(active, waitTime));
}

Sequence UIManager::StageLoading(bool active, float waitTime) {
    Widget* cover = World::current().hud().Find("stageLoading");
    if (active) {
        m_stageLoadingShown = true;
        if (cover)
            cover->SetActive(true);
        co_return;
    }
    co_await WaitGame(waitTime);
    // The flag drops half a second before the widget is hidden: with a wait of 0.2, at 0.2 and 0.7
    // seconds.
    m_stageLoadingShown = false;
    co_await WaitGame(0.5);
    if (cover)
        cover->SetActive(false);
    GameManager::instance()->GetOfflineMoney();
}

void UIManager::SetBossAlert() {
    UserDataManager& user = *UserDataManager::instance();
    const int stage = user.PlayStage();
    std::vector<int> alerts = user.BossAlerts();
    // With stage 7 both played and open, and alerts {3, 5}, the list becomes {3, 5, 7} and the
    // popup opens; the next entry finds 7 and starts the waves at once.
    if (stage == user.OpenStage() && std::find(alerts.begin(), alerts.end(), stage) == alerts.end()) {
        alerts.push_back(stage);
        m_waveInfoHidden = false;
        user.SetBossAlerts(std::move(alerts));
        SetPopup(UIPopup::BossAlert);
        return;
    }
    GameManager::instance()->StartCreateEnemyWave();
}

void UIManager::InitWaveInfo(int waveCount, bool allOff) {
    // A negative count becomes 0, as the cast would turn it into a huge size.
    m_waveInfo.assign(static_cast<std::size_t>(std::max(waveCount, 0)), WaveInfoType::None);
    m_waveInfoHidden = allOff;
}

void UIManager::SetWaveInfo(int waveNo, bool, WaveInfoType type) {
    // Waves count from 1: with 10 entries, wave 10 fills index 9 and wave 11 is ignored.
    if (waveNo >= 1 && waveNo <= static_cast<int>(m_waveInfo.size()))
        m_waveInfo[static_cast<std::size_t>(waveNo - 1)] = type;
}

}  // namespace kunai
