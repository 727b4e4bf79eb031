#pragma once

#include <string>
#include <vector>

#include "platform/engine/event_queue.h"
#include "platform/engine/hud/color.h"
#include "platform/engine/hud/curve_animation.h"
#include "platform/engine/singleton.h"

namespace kunai {

class Text;
class Widget;

// Writes every text of the battlefield HUD from the wallet, the hire level and the field. The
// counters are redrawn from the stored values on every refresh, so they never drift.
class UITextManager : public ManagerSingleton<UITextManager> {
  public:
    void Init() override;
    void OnDestroyed() override;

    // Hides the three banners and the time text.
    void Initialize();
    void RefreshAll();
    void RefreshGold();
    void RefreshDiamond();
    // A flying icon arrived: the counters are redrawn from the wallet; the amount is only tallied.
    void AddGold(float addGold);
    void AddDiamond(float addDia);
    void SetTimeText(bool active, const std::string& text, Color color, bool animation);
    void WaveText(const std::string& text);
    void BossText(const std::string& text);
    void BossRunText(const std::string& text);
    // Ends the banners at once: they belong to the stage being left.
    void HideBanners();
    void SetStageText(int stageNo);
    // The loading cover names the stage it opens onto.
    void SetLoadingText(int stageNo);
    void SetWaveText(int waveNo, bool isBoss);
    void SetHireInfoText();
    void SetNextHireInfoText();
    void SetNinjaCountText();
    void SetOfflineGoldText(float count);
    void SetWaveEnemyCount(int current, int max);
    // The free-box button's remaining time, or "Free" once it is available.
    void SetFreeBoxTimeText();
    // The automatic-merge button's label, or its remaining time while a spell runs.
    void SetAutoMergeTime();

    float prevGold = 0;
    float prevDiamond = 0;

  private:
    // A banner: its text, the parent shown while it plays, and the drop-in that plays it.
    struct Banner {
        Text* text = nullptr;
        CurveAnimation animation;
    };
    // The counters the rules' events redraw; until the manager is destroyed.
    void ListenToRules();
    void BindBanner(Banner& banner, const char* path);
    void PlayBanner(Banner& banner, const std::string& text);

    Text* m_goldText = nullptr;
    Text* m_diamondText = nullptr;
    Text* m_goldBaseText = nullptr;
    Text* m_diamondBaseText = nullptr;
    Banner m_waveText;
    Banner m_bossStartText;
    Banner m_bossRunText;
    Text* m_timeText = nullptr;
    CurveAnimation m_timeTextAnimation;
    Text* m_stageNoText = nullptr;
    Text* m_loadingText = nullptr;
    Text* m_waveNoText = nullptr;
    Text* m_hireCostText = nullptr;
    Text* m_hireLevelText = nullptr;
    Text* m_nextHireCostText = nullptr;
    Text* m_nextHireLevelText = nullptr;
    Text* m_ninjaCountText = nullptr;
    Text* m_ninjaMaxCountText = nullptr;
    Text* m_waveEnemyCountText = nullptr;
    Text* m_offlineGetGoldText = nullptr;
    std::vector<EventQueue::Subscription> m_subscriptions;
};

}  // namespace kunai
