#pragma once

#include <array>
#include <vector>

#include "game/core/enums.h"
#include "game/screens/popup_parameters.h"
#include "platform/engine/singleton.h"
#include "platform/engine/vector3.h"

namespace kunai {

class AI;
class Button;
class Popup;

// The HUD controller: the popup table, the wired HUD buttons, the hire gauge and the battlefield's
// floating widgets.
class UIManager : public ManagerSingleton<UIManager> {
  public:
    void Init() override;

    // Shows the panel of `id` (its initialisation hook runs on the first showing) and fills it. A
    // shown popup is refilled in place.
    void SetPopup(UIPopup id, const PopupParameters& parameters = {});
    void ClosePopup(UIPopup id);
    // Whether any popup is shown; the battlefield ignores touches meanwhile.
    bool IsActivePopup() const;
    const std::array<Popup*, kUIPopupCount>& uiPopup() const { return m_uiPopup; }
    Popup* popup(UIPopup id) const { return m_uiPopup[static_cast<std::size_t>(id)]; }

    void Shop_OnClick() { SetPopup(UIPopup::Shop); }
    void World_OnClick() { SetPopup(UIPopup::World); }
    void FreeBox_OnClick() { SetPopup(UIPopup::FreeBox); }
    void NewSKill() { SetPopup(UIPopup::SkillNew); }

    // Unit gauges, damage numbers and notices.
    void ShowHPGauge(AI*, float) {}
    void ShowDamageText(AI*, bool, float) {}
    void ReturnHPGauge(ObjectId) {}
    void ShowMergeAlert(SceneObject&) {}
    void OffUnitMergeAlert() {}
    void NewNinja() {}
    // One flying coin, diamond or relic icon toward its HUD counter (filled in by the HUD).
    void DropItem(ItemType, Vector3, Vector3, float, int, bool) {}

    // Stage entry: the loading cover closes over the field (true) or, after `waitTime`, plays out and
    // hands over to the return check.
    void SetStageLoading(bool active, float waitTime);
    bool StageLoadingShown() const { return m_stageLoadingShown; }
    // The boss alert once per run on the highest open stage, else the first wave at once.
    void SetBossAlert();
    // The wave panel: one marker per wave row, the last the boss marker.
    void InitWaveInfo(int waveCount, bool allOff);
    void SetWaveInfo(int waveNo, bool boss, WaveInfoType type);
    const std::vector<WaveInfoType>& WaveInfo() const { return m_waveInfo; }
    bool WaveInfoHidden() const { return m_waveInfoHidden; }

  private:
    Sequence StageLoading(bool active, float waitTime);

    void BindPopups();
    void WireButtons();

    std::array<Popup*, kUIPopupCount> m_uiPopup{};
    std::vector<WaveInfoType> m_waveInfo;
    bool m_waveInfoHidden = false;
    bool m_stageLoadingShown = true;
    SequenceHandle m_stageLoadingSequence;
    Button* m_hireButton = nullptr;
    Button* m_enhanceButton = nullptr;
    Button* m_relicButton = nullptr;
    Button* m_hireLevelUpButton = nullptr;
    Button* m_ninjaMaxCountAddButton = nullptr;
};

}  // namespace kunai
