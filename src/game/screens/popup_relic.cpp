/*
 * Builds the relic list once and drives both the detail panel and the timed level-up. Redraws go
 * through RefreshItem, which updates the items and then clicks the selected one, while
 * SelectRelicInfo fills the panel for a given row and slot. SelectRelicInfo also leaves behind
 * relicInfo, the current and next rows and m_isUpgrade, which decide whether Upgrade_OnClick may
 * start. The upgrade effect widget doubles as the busy flag: while it is active, no second upgrade
 * starts and no other slot can be selected.
 */
#include "game/screens/popup_relic.h"

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "game/hud/layout/layout_values.h"
#include "game/save/user_data_manager.h"
#include "game/screens/rarity_frame.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "game/units/relic_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud_animator.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

std::string LevelText(int level) {
    return "Lv." + std::to_string(level);
}

// Pays the next level of `type` at its price as it stands now, in the price type of the current
// level's row, when the relic still has the pieces for it; false, with nothing paid, otherwise.
bool PayRelicLevel(RelicDef type) {
    const RelicInfo* info = UserDataManager::instance()->GetRelicInfo(type);
    if (!info || Function::GetRelicSlotType(*info) != RelicSlotType::PieceFull)
        return false;
    const DataManager& data = *DataManager::instance();
    const RelicData* current = data.GetRelicItem(type, info->level);
    const RelicData* next = data.GetRelicItem(type, info->level + 1);
    // PayPrice stands last in the chain, so a missing current or next row, as at the last level,
    // ends the call before anything is charged.
    return current && next && PayPrice(current->Pricetype, static_cast<float>(next->Price));
}

}  // namespace

Popup_Relic::Popup_Relic(Widget& panel)
    : Popup(panel), Item(Part(panel, "Item")), m_upgradeEffect(Part(panel, "upgradeEffect")) {}

void Popup_Relic::OnCreate() {
    popupType = UIPopup::Relic;
    Popup::OnCreate();
    m_tr_Have = &Part<ListContainer>(panel(), "tr_Have");
    Button& upgrade = Part<Button>(panel(), "upgrade");
    // Clearing first keeps a single listener on the button even if OnCreate runs again, so one
    // click starts one upgrade.
    upgrade.RemoveAllListeners();
    upgrade.AddListener([this] { Upgrade_OnClick(); });
}

void Popup_Relic::OpenPopup(const PopupParameters&) {
    // Zero means that no slot is chosen, which RefreshItem turns into the first item.
    m_selectIndex = 0;
    // LevelUp clears the effect only at its very end, so one cut short would leave it active. It
    // must be off before RefreshItem, because SelectRelicInfo turns down slot 1 while the effect
    // is active and m_selectIndex is 0.
    m_upgradeEffect.SetActive(false);
    for (const auto& item : m_items)
        item->ClearNewMarker();
    SetItem();
    RefreshItem();
}

void Popup_Relic::SetItem() {
    // The relic kinds are fixed by the table, so the items are made once and only refreshed after:
    // a finger held on an item and the list's scroll survive every save while the popup is open.
    if (!m_items.empty())
        return;
    const DataManager& data = *DataManager::instance();
    int counter = 0;
    for (int value = 1; value < static_cast<int>(RelicDef::Max); ++value) {
        const auto type = static_cast<RelicDef>(value);
        // Kinds without a table entry are skipped without using up a number: if only kinds 1, 2
        // and 4 exist, they get slots 1, 2 and 3. Slot n therefore sits at m_items[n - 1], which
        // RefreshItem relies on.
        if (!data.RelicList().Contains(type))
            continue;
        std::unique_ptr<Widget> copy = Item.Clone();
        copy->SetActive(true);
        auto item = std::make_unique<Item_Relic>(m_tr_Have->AddItem(std::move(copy)), *this);
        item->SetInfo(type, ++counter);
        m_items.push_back(std::move(item));
    }
}

void Popup_Relic::RefreshItem() {
    if (m_items.empty())
        return;
    // The states are brought up to date before the click below, so the selected item is clicked
    // with its new state.
    for (const auto& item : m_items)
        item->SetSlotType();
    // Turns the 1-based slot into an index: slot 3 gives m_items[2], while 0 or a slot past the
    // end gives the first item.
    const std::size_t select =
        m_selectIndex != 0 && m_selectIndex <= static_cast<int>(m_items.size()) ? m_selectIndex - 1 : 0;
    m_items[select]->Item_OnClick();
}

