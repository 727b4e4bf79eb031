#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/core/enums.h"
#include "game/hud/popup_table.h"
#include "game/screens/popup_parameters.h"
#include "platform/engine/event_queue.h"
#include "platform/engine/sequence.h"
#include "platform/engine/singleton.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace kunai {

class AI;
class Button;
class Image;
class Item_DropItem;
class Item_HPGauge;
class Item_Skill;
class Popup;
class UITextManager;
class VisualEffect;
class Widget;

// The HUD controller: the popup table, the wired HUD buttons, the hire gauge, the pools of flying
// icons and hit-point bars, damage numbers, merge markers, the trash can, the alert marks, the
// tutorial hints, the wave panel and the stage-loading cover.
class UIManager : public ManagerSingleton<UIManager> {
  public:
    static constexpr int kDropItemPool = 20;
    static constexpr int kHpGaugePool = 10;

    void Init() override;
    void Load(std::function<void()> done) override;
    void LateUpdate() override;
    void OnDestroyed() override;

    // Shows the panel of `id` (its initialisation hook runs on the first showing) and fills it. A
    // shown popup is refilled in place.
    void SetPopup(UIPopup id, const PopupParameters& parameters = {});
    void ClosePopup(UIPopup id);
    // Whether any popup is shown; the battlefield ignores touches meanwhile.
    bool IsActivePopup() const;
    // One popup per row of the popup table, by id.
    const std::vector<Popup*>& uiPopup() const { return m_uiPopup; }
    Popup* popup(UIPopup id) const { return m_uiPopup[static_cast<std::size_t>(id)]; }
    bool IsShown(UIPopup id) const;
    // The popup of `id` as its class while it is shown, else none.
    template <class T>
    T* ShownPopup(UIPopup id) const {
        return IsShown(id) ? dynamic_cast<T*>(popup(id)) : nullptr;
    }

    void Shop_OnClick() { SetPopup(UIPopup::Shop); }
    void World_OnClick() { SetPopup(UIPopup::World); }
    void FreeBox_OnClick() { SetPopup(UIPopup::FreeBox); }
    // Opens the automatic-merge offer; does nothing while a spell runs.
    void AutoMerge_OnClick();
    void NewSKill() { SetPopup(UIPopup::SkillNew); }
    // A new best ninja level: a reward still waiting in the shown notice is paid first.
    void NewNinja();
    // The device's back key: the topmost shown popup does what its own dismissal does (Popup::Back).
    // Returns whether the popup took the key.
    bool Back();

    // The hire gauge. A tap adds 0.15 and a full gauge hires; the gauge also fills by itself.
    void CreateNormalNinja();
    void CreateAutoNinja();
    void SetHireNinjaImage();
    void SetNextHireNinjaImage();
    // `available` true: the field is full.
    void SetHireNinjaAvailable(bool available);
    void SetNextHireNinjaAvailable(bool available);
    void SetNinjaAddMax();
    float HireSlierValue() const { return m_hireSlierValue; }

    // Flying icons, bars, damage numbers and merge markers. `isUI`: the starts are canvas points.
    void DropItem(ItemType itemType, Vector3 startPosition_01, Vector3 startPosition_02, float addGold,
                  int index, bool isUI);
    void ReturnDropItem(Item_DropItem* item);
    void ShowHPGauge(AI* target, float ratio);
    void ReturnHPGauge(ObjectId instanceID, Item_HPGauge* gauge);
    void ReturnHPGauge(ObjectId instanceID);
    // The number rises from above `position`, where the hit unit stood.
    void ShowDamageText(Vector3 position, bool ninja, float damage);
    void ShowMergeAlert(SceneObject& target);
    void OffUnitMergeAlert();
    void PlayAniGetItem(ItemType type);
    std::size_t freeDropItems() const { return m_dropItemList.size(); }
    std::size_t freeHpGauges() const { return m_hpGaugeList.size(); }
    std::size_t hpGaugesInUse() const { return m_showHpGaugeDictionary.size(); }

    // Plays the trash can open (a ninja is held) or closed.
    void SetTrash(bool ninjaClick);

    // The cover: shown at once, or lifted after `waitTime` game seconds.
    void SetStageLoading(bool active, float waitTime);
    void InitWaveInfo(int waveCount, bool allOff);
    void SetWaveInfo(int waveNo, bool boss, WaveInfoType type);
    void SetStageNew();
    void SetBossAlert();

