/*
 * Asks for confirmation before a ninja is thrown away. OpenPopup takes the ninja from the first
 * parameter and uses it for the text and preview, while the answer goes to InputManager, which is
 * told true to discard or false to keep. Both answers drop the reference and close the popup.
 */
#include "game/screens/popup_ninja_trash.h"

#include <string>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language_ids.h"
#include "game/core/tables/unit_data.h"
#include "game/hud/input_manager.h"
#include "game/hud/layout/layout_values.h"
#include "game/hud/ui_manager.h"
#include "game/screens/popup_wiring.h"
#include "game/screens/screen_widgets.h"
#include "game/units/ai.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/widget.h"

namespace kunai {
void Popup_NinjaTrash::OnCreate() {
    popupType = UIPopup::NinjaTrash;
    // Backing out of the question keeps the ninja.
    backControl = "No";
    Popup::OnCreate();
    BindButton(panel(), "Ok", [this] { Ok_OnClick(); });
    BindButton(panel(), "No", [this] { No_OnClick(); });
}

void Popup_NinjaTrash::OpenPopup(const PopupParameters& parameters) {
    // An empty list or a first entry of another type gives no ninja; the popup still opens, but
    // without a new text or preview.
    AI* const* ninja = parameters.empty() ? nullptr : std::get_if<AI*>(&parameters[0]);
    // The raw pointer is only good during this call, so the ninja is held through a weak reference
    // afterwards.
    trashNinja = ninja ? *ninja : nullptr;
    const LanguageInfo* desc = DataManager::instance()->GetLanguageWord(
        LanguageId::NinjaTrash, GameManager::instance()->languageType());
    Text* text = panel().Find<Text>("text_Desc");
    if (desc && text && trashNinja)
        text->text = "Lv." + std::to_string(trashNinja->LV()) + " " + desc->Text;
    m_preview.Clear();
    if (trashNinja && trashNinja->ObjectData())
        m_preview.Show(sceneObject(), Part(panel(), "tr_Ninja"), trashNinja->ObjectData()->Prefab,
                       layout_values::kNinjaPreviewScale);
}

void Popup_NinjaTrash::Ok_OnClick() {
    // An automatic merge pair under way is called off before the ninja goes.
    UnitManager::instance()->AutoMergeStop();
    InputManager::instance()->TrashSelectAI(true);
    UIManager& ui = *UIManager::instance();
    ui.SetHireNinjaAvailable(false);
    // A hire gauge that is already full is used right after the discard: at 1.0 a ninja is created
    // here, at 0.6 none is.
    if (ui.HireSlierValue() >= 1)
        ui.CreateNormalNinja();
    trashNinja = nullptr;
    Close();
}

void Popup_NinjaTrash::No_OnClick() {
    InputManager::instance()->TrashSelectAI(false);
    trashNinja = nullptr;
    Close();
}

}  // namespace kunai
