/*
 * Builds a hidden panel with a window frame for each row of the popup table and fills it.
 * BuildPopups reads the row, PopupFrame makes the panel, its dim layer and the frame, and the
 * row's build function puts its widgets into that frame, so their coordinates count from the
 * frame's top-left corner. States that exclude each other are often built on the same spot;
 * showing the right one is left to the code that runs the popup.
 */
#include "game/hud/layout/popup_layout.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/language_ids.h"
#include "game/hud/layout/hud_layout.h"
#include "game/hud/layout/layout_builder.h"
#include "game/hud/popup_table.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

using namespace layout;

namespace {

// PopupFrame sets the frame at x 40, so it spans 40 to 680. The builders below also rely on 640 in
// plain numbers: two 260-wide buttons at 40 and 340 leave 40 at the sides and between them, and a
// single one at 190 is centred (190 + 260 + 190). Changing this constant alone would leave those
// where they are.
constexpr float kFrameWidth = 640;
// A relic's piece bar: green once the pieces pay for the next level, blue while some are lacking.
constexpr Color kFullPieces{0.35f, 0.8f, 0.35f, 1};
constexpr Color kLackingPieces{0.3f, 0.6f, 0.95f, 1};

// The round close button in a frame's top-right corner.
void CloseButton(Widget& frame, const char* name) {
    // 76 is the button's 64 plus a margin of 12: it spans 564 to 628, as far from the right edge
    // as from the top.
    Styled(Press(frame, name, kFrameWidth - 76, 12, 64, 64, "Image/UI/btn_close"), WidgetStyle::CloseButton);
}

// A hidden full-screen panel that dims and blocks the field, with its window frame; everything of
// the popup sits in the frame.
Widget& PopupFrame(Canvas& canvas, std::string popupClass, int titleId, float y, float height,
                   bool closeButton) {
    Widget& panel = Group(canvas, std::move(popupClass), 0, 0, canvas.size.x, canvas.size.y, false);
    // Added before the frame so that it is drawn behind it and darkens only what lies under the
    // popup.
    Image& dim = Styled(Picture(panel, "dim", 0, 0, canvas.size.x, canvas.size.y), WidgetStyle::Screen);
    dim.tint = {0, 0, 0, 0.6f};
    dim.raycastTarget = true;
    Image& frame = Styled(Picture(panel, "frame", 40, y, kFrameWidth, height, "Image/UI/popup_frame", true),
                          WidgetStyle::PopupWindow);
    Styled(Label(frame, "title", 0, 16, kFrameWidth, 48, 36), WidgetStyle::PopupTitle).labelId = titleId;
    // OpenBoxPopup adds a close button of its own on the same spot, so a row that uses it and also
    // sets this flag would get two.
    if (closeButton)
        CloseButton(frame, "buttonClose");
    return frame;
}

// A model preview anchor: the popup puts the unit's model under it.
void ModelAnchor(Widget& parent, const char* name, float x, float y) {
    // Without a size the anchor is a single point: x 320 is the middle of the 640-wide frame.
    Widget& anchor = Group(parent, name, x, y, 0, 0);
    anchor.pivot = {0.5f, 0.5f};
}

// The fixed label of a wide button, by the button's name.
int WideButtonLabel(std::string_view name) {
    using namespace LanguageId;
    // The array size has to follow the entries: one entry too many does not compile, one too few
    // leaves a blank pair at the end. Names may share a text, as "Get" and "Reward" do.
    constexpr std::array<std::pair<std::string_view, int>, 9> kLabels{{{"Get", ButtonGet},
                                                                       {"Reward", ButtonGet},
                                                                       {"AdsGet", ButtonGetTripled},
                                                                       {"buy", ButtonBuy},
                                                                       {"AdsBuy", ButtonWatchVideo},
                                                                       {"Auto", ButtonWatchVideo},
                                                                       {"Ok", ButtonOk},
                                                                       {"No", ButtonCancel},
                                                                       {"Open", ButtonOpen}}};
    for (const auto& [button, id] : kLabels)
        if (button == name)
            return id;
    // A name outside the table gets id 0, so a new wide button needs an entry above to have its
    // own fixed text.
    return 0;
}

Button& WideButton(Widget& parent, const char* name, float x, float y, const char* sprite,
                   WidgetStyle style) {
    // The name does two jobs: it names the widget and picks its text in WideButtonLabel. Renaming
    // a button here therefore also changes or drops its label.
    Button& button = Styled(Press(parent, name, x, y, 260, 90, sprite), style);
    Label(button, "label", 0, 0, 260, 90, 30).labelId = WideButtonLabel(name);
    return button;
}

// A wide button that says what it does on its upper half and what it pays or costs on its lower
// half: an icon and an amount, side by side.
Button& AmountButton(Widget& parent, const char* name, float x, float y, const char* sprite, const char* icon,
                     const char* iconSprite, const char* amount) {
    // The icon (44 to 78) and the amount (40 to 82) are both centred on y 61, below the label,
    // which ends at 44. Their names come from the caller because each popup uses its own.
    Button& button = Styled(Press(parent, name, x, y, 260, 90, sprite), WidgetStyle::ActionButton);
    Label(button, "label", 0, 2, 260, 42, 26).labelId = WideButtonLabel(name);
    Picture(button, icon, 66, 44, 34, 34, iconSprite);
    Label(button, amount, 106, 40, 120, 42, 26, TextAlignment::Left);
    return button;
}

// A price shown on a buy button: the currency's icon and the amount.
void PriceGroup(Widget& button, const char* name, const char* icon, const char* amount) {
    // Starts hidden and fills a 170 by 100 button, so several prices can lie on one button with
    // one of them shown at a time.
    Widget& group = Group(button, name, 0, 0, 170, 100, false);
    Picture(group, "icon", 8, 30, 40, 40, icon);
    Label(group, amount, 48, 30, 118, 40, 26);
}

// A gold or diamond reward: a big icon over its count.
void CurrencyReward(Widget& item, const char* name, const char* icon, const char* count) {
    Widget& group = Group(item, name, 0, 0, 140, 170, false);
    Picture(group, "icon", 20, 10, 100, 100, icon);
    Label(group, count, 0, 120, 140, 40, 26);
}

// The reward item shown by the box and offline popups.
void OpenItemTemplate(Widget& frame) {
    // The gold, diamond and relic groups cover the whole card and start hidden; the one that fits
    // the reward is to be activated. The card's 140 by 170 must match the item size of the lists
    // in RewardLayouts.
    Widget& item = Styled(Group(frame, "openItem", 0, 0, 140, 170, false), WidgetStyle::ListCard);
    CurrencyReward(item, "gold", "Image/UI/icon_gold", "text_Count_Gold");
    CurrencyReward(item, "diamond", "Image/UI/icon_diamond", "text_Count_Diamond");
    Widget& relic = Group(item, "relic", 0, 0, 140, 170, false);
    Picture(relic, "relicFrame", 10, 0, 120, 120);
    Picture(relic, "relicDropImage", 20, 10, 100, 100);
    Label(relic, "text_Name_Relic", 0, 120, 140, 24, 18);
    Label(relic, "text_Count_Relic", 0, 144, 140, 26, 22);
    // A child of the card and not of the relic group, so it is switched on separately from it.
    Styled(Picture(item, "relicNew", 100, 0, 40, 40, "Image/UI/icon_new"), WidgetStyle::AlertDot)
        .SetActive(false);
}

// Two layouts: one row of rewards, or a currency row over a relic row. Each has its own take and
// video buttons under the same names, so "Get" finds the one shown.
void RewardLayouts(Widget& frame, const char* descOne, const char* descTwo) {
    // Both layouts take the same place, and only this one starts active. Showing the other means
    // hiding this one as well, or their buttons would overlap.
    Widget& one = Group(frame, "type_01", 0, 80, kFrameWidth, 560);
    // A null name leaves the description out; the list below keeps its position either way.
    if (descOne)
        Label(one, descOne, 20, 0, 600, 80, 24);
    // Three cards take 3 * 140 + 2 * 10 = 440 of the 560; a fourth would need 590.
    List(one, "tr_01_01", 40, 120, 560, 180, {140, 170}, 10, false);
    WideButton(one, "Get", 40, 440, "Image/UI/btn_get", WidgetStyle::ActionButton);
    WideButton(one, "AdsGet", 340, 440, "Image/UI/btn_ads_get", WidgetStyle::VideoButton);
    Widget& two = Group(frame, "type_02", 0, 80, kFrameWidth, 560, false);
    if (descTwo)
        Label(two, descTwo, 20, 0, 600, 80, 24);
    // The rows follow each other without a gap, 90 to 270 and 270 to 450, which is why the buttons
    // sit at 460 here and at 440 in the first layout.
    List(two, "tr_02_01", 40, 90, 560, 180, {140, 170}, 10, false);
    List(two, "tr_02_02", 40, 270, 560, 180, {140, 170}, 10, false);
    WideButton(two, "Get", 40, 460, "Image/UI/btn_get", WidgetStyle::ActionButton);
    WideButton(two, "AdsGet", 340, 460, "Image/UI/btn_ads_get", WidgetStyle::VideoButton);
    // Built on the frame, outside both layouts, so one card serves all three lists and does not
    // depend on which layout is shown.
    OpenItemTemplate(frame);
}

}  // namespace

