/*
 * Fills in the automatic-merge offer and answers its button. OnCreate wires the button once, Open
 * writes the texts in the current language each time the popup is shown, and a tap requests a
 * video whose result decides whether TimeManager starts a spell.
 */
#include "game/timers/popup_auto_merge.h"

#include "game/ads/ad_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language_ids.h"
#include "game/hud/ui_manager.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

Popup_AutoMerge::Popup_AutoMerge(Widget& panel)
    : Popup(panel),
      m_descText(panel.Find<Text>("descText")),
      m_autoTimeText(panel.Find<Text>("autoTimeText")) {}

void Popup_AutoMerge::OnCreate() {
    popupType = UIPopup::AutoMerge;
    Popup::OnCreate();
    if (Button* button = panel().Find<Button>("Auto")) {
        // Listeners already on the button are dropped first, so one tap makes one call.
        button->RemoveAllListeners();
        button->AddListener([this] { Auto_OnClick(); });
    }
}

void Popup_AutoMerge::Open() {
    const LanguageType language = GameManager::instance()->languageType();
    const DataManager& data = *DataManager::instance();
    if (const LanguageInfo* info = data.GetLanguageWord(LanguageId::AutoMerge, language); info && m_descText)
        m_descText->text = info->Text;
    if (m_autoTimeText) {
        const std::string minutes = std::to_string(data.GenericData().AutoMergeMinTime);
        // With AutoMergeMinTime at 5, English shows "5 Min" and any other language "5 분".
        m_autoTimeText->text = minutes + (language == LanguageType::En ? " Min" : " 분");
    }
}

// A video that is not watched to the end leaves everything as it was; the popup closes either way.
void Popup_AutoMerge::Auto_OnClick() {
    m_answer.Watch(AdsType::AutoMergeAds, [](int result) {
        // The answer comes later, so the managers are fetched at that moment and checked instead
        // of being captured at the tap.
        TimeManager* time = TimeManager::instance();
        UIManager* ui = UIManager::instance();
        if (!time || !ui)
            return;
        if (result == kAdRewarded)
            time->AutoMergeStart();
        ui->ClosePopup(UIPopup::AutoMerge);
    });
}

}  // namespace kunai
