#pragma once

#include "game/core/enums.h"

namespace kunai {

class Widget;
struct StageData;

// One stage on the stage map: its state, its one-time clear reward and the gold it earned while the
// player was away. Tapping it moves there; its reward button collects the reward.
class Item_Stage {
  public:
    explicit Item_Stage(Widget& widget);

    void SetStage(int stage);
    void OfflineGoldCount();
    void Stage_OnClick();
    void RewardGet_OnClick();

    int StageNo() const { return stageNo; }
    StageType type() const { return m_type; }

  private:
    void HideAll();
    void ShowRewardButton(int stage);

    Widget& m_widget;
    int stageNo = 0;
    StageType m_type = StageType::None;
    const StageData* bossStageData = nullptr;
};

}  // namespace kunai
