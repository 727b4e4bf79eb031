/*
 * Puts sample content into a HUD whose widgets already exist, finding each by path and passing
 * over those that are absent. FillSampleHud sets texts, markers and alerts, FillSampleUpgradeList
 * clones the popup's item template into rows, and AnimateSampleHud moves the hire gauge. The two
 * fills are for setup, while the animation is to be called with a new time whenever the gauge
 * should move.
 */
#include "app/sdl/demo/sample_hud.h"

#include <cmath>
#include <string>

#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {
namespace {

struct SampleText {
    const char* path;
    const char* en;
    const char* ko;
};

constexpr SampleText kTexts[] = {
    {"goldText", "1,284,500", "1,284,500"},
    {"goldBaseText", "+320/s", "+320/초"},
    {"diamondText", "3,250", "3,250"},
    {"diamondBaseText", "", ""},
    {"stage/stageNoText", "STAGE 1", "스테이지 1"},
    {"stage/waveNoText", "Wave 4/10", "웨이브 4/10"},
    {"stage/waveEnemyCountText", "Enemies 7", "남은 적 7"},
    {"freeBoxTime", "04:59", "04:59"},
    {"offlineGetGoldText", "+1.2K", "+1.2K"},
    {"autoMergeText", "AUTO", "자동"},
    {"ninjaCountText", "Ninjas 30/40", "닌자 30/40"},
    {"hireButton/hireLevelText", "Lv.3", "Lv.3"},
    {"hireButton/hireCostText", "12,500", "12,500"},
    {"hireLevelUpButton/nextHireLevelText", "Lv.4", "Lv.4"},
    {"hireLevelUpButton/nextHireCostText", "80", "80"},
    {"Popup_Upgrade/title", "UPGRADE", "강화"},
};

struct SampleRow {
    const char* sprite;
    const char* en;
    const char* ko;
    const char* cost;
    bool gold;
};

constexpr SampleRow kRows[] = {
    {"Image/Icon/Upgrade_NinjaAttackUp", "Attack power", "공격력", "1,200", true},
    {"Image/Icon/Upgrade_NinjaAttackSpeedUpgrade", "Attack speed", "공격 속도", "1,800", true},
    {"Image/Icon/Upgrade_NinjaCriticalUpgrade", "Critical hit", "치명타", "40", false},
    {"Image/Icon/Upgrade_GoldRewardUpgrade", "Gold reward", "골드 보상", "900", true},
    {"Image/Icon/Upgrade_NinjaPopulationMaxUpgrade", "Ninja limit", "닌자 최대 수", "60", false},
};

// Keeps a text that already has content, so calling again in the other language does not replace
// samples filled earlier.
void SetIfEmpty(Hud& hud, const char* path, const std::string& value) {
    if (Text* text = hud.Find<Text>(path); text && text->text.empty())
        text->text = value;
}

void Show(Hud& hud, const std::string& path, bool shown) {
    if (Widget* widget = hud.Find(path))
        widget->SetActive(shown);
}

// The untyped Find may return another kind of widget, so the kind is checked before the cast; a
// mismatch is ignored.
void Fill(Widget& root, const char* path, const std::string& value) {
    if (Widget* found = root.Find(path); found && found->kind() == WidgetKind::Text)
        static_cast<Text*>(found)->text = value;
}

}  // namespace

void FillSampleHud(Hud& hud, bool korean) {
    for (const SampleText& sample : kTexts)
        SetIfEmpty(hud, sample.path, korean ? sample.ko : sample.en);
    Show(hud, "stageLoading", false);
    for (int i = 0; i < 10; ++i)
        Show(hud, "stage/waveInfo/" + std::to_string(i), true);
    // Markers 0 to 2 turn green and 4 to 8 fade, which leaves marker 3 standing out to match the
    // sample text Wave 4/10; marker 9 keeps its own look.
    for (int i = 0; i < 3; ++i)
        if (Image* marker = hud.Find<Image>("stage/waveInfo/" + std::to_string(i)))
            marker->tint = {0.55f, 0.9f, 0.45f, 1};
    for (int i = 4; i < 9; ++i)
        if (Image* marker = hud.Find<Image>("stage/waveInfo/" + std::to_string(i)))
            marker->alpha = 0.5f;
    for (const char* path : {"hireButton/hireNinjaImage", "hireButton/hireNinjaImageSlider"})
        if (Image* picture = hud.Find<Image>(path); picture && picture->sprite.empty())
            picture->sprite = "Image/UI/Character/Ninja_03";
    if (Image* next = hud.Find<Image>("hireLevelUpButton/nextHireNinjaImage"); next && next->sprite.empty())
        next->sprite = "Image/UI/Character/Ninja_04";
    // The busy battle is past the tutorial.
    Show(hud, "tutoCreateNinja", false);
    Show(hud, "tutoNinjaMerge", false);
    Show(hud, "upgradeAlert", true);
    Show(hud, "shopAlert", true);
}

void FillSampleUpgradeList(Hud& hud, bool korean) {
    ListContainer* list = hud.Find<ListContainer>("Popup_Upgrade/itemList");
    const Widget* item = hud.Find("Popup_Upgrade/Item");
    // An already filled list is left alone, so a second call adds no duplicate rows.
    if (!list || !item || list->childCount() > 0)
        return;
    Show(hud, "Popup_Upgrade/Item_MaxInfo", false);
    // Rows show levels 3, 5, 7, 9 and 11; the first reads 30% rising to 40%, the last 110% to
    // 120%.
    int level = 3;
    for (const SampleRow& row : kRows) {
        std::unique_ptr<Widget> copy = item->Clone();
        // Switches the row on whatever active state the template has.
        copy->SetActive(true);
        if (Image* icon = copy->Find<Image>("icon"))
            icon->sprite = row.sprite;
        Fill(*copy, "upgradeName", korean ? row.ko : row.en);
        Fill(*copy, "lv", "Lv." + std::to_string(level));
        Fill(*copy, "prevValue", std::to_string(level * 10) + "%");
        Fill(*copy, "nextValue", std::to_string(level * 10 + 10) + "%");
        // The currency picks both which cost text is filled and which price widget is shown.
        Fill(*copy, row.gold ? "cost_Gold" : "cost_Dia", row.cost);
        if (Widget* price = copy->Find(row.gold ? "upgradeGold" : "upgradeDia"))
            price->SetActive(true);
        level += 2;
        // The pointer is moved into the list, so `copy` must be filled in before this and not used
        // after.
        list->AddItem(std::move(copy));
    }
}

void AnimateSampleHud(Hud& hud, float time) {
    // The gauge runs from 0.3 to full every six seconds; at time 3 it is 0.65.
    const float cycle = std::fmod(time / 6, 1.0f);
    if (Image* fill = hud.Find<Image>("hireButton/hireNinjaImageSlider"))
        fill->SetFillAmount(0.3f + 0.7f * cycle);
}

}  // namespace kunai
