/*
 * Announces a newly reached ninja level and pays its diamonds. OpenPopup looks up the ninja for
 * the saved best level, fills in the texts and preview and keeps the reward amount; the Reward
 * button later pays that kept amount and closes. The amount must be stored at opening because the
 * saved level can move on before the tap.
 */
#include "game/screens/popup_ninja_new.h"

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/core/language_ids.h"
#include "game/hud/layout/layout_values.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_wiring.h"
#include "game/screens/screen_widgets.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/widget.h"

namespace kunai {
namespace {

// A path the panel does not have is skipped, so a layout may leave out a text.
void SetText(Widget& panel, std::string_view path, std::string value) {
    if (Text* text = panel.Find<Text>(path))
        text->text = std::move(value);
}

}  // namespace

void Popup_NinjaNew::OnCreate() {
    popupType = UIPopup::NinjaNew;
    // Backing out goes through the Reward control, so leaving the notice still pays the diamonds.
    backControl = "Reward";
    settleBeforeRefill = true;
    Popup::OnCreate();
    BindButton(panel(), "Reward", [this] { Reward_OnClick(); });
}

void Popup_NinjaNew::OpenPopup(const PopupParameters&) {
    const DataManager& data = *DataManager::instance();
    const NinjaData* row = data.GetNinjaData(UserDataManager::instance()->NinjaNewLevel());
    // Without a row the reward is 0, so a leftover amount from an earlier notice cannot be paid
    // again.
    m_reward = row ? row->GetReward : 0;
    // Cleared before the early return, so a missing row does not leave the last ninja on screen.
    m_preview.Clear();
    if (!row)
        return;
    const LanguageType language = GameManager::instance()->languageType();
    if (const LanguageInfo* desc = data.GetLanguageWord(LanguageId::NinjaNew, language))
        SetText(panel(), "text_Desc", desc->Text);
    // The language's enum value is the index into the row's names, so the two must keep the same
    // order.
    SetText(panel(), "text_Name", row->Name[static_cast<std::size_t>(language)]);
    SetText(panel(), "Reward/text_Reward", Function::ConvertQuantity(row->GetReward));
    m_preview.ShowAttacking(sceneObject(), Part(panel(), "tr_Ninja"), *row,
                            layout_values::kNinjaPreviewScale);
}

// Pays the reward the notice showed: a newer best level may already be saved when this one is settled.
void Popup_NinjaNew::Reward_OnClick() {
    UserDataManager::instance()->AddDiamond(static_cast<float>(m_reward));
    // Paid without flying icons: nothing else redraws the counter.
    UITextManager::instance()->RefreshDiamond();
    Close();
}

}  // namespace kunai