    void SetRelicUpgradeAlert();
    void SetUpgradeAlert();
    // The shop's mark shows while either free shop entry is available; the argument is not used.
    void SetShopAlert(bool active);
    // Shows the automatic-merge button and its running mark; both stay hidden while the feature is not
    // available.
    void SetAutoMergeBtn(bool activeBtn, bool actieAlert);
    void StartTuto();
    // The merge hint's end: the first merge by hand while it shows (the hint lets touches through to
    // the field it points at) hides it and offers the automatic merge.
    void TutoNinjaMerge_OnClikc();
    void SetBottomUI();

    UITextManager& uiTextManager() const;

    // The three skill buttons: unlock check at a stage start, and the stop of a stage move.
    void SetSkill();
    void StopAllSkill();
    const std::array<Item_Skill*, 3>& itemSkill() const { return m_itemSkill; }
    // A skill unlocked for the first time is announced once the stage entry has started the waves and
    // no popup is shown.
    bool isSkillNewPending() const { return m_skillNewSequence.IsRunning(); }

  private:
    // What the HUD shows of the rules' events; until the manager is destroyed.
    void ListenToRules();
    void OnGameRestored();
    void BindPopups();
    void BringToFront(Widget& panel);
    void BindWidgets();
    void WireButtons();
    void CreateSkillButtons();
    Sequence AnnounceSkillNew();
    void UpdateHireGauge(float deltaTime);
    void DrawHireGauge();
    bool FieldFull() const;
    void RestartHireMaxAlert();
    void SetNinjaPicture(Image* image, int level);
    Item_DropItem& MakeDropItem();
    VisualEffect* MakePickUpEffect(const char* anchorPath, EffectType type);
    Item_HPGauge& MakeHpGauge();
    Sequence StageLoading(float waitTime);
    Sequence SetTuto();

    std::vector<Popup*> m_uiPopup;
    Widget* m_dropItem = nullptr;
    Widget* m_hpGaugeItem = nullptr;
    Widget* m_damageTextItem = nullptr;
    Widget* m_mergeNinjaAlert = nullptr;
    Widget* m_dropItemTransform = nullptr;
    Widget* m_gaugeItemTransform = nullptr;
    Widget* m_damageItemTransform = nullptr;
    Widget* m_autoMergeItemTransform = nullptr;
    Widget* m_itemGold = nullptr;
    Widget* m_itemDiamond = nullptr;
    Widget* m_itemRelic = nullptr;
    Button* m_hireButton = nullptr;
    Button* m_enhanceButton = nullptr;
    Button* m_relicButton = nullptr;
    Button* m_hireLevelUpButton = nullptr;
    Button* m_ninjaMaxCountAddButton = nullptr;
    Widget* m_stage = nullptr;
    std::vector<Widget*> m_waveInfo;
    Image* m_hireNinjaImage = nullptr;
    Image* m_hireNinjaImageSlider = nullptr;
    Image* m_nextHireNinjaImage = nullptr;
    Widget* m_hireMax = nullptr;
    Widget* m_bgUnavailableNext = nullptr;
    Widget* m_stageLoading = nullptr;
    Widget* m_stageNew = nullptr;
    Widget* m_trash = nullptr;
    Widget* m_getGoldAni = nullptr;
    Widget* m_getDiaAni = nullptr;
    Widget* m_hireMaxAlertAni = nullptr;
    Widget* m_relicUpgradeAlert = nullptr;
    Widget* m_upgradeAlert = nullptr;
    Widget* m_tutoCreateNinja = nullptr;
    Widget* m_tutoNinjaMerge = nullptr;
    Widget* m_bottomUI = nullptr;
    Widget* m_ninjaAddBtn = nullptr;
    std::vector<Item_HPGauge*> m_hpGaugeList;
    std::vector<Item_DropItem*> m_dropItemList;
    // Where arriving coins and diamonds sparkle, pinned to their counters.
    VisualEffect* m_getGoldEffect = nullptr;
    VisualEffect* m_getDiaEffect = nullptr;
    std::map<ObjectId, Item_HPGauge*> m_showHpGaugeDictionary;
    float m_hireSlierValue = 0;
    bool m_loaded = false;
    SequenceHandle m_stageLoadingSequence;
    SequenceHandle m_tutoSequence;
    std::array<Item_Skill*, 3> m_itemSkill{};
    SequenceHandle m_skillNewSequence;
    std::vector<EventQueue::Subscription> m_subscriptions;
};

}  // namespace kunai
