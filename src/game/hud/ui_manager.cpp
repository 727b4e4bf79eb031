/*
 * Runs the in-game HUD: it binds widgets and popups, wires the buttons, keeps the hire gauge, and
 * shows drop icons, HP gauges, damage numbers and alerts over the field. Init must come first,
 * since it binds what the other methods use; Load then fills the pools and lets the gauge run.
 * Time and taps feed one gauge value, and a full gauge ends in GameManager::CreateNinja. Drop
 * icons and HP gauges are pooled and come back through the Return methods, while damage texts and
 * merge alerts are cloned for each use. Delayed work runs in sequences that are stopped before
 * they are replaced.
 */
#include "game/hud/ui_manager.h"

#include <algorithm>
#include <string>

#include "game/ads/ad_manager.h"
#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/hud/item_damage_text.h"
#include "game/hud/item_drop_item.h"
#include "game/hud/item_hp_gauge.h"
#include "game/hud/item_merge_alert.h"
#include "game/hud/layout/hud_layout.h"
#include "game/hud/layout/layout_values.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup.h"
#include "game/screens/popup_relic.h"
#include "game/screens/popup_upgrade.h"
#include "game/stageplay/map_manager.h"
#include "game/timers/auto_merge_availability.h"
#include "game/units/ai.h"
#include "game/units/effect_catalogue.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "platform/engine/hud/widget_anchor.h"
#include "platform/engine/visual_effect.h"

