#pragma once

namespace kunai {

class Widget;

// What each popup's window frame holds, under the names the popup's controller looks up. The popup
// table names one of these per popup.
namespace popup_layout {

void UpgradePopup(Widget& frame);
void OpenBoxPopup(Widget& frame);
void RelicPopup(Widget& frame);
void HireLevelPopup(Widget& frame);
void PopulationPopup(Widget& frame);
void TrashPopup(Widget& frame);
void NinjaNewPopup(Widget& frame);
void SkillNewPopup(Widget& frame);
void OfflinePopup(Widget& frame);
void BossKillPopup(Widget& frame);
void FreeBoxPopup(Widget& frame);
void WorldPopup(Widget& frame);
void BossAlertPopup(Widget& frame);
void ShopPopup(Widget& frame);
void AutoMergePopup(Widget& frame);
// The settings: sound, language, the save's export and import, the version.
void SettingsPopup(Widget& frame);
// A panel that nothing in the game opens keeps only its frame.
void FrameOnly(Widget& frame);

}  // namespace popup_layout
}  // namespace kunai