namespace popup_layout {

// A block for one upgrade on top, a list of the others' cards below. "prevValue", "nextValue" and
// "upgradeButton" exist in the block and in the card, so a lookup by these names has to start from
// the right parent.
void UpgradePopup(Widget& frame) {
    Widget& maxInfo = Group(frame, "Item_MaxInfo", 20, 80, 600, 140);
    Label(maxInfo, "prevValue", 20, 20, 180, 40, 28);
    Label(maxInfo, "nextValue", 220, 20, 180, 40, 28);
    Button& buy = Styled(Press(maxInfo, "upgradeButton", 420, 20, 160, 100, "Image/UI/btn_buy"),
                         WidgetStyle::ActionButton);
    Picture(buy, "costType", 8, 30, 40, 40);
    Label(buy, "cost", 48, 30, 108, 40, 26);
    // The item size repeats the size of the card below; change both together. Four cards take 630
    // and a fifth ends at 790, past the 780, so five need scrolling.
    List(frame, "itemList", 20, 240, 600, 780, {600, 150}, 10);

    Widget& item = Styled(Group(frame, "Item", 0, 0, 600, 150, false), WidgetStyle::ListCard);
    Picture(item, "icon", 10, 15, 120, 120);
    Label(item, "upgradeName", 140, 10, 260, 36, 26, TextAlignment::Left);
    Label(item, "lv", 140, 48, 120, 30, 22, TextAlignment::Left);
    Label(item, "prevValue", 140, 90, 120, 36, 24, TextAlignment::Left);
    Label(item, "nextValue", 270, 90, 120, 36, 24, TextAlignment::Left);
    Button& upgrade = Styled(Press(item, "upgradeButton", 420, 25, 170, 100, "Image/UI/btn_buy"),
                             WidgetStyle::ActionButton);
    // Gold, diamond, video and "maxLabel" share the button's area and all start hidden; the state
    // of the upgrade decides which one is shown.
    PriceGroup(upgrade, "upgradeDia", "Image/UI/icon_diamond", "cost_Dia");
    PriceGroup(upgrade, "upgradeGold", "Image/UI/icon_gold", "cost_Gold");
    Widget& ads = Group(upgrade, "upgradeAds", 0, 0, 170, 100, false);
    Picture(ads, "icon", 65, 30, 40, 40, "Image/UI/icon_ads");
    Label(upgrade, "maxLabel", 0, 0, 170, 92, 30).SetActive(false);
}

// Both names are null because this popup has no description over its rewards.
void OpenBoxPopup(Widget& frame) {
    RewardLayouts(frame, nullptr, nullptr);
    CloseButton(frame, "closeBtn");
    // Two points, named after the two reward layouts, at the place where CloseButton puts its
    // button (640 - 76 = 564, 12). If that place changes, these need the same change.
    Group(frame, "closeBtn_type01_Pos", kFrameWidth - 76, 12, 0, 0);
    Group(frame, "closeBtn_type02_Pos", kFrameWidth - 76, 12, 0, 0);
}

// Details of one relic on top, its upgrade button under them, the list of relics below. "Full" and
// "Lack", "upgrade" and "upgradeDis", and "pieceFull" and "pieceLack" are pairs on one spot, of
// which one is meant to be visible.
void RelicPopup(Widget& frame) {
    // The selected relic's details.
    Picture(frame, "image_RelicFrame", 20, 80, 160, 160);
    Picture(frame, "image_Relic", 30, 90, 140, 140);
    Label(frame, "text_Name", 200, 80, 420, 40, 30, TextAlignment::Left);
    Label(frame, "text_Level", 200, 120, 200, 32, 24, TextAlignment::Left);
    Label(frame, "text_Count", 420, 120, 200, 32, 24, TextAlignment::Right);
    Label(frame, "text_Desc", 200, 156, 420, 60, 22, TextAlignment::Left);
    Widget& full = Group(frame, "Full", 200, 216, 420, 24, false);
    Bar(full, "slider_Full", 0, 0, 420, 24).fillColor = kFullPieces;
    Widget& lack = Group(frame, "Lack", 200, 216, 420, 24, false);
    Bar(lack, "slider_Lack", 0, 0, 420, 24).fillColor = kLackingPieces;
    // Tied to layout_values.h: x 20 is kRelicCurrentBesideNextX, and kRelicCurrentAloneX is this
    // group centred in the frame, (640 - 290) / 2 = 175. A new width or position here needs new
    // values there.
    Widget& current = Group(frame, "Current", 20, 250, 290, 70);
    Label(current, "text_CurrentLevel", 0, 0, 290, 30, 22);
    Label(current, "text_CurrentValue", 0, 34, 290, 34, 26);
    // Centred on the frame's middle, 305 + 15 = 320, over the gap between the columns, which runs
    // from 310 to 330.
    Picture(frame, "Next_Image", 305, 270, 30, 30, "Image/UI/arrow");
    Widget& next = Group(frame, "Next", 330, 250, 290, 70);
    Label(next, "text_NextLevel", 0, 0, 290, 30, 22);
    Label(next, "text_NextValue", 0, 34, 290, 34, 26);
    // The next level's price: the currency's icon and the amount ("Max" alone at the last level).
    Button& upgrade =
        Styled(Press(frame, "upgrade", 190, 330, 260, 80, "Image/UI/btn_buy"), WidgetStyle::ActionButton);
    Picture(upgrade, "image_PriceType", 64, 20, 40, 40);
    Label(upgrade, "text_Price", 104, 0, 130, 80, 28, TextAlignment::Left);
    // Lies exactly over "upgrade". Both hold an "image_PriceType", so the icon has to be looked up
    // from its own button, while the amounts have different names.
    Button& upgradeDis = Styled(Press(frame, "upgradeDis", 190, 330, 260, 80, "Image/UI/btn_buy_off"),
                                WidgetStyle::DisabledButton);
    Picture(upgradeDis, "image_PriceType", 64, 20, 40, 40);
    Label(upgradeDis, "text_PriceDis", 104, 0, 130, 80, 28, TextAlignment::Left);
    upgradeDis.SetActive(false);
    // The same rectangle as the selected relic's frame picture, so that an effect put here covers
    // it.
    Group(frame, "upgradeEffect", 20, 80, 160, 160, false);

    // Four items take 4 * 130 + 3 * 10 = 550; of a fifth, 70 units show before the list has to
    // scroll.
    List(frame, "tr_Have", 20, 430, 600, 630, {600, 130}, 10);
    // An item is its own button: tapping it selects the relic.
    Button& item =
        Styled(Press(frame, "Item", 0, 0, 600, 130, "Image/UI/relic_slot"), WidgetStyle::SlotButton);
    // Press has no parameter for the active state as Group has, so a button used as a template is
    // hidden in a step of its own.
    item.SetActive(false);
    Picture(item, "image_RelicFrame", 10, 10, 110, 110);
    Picture(item, "image_Relic", 15, 15, 100, 100);
    Label(item, "text_Name", 130, 10, 300, 36, 26, TextAlignment::Left);
    Label(item, "text_Level", 130, 50, 200, 30, 22, TextAlignment::Left);
    Styled(Picture(item, "newRelic", 90, 0, 40, 40, "Image/UI/icon_new"), WidgetStyle::AlertDot)
        .SetActive(false);
    Widget& pieceLack = Group(item, "pieceLack", 130, 86, 450, 30, false);
    Bar(pieceLack, "pieceLackSlider", 0, 0, 450, 30).fillColor = kLackingPieces;
    Label(pieceLack, "text_LackCount", 0, 0, 450, 30, 20);
    Widget& pieceFull = Group(item, "pieceFull", 130, 86, 450, 30, false);
    Bar(pieceFull, "pieceFullSlider", 0, 0, 450, 30).fillColor = kFullPieces;
    Label(pieceFull, "text_FullCount", 0, 0, 450, 30, 20);
    // A relic not found yet sits under a veil with its lock.
    Widget& locked = Group(item, "locked", 0, 0, 600, 130, false);
    // The locked group is the item's last child, so the veil is drawn over the pictures, texts and
    // bars added before it. A widget added to the item later would lie above the veil.
    Picture(locked, "veil", 0, 0, 600, 130, "Image/UI/unavailable").style = WidgetStyle::Unavailable;
    Picture(locked, "icon", 140, 35, 60, 60, "Image/UI/icon_lock");
    Label(locked, "lockedText", 208, 35, 300, 60, 26, TextAlignment::Left).labelId = LanguageId::LabelLocked;
}

// Offers one hire level in two ways side by side: "buy" shows a price under its label, "AdsBuy"
// has only the label that its name selects.
void HireLevelPopup(Widget& frame) {
    ModelAnchor(frame, "tr_Ninja", 320, 260);
    Label(frame, "text_Level", 0, 80, kFrameWidth, 40, 30);
    Label(frame, "text_Desc", 20, 400, 600, 100, 24);
    AmountButton(frame, "buy", 40, 540, "Image/UI/btn_buy", "image_PriceType", "", "text_Price");
    WideButton(frame, "AdsBuy", 340, 540, "Image/UI/btn_ads_get", WidgetStyle::VideoButton);
}

// The button is built by hand because it carries only an icon and a cost, without the fixed label
// that WideButton and AmountButton add.
void PopulationPopup(Widget& frame) {
    Label(frame, "text_Desc", 20, 80, 600, 100, 24);
    Label(frame, "prevValue", 60, 200, 200, 60, 40);
    Picture(frame, "next", 290, 210, 60, 40, "Image/UI/arrow");
    Label(frame, "nextValue", 380, 200, 200, 60, 40);
    Button& buy = Styled(Press(frame, "upgradeButton", 190, 420, 260, 90, "Image/UI/btn_buy"),
                         WidgetStyle::ActionButton);
    Picture(buy, "costType", 10, 25, 40, 40);
    Label(buy, "cost", 50, 0, 200, 90, 28);
}

// Asks before a ninja is given up; the names "Ok" and "No" give the two answers their texts
// through WideButtonLabel.
void TrashPopup(Widget& frame) {
    ModelAnchor(frame, "tr_Ninja", 320, 220);
    Label(frame, "text_Desc", 20, 330, 600, 100, 26);
    WideButton(frame, "Ok", 40, 450, "Image/UI/btn_ok", WidgetStyle::ActionButton);
    WideButton(frame, "No", 340, 450, "Image/UI/btn_no", WidgetStyle::CancelButton);
}

// The reward button has the same place and child names as in SkillNewPopup, so code that fills one
// can fill the other.
void NinjaNewPopup(Widget& frame) {
    ModelAnchor(frame, "tr_Ninja", 320, 270);
    Label(frame, "text_Name", 0, 80, kFrameWidth, 44, 34);
    Label(frame, "text_Desc", 20, 400, 600, 90, 24);
    AmountButton(frame, "Reward", 190, 540, "Image/UI/btn_get", "image_Reward", "Image/UI/icon_diamond",
                 "text_Reward");
}

// Follows NinjaNewPopup with a fixed icon in place of the model anchor; 240 + 160 / 2 = 320
// centres it.
void SkillNewPopup(Widget& frame) {
    Picture(frame, "image_SkillIcon", 240, 120, 160, 160);
    Label(frame, "text_Name", 0, 300, kFrameWidth, 44, 34);
    Label(frame, "text_Desc", 20, 360, 600, 120, 24);
    AmountButton(frame, "Reward", 190, 540, "Image/UI/btn_get", "image_Reward", "Image/UI/icon_diamond",
                 "text_Reward");
}

// The description has a different name in each layout, so its text must go to the one that belongs
// to the layout shown.
void OfflinePopup(Widget& frame) {
    RewardLayouts(frame, "descText_01", "descText_02");
}

void BossKillPopup(Widget& frame) {
    Picture(frame, "box", 220, 100, 200, 200, "Image/UI/boss_box");
    WideButton(frame, "Open", 190, 420, "Image/UI/btn_open", WidgetStyle::ActionButton);
}

// Built like BossKillPopup with a time line added. "Open" gets the same text there and here, since
// the label follows the name and not the style or sprite.
void FreeBoxPopup(Widget& frame) {
    Picture(frame, "box", 220, 100, 200, 200, "Image/UI/free_box");
    Label(frame, "textTime", 0, 320, kFrameWidth, 50, 32);
    WideButton(frame, "Open", 190, 420, "Image/UI/btn_ads_get", WidgetStyle::VideoButton);
}

void WorldPopup(Widget& frame) {
    // One slot per stage, top to bottom; the map puts a stage item into each.
    List(frame, "stage", 20, 80, 600, 1020, {600, 180}, 12);
    Widget& item = Styled(Group(frame, "stageItem", 0, 0, 600, 180, false), WidgetStyle::ListCard);
    // Fills the whole card. "RewardGet" is added to the card after it and lies above it, so a tap
    // on the reward does not count as a tap on the stage.
    Button& move =
        Styled(Press(item, "Stage", 0, 0, 600, 180, "Image/UI/stage_slot"), WidgetStyle::SlotButton);
    Label(move, "stageNo", 20, 20, 200, 50, 36, TextAlignment::Left);
    // The state of the stage: a veil with a lock, a battle badge, or a cleared star.
    Widget& locked = Group(move, "locked", 0, 0, 600, 180, false);
    // "locked", "battle" and "clear" start hidden and use the same area under the stage number;
    // two at once would overlap.
    Picture(locked, "veil", 0, 0, 600, 180, "Image/UI/unavailable").style = WidgetStyle::Unavailable;
    Picture(locked, "icon", 20, 80, 60, 60, "Image/UI/icon_lock");
    Label(locked, "lockedText", 88, 80, 260, 60, 26, TextAlignment::Left).labelId = LanguageId::LabelLocked;
    Widget& battle = Group(move, "battle", 0, 0, 600, 180, false);
    Image& badge = Picture(battle, "badge", 16, 80, 260, 64);
    badge.tint = {0.9f, 0.36f, 0.3f, 1};
    Picture(badge, "icon", 8, 6, 52, 52, "Image/UI/icon_sword");
    Text& battleText = Label(badge, "battleText", 64, 0, 190, 64, 26, TextAlignment::Left);
    battleText.labelId = LanguageId::LabelInBattle;
    battleText.color = {1, 1, 1, 1};
    Widget& clear = Group(move, "clear", 0, 0, 600, 180, false);
    Picture(clear, "icon", 20, 80, 60, 60, "Image/UI/icon_star");
    Label(clear, "clearText", 88, 80, 260, 60, 26, TextAlignment::Left).labelId = LanguageId::LabelCleared;
    Styled(Picture(move, "newNotice", 540, 10, 50, 50, "Image/UI/icon_new"), WidgetStyle::AlertDot)
        .SetActive(false);
    // The clear reward: collectable once the stage is cleared, shown dim before, gone once taken.
    Button& reward =
        Styled(Press(item, "RewardGet", 380, 40, 200, 100, "Image/UI/btn_get"), WidgetStyle::ActionButton);
    // Empty groups for the reward's states, all hidden at first. The veil below is put into the
    // first one through Find, so this loop must come before it and the spelling must match.
    for (const char* group : {"rewardType_01", "rewardType_02", "rewardType_03"})
        Group(reward, group, 0, 0, 200, 100, false);
    Label(reward, "rewardLabel", 0, 6, 200, 28, 18).labelId = LanguageId::LabelClearReward;
    Picture(reward, "rewardTypeImage", 40, 42, 40, 40);
    Label(reward, "rewardCount", 84, 38, 110, 48, 26, TextAlignment::Left);
    // A locked stage's reward is there to see, not yet to take.
    Picture(*reward.Find("rewardType_01"), "veil", 0, 0, 200, 100, "Image/UI/unavailable").style =
        WidgetStyle::Unavailable;
    // Starts where the reward button ends, 40 + 100 = 140, and ends at 176, inside the card's 180.
    Widget& offline = Group(item, "offlineGold", 300, 140, 280, 36, false);
    Picture(offline, "icon", 0, 0, 36, 36, "Image/UsedSpriteOnly/icon_offline_gold");
    Label(offline, "offlineGoldCount", 42, 0, 238, 36, 22, TextAlignment::Left);
}

void BossAlertPopup(Widget& frame) {
    ModelAnchor(frame, "tr_Boss", 320, 320);
    Label(frame, "text_BossName", 0, 80, kFrameWidth, 50, 38);
    // The stage's clear reward on a card under the boss.
    Image& reward = Picture(frame, "reward", 170, 540, 300, 100);
    // Hidden until its icon and amount are filled in; Picture creates widgets active.
    reward.SetActive(false);
    Label(reward, "rewardLabel", 0, 4, 300, 30, 22).labelId = LanguageId::LabelClearReward;
    Picture(reward, "image_RewardType", 60, 36, 56, 56);
    Label(reward, "text_Reward", 124, 36, 160, 56, 32, TextAlignment::Left);
}

void ShopPopup(Widget& frame) {
    // Room for the two offers the catalogue sells; a longer catalogue scrolls.
    List(frame, "itemList", 20, 80, 600, 340, {600, 160}, 10);
    // Two cards and their gap take 2 * 160 + 10 = 330 of the list's 340. A new card height must
    // also go into the list's item size.
    Widget& item = Styled(Group(frame, "Item", 0, 0, 600, 160, false), WidgetStyle::ListCard);
    Picture(item, "iconShop", 10, 20, 120, 120);
    Label(item, "textName", 140, 14, 270, 40, 28, TextAlignment::Left);
    Label(item, "textDesc", 140, 58, 270, 80, 26, TextAlignment::Left);
    Button& buy =
        Styled(Press(item, "Buy", 420, 30, 170, 100, "Image/UI/btn_buy"), WidgetStyle::ActionButton);
    // Starts active, as does the cool-down text over it, unlike the price groups on the cards of
    // UpgradePopup.
    Group(buy, "buyAds", 0, 0, 170, 100);
    Label(buy, "textCoolTime", 0, 30, 170, 40, 24);
}

// "Auto" selects the same watch-a-video text as "AdsBuy" does.
void AutoMergePopup(Widget& frame) {
    Label(frame, "descText", 20, 80, 600, 160, 24);
    Label(frame, "autoTimeText", 0, 260, kFrameWidth, 60, 36);
    WideButton(frame, "Auto", 190, 420, "Image/UI/btn_ads_get", WidgetStyle::VideoButton);
}

// For a popup that needs nothing beyond its frame: BuildPopups calls the build function without
// checking it, so a row has to name one.
void FrameOnly(Widget&) {}

}  // namespace popup_layout

// In id order. Of the shown popups the one opened last draws on top: UIManager::SetPopup raises it.
void BuildPopups(Hud& hud) {
    // The index is cast to the popup id, so the ids must run from 0 without gaps and each must
    // have a row; the result of FindPopupRow is used unchecked.
    for (std::size_t i = 0; i < PopupRowCount(); ++i) {
        const PopupRow& row = *FindPopupRow(static_cast<UIPopup>(i));
        const PopupLayout& layout = row.layout;
        // The frame's height comes from the table while the builders use fixed positions, and
        // nothing compares them. The list in WorldPopup, for example, ends at 80 + 1020 = 1100, so
        // its row needs a frame at least that high.
        layout.build(PopupFrame(hud.canvas(), std::string(row.panelName), row.titleId, layout.frameY,
                                layout.frameHeight, layout.closeButton));
    }
}

}  // namespace kunai