namespace kunai {

namespace {

// At 0.05 a second an empty gauge fills in 20 seconds without taps.
constexpr float kHireFillPerSecond = 0.05f;
// With auto merge running an empty gauge fills in about 3.3 seconds.
constexpr float kAutoHireFillPerSecond = 0.3f;
// Taps alone fill an empty gauge in seven: six give 0.9, and the seventh is capped at 1.
constexpr float kHireTap = 0.15f;
constexpr Vector2 kBottomUISize{1091, 180};

Hud& TheHud() {
    return World::current().hud();
}

// Clearing first leaves exactly one listener, so wiring a button again does not make one press act
// twice.
void Rebind(Button* button, Button::Listener listener) {
    button->RemoveAllListeners();
    button->AddListener(std::move(listener));
}

// The centre of a widget on the canvas: where flying icons land.
Vector2 CanvasCentre(const Widget& widget) {
    const HudRect rect = widget.canvasRect();
    return rect.min + rect.size * 0.5f;
}

}  // namespace

// The order matters: the layout has to exist before anything is looked up in it, and the buttons
// have to be bound before WireButtons uses them.
void UIManager::Init() {
    ManagerSingleton::Init();
    // The base Init can leave this object destroyed, and then nothing may be bound to it.
    if (sceneObject().isDestroyed())
        return;
    EnsureHudLayout(TheHud());
    MapManager::instance()->SetCoveredCanvas(FieldCoveringControls(TheHud()));
    BindPopups();
    BindWidgets();
    m_hireMaxAlertAni->SetActive(false);
    m_relicUpgradeAlert->SetActive(false);
    m_upgradeAlert->SetActive(false);
    m_tutoCreateNinja->SetActive(false);
    m_tutoNinjaMerge->SetActive(false);
    WireButtons();
    ListenToRules();
}

// Walks the ids from 0, so a popup's position in m_uiPopup equals its id. Every row's panel must
// already be on the canvas under its panel name, because the lookup is used directly. An extra row
// added after this has run gets no controller until it runs again.
void UIManager::BindPopups() {
    m_uiPopup.clear();
    for (std::size_t i = 0; i < PopupRowCount(); ++i) {
        const auto id = static_cast<UIPopup>(i);
        const std::string name(PopupClassName(id));
        SceneObject& object = World::current().scene().Create(name, &transform(), false);
        m_uiPopup.push_back(&AddPopupComponent(id, object, *TheHud().Find(name)));
    }
}

// A path joins parent and child names with slashes, spelled exactly as the layout code spells
// them. Renaming a widget there needs the same change here.
void UIManager::BindWidgets() {
    Hud& hud = TheHud();
    m_dropItem = hud.Find("templates/dropItem");
    m_hpGaugeItem = hud.Find("templates/hpGaugeItem");
    m_damageTextItem = hud.Find("templates/damageTextItem");
    m_mergeNinjaAlert = hud.Find("templates/mergeNinjaAlert");
    m_dropItemTransform = hud.Find("dropItemTransform");
    m_gaugeItemTransform = hud.Find("gaugeItemTransform");
    m_damageItemTransform = hud.Find("damageItemTransform");
    m_autoMergeItemTransform = hud.Find("autoMergeItemTransform");
    m_itemGold = hud.Find("getGoldAni/itemGold");
    m_itemDiamond = hud.Find("getDiaAni/itemDiamond");
    m_itemRelic = hud.Find("relicButton/itemRelic");
    m_hireButton = hud.Find<Button>("hireButton");
    m_enhanceButton = hud.Find<Button>("enhanceButton");
    m_relicButton = hud.Find<Button>("relicButton");
    m_hireLevelUpButton = hud.Find<Button>("hireLevelUpButton");
    m_ninjaMaxCountAddButton = hud.Find<Button>("ninjaMaxCountAddButton");
    m_stage = hud.Find("stage");
    // Markers are kept in list order. The layout adds the boss marker last, and InitWaveInfo and
    // SetWaveInfo count on finding it at the end.
    auto* waveInfo = hud.Find<ListContainer>("stage/waveInfo");
    for (std::size_t i = 0; i < waveInfo->itemCount(); ++i)
        m_waveInfo.push_back(&waveInfo->item(i));
    m_hireNinjaImage = hud.Find<Image>("hireButton/hireNinjaImage");
    m_hireNinjaImageSlider = hud.Find<Image>("hireButton/hireNinjaImageSlider");
    m_nextHireNinjaImage = hud.Find<Image>("hireLevelUpButton/nextHireNinjaImage");
    m_hireMax = hud.Find("hireButton/hireMax");
    m_bgUnavailableNext = hud.Find("hireLevelUpButton/bgUnavailableNext");
    m_stageLoading = hud.Find("stageLoading");
    m_stageNew = hud.Find("World/stageNew");
    m_trash = hud.Find("trash");
    m_getGoldAni = hud.Find("getGoldAni");
    m_getDiaAni = hud.Find("getDiaAni");
    m_hireMaxAlertAni = hud.Find("hireButton/hireMaxAlertAni");
    m_relicUpgradeAlert = hud.Find("relicButton/relicUpgradeAlert");
    m_upgradeAlert = hud.Find("enhanceButton/upgradeAlert");
    m_tutoCreateNinja = hud.Find("tutoCreateNinja");
    m_tutoNinjaMerge = hud.Find("tutoNinjaMerge");
    m_bottomUI = hud.Find("bottomUI");
    m_ninjaAddBtn = hud.Find("ninjaAddBtn");
}

void UIManager::WireButtons() {
    Rebind(m_hireButton, [this] { CreateNormalNinja(); });
    Rebind(m_enhanceButton, [this] { SetPopup(UIPopup::Enhance); });
    Rebind(m_relicButton, [this] { SetPopup(UIPopup::Relic); });
    Rebind(m_hireLevelUpButton, [this] { SetPopup(UIPopup::HireLevelUp); });
    // The limit is asked at each press, not when the button is wired, so the answer is current.
    Rebind(m_ninjaMaxCountAddButton, [this] {
        if (!Function::IsNinjaUpgradeMax())
            SetPopup(UIPopup::NinjaMaxCountAdd);
    });
    Hud& hud = TheHud();
    Rebind(hud.Find<Button>("Shop"), [this] { Shop_OnClick(); });
    Rebind(hud.Find<Button>("World"), [this] { World_OnClick(); });
    Rebind(hud.Find<Button>("FreeBox"), [this] { FreeBox_OnClick(); });
    Rebind(hud.Find<Button>("autoMergeBtn/AutoMerge"), [this] { AutoMerge_OnClick(); });
}

// The loaded flag is set after the pools and effects exist but before done is called, so whatever
// done starts finds the HUD ready.
void UIManager::Load(std::function<void()> done) {
    uiTextManager().Initialize();
    for (int i = 0; i < kDropItemPool; ++i)
        m_dropItemList.push_back(&MakeDropItem());
    for (int i = 0; i < kHpGaugePool; ++i)
        m_hpGaugeList.push_back(&MakeHpGauge());
    m_getGoldEffect = MakePickUpEffect("getGoldAni/effectGold", EffectType::GetGold);
    m_getDiaEffect = MakePickUpEffect("getDiaAni/effectDIa", EffectType::GetDia);
    m_loaded = true;
    done();
}

UITextManager& UIManager::uiTextManager() const {
    return *UITextManager::instance();
}

// Settles the old contents, shows, raises and then fills, in that order. The id must be one that
// BindPopups gave a controller.
void UIManager::SetPopup(UIPopup id, const PopupParameters& parameters) {
    Popup& target = *popup(id);
    // A box or notice still on screen is taken as it is before it is filled with the next one.
    if (target.isShown() && target.settlesBeforeRefill())
        target.Back();
    target.SetShown(true);
    // Raised before it is filled: a popup that it opens in turn goes above it.
    BringToFront(target.panel());
    target.OpenPopup(parameters);
}

// The newest popup draws above the others and takes the touches; the loading cover stays above every
// popup, the flying icons below them all.
void UIManager::BringToFront(Widget& panel) {
    // The panel goes to the end and the cover then goes behind it in the list, so the panel ends
    // up second from last and the cover last.
    panel.SetAsLastSibling();
    m_stageLoading->SetAsLastSibling();
}

void UIManager::ClosePopup(UIPopup id) {
    popup(id)->SetShown(false);
}

bool UIManager::IsActivePopup() const {
    return std::any_of(m_uiPopup.begin(), m_uiPopup.end(),
                       [](const Popup* entry) { return entry->isShown(); });
}

bool UIManager::IsShown(UIPopup id) const {
    return popup(id)->isShown();
}

void UIManager::NewNinja() {
    // A notice still shown pays what it holds first (SetPopup settles it).
    SetPopup(UIPopup::NinjaNew);
}

// Hands the press to the topmost popup, and returns false when there is none or when that popup's
// own Back returns false.
bool UIManager::Back() {
    // Nothing under the loading cover is within reach, and a popup waiting for a video's result has
    // asked its question already: an answer now would be a second one.
    if (m_stageLoading->activeSelf() || (AdManager::IsInstance() && AdManager::instance()->IsVideoPending()))
        return false;
    // Sibling order is drawing order, so the shown popup with the highest index is on top,
    // whatever its id.
    Popup* top = nullptr;
    for (Popup* entry : m_uiPopup)
        if (entry->isShown() && (!top || entry->panel().siblingIndex() > top->panel().siblingIndex()))
            top = entry;
    return top && top->Back();
}

// Reaching the limit already counts as full: with a limit of 10, the tenth ally stops further
// hiring.
bool UIManager::FieldFull() const {
    return UnitManager::instance()->CurrentAllyCount() >=
           DataManager::instance()->GenericData().PlayUnitMaxCount;
}

void UIManager::DrawHireGauge() {
    m_hireNinjaImageSlider->SetFillAmount(m_hireSlierValue);
}

void UIManager::LateUpdate() {
    // The gauge fills only in a loaded game (a HUD made on demand, for a unit's first hit, does not
    // hire) and once the saved army is back.
    if (m_loaded && !GameManager::ArmyBeingRestored())
        UpdateHireGauge(World::current().clock().deltaTime);
}

// Advances the gauge in one of two modes. Without auto merge it fills slowly and taps help; with
// auto merge it fills faster and taps are ignored by CreateNormalNinja.
void UIManager::UpdateHireGauge(float deltaTime) {
    if (!IsAutoMergeRunning()) {
        // A full gauge that could not hire waits here. Time does not retry it, but the next tap
        // with room on the field hires at once.
        if (m_hireSlierValue >= 1)
            return;
        m_hireSlierValue += deltaTime * kHireFillPerSecond;
        DrawHireGauge();
        // At 1 or above: a gauge that lands exactly on 1 hires as well, rather than waiting forever.
        if (m_hireSlierValue >= 1) {
            m_hireSlierValue = 1;
            // Takes the same path as a tap: 1 plus the tap's share is capped at 1, so the hire
            // happens now. On a full field the gauge simply stays at 1.
            CreateNormalNinja();
        }
        return;
    }
    // Below the required stage the gauge keeps its value and nothing is hired automatically.
    if (GameManager::instance()->playStage() < DataManager::instance()->GenericData().AutoMergeStage)
        return;
    // A gauge already full when the frame begins does not hire. It is emptied first, and
    // CreateAutoNinja then puts it back to 1 if the field is full or leaves it at 0 to fill again.
    if (m_hireSlierValue >= 1) {
        m_hireSlierValue = 0;
        DrawHireGauge();
        CreateAutoNinja();
        return;
    }
    m_hireSlierValue += deltaTime * kAutoHireFillPerSecond;
    DrawHireGauge();
    if (m_hireSlierValue >= 1) {
        // Set to exactly 1, because CreateAutoNinja tests for equality: a step from 0.995 to 1.005
        // would otherwise not hire.
        m_hireSlierValue = 1;
        CreateAutoNinja();
    }
}

// Serves both the hire button and the gauge that filled by itself. A full field refuses before the
// gauge is touched, so such a tap adds nothing.
void UIManager::CreateNormalNinja() {
    if (IsAutoMergeRunning() || GameManager::ArmyBeingRestored())
        return;
    if (FieldFull()) {
        if (!Function::IsNinjaUpgradeMax())
            RestartHireMaxAlert();
        return;
    }
    // The cap makes the equality test below reliable: 0.9 + 0.15 becomes 1, not 1.05. A tap that
    // does not fill the gauge is drawn by the next UpdateHireGauge.
    m_hireSlierValue = std::min(m_hireSlierValue + kHireTap, 1.0f);
    if (m_hireSlierValue == 1) {
        GameManager::instance()->CreateNinja();
        m_hireSlierValue = 0;
        DrawHireGauge();
    }
    if (m_tutoCreateNinja->activeSelf() && UnitManager::instance()->CurrentAllyCount() >= 2) {
        // Saved before StartTuto, because SetTuto chooses its hint from the saved step. Two allies
        // are the condition for moving on to the merge hint.
        UserDataManager::instance()->SaveTutorial(TutorialType::CreateNinja);
        m_tutoCreateNinja->SetActive(false);
        StartTuto();
    }
}

void UIManager::RestartHireMaxAlert() {
    HudAnimator& alert = m_hireMaxAlertAni->animator();
    // An alert in mid-play is left to finish, so quick taps do not keep throwing it back to its
    // start.
    if (m_hireMaxAlertAni->activeSelf() && alert.isPlaying())
        return;
    m_hireMaxAlertAni->SetActive(false);
    m_hireMaxAlertAni->SetActive(true);
    alert.Play("UI_HireMax_Alert_01");
}

// Hires only when the gauge is exactly 1, so a call with any lower value just redraws it.
void UIManager::CreateAutoNinja() {
    if (!IsAutoMergeRunning() ||
        GameManager::instance()->playStage() < DataManager::instance()->GenericData().AutoMergeStage)
        return;
    if (FieldFull()) {
        // On a full field this is reached every frame, so the alert is raised only while its
        // widget is off. A tap, in contrast, may replay an alert that has finished.
        if (!Function::IsNinjaUpgradeMax() && !m_hireMaxAlertAni->activeSelf())
            RestartHireMaxAlert();
        m_hireSlierValue = 1;
    } else if (m_hireSlierValue == 1) {
        GameManager::instance()->CreateNinja();
        // The new ninja may have taken the last place. The gauge then stays full instead of
        // starting to fill for a hire that cannot happen.
        m_hireSlierValue = FieldFull() ? 1 : 0;
    }
    DrawHireGauge();
}

// A level without a data row leaves the picture as it was.
void UIManager::SetNinjaPicture(Image* image, int level) {
    const NinjaData* row = DataManager::instance()->GetNinjaData(level);
    if (!row)
        return;
    const std::string& prefab = row->Prefab;
    // Keeps what follows the last slash: a prefab "Units/Ninja_01" gives
    // "Image/UI/Character/Ninja_01". Without a slash rfind returns npos, and npos + 1 wraps to 0,
    // so the whole name is used.
    image->sprite = "Image/UI/Character/" + prefab.substr(prefab.rfind('/') + 1);
}

void UIManager::SetHireNinjaImage() {
    const int level = UserDataManager::instance()->NinjaHireLevel();
    SetNinjaPicture(m_hireNinjaImage, level);
    // The gauge picture copies the one just set, so the filled part always matches the ninja
    // behind it.
    if (DataManager::instance()->GetNinjaData(level))
        m_hireNinjaImageSlider->sprite = m_hireNinjaImage->sprite;
    DrawHireGauge();
    SetHireNinjaAvailable(false);
    SetNextHireNinjaImage();
}

void UIManager::SetNextHireNinjaImage() {
    // When no row exists for the level after the current one, the earlier picture stays.
    SetNinjaPicture(m_nextHireNinjaImage, UserDataManager::instance()->NinjaHireLevel() + 1);
}

// Passing true forces the full gauge and the maximum sign. Passing false removes the sign only if
// the field has room, so false amounts to a check of the field.
void UIManager::SetHireNinjaAvailable(bool available) {
    if (!available && !FieldFull()) {
        DrawHireGauge();
        m_hireMax->SetActive(false);
        return;
    }
    m_hireSlierValue = 1;
    DrawHireGauge();
    m_hireMax->SetActive(true);
}

void UIManager::SetNextHireNinjaAvailable(bool available) {
    m_bgUnavailableNext->SetActive(!available);
}

void UIManager::SetNinjaAddMax() {
    m_ninjaAddBtn->SetActive(!Function::IsNinjaUpgradeMax());
}

// The clone lives in the HUD tree and its component on a scene object under this manager, so each
// pooled icon consists of two linked parts. The template itself is never shown, only copied.
Item_DropItem& UIManager::MakeDropItem() {
    Widget& widget = m_dropItemTransform->AddChild(m_dropItem->Clone());
    SceneObject& object = World::current().scene().Create("Item_DropItem", &transform(), false);
    auto& item = object.AddComponent<Item_DropItem>(widget);
    item.Initialize();
    return item;
}

Item_HPGauge& UIManager::MakeHpGauge() {
    Widget& widget = m_gaugeItemTransform->AddChild(m_hpGaugeItem->Clone());
    SceneObject& object = World::current().scene().Create("Item_HPGauge", &transform(), false);
    auto& gauge = object.AddComponent<Item_HPGauge>(widget);
    gauge.Initialize();
    return gauge;
}

void UIManager::DropItem(ItemType itemType, Vector3 startPosition_01, Vector3 startPosition_02, float addGold,
                         int index, bool isUI) {
    // An empty pool grows by one instead of losing the icon, and the new one joins the pool when
    // it is returned.
    if (m_dropItemList.empty())
        m_dropItemList.push_back(&MakeDropItem());
    // Taken from the front while returns go to the back, so the icon that has rested longest is
    // used first.
    Item_DropItem* item = m_dropItemList.front();
    m_dropItemList.erase(m_dropItemList.begin());
    // Any type other than gold and relic flies to the diamond counter.
    const Widget* counter = itemType == ItemType::Gold    ? m_itemGold
                            : itemType == ItemType::Relic ? m_itemRelic
                                                          : m_itemDiamond;
    item->Show(itemType, startPosition_01, startPosition_02, CanvasCentre(*counter), addGold, index, isUI);
}

// Must be called once per shown icon: a second call would list it twice, and two drops could then
// share one icon.
void UIManager::ReturnDropItem(Item_DropItem* item) {
    item->SetShown(false);
    m_dropItemList.push_back(item);
}

// Keeps at most one gauge per unit, keyed by the id of its scene object. A null target is ignored.
void UIManager::ShowHPGauge(AI* target, float ratio) {
    if (!target)
        return;
    const ObjectId key = target->sceneObject().id();
    // A unit hit again updates the gauge it already has instead of taking a second from the pool.
    if (const auto shown = m_showHpGaugeDictionary.find(key); shown != m_showHpGaugeDictionary.end()) {
        shown->second->Show(target, ratio);
        return;
    }
    if (m_hpGaugeList.empty())
        m_hpGaugeList.push_back(&MakeHpGauge());
    Item_HPGauge* gauge = m_hpGaugeList.front();
    m_hpGaugeList.erase(m_hpGaugeList.begin());
    gauge->Show(target, ratio);
    m_showHpGaugeDictionary[key] = gauge;
}

// Pooling the gauge and forgetting its entry belong together. With the entry left in place, the
// next hit on this unit would redraw a gauge that may by then serve another one.
void UIManager::ReturnHPGauge(ObjectId instanceID, Item_HPGauge* gauge) {
    gauge->SetShown(false);
    m_hpGaugeList.push_back(gauge);
    m_showHpGaugeDictionary.erase(instanceID);
}

// For callers that know only the unit's id; a unit without a gauge on show is no error.
void UIManager::ReturnHPGauge(ObjectId instanceID) {
    if (const auto shown = m_showHpGaugeDictionary.find(instanceID); shown != m_showHpGaugeDictionary.end())
        ReturnHPGauge(instanceID, shown->second);
}

void UIManager::ShowDamageText(Vector3 position, bool ninja, float damage) {
    Widget& widget = m_damageItemTransform->AddChild(m_damageTextItem->Clone());
    SceneObject& object = World::current().scene().Create("Item_DamageText", &transform());
    auto& text = object.AddComponent<Item_DamageText>(widget);
    text.Initialize();
    text.ShowDamage(position, ninja, damage);
}

void UIManager::ShowMergeAlert(SceneObject& target) {
    Widget& widget = m_autoMergeItemTransform->AddChild(m_mergeNinjaAlert->Clone());
    SceneObject& object = World::current().scene().Create("Item_MergeAlert", &transform(), false);
    object.AddComponent<Item_MergeAlert>(widget).Show(target.GetComponent<AI>());
}

// Searches the live scene objects by component, because ShowMergeAlert keeps no list of what it
// creates.
void UIManager::OffUnitMergeAlert() {
    for (SceneObject* object : World::current().scene().LiveObjects())
        if (auto* alert = object->GetComponent<Item_MergeAlert>()) {
            // The widget hangs in the HUD tree, not under the scene object, so both are destroyed.
            // The widget goes first, while the component that refers to it is still there.
            TheHud().Destroy(alert->widget());
            World::current().scene().Destroy(*object);
        }
}

void UIManager::PlayAniGetItem(ItemType type) {
    // A relic has neither a counter pulse nor a sparkle here, so both pointers stay null and the
    // call does nothing.
    Widget* counter = type == ItemType::Gold      ? m_getGoldAni
                      : type == ItemType::Diamond ? m_getDiaAni
                                                  : nullptr;
    if (counter && !counter->animator().isPlaying())
        counter->animator().Play("UI_Counter_Pulse_01");
    // A burst of icons arriving one after another keeps one sparkle going rather than restarting it.
    VisualEffect* pickUp = type == ItemType::Gold      ? m_getGoldEffect
                           : type == ItemType::Diamond ? m_getDiaEffect
                                                       : nullptr;
    if (pickUp && !pickUp->isPlaying())
        pickUp->Play();
}

// Returns null when the anchor widget or the catalogue entry is missing; PlayAniGetItem checks for
// that before playing.
VisualEffect* UIManager::MakePickUpEffect(const char* anchorPath, EffectType type) {
    const Widget* anchor = TheHud().Find(anchorPath);
    // Held in a local because data is an iterator into it and is read until the end of the
    // function.
    const std::vector<EffectData> catalogue = DefaultEffectList();
    const auto data = std::find_if(catalogue.begin(), catalogue.end(),
                                   [type](const EffectData& entry) { return entry.effectType == type; });
    if (!anchor || data == catalogue.end())
        return nullptr;
    SceneObject& object = World::current().scene().Create(std::string(EffectTypeName(type)), &transform());
    object.SetLayer("UI");
    object.AddComponent<WidgetAnchor>(*anchor, layout_values::kPickUpEffectScale);
    auto& effect = object.AddComponent<VisualEffect>(data->templateName);
    effect.SetDuration(data->duration);
    return &effect;
}

void UIManager::SetTrash(bool ninjaClick) {
    // One clip serves both states, told apart by the sign of the second argument: 1 while a ninja
    // is clicked, -1 otherwise.
    m_trash->animator().Play("UI_Trash_Ready_01", ninjaClick ? 1.0f : -1.0f);
}

void UIManager::SetStageLoading(bool active, float waitTime) {
    if (active) {
        // A cover still lifting over the stage being left runs no entry chain.
        m_stageLoadingSequence.Stop();
        m_stageLoading->SetActive(true);
        m_stageLoading->animator().Play("UI_LoadingAnimation_In_01");
        return;
    }
    // Stops a lift already under way, so that it cannot also run to its end and call
    // GetOfflineMoney a second time.
    m_stageLoadingSequence.Stop();
    m_stageLoadingSequence = StartSequence(StageLoading(waitTime));
}

// Waits waitTime, plays the fade and switches the cover off 0.5 later. GetOfflineMoney comes last,
// because the cover draws above every popup and Back refuses presses while it is active.
Sequence UIManager::StageLoading(float waitTime) {
    co_await WaitGame(waitTime);
    m_stageLoading->animator().Play("UI_LoadingAnimation_Out_02");
    co_await WaitGame(0.5f);
    // The faded cover still takes touches: it goes once it has faded.
    m_stageLoading->SetActive(false);
    GameManager::instance()->GetOfflineMoney();
}

// Shows one marker per wave, as far as they reach, or none when allOff is set.
void UIManager::InitWaveInfo(int waveCount, bool allOff) {
    for (Widget* marker : m_waveInfo)
        marker->SetActive(false);
    if (!allOff) {
        // The last marker is reserved for the boss. With ten markers, 5 waves show four minion
        // markers and the boss, while 12 waves give min(11, 9) = 9 and the boss.
        const int minionMarkers = std::min<int>(waveCount - 1, static_cast<int>(m_waveInfo.size()) - 1);
        for (int i = 0; i < minionMarkers; ++i)
            m_waveInfo[i]->SetActive(true);
        m_waveInfo.back()->SetActive(true);
    }
    // Comes after the markers are switched on, since the reset skips minion markers that are off.
    SetWaveInfo(0, false, WaveInfoType::None);
}

void UIManager::SetWaveInfo(int waveNo, bool boss, WaveInfoType type) {
    if (type == WaveInfoType::None) {
        for (Widget* marker : m_waveInfo)
            if (marker->activeSelf() || marker == m_waveInfo.back())
                marker->animator().Play("Ani_Waveinfo_Minion_UnckecedIdle_01");
        return;
    }
    // Waves count from 1, so wave 3 is index 2. For a boss waveNo is ignored and the last marker
    // is used.
    const int index = boss ? static_cast<int>(m_waveInfo.size()) - 1 : waveNo - 1;
    // Wave 0 gives -1, and a wave beyond the markers gives an index past the end; both are
    // ignored.
    if (index < 0 || index >= static_cast<int>(m_waveInfo.size()))
        return;
    // Any type other than Play and complete gets the resting checked clip.
    const char* clip = type == WaveInfoType::Play       ? "Ani_Waveinfo_Minion_PlayingIdle_01"
                       : type == WaveInfoType::complete ? "Ani_Waveinfo_Minion_Checked_01"
                                                        : "Ani_Waveinfo_Minion_CheckedIdle_01";
    m_waveInfo[index]->animator().Play(clip);
}

void UIManager::SetStageNew() {
    const UserDataManager& user = *UserDataManager::instance();
    // The mark is on while OpenStage is ahead: 3 against 4 shows it, 4 against 4 hides it.
    m_stageNew->SetActive(user.NewStageNo() < user.OpenStage());
}

// Shows the boss alert once per stage, and only when the stage being played equals OpenStage. In
// every other case the enemy wave starts at once; the alert branch returns without starting it.
void UIManager::SetBossAlert() {
    UserDataManager& user = *UserDataManager::instance();
    const int stage = GameManager::instance()->playStage();
    std::vector<int> shown = user.BossAlerts();
    if (stage == user.OpenStage() && std::find(shown.begin(), shown.end(), stage) == shown.end()) {
        // Recorded before the popup opens, so a second call for the same stage goes straight to
        // the wave.
        shown.push_back(stage);
        user.SetBossAlerts(std::move(shown));
        m_stage->animator().Play("UI_WaveInfo_Intro_01");
        SetPopup(UIPopup::BossAlert);
        return;
    }
    GameManager::instance()->StartCreateEnemyWave();
}

void UIManager::SetRelicUpgradeAlert() {
    const bool possible = Function::IsRelicUpgradePossible();
    m_relicUpgradeAlert->SetActive(possible);
    // An open popup is refreshed only when an upgrade is possible; otherwise just the button's
    // mark changes.
    if (auto* relic = ShownPopup<Popup_Relic>(UIPopup::Relic); possible && relic)
        relic->RefreshItem();
}

void UIManager::SetUpgradeAlert() {
    const bool possible = Function::IsUpgradePossible();
    m_upgradeAlert->SetActive(possible);
    if (auto* upgrade = ShownPopup<Popup_Upgrade>(UIPopup::Enhance); possible && upgrade)
        upgrade->RefreshItem();
}

void UIManager::StartTuto() {
    // Keeps a hint still waiting from an earlier call from appearing on top of the new one.
    m_tutoSequence.Stop();
    m_tutoSequence = StartSequence(SetTuto());
}

// Shows at most one hint per run, chosen by the saved step: None leads to the hire hint after 0.5,
// CreateNinja to the merge hint after 1. Later steps show nothing.
Sequence UIManager::SetTuto() {
    UserDataManager& user = *UserDataManager::instance();
    if (user.Tutorial() == TutorialType::None) {
        co_await WaitGame(0.5f);
        m_tutoCreateNinja->SetActive(true);
    } else if (user.Tutorial() == TutorialType::CreateNinja) {
        co_await WaitGame(1);
        // Saved as the hint appears, not when it is dismissed, so a later StartTuto does not bring
        // it up again.
        user.SaveTutorial(TutorialType::NinjaMerge);
        m_tutoNinjaMerge->SetActive(true);
    }
}

void UIManager::TutoNinjaMerge_OnClikc() {
    // Acts only while the hint is up, so repeated calls reach SetAutoMergeBtn once per hint.
    if (!m_tutoNinjaMerge->activeSelf())
        return;
    SetAutoMergeBtn(true, false);
    m_tutoNinjaMerge->SetActive(false);
}

void UIManager::SetBottomUI() {
    m_bottomUI->size = kBottomUISize;
}

}  // namespace kunai
