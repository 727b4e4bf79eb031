/*
 * Builds the reward rows of a popup from copies of one template widget, and later tells where each
 * item's picture ended up on the canvas. ShowRewardItems sorts the items into currencies and
 * relics and has Fill rebuild the lists, with Describe writing each copy. RewardItemPoints doesn't
 * remember that work: it runs Places to derive the same order again, then looks the pictures up in
 * the lists. The sorting in ShowRewardItems and in Places must therefore change together, and the
 * points need the same items and layout flag as the last show.
 */
#include "game/screens/reward_item_view.h"

#include <string>
#include <string_view>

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
    // The template carries all three parts, so the two that don't match are hidden here; an item
    // of type none hides all of them.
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
            // Without a table row the picture and the name stay as the template has them, while
            // the count below is still written.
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

// Where ShowRewardItems puts each item: its list, and its place in the list.
struct Place {
    std::string_view list;
    std::size_t index = 0;
};

// Takes gold, relic, diamond as an example. In the one-row layout the relic gets index 2 + 0 = 2,
// behind gold at 0 and diamond at 1; in the two-row layout gold and diamond get 0 and 1 in the
// first list and the relic gets 0 in the second.
std::vector<Place> Places(const std::vector<RewardItem>& items, bool relicLayout) {
    std::vector<Place> places(items.size());
    // Counted before any place is given, because a relic's index in the one-row layout depends on
    // currencies that may come after it in `items`.
    std::size_t currencies = 0, relics = 0;
    for (const RewardItem& item : items)
        (item.type == ItemType::Relic ? relics : currencies) += 1;
    std::size_t currency = 0, relic = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool isRelic = items[i].type == ItemType::Relic;
        if (!relicLayout)
            places[i] = {"type_01/tr_01_01", isRelic ? currencies + relic++ : currency++};
        else
            places[i] = isRelic ? Place{"type_02/tr_02_02", relic++} : Place{"type_02/tr_02_01", currency++};
    }
    return places;
}

// The part of an item's view that shows its picture.
const char* PictureOf(ItemType type) {
    switch (type) {
        case ItemType::Gold:
            return "gold/icon";
        case ItemType::Diamond:
            return "diamond/icon";
        default:
            return "relic/relicDropImage";
    }
}

void Fill(Widget& panel, std::string_view listPath, const std::vector<const RewardItem*>& items) {
    auto& list = Part<ListContainer>(panel, listPath);
    Hud& hud = World::current().hud();
    // Old views go first, so showing again replaces the rows instead of adding to them. The loop
    // takes item 0 each time and relies on Destroy lowering itemCount, or it would not end.
    while (list.itemCount() > 0)
        hud.Destroy(list.item(0));
    const Widget& itemTemplate = Part(panel, "openItem");
    for (const RewardItem* item : items) {
        Widget& view = list.AddItem(itemTemplate.Clone());
        // Set explicitly, so the copy shows whatever active state the template has.
        view.SetActive(true);
        Describe(view, *item);
    }
}

}  // namespace

void BindRewardButtons(Widget& panel, std::function<void()> onGet, std::function<void()> onAdsGet) {
    // Both layouts are bound up front, so the buttons work whichever one is shown later. The
    // handlers are passed on without a move because the second pass still needs them.
    for (const char* layout : {"type_01", "type_02"}) {
        BindButton(panel, std::string(layout) + "/Get", onGet);
        BindButton(panel, std::string(layout) + "/AdsGet", onAdsGet);
    }
}

void ShowRewardItems(Widget& panel, const std::vector<RewardItem>& items, bool relicLayout) {
    SetWidgetActive(panel, "type_02", relicLayout);
    SetWidgetActive(panel, "type_01", !relicLayout);
    // These point into the caller's vector, which is enough because Fill reads them before this
    // function returns.
    std::vector<const RewardItem*> currencies, relics;
    for (const RewardItem& item : items)
        (item.type == ItemType::Relic ? relics : currencies).push_back(&item);
    if (!relicLayout) {
        // Relics follow all currencies here, which is why Places adds the currency count to their
        // index.
        currencies.insert(currencies.end(), relics.begin(), relics.end());
        Fill(panel, "type_01/tr_01_01", currencies);
        return;
    }
    Fill(panel, "type_02/tr_02_01", currencies);
    Fill(panel, "type_02/tr_02_02", relics);
}

std::vector<Vector2> RewardItemPoints(Widget& panel, const std::vector<RewardItem>& items, bool relicLayout) {
    std::vector<Vector2> points;
    const std::vector<Place> places = Places(items, relicLayout);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto& list = Part<ListContainer>(panel, places[i].list);
        // The panel's centre is the fallback when the list is too short or the picture isn't
        // found, so the result has one point for each item, in the order of `items`.
        Vector2 point = panel.canvasRect().min + panel.canvasRect().size * 0.5f;
        if (places[i].index < list.itemCount())
            if (const Widget* picture = list.item(places[i].index).Find(PictureOf(items[i].type))) {
                const HudRect rect = picture->canvasRect();
                point = rect.min + rect.size * 0.5f;
            }
        points.push_back(point);
    }
    return points;
}

}  // namespace kunai
