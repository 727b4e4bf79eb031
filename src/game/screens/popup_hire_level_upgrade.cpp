#include "game/screens/popup_hire_level_upgrade.h"

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "game/hud/layout/layout_values.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "game/units/animator_event_receiver.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

Popup_HireLevelUpgrade::Popup_HireLevelUpgrade(Widget& panel)
    : Popup(panel), buy(Part<Button>(panel, "buy")), AdsBuy(Part<Button>(panel, "AdsBuy")) {}

void Popup_HireLevelUpgrade::OnCreate() {
    popupType = UIPopup::HireLevelUp;
    Popup::OnCreate();
    buy.RemoveAllListeners();
    buy.AddListener([this] { Buy_OnClick(); });
    AdsBuy.RemoveAllListeners();
    AdsBuy.AddListener([this] { Ads_OnClick(); });
}

void Popup_HireLevelUpgrade::OpenPopup(const PopupParameters&) {
    Open();
}

const UpgradeData* Popup_HireLevelUpgrade::OfferedRow() {
    return DataManager::instance()->GetUpgradeItem(UpgradeDef::NinjaSeedUpgrade,
                                                   UserDataManager::instance()->NinjaHireLevel() + 1);
}

SceneObject* Popup_HireLevelUpgrade::preview() const {
    return m_preview ? World::current().scene().Find(m_preview) : nullptr;
}

void Popup_HireLevelUpgrade::Open() {
    Widget& root = panel();
    if (const auto desc = LanguageText(LanguageId::HireLevelUp))
        WriteText(root, "text_Desc", *desc);
    if (SceneObject* old = preview())
        World::current().scene().Destroy(*old);
    m_preview = 0;
    buy.SetActive(false);
    AdsBuy.SetActive(false);

    const UpgradeData* row = OfferedRow();
    if (!row)
        return;
    if (row->Pricetype == kPriceVideo) {
        AdsBuy.SetActive(true);
    } else if (row->Pricetype == kPriceGold || row->Pricetype == kPriceDiamond) {
        Part<Image>(buy, "image_PriceType").sprite =
            row->Pricetype == kPriceGold ? "Image/UI/icon_gold" : "Image/UI/icon_diamond";
        buy.SetActive(true);
    }
    WriteText(buy, "text_Price", Function::ConvertQuantity(row->Price));
    WriteText(root, "text_Level", "Lv." + std::to_string(row->Level));
    ShowPreview(UserDataManager::instance()->NinjaHireLevel() + 1);
}

void Popup_HireLevelUpgrade::ShowPreview(int ninjaLevel) {
    const NinjaData* ninja = DataManager::instance()->GetNinjaData(ninjaLevel);
    if (!ninja)
        return;
    SceneObject* model = InstantiateAsset(ninja->Prefab, &transform());
    if (!model)
        return;
    m_preview = model->id();
    model->transform().SetLocalPosition({0, 0, -50});
    model->transform().SetLocalScale({layout_values::kNinjaPreviewScale, layout_values::kNinjaPreviewScale,
                                      layout_values::kNinjaPreviewScale});
    model->transform().SetLocalEulerAngles({0, 150, 0});
    model->SetLayer("UI");
    auto definition = World::current().models().Load(ninja->Prefab);
    if (!definition)
        return;
    auto& player = model->AddComponent<AnimationPlayer>(definition);
    auto& receiver = model->AddComponent<Animator_Event_Receiver>();
    receiver.SetInfo(true);
    receiver.SetAttackName(ninja->AttackName);
    player.SetEventListener(&receiver);
    player.Play(ninja->AttackName);
}

void Popup_HireLevelUpgrade::Buy_OnClick() {
    const UpgradeData* row = OfferedRow();
    if (!row)
        return;
    const float price = static_cast<float>(row->Price);
    if (!UserDataManager::instance()->CheckCurrentPrice(row->Pricetype, price))
        return;
    PayPrice(row->Pricetype, price);
    UserDataManager::instance()->SaveHireLevel(UserDataManager::instance()->NinjaHireLevel() + 1);
    UIManager::instance()->SetHireNinjaImage();
    UITextManager::instance()->SetHireInfoText();
    Close();
}

void Popup_HireLevelUpgrade::Ads_OnClick() {
    Close();
}

}  // namespace kunai
