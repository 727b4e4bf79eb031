/*
 * Estimates the gold each open stage has earned since it was left. OnTimer redraws the estimate,
 * then refreshes the world map if it is shown, in that order so that the map reads the new
 * figures.
 */
#include "game/core/data_manager.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_world.h"
#include "game/timers/time_manager.h"
#include "platform/engine/rounding.h"

namespace kunai {
namespace {

// The stage map's estimate never counts more than an hour per stage.
constexpr int kEstimateMaxMinutes = 60;

}  // namespace

void TimeManager::CheckOfflineGold() {
    m_offlineGolds.clear();
    m_offlineGoldSum = 0;
    const UserDataManager& user = *UserDataManager::instance();
    const WallTicks now = World::current().device().Now();
    for (int stage = 1; stage <= user.OpenStage(); ++stage) {
        const WallTicks leave = user.GetOfflineTime(stage);
        const double minutes = SecondsBetween(leave, now) / 60.0;
        int gold = 0;
        const StageRewardData* row = DataManager::instance()->GetStageRewardData(stage);
        // No reward row, a leaving time of 0 or an absence of a minute or less gives 0 gold.
        if (row && leave > 0 && minutes > 1.0) {
            // Whole minutes count: 2.9 becomes 2, and 90 is cut to 60.
            const int m = minutes > kEstimateMaxMinutes ? kEstimateMaxMinutes : TruncateToInt(minutes);
            // One random rate is drawn per stage, so a draw of 3 over 10 minutes gives 30.
            gold = TruncateToInt(World::current().random().Range(row->GoldMin, row->GoldMax) *
                                 static_cast<float>(m));
            m_offlineGoldSum += gold;
        }
        // Stages that earned nothing are added too, which keeps the index equal to stage − 1.
        m_offlineGolds.push_back(gold);
    }
    UITextManager::instance()->SetOfflineGoldText(static_cast<float>(m_offlineGoldSum));
}

void TimeManager::OnTimer() {
    CheckOfflineGold();
    if (auto* map = UIManager::instance()->ShownPopup<Popup_World>(UIPopup::World))
        map->SetOfflineGold();
}

}  // namespace kunai
