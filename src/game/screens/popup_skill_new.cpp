/*
 * Shows the skill that matches the saved skill level and pays its diamonds when the reward button
 * is clicked. Open stores the amount in m_reward, and Reward_OnClick pays that stored amount, so
 * Open has to run before each payout.
 */
#include "game/screens/popup_skill_new.h"

#include <array>

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

namespace {

constexpr std::array<const char*, 3> kSkillIcons{"Image/UI/skill_rage", "Image/UI/skill_acc",
                                                 "Image/UI/skill_meteor"};

}  // namespace

Popup_SkillNew::Popup_SkillNew(Widget& panel) : Popup(panel) {}

void Popup_SkillNew::OnCreate() {
    popupType = UIPopup::SkillNew;
    backControl = "Reward";
    settleBeforeRefill = true;
    Popup::OnCreate();
    Button& reward = Part<Button>(panel(), "Reward");
    reward.RemoveAllListeners();
    reward.AddListener([this] { Reward_OnClick(); });
}

void Popup_SkillNew::OpenPopup(const PopupParameters&) {
    Open();
}

void Popup_SkillNew::Open() {
    const int level = UserDataManager::instance()->SkillNewLevel();
    // Reset first, so a level without a table row pays 0 instead of the amount left from an
    // earlier opening.
    m_reward = 0;
    if (const SkillData* row = DataManager::instance()->GetSkillData(static_cast<SkillType>(level))) {
        m_reward = row->GetReward;
        WriteText(panel(), "Reward/text_Reward", Function::ConvertQuantity(row->GetReward));
        WriteText(panel(), "text_Name", Localized(row->Name));
        if (const auto desc = LanguageText(LanguageId::SkillNew))
            WriteText(panel(), "text_Desc", *desc);
    }
    // Levels 1 to 3 map to icons 0 to 2; any other level leaves the picture as it was.
    if (level >= 1 && level <= static_cast<int>(kSkillIcons.size()))
        Part<Image>(panel(), "image_SkillIcon").sprite = kSkillIcons[static_cast<std::size_t>(level - 1)];
}

void Popup_SkillNew::Reward_OnClick() {
    UserDataManager::instance()->AddDiamond(static_cast<float>(m_reward));
    // The counter is refreshed after the diamonds are added, so it can show the new total.
    UITextManager::instance()->RefreshDiamond();
    Close();
    // Boss boxes still waiting bring up their own popup, requested only after this one has closed.
    if (!UserDataManager::instance()->BossBoxIds().empty())
        UIManager::instance()->SetPopup(UIPopup::BossKill);
}

}  // namespace kunai
