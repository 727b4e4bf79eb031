/*
 * Turns the minutes away from a stage into a reward offer and pays it out. OpenPopup limits the
 * minutes and either skips the offer or lets Open draw the items; the two buttons then lead to
 * Finish, which pays and resumes the stage entry. The items are drawn once per opening, so the
 * player is paid what was shown.
 */
#include "game/screens/popup_offline.h"

#include "game/ads/ad_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language_ids.h"
#include "game/hud/layout/layout_values.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_wiring.h"
#include "game/screens/reward_item_view.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/widget.h"
#include "platform/engine/rounding.h"

namespace kunai {
void Popup_Offline::OnCreate() {
    popupType = UIPopup::Offline;
    // Needed before the first OpenPopup: with both limits still 0, a positive time would be cut to
    // 0 minutes.
    m_min_minute = layout_values::kOfflineMinMinute;
    m_max_minute = layout_values::kOfflineMaxMinute;
    // The back key takes the plain offer and the stage entry goes on.
    backControl = "Get";
    Popup::OnCreate();
    BindRewardButtons(
        panel(), [this] { Get_OnClick(); }, [this] { AdsGet_OnClick(); });
}

void Popup_Offline::OpenPopup(const PopupParameters& parameters) {
    const double minutes = DoubleParameter(parameters, 0);
    if (const LanguageInfo* desc = DataManager::instance()->GetLanguageWord(
            LanguageId::OfflineDescription, GameManager::instance()->languageType()))
        for (const char* path : {"type_01/descText_01", "type_02/descText_02"})
            if (Text* text = panel().Find<Text>(path))
                text->text = desc->Text;
    // Open only ever sets this flag to true, so it has to be reset before each draw.
    isRelicGet = false;
    m_answer.Renew();
    // The cap comes before the conversion, which keeps huge values within int range. Fractions are
    // dropped: 45.8 minutes count as 45.
    offlineTime = minutes > m_max_minute ? m_max_minute : TruncateToInt(minutes);
    // Too short a stay gets no offer, yet the stage entry waits on this popup, so it must be
    // resumed here too.
    if (offlineTime < m_min_minute) {
        UserDataManager::instance()->SaveOfflineTime(UserDataManager::instance()->PlayStage(), 0);
        Close();
        GameManager::instance()->ContinueStageEntry();
        return;
    }
    Open();
}

void Popup_Offline::Open() {
    items.clear();
    const StageRewardData* row = DataManager::instance()->GetStageRewardData(0);
    if (!row)
        return;
    Random& random = World::current().random();
    // One rate is drawn for the whole stay and multiplied by the minutes: a rate of 20 over 60
    // minutes gives 1200 gold.
    items.push_back(
        {ItemType::Gold,
         TruncateToInt(random.Range(row->GoldMin, row->GoldMax) * static_cast<float>(offlineTime)),
         RelicDef::None});
    float diamonds = 0;
    // Each minute rolls separately. Amounts are summed as fractions and cut only at the end, so
    // 0.4 and 0.7 make 1 diamond, while 0.9 alone adds no item.
    for (int minute = 0; minute < offlineTime; ++minute)
        if (row->DiaProb > static_cast<float>(random.Range(0, 100)))
            diamonds += random.Range(row->DiaMin, row->DiaMax);
    if (TruncateToInt(diamonds) >= 1)
        items.push_back({ItemType::Diamond, TruncateToInt(diamonds), RelicDef::None});

    const float prob[] = {row->Rarity_1_Prob, row->Rarity_2_Prob, row->Rarity_3_Prob};
    const float min[] = {row->Rarity_1_Min, row->Rarity_2_Min, row->Rarity_3_Min};
    const float max[] = {row->Rarity_1_Max, row->Rarity_2_Max, row->Rarity_3_Max};
    for (int k = 0; k < 3; ++k) {
        const std::vector<const RelicData*> candidates = DataManager::instance()->GetRelicRarityDatas(k + 1);
        // One relic per rarity collects the pieces of all winning minutes. The index is used only
        // after the list is known not to be empty.
        const int pick = random.Range(0, static_cast<int>(candidates.size()));
        float total = 0;
        for (int minute = 0; minute < offlineTime; ++minute) {
            if (prob[k] > static_cast<float>(random.Range(0, 100))) {
                isRelicGet = true;
                total += random.Range(min[k], max[k]);
            }
        }
        if (total > 0 && !candidates.empty())
            items.push_back(
                RelicReward(static_cast<RelicDef>(candidates[pick]->Type), k + 1, TruncateToInt(total)));
    }
    ShowRewardItems(panel(), items, isRelicGet);
}

void Popup_Offline::Get_OnClick() {
    // Finish runs only if the answer can still be taken; OpenPopup renews it for each offer.
    if (m_answer.Take())
        Finish(1);
}

void Popup_Offline::AdsGet_OnClick() {
    m_answer.Watch(AdsType::OfflineAds, [this](int result) { Finish(result == kAdRewarded ? 3 : 0); });
}

void Popup_Offline::Finish(int multiplier) {
    if (multiplier > 0)
        GrantRewards(items, multiplier);
    // The leave time is cleared before the offline gold is checked again, and the popup closes
    // before the stage entry continues, as that may bring up the next screen.
    UserDataManager::instance()->SaveOfflineTime(UserDataManager::instance()->PlayStage(), 0);
    TimeManager::instance()->CheckOfflineGold();
    Close();
    GameManager::instance()->ContinueStageEntry();
}

}  // namespace kunai
