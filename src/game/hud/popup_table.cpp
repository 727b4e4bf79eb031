/*
 * Maps each popup id to its names, title, layout and controller factory, and lets further rows be
 * added while the program runs. Lookups go through FindPopupRow, which treats the constant table
 * and the extra rows as one run of ids. Compile-time checks hold the constant table to the id
 * order that this indexing needs. Extra rows form a stack, so their ids stay gapless only while
 * they are removed newest first.
 */
#include "game/hud/popup_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/core/language_ids.h"
#include "game/hud/layout/popup_layout.h"
#include "game/screens/panel_popup.h"
#include "game/screens/popup_boss_alert.h"
#include "game/screens/popup_boss_kill.h"
#include "game/screens/popup_free_box.h"
#include "game/screens/popup_hire_level_upgrade.h"
#include "game/screens/popup_ninja_max_count_add.h"
#include "game/screens/popup_ninja_new.h"
#include "game/screens/popup_ninja_trash.h"
#include "game/screens/popup_offline.h"
#include "game/screens/popup_open_box.h"
#include "game/screens/popup_relic.h"
#include "game/screens/popup_settings.h"
#include "game/screens/popup_shop.h"
#include "game/screens/popup_skill_new.h"
#include "game/screens/popup_upgrade.h"
#include "game/screens/popup_world.h"
#include "game/timers/popup_auto_merge.h"
#include "platform/engine/scene_object.h"

