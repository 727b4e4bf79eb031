/*
 * Writes the HUD's texts: wallet counters, hire costs, stage and wave titles, unit counts and the
 * banners that drop in. Init binds each text to its place in the layout and must come before the
 * other methods, which use the bound pointers directly. Values are read from the game's managers
 * at each refresh, not from what was shown before. A wallet change also leads through the hire
 * texts to the UIManager, because it can change whether the next hire level is affordable.
 */
#include "game/hud/ui_text_manager.h"

#include <cmath>

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/core/language_ids.h"
#include "game/core/number_format.h"
#include "game/hud/language_text.h"
#include "game/hud/layout/hud_layout.h"
#include "game/hud/ui_manager.h"
#include "game/hud/wave_titles.h"
#include "game/save/user_data_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

namespace {

// How far a banner drops in from above its place, and how long it stays.
constexpr float kBannerDrop = 120;
constexpr float kBannerTime = 2.0f;
constexpr float kTimePulseTime = 0.5f;

// Fixed labels (popup titles, button captions) take their text from the language table once the
// display language is known; a missing id leaves the label as the layout set it.
void SetFixedLabels(Widget& widget) {
    // A labelId of 0 stands for no table text, so such a text keeps what it has; the walk goes on
    // into the children of each widget, text or not.
    if (auto* text = dynamic_cast<Text*>(&widget); text && text->labelId != 0)
        if (std::optional<std::string> label = LanguageText(text->labelId))
            text->text = *label;
    for (std::size_t i = 0; i < widget.childCount(); ++i)
        SetFixedLabels(widget.child(i));
}

// Both texts of a wallet counter show one whole amount. The full text rounds to the nearest whole
// number; the short one would cut the fraction off, so it is given the rounded amount as well.
void ShowWallet(Text& shortText, Text& fullText, float amount) {
    // Halves round away from zero: 2.5 shows as 3 in both texts, and 1999.6 as 2000.
    const double whole = std::round(static_cast<double>(amount));
    shortText.text = Function::ConvertQuantity(whole);
    fullText.text = ThousandsText(whole);
}

Text* FindText(const char* path) {
    return World::current().hud().Find<Text>(path);
}

}  // namespace

void UITextManager::Init() {
    ManagerSingleton::Init();
    // The base Init can leave this object destroyed; binding texts and subscribing to events must
    // not follow then.
    if (sceneObject().isDestroyed())
        return;
    // The layout has to exist before the lookups below can find its texts.
    EnsureHudLayout(World::current().hud());
    m_goldText = FindText("goldText");
    m_diamondText = FindText("diamondText");
    m_goldBaseText = FindText("goldBaseText");
    m_diamondBaseText = FindText("diamondBaseText");
    BindBanner(m_waveText, "waveBanner/waveText");
    BindBanner(m_bossStartText, "bossStartBanner/bossStartText");
    BindBanner(m_bossRunText, "bossRunBanner/bossRunText");
    m_timeText = FindText("stage/timeText");
    m_stageNoText = FindText("stage/stageNoText");
    m_waveNoText = FindText("stage/waveNoText");
    m_hireCostText = FindText("hireButton/hireCostText");
    m_hireLevelText = FindText("hireButton/hireLevelText");
    m_nextHireCostText = FindText("hireLevelUpButton/nextHireCostText");
    m_nextHireLevelText = FindText("hireLevelUpButton/nextHireLevelText");
    m_ninjaCountText = FindText("ninjaCount/ninjaCountText");
    m_ninjaMaxCountText = FindText("ninjaCount/ninjaMaxCountText");
    m_waveEnemyCountText = FindText("stage/waveEnemyCountText");
    m_offlineGetGoldText = FindText("offlineGetGold/offlineGetGoldText");

    // The time text pulses once when it is set with its animation.
    m_timeTextAnimation.start = {1, 1, 1};
    m_timeTextAnimation.end = {1.3f, 1.3f, 1};
    m_timeTextAnimation.duration = kTimePulseTime;
    m_timeTextAnimation.mode = PlayMode::PingPong;
    m_timeTextAnimation.resetAppliesStart = true;
    m_timeTextAnimation.apply = [this](Vector3 scale) { m_timeText->scale = {scale.x, scale.y}; };
    // Subscribing comes last, so no handler can run before the texts are bound.
    ListenToRules();
}

