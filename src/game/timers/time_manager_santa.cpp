/*
 * Cycles the bonus runner between a cool-down and a stay on the field. CoolTimeSanta counts down
 * to LoadSanta, which creates the runner and starts its stay; an expired stay or an answered video
 * leads back to CoolTimeSanta. The catch and stop flags tell the counting sequences to end.
 */
#include <algorithm>

#include "game/ads/ad_manager.h"
#include "game/core/data_manager.h"
#include "game/hud/ui_manager.h"
#include "game/timers/time_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {
namespace {

constexpr int kBoxOpenTypeForVideo = 1;

// The play stage's reward row; a stage without one gives the runner no schedule.
const StageRewardData* PlayStageReward() {
    return DataManager::instance()->GetStageRewardData(0);
}

}  // namespace

void TimeManager::CoolTimeSanta() {
    // Lowered before the count starts, since SantaCoolDownCount gives up as soon as it sees the
    // flag.
    m_santaStop = false;
    m_santaCoolSequence.Stop();
    const StageRewardData* reward = PlayStageReward();
    if (!reward) {
        m_santaCoolTime = 0;
        return;
    }
    m_santaCoolTime = static_cast<int>(reward->SantaCoolTime);
    m_santaCoolSequence = StartSequence(SantaCoolDownCount());
}

Sequence TimeManager::SantaCoolDownCount() {
    for (;;) {
        co_await WaitGame(1);
        // Checked after the wait: a runner may have appeared, or the schedule may have been
        // stopped, during that second.
        if (UnitManager::instance()->SantaObject() || m_santaStop)
            co_return;
        // The counter may have been set to 0 by pause handling; the clamp keeps it there and the
        // runner appears at this step.
        m_santaCoolTime = std::max(m_santaCoolTime - 1, 0);
        if (m_santaCoolTime <= 0) {
            LoadSanta();
            co_return;
        }
    }
}

void TimeManager::LoadSanta() {
    const StageRewardData* reward = PlayStageReward();
    if (!reward)
        return;
    // A catch leaves this flag set, so it has to be cleared for the new runner to stay and be
    // catchable.
    m_santaCatch = false;
    UnitManager::instance()->CreateSanta();
    m_santaRemainTime = static_cast<int>(reward->SantaTime);
    m_santaStaySequence.Stop();
    m_santaStaySequence = StartSequence(SantaStayCount());
}

Sequence TimeManager::SantaStayCount() {
    for (;;) {
        co_await WaitGame(1);
        if (!UnitManager::instance()->SantaObject() || m_santaCatch || m_santaStop)
            co_return;
        m_santaRemainTime = std::max(m_santaRemainTime - 1, 0);
        if (m_santaRemainTime <= 0) {
            // This order is needed: RemoveSanta raises the stop flag and stops the cool-down
            // sequence, so calling it second would end the new cool-down.
            RemoveSanta();
            CoolTimeSanta();
            co_return;
        }
    }
}

void TimeManager::RemoveSanta() {
    m_santaStop = true;
    UnitManager::instance()->RemoveSanta();
    m_santaStaySequence.Stop();
    m_santaCoolSequence.Stop();
}

void TimeManager::CatchSanta() {
    // While another video is on its way the runner is not caught: its video would take that one's
    // answer away.
    if (m_santaCatch || AdManager::instance()->IsVideoPending())
        return;
    // Set before the request, so further taps on the same runner are ignored.
    m_santaCatch = true;
    RemoveSanta();
    // Rows stay in place once the tables are loaded.
    const StageRewardData* reward = PlayStageReward();
    AdManager::instance()->RequestRewardVideo(AdsType::SantaCatchAds, [reward](int result) {
        TimeManager* time = TimeManager::instance();
        UIManager* ui = UIManager::instance();
        if (!time || !ui)
            return;
        if (result == kAdRewarded && reward)
            ui->SetPopup(UIPopup::OpenBox, {reward->SantaBoxId, kBoxOpenTypeForVideo, false});
        // The next cool-down starts whether or not the video earned the box.
        time->CoolTimeSanta();
    });
}

}  // namespace kunai