void Popup_Relic::SelectRelicInfo(const RelicData& row, RelicSlotType state, int slotIndex) {
    // During the effect only the slot already selected may be redrawn. That lets LevelUp refresh
    // its own relic and keeps the panel from moving to another one halfway through.
    if (m_upgradeEffect.activeSelf() && slotIndex != m_selectIndex)
        return;
    Widget& root = panel();
    m_selectIndex = slotIndex;
    m_isUpgrade = false;
    m_isMax = false;
    // All four parts start hidden, since the end of the method shows exactly one of Full and Lack
    // and one of upgrade and upgradeDis.
    for (const char* part : {"Full", "Lack", "upgrade", "upgradeDis"})
        ShowPart(root, part, false);
    Image& image = Part<Image>(root, "image_Relic");
    // The same image serves every relic, so the black tint of a locked one has to be undone here.
    image.tint = kWhite;

    const auto type = static_cast<RelicDef>(row.Type);
    const DataManager& data = *DataManager::instance();
    relicInfo = UserDataManager::instance()->GetRelicInfo(type);
    _relicData = data.GetRelicItem(type, row.Level);
    // A null next row is what marks the last level in the rest of this method and in
    // Upgrade_OnClick.
    _relicDataNext = data.GetRelicItem(type, row.Level + 1);

    Part<Image>(root, "image_RelicFrame").sprite = RarityFrame(row.Rarity);
    WriteText(root, "text_Name", Localized(row.Name));
    if (_relicData) {
        image.sprite = _relicData->Sprite;
        Slider& full = Part<Slider>(root, "slider_Full");
        Slider& lack = Part<Slider>(root, "slider_Lack");
        if (relicInfo && _relicDataNext) {
            WriteText(root, "text_Count",
                      std::to_string(relicInfo->piece) + "/" + std::to_string(_relicDataNext->Piece));
            // With 3 pieces of 12 needed the bar stands at 0.25. A level that needs no pieces
            // counts as full, which also avoids dividing by zero.
            const float fill = _relicDataNext->Piece > 0 ? static_cast<float>(relicInfo->piece) /
                                                               static_cast<float>(_relicDataNext->Piece)
                                                         : 1.0f;
            full.SetValue(fill);
            lack.SetValue(fill);
        } else if (relicInfo) {
            WriteText(root, "text_Count", "Max");
            lack.SetValue(1);
        } else {
            // Without a saved entry the count is 0 and the requirement comes from the relic's own
            // row, not from the next one.
            WriteText(root, "text_Count", "0/" + std::to_string(_relicData->Piece));
            full.SetValue(0);
            lack.SetValue(0);
        }
        WriteText(root, "text_Level", LevelText(row.Level));
        WriteText(root, "text_Desc", Localized(_relicData->Desc));
        Widget& current = Part(root, "Current");
        WriteText(current, "text_CurrentValue", ValueWithUnit(_relicData->Value, _relicData->Unit));
        if (_relicDataNext) {
            WriteText(current, "text_CurrentLevel", LevelText(_relicData->Level));
            WriteText(root, "Next/text_NextLevel", LevelText(_relicDataNext->Level));
            WriteText(root, "Next/text_NextValue",
                      ValueWithUnit(_relicDataNext->Value, _relicDataNext->Unit));
            const std::string price = Function::ConvertQuantity(_relicDataNext->Price);
            WriteText(root, "upgrade/text_Price", price);
            WriteText(root, "upgradeDis/text_PriceDis", price);
            // The price goes on both versions of the button, because which one is shown is settled
            // only at the end.
            for (const char* button : {"upgrade", "upgradeDis"}) {
                Image& icon = Part<Image>(root, std::string(button) + "/image_PriceType");
                icon.sprite = PriceIcon(_relicDataNext->Pricetype);
                // Brings back the icon that the last-level branch below hides on upgradeDis.
                icon.SetActive(true);
            }
            ShowPart(root, "Next", true);
            ShowPart(root, "Next_Image", true);
            current.SetActive(true);
            current.position.x = layout_values::kRelicCurrentBesideNextX;
        } else {
            m_isMax = true;
            WriteText(current, "text_CurrentLevel", "Lv " + std::to_string(_relicData->Level));
            WriteText(root, "upgradeDis/text_PriceDis", LanguageText(LanguageId::LabelMax).value_or("Max"));
            Part<Image>(root, "upgradeDis/image_PriceType").SetActive(false);
            current.position.x = layout_values::kRelicCurrentAloneX;
            ShowPart(root, "Next", false);
            ShowPart(root, "Next_Image", false);
        }
        // Not being at the maximum guarantees that the next row exists. The result covers only the
        // wallet; the checks below can still withdraw it.
        if (!m_isMax)
            m_isUpgrade = UserDataManager::instance()->CheckCurrentPrice(
                _relicDataNext->Pricetype, static_cast<float>(_relicDataNext->Price));
    }
    // Only PieceFull keeps the wallet's answer. A locked relic is blacked out and then falls
    // through to be treated like one that lacks pieces.
    switch (state) {
        case RelicSlotType::PieceFull:
            ShowPart(root, "Full", true);
            break;
        case RelicSlotType::Lock:
            image.tint = kBlack;
            [[fallthrough]];
        default:
            m_isUpgrade = false;
            ShowPart(root, "Lack", true);
            break;
    }
    // A relic without a saved entry cannot be upgraded, whatever state the caller passed.
    if (!relicInfo)
        m_isUpgrade = false;
    ShowPart(root, m_isUpgrade ? "upgrade" : "upgradeDis", true);
}

void Popup_Relic::Upgrade_OnClick() {
    // The active effect blocks further clicks for the whole sequence, 1.0 + 0.5 = 1.5 seconds, so
    // one level is bought at a time.
    if (m_upgradeEffect.activeSelf() || !m_isUpgrade || !_relicData || !_relicDataNext)
        return;
    m_upgradeEffect.SetActive(true);
    m_upgradeEffect.animator().Play("UI_RelicUpgrade_Effect_01", 1);
    // The sequence gets the relic's type by value, so later changes to _relicData do not alter
    // which relic is levelled.
    m_levelUpSequence = StartSequence(LevelUp(static_cast<RelicDef>(_relicData->Type)));
}

Sequence Popup_Relic::LevelUp(RelicDef type) {
    co_await WaitGame(kUpgradeDelay);
    // The level is bought at the price it has when it is paid; a wallet that no longer covers it
    // buys nothing.
    if (PayRelicLevel(type)) {
        UserDataManager::instance()->SaveRelicUpgrade(type);
        relicInfo = UserDataManager::instance()->GetRelicInfo(type);
        RelicManager::instance()->SetCurrentRelicData(type);
    }
    // This redraw runs while the effect is still active, which SelectRelicInfo permits because the
    // slot has not changed.
    if (isShown())
        RefreshItem();
    co_await WaitGame(kUpgradeEffectTail);
    // Only now can another slot be selected or another upgrade be started.
    m_upgradeEffect.SetActive(false);
}

}  // namespace kunai
