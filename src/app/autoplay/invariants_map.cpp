#include <set>

#include "app/autoplay/invariant_set.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {
namespace {

std::string Stage(int stage) {
    return "stage " + std::to_string(stage);
}

// The clear reward of a stage on the map is there to take from the moment the stage is cleared, and
// only once in the life of the save: a taken reward stays taken through restarts and is no longer
// offered, and no reward is taken before its stage is cleared.
class MapReward : public Invariant {
  public:
    const char* name() const override { return "map-reward"; }
    std::string Check(Game& game) override {
        const UserDataManager& user = *UserDataManager::instance();
        const int open = user.OpenStage();
        for (const int stage : user.RewardGetStages())
            if (stage >= open)
                return "the reward of " + Stage(stage) + " is taken, but the open stage is " +
                       std::to_string(open);
        for (const int stage : m_taken)
            if (!user.IsRewardGet(stage))
                return "the reward of " + Stage(stage) + " was taken, and is to take again";
        m_taken.insert(user.RewardGetStages().begin(), user.RewardGetStages().end());
        if (!UIManager::instance()->IsShown(UIPopup::World) || GameManager::instance()->IsStageMoving())
            return {};
        return CheckMap(game.world().hud(), user, open);
    }

  private:
    // What the shown map offers: the reward of every cleared stage whose reward is still to take.
    static std::string CheckMap(Hud& hud, const UserDataManager& user, int open) {
        ListContainer* list = hud.Find<ListContainer>("Popup_World/stage");
        if (!list)
            return {};
        for (std::size_t i = 0; i < list->itemCount(); ++i) {
            const int stage = static_cast<int>(i) + 1;
            const StageData* boss = DataManager::instance()->GetBossStageData(stage);
            if (stage >= open || !boss || boss->RewardType == static_cast<int>(RewardType::None))
                continue;
            Widget& item = list->item(i);
            const Widget* shown = item.Find("rewardType_02");
            const Button* take = item.Find<Button>("RewardGet");
            const bool toTake = !user.IsRewardGet(stage);
            if (shown && shown->activeSelf() != toTake)
                return "the map shows the reward of cleared " + Stage(stage) +
                       (toTake ? " as taken" : " as to take") + ", but it is " +
                       (toTake ? "to take" : "taken");
            if (toTake &&
                (!take || !take->activeInHierarchy() || !take->interactable || take->listenerCount() == 0))
                return "the map offers no way to take the reward of cleared " + Stage(stage);
        }
        return {};
    }

    // Every stage whose reward was seen taken, in this game or an earlier one on the same save.
    std::set<int> m_taken;
};

}  // namespace

std::unique_ptr<Invariant> MakeMapRewardInvariant() {
    return std::make_unique<MapReward>();
}

}  // namespace kunai