namespace kunai {
namespace {

// The unnamed id is there only to match the signature of PopupRow::make. A popup class of its own
// already knows which popup it is, whereas PanelPopup serves several ids and has to be told.
template <class T>
Popup& Make(UIPopup, SceneObject& object, Widget& panel) {
    return object.AddComponent<T>(panel);
}

// A panel whose screen has no contents of its own only shows and hides.
Popup& MakePanel(UIPopup id, SceneObject& object, Widget& panel) {
    return object.AddComponent<PanelPopup>(panel, id);
}

using LanguageId::PopupTitle;
using namespace popup_layout;

// One row per popup id, in id order: id, name, panel, title, layout (frame top and height, close
// button, contents), controller.
constexpr auto kPopupTable = std::to_array<PopupRow>({
    {UIPopup::Enhance,
     "Enhance",
     "Popup_Upgrade",
     PopupTitle(UIPopup::Enhance),
     {120, 1040, true, UpgradePopup},
     Make<Popup_Upgrade>},
    {UIPopup::OpenBox,
     "OpenBox",
     "Popup_OpenBox",
     PopupTitle(UIPopup::OpenBox),
     {300, 680, false, OpenBoxPopup},
     Make<Popup_OpenBox>},
    {UIPopup::Relic,
     "Relic",
     "Popup_Relic",
     PopupTitle(UIPopup::Relic),
     {100, 1080, true, RelicPopup},
     Make<Popup_Relic>},
    {UIPopup::RelicSlotAdd,
     "RelicSlotAdd",
     "Popup_RelicSlotAdd",
     PopupTitle(UIPopup::RelicSlotAdd),
     {360, 560, true, FrameOnly},
     MakePanel},
    {UIPopup::RelicInfo,
     "RelicInfo",
     "Popup_RelicInfo",
     PopupTitle(UIPopup::RelicInfo),
     {360, 560, true, FrameOnly},
     MakePanel},
    {UIPopup::HireLevelUp,
     "HireLevelUp",
     "Popup_HireLevelUpgrade",
     PopupTitle(UIPopup::HireLevelUp),
     {300, 680, true, HireLevelPopup},
     Make<Popup_HireLevelUpgrade>},
    {UIPopup::NinjaMaxCountAdd,
     "NinjaMaxCountAdd",
     "Popup_NinjaMaxCountAdd",
     PopupTitle(UIPopup::NinjaMaxCountAdd),
     {360, 560, true, PopulationPopup},
     Make<Popup_NinjaMaxCountAdd>},
    {UIPopup::NinjaTrash,
     "NinjaTrash",
     "Popup_NinjaTrash",
     PopupTitle(UIPopup::NinjaTrash),
     {360, 560, false, TrashPopup},
     Make<Popup_NinjaTrash>},
    {UIPopup::NinjaNew,
     "NinjaNew",
     "Popup_NinjaNew",
     PopupTitle(UIPopup::NinjaNew),
     {300, 680, false, NinjaNewPopup},
     Make<Popup_NinjaNew>},
    {UIPopup::SkillNew,
     "SkillNew",
     "Popup_SkillNew",
     PopupTitle(UIPopup::SkillNew),
     {300, 680, false, SkillNewPopup},
     Make<Popup_SkillNew>},
    {UIPopup::Offline,
     "Offline",
     "Popup_Offline",
     PopupTitle(UIPopup::Offline),
     {300, 680, false, OfflinePopup},
     Make<Popup_Offline>},
    {UIPopup::BossKill,
     "BossKill",
     "Popup_BossKill",
     PopupTitle(UIPopup::BossKill),
     {360, 560, false, BossKillPopup},
     Make<Popup_BossKill>},
    {UIPopup::FreeBox,
     "FreeBox",
     "Popup_FreeBox",
     PopupTitle(UIPopup::FreeBox),
     {360, 560, true, FreeBoxPopup},
     Make<Popup_FreeBox>},
    {UIPopup::World,
     "World",
     "Popup_World",
     PopupTitle(UIPopup::World),
     {80, 1120, true, WorldPopup},
     Make<Popup_World>},
    {UIPopup::BossAlert,
     "BossAlert",
     "Popup_BossAlert",
     PopupTitle(UIPopup::BossAlert),
     {300, 680, false, BossAlertPopup},
     Make<Popup_BossAlert>},
    {UIPopup::Shop,
     "Shop",
     "Popup_Shop",
     PopupTitle(UIPopup::Shop),
     {380, 460, true, ShopPopup},
     Make<Popup_Shop>},
    {UIPopup::AutoMerge,
     "AutoMerge",
     "Popup_AutoMerge",
     PopupTitle(UIPopup::AutoMerge),
     {360, 560, true, AutoMergePopup},
     Make<Popup_AutoMerge>},
    {UIPopup::Settings,
     "Settings",
     "Popup_Settings",
     PopupTitle(UIPopup::Settings),
     {200, 840, true, SettingsPopup},
     Make<Popup_Settings>},
});

// The ids index the table and the HUD's popups, so the rows must be the ids in order, one each. The
// data check holds the language table against the used ids, so a title outside them would go
// unchecked.
constexpr bool RowsAreTheIdsInOrder() {
    // Compares position with id value, so a swapped, repeated or skipped row fails the build
    // instead of opening the wrong popup.
    for (std::size_t i = 0; i < kPopupTable.size(); ++i)
        if (static_cast<std::size_t>(kPopupTable[i].id) != i)
            return false;
    return true;
}
// A linear search per row costs nothing at run time, because the function is only evaluated by the
// static_assert below.
constexpr bool EveryRowHasNamesAndAUsedTitle() {
    return std::all_of(kPopupTable.begin(), kPopupTable.end(), [](const PopupRow& row) {
        return !row.name.empty() && !row.panelName.empty() &&
               std::find(kUsedLanguageIds.begin(), kUsedLanguageIds.end(), row.titleId) !=
                   kUsedLanguageIds.end();
    });
}
// The order check alone would accept a table that stops early, so the count is checked as well.
// Together they prove that every id below kUIPopupCount has its row.
static_assert(kPopupTable.size() == kUIPopupCount, "one row per popup id");
static_assert(RowsAreTheIdsInOrder(), "popup rows in id order");
static_assert(EveryRowHasNamesAndAUsedTitle(), "every popup row has its names and a used title");

// A function-local static is built on first use, so an ExtraPopupRow with static lifetime in
// another source file can still add to it.
std::vector<PopupRow>& ExtraRows() {
    static std::vector<PopupRow> rows;
    return rows;
}

}  // namespace

// Also the next free id, which is how ExtraPopupRow uses it.
std::size_t PopupRowCount() {
    return kPopupTable.size() + ExtraRows().size();
}

// Returns a pointer into the table or the extra rows. A pointer to an extra row must not be kept,
// as adding another row can move the vector's contents.
const PopupRow* FindPopupRow(UIPopup id) {
    const auto index = static_cast<std::size_t>(id);
    if (index < kPopupTable.size())
        return &kPopupTable[index];
    const std::vector<PopupRow>& extra = ExtraRows();
    // Extra rows continue the numbering: with 18 constant rows, id 18 is extra[0]. With one extra
    // row, id 19 gives 1 < 1, which is false, so the result is null.
    return index - kPopupTable.size() < extra.size() ? &extra[index - kPopupTable.size()] : nullptr;
}

std::string_view UIPopupName(UIPopup popup) {
    const PopupRow* row = FindPopupRow(popup);
    return row ? row->name : std::string_view{};
}

std::string_view PopupClassName(UIPopup id) {
    const PopupRow* row = FindPopupRow(id);
    return row ? row->panelName : std::string_view{};
}

Popup& AddPopupComponent(UIPopup id, SceneObject& object, Widget& panel) {
    // The id must have a row with a factory, since the result of the lookup is used directly. The
    // id is passed on for MakePanel, which needs it.
    return FindPopupRow(id)->make(id, object, panel);
}

// The id is taken before the row is pushed, so the first extra row gets 18 and the second 19. The
// row's names are string views, so the text behind them must outlive this object.
ExtraPopupRow::ExtraPopupRow(PopupRow row) : m_id(static_cast<UIPopup>(PopupRowCount())) {
    // Overwrites the id the caller gave, keeping id and position equal for extra rows too.
    row.id = m_id;
    ExtraRows().push_back(row);
}

// Removes the last row, whichever it is. Destroying an older object first would take away the
// newer one's row, hence the reverse order.
ExtraPopupRow::~ExtraPopupRow() {
    ExtraRows().pop_back();
}

}  // namespace kunai
