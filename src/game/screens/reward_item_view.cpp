#include "game/screens/reward_item_view.h"

#include <string>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/screens/popup_wiring.h"
#include "game/screens/screen_widgets.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

void Describe(Widget& view, const RewardItem& item) {
    ShowPart(view, "gold", item.type == ItemType::Gold);
    ShowPart(view, "diamond", item.type == ItemType::Diamond);
    ShowPart(view, "relic", item.type == ItemType::Relic);
    switch (item.type) {
        case ItemType::Gold:
            WriteText(view, "gold/text_Count_Gold", ThousandsText(item.count));
            break;
        case ItemType::Diamond:
            WriteText(view, "diamond/text_Count_Diamond", ThousandsText(item.count));
            break;
        case ItemType::Relic:
            if (const RelicData* row = DataManager::instance()->GetRelicItem(item.relic, 1)) {
                Part<Image>(view, "relic/relicDropImage").sprite = row->Sprite;
                const auto language = static_cast<std::size_t>(GameManager::instance()->languageType());
                WriteText(view, "relic/text_Name_Relic", row->Name[language]);
            }
            // Appended rather than "x" + …: g++ 12 warns falsely (-Wrestrict) on that form.
            WriteText(view, "relic/text_Count_Relic", std::string("x").append(std::to_string(item.count)));
            break;
        case ItemType::none:
            break;
    }
}

void Fill(Widget& panel, std::string_view listPath, const std::vector<const RewardItem*>& items) {
    auto& list = Part<ListContainer>(panel, listPath);
    Hud& hud = World::current().hud();
    while (list.itemCount() > 0)
        hud.Destroy(list.item(0));
    const Widget& itemTemplate = Part(panel, "openItem");
    for (const RewardItem* item : items) {
        Widget& view = list.AddItem(itemTemplate.Clone());
        view.SetActive(true);
        Describe(view, *item);
    }
}

}  // namespace

void BindRewardButtons(Widget& panel, std::function<void()> onGet, std::function<void()> onAdsGet) {
    for (const char* layout : {"type_01", "type_02"}) {
        BindButton(panel, std::string(layout) + "/Get", onGet);
        BindButton(panel, std::string(layout) + "/AdsGet", onAdsGet);
    }
}

void ShowRewardItems(Widget& panel, const std::vector<RewardItem>& items, bool relicLayout) {
    SetWidgetActive(panel, "type_02", relicLayout);
    SetWidgetActive(panel, "type_01", !relicLayout);
    std::vector<const RewardItem*> currencies, relics;
    for (const RewardItem& item : items)
        (item.type == ItemType::Relic ? relics : currencies).push_back(&item);
    if (!relicLayout) {
        currencies.insert(currencies.end(), relics.begin(), relics.end());
        Fill(panel, "type_01/tr_01_01", currencies);
        return;
    }
    Fill(panel, "type_02/tr_02_01", currencies);
    Fill(panel, "type_02/tr_02_02", relics);
}

}  // namespace kunai