void UITextManager::BindBanner(Banner& banner, const char* path) {
    banner.text = FindText(path);
    banner.animation.start = {0, -kBannerDrop, 0};
    banner.animation.end = {0, 0, 0};
    banner.animation.duration = kBannerTime;
    // The curve reaches its full value at a fifth of the run: of the 2 seconds, the drop takes 0.4
    // and the text then rests in place for 1.6.
    banner.animation.curve = AnimationCurve({{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {1, 1, 0, 0}});
    // The callbacks below capture this pointer by value, so they depend on the text widget staying
    // alive but not on the banner reference.
    Text* text = banner.text;
    banner.animation.apply = [text](Vector3 offset) { text->offset = {offset.x, offset.y}; };
    // The parent is the whole banner panel, so its background goes away together with the text.
    banner.animation.completeAction = [text] { text->parent()->SetActive(false); };
}

void UITextManager::Initialize() {
    for (Banner* banner : {&m_waveText, &m_bossStartText, &m_bossRunText})
        banner->text->parent()->SetActive(false);
    m_timeText->SetActive(false);
}

void UITextManager::RefreshAll() {
    // Labels go first, so that a text filled by the steps below ends with its computed value even
    // if it carries a label id.
    SetFixedLabels(World::current().hud().canvas());
    const UserDataManager& user = *UserDataManager::instance();
    ShowWallet(*m_diamondText, *m_diamondBaseText, user.CurrentDiamond());
    ShowWallet(*m_goldText, *m_goldBaseText, user.CurrentGold());
    SetHireInfoText();
}

void UITextManager::RefreshGold() {
    ShowWallet(*m_goldText, *m_goldBaseText, UserDataManager::instance()->CurrentGold());
    // The hire texts follow the wallet: this call ends in the price check that covers or uncovers
    // the hire-level button.
    SetHireInfoText();
}

void UITextManager::RefreshDiamond() {
    ShowWallet(*m_diamondText, *m_diamondBaseText, UserDataManager::instance()->CurrentDiamond());
    SetHireInfoText();
}

void UITextManager::AddGold(float addGold) {
    // The counter is drawn from the user's data, not from prevGold, so the gold has to be credited
    // there for the new amount to show.
    prevGold += addGold;
    RefreshGold();
}

void UITextManager::AddDiamond(float addDia) {
    prevDiamond += addDia;
    RefreshDiamond();
}

void UITextManager::SetTimeText(bool active, const std::string& text, Color color, bool animation) {
    m_timeText->SetActive(active);
    m_timeText->text = text;
    m_timeText->color = color;
    // Reset comes before the test, so a pulse still running from an earlier call ends even when
    // this text asks for no animation.
    m_timeTextAnimation.Reset();
    if (animation)
        m_timeTextAnimation.Play();
}

void UITextManager::PlayBanner(Banner& banner, const std::string& text) {
    banner.text->text = text;
    banner.text->parent()->SetActive(true);
    // Resetting before playing makes a banner that is still on screen drop in again from the top
    // with its new text.
    banner.animation.Reset();
    banner.animation.Play();
}

void UITextManager::WaveText(const std::string& text) {
    PlayBanner(m_waveText, text);
}

void UITextManager::BossText(const std::string& text) {
    PlayBanner(m_bossStartText, text);
}

void UITextManager::BossRunText(const std::string& text) {
    PlayBanner(m_bossRunText, text);
}

void UITextManager::HideBanners() {
    for (Banner* banner : {&m_waveText, &m_bossStartText, &m_bossRunText}) {
        // The run is ended as well as the panel hidden, so a cut-off banner does not carry on
        // behind the scenes.
        banner->animation.Reset();
        banner->text->parent()->SetActive(false);
    }
}

void UITextManager::SetStageText(int stageNo) {
    m_stageNoText->text = StageTitle(stageNo);
}

void UITextManager::SetWaveText(int waveNo, bool isBoss) {
    m_waveNoText->text = WaveTitle(waveNo, isBoss);
}

void UITextManager::SetWaveEnemyCount(int current, int max) {
    m_waveEnemyCountText->text = std::to_string(current) + "/" + std::to_string(max);
}

void UITextManager::SetHireInfoText() {
    const int level = UserDataManager::instance()->NinjaHireLevel();
    const NinjaData* row = DataManager::instance()->GetNinjaData(level);
    // The cast drops the fraction of the reduction: a cost of 500 with a reduction of 12.9 gives
    // 488. A level without a table row shows 0.
    const float cost = row ? row->HireCost - static_cast<int>(GameManager::instance()->HireCostDec()) : 0;
    m_hireCostText->text = Function::ConvertQuantity(cost);
    m_hireLevelText->text = std::to_string(level);
    // The next level's texts are refreshed here too, so callers need one call for both hire
    // buttons.
    SetNextHireInfoText();
}

void UITextManager::SetNextHireInfoText() {
    // The upgrade table is asked for the level to be bought: at hire level 4 this looks up row 5
    // and shows its price.
    const int level = UserDataManager::instance()->NinjaHireLevel() + 1;
    DataManager& data = *DataManager::instance();
    UIManager& ui = *UIManager::instance();
    if (const UpgradeData* row = data.GetUpgradeItem(UpgradeDef::NinjaSeedUpgrade, level)) {
        m_nextHireCostText->text = Function::ConvertQuantity(row->Price);
        m_nextHireLevelText->text = std::to_string(level);
        // The price stays visible when the wallet cannot pay it; the button's available state
        // alone tells the difference.
        ui.SetNextHireNinjaAvailable(
            UserDataManager::instance()->CheckCurrentPrice(row->Pricetype, row->Price));
        return;
    }
    ui.SetNextHireNinjaAvailable(false);
    const std::vector<UpgradeData>* rows = data.GetUpgradeItems(UpgradeDef::NinjaSeedUpgrade);
    // "Max" needs a table shorter than the next level: with 30 rows at level 30, 31 is beyond it.
    // If the table is long enough but lacks that level, the texts keep their earlier content.
    if (!rows || static_cast<int>(rows->size()) < level) {
        m_nextHireCostText->text = LanguageText(LanguageId::LabelMax).value_or("Max");
        m_nextHireLevelText->text = std::to_string(level);
        // The price sits straight on the hire-level button in this layout: hiding its parent would
        // take the whole button away, so "Max" stays on the button under its unavailable cover.
    }
}

void UITextManager::SetNinjaCountText() {
    const int count = UnitManager::instance()->CurrentAllyCount();
    const int max = DataManager::instance()->GenericData().PlayUnitMaxCount;
    // The text starts with a space, as in " 12/20".
    std::string text(1, ' ');
    text += std::to_string(count) + "/" + std::to_string(max);
    m_ninjaCountText->text = text;
    m_ninjaMaxCountText->text = text;
    // Both texts hold the same string and exactly one is shown: at 12 of 20 the ordinary one, from
    // 20 of 20 on the one for a full field.
    m_ninjaCountText->SetActive(count < max);
    m_ninjaMaxCountText->SetActive(count >= max);
}

void UITextManager::SetOfflineGoldText(float count) {
    if (count > 0)
        m_offlineGetGoldText->text = Function::ConvertQuantity(count);
    // A count of zero or less hides the whole panel and leaves the old text in it; the next
    // positive count overwrites the text before the panel shows.
    m_offlineGetGoldText->parent()->SetActive(count > 0);
}

}  // namespace kunai
