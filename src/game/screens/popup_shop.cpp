/*
 * Fills the shop with the catalogue entries on sale, creating the items once and updating them on
 * every opening. Open must run SetItem first, as both refreshes only walk the list it builds.
 */
#include "game/screens/popup_shop.h"

#include "game/screens/screen_widgets.h"
#include "game/screens/shop_manager.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {

Popup_Shop::Popup_Shop(Widget& panel) : Popup(panel) {}

void Popup_Shop::OnCreate() {
    popupType = UIPopup::Shop;
    Popup::OnCreate();
}

void Popup_Shop::OpenPopup(const PopupParameters&) {
    Open();
}

void Popup_Shop::Open() {
    SetItem();
    RefreshItem();
    RefreshItemCoolTime();
}

void Popup_Shop::SetItem() {
    // A filled list is kept, so later openings add no duplicates.
    if (!m_itemList.empty())
        return;
    ListContainer& m_content = Part<ListContainer>(panel(), "itemList");
    Widget& templateItem = Part(panel(), "Item");
    for (const ShopInfo& info : ShopManager::instance()->ShopProductInfos()) {
        // Whether an entry is sold is read only while the list is being built.
        if (!info.Sell)
            continue;
        std::unique_ptr<Widget> copy = templateItem.Clone();
        copy->SetActive(true);
        // The item wraps the clone after it has been moved into the list container.
        auto item = std::make_unique<Item_Shop>(m_content.AddItem(std::move(copy)), sceneObject());
        item->SetInfo(info);
        m_itemList.push_back(std::move(item));
    }
}

void Popup_Shop::RefreshItem() {
    for (const auto& item : m_itemList)
        item->RefreshItem();
}

void Popup_Shop::RefreshItemCoolTime() {
    for (const auto& item : m_itemList)
        item->SetAdsCoolTime();
}

}  // namespace kunai
